#pragma once
// The generator's random key, its key file and the proposal of the file's name, over plain
// values.

#include <QDateTime>
#include <QString>
#include <vector>

#include "common/aleatorio_texto.h"
#include "generator/condicoes.h"

namespace gerador {

// ---------------------------------------------------------------- the random key

// A two-digit random value 0..99 mapped to a number: 50 for 50, else |v - 50|.
using ::numero_de_valor;

// The numeric value of a fresh sortear_dois_digitos text.
int valor_dois_digitos();

// Draws a key from successive values 0..99 of `valor`: five different numbers (mapped), then
// two different stars (taken as they come, values outside 1..11 drawn again).
template <class F>
ChaveGerada sortear_chave_de(F &&valor) {
  ChaveGerada k;
  std::uint64_t usados = 0;
  for (size_t i = 0; i < 5; ++i) {
    int x;
    do {
      x = numero_de_valor(valor());
    } while ((usados >> x) & 1u);
    usados |= std::uint64_t(1) << x;
    k.ordem[i] = x;
  }
  k.estrelas_ordem = sortear_estrelas_de(valor);
  k.completar();
  return k;
}

// The generator's draw: every value from sortear_dois_digitos.
ChaveGerada sortear_chave_aleatoria();

// ---------------------------------------------------------------- the file name

// "sistema-00001".
QString nome_sistema(int numero);
// The first number whose "sistema-NNNNN.txt" is none of the names, in any letter case.
int proximo_numero_sistema(const std::vector<QString> &nomes);
// The key file's lines under another name: the opening line's name and the end line's path.
void renomear_linhas(std::vector<QString> &linhas, const QString &nome, const QString &caminho, const QString &novo,
                     const QString &novo_caminho);
// What the end message adds when the proposed name was taken by the time of writing.
QString aviso_nome_ocupado(const QString &nome, const QString &novo);

// ---------------------------------------------------------------- the key file

// " -> sistema-00001.txt iniciado em 18-04-2015 10:00:00"
QString linha_inicio_ficheiro(const QString &nome, const QDateTime &inicio);
// The opening lines: the first line, an empty line, the summary, an empty line.
std::vector<QString> linhas_abertura(const QString &nome, const QDateTime &inicio, const std::vector<QString> &resumo);
// The key line of an accepted key.
QString linha_da_chave(const ChaveGerada &k);
// The closing lines before the trailer: empty, counts, empty, end line, two empty lines.
std::vector<QString> linhas_fecho(long long geradas, long long apuradas, long long rejeitadas, const QString &caminho,
                                  bool terminado);
// The end message shown after the file is written.
QString mensagem_fim(const QString &nome, const QString &caminho);
inline const QString kTituloTerminou = QStringLiteral("-> o sistema terminou com sucesso!");
inline const QString kTituloInterrompido = QStringLiteral("-> o sistema foi interrompido!");

}  // namespace gerador
