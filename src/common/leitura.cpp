/*
 * Splits Windows-1252 text into lines by the rules of leitura.h, either from bytes already in
 * memory (percorrer) or by streaming a file in 64 KiB pieces (ler_em). Both templates serve
 * std::vector<QString> and QStringList. The public overloads only choose the list type and the
 * defaults, and the vector ones reserve ahead, guessing one line per 24 bytes but never more than
 * the limit.
 */
#include "common/leitura.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/cp1252.h"
#include "platform/ficheiros.h"

namespace {

// Walks the bytes once; `receber` gets each line and returns false to stop.
template <typename F>
bool percorrer(const char *dados, qsizetype tamanho, F &&receber) {
  const char *p = dados;
  const char *fim = dados + tamanho;
  while (p < fim) {
    const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(fim - p)));
    const char *fim_linha = lf ? lf : fim;
    if (fim_linha > p) {  // something stood before the line end
      const char *corte = fim_linha;
      // corte[-1] is readable because the line is not empty; "ab\r\n" gives "ab", while a CR with
      // no LF after it stays and the next step turns it into a blank.
      if (lf && corte[-1] == '\r') --corte;  // only the CR of a CR LF is dropped
      QString linha = plat::de_cp1252(p, corte - p);
      if (std::memchr(p, '\r', static_cast<size_t>(corte - p))) linha.replace(QChar(u'\r'), QChar(u' '));
      // Returns true only when receber refused, even if that was the last line; reaching the end
      // of the bytes returns false.
      if (!receber(std::move(linha))) return true;
    }
    if (!lf) break;
    p = lf + 1;
  }
  return false;
}

template <typename Lista>
ResultadoLeitura dividir_em(const QByteArray &bytes, Lista &linhas, std::size_t limite) {
  ResultadoLeitura r;
  r.completo = true;
  // A list already at the limit reads nothing and reports the limit reached.
  if (static_cast<std::size_t>(linhas.size()) >= limite) {
    r.limite_atingido = true;
    return r;
  }
  r.limite_atingido = percorrer(bytes.constData(), bytes.size(), [&](QString &&linha) {
    linhas.push_back(std::move(linha));
    return static_cast<std::size_t>(linhas.size()) < limite;
  });
  return r;
}

// Streams the file in pieces; a line that spans pieces is gathered in `pendente`, of which no
// more than the width (and one byte) is kept.
template <typename Lista>
LeituraFicheiro ler_em(const QString &caminho, Lista &linhas, std::size_t limite, int largura,
                       const std::function<void()> &a_cada_bloco) {
  LeituraFicheiro r;
  plat::LeitorFicheiro f;
  if (!f.abrir(caminho, &r.erro, &r.inexistente)) return r;
  if constexpr (std::is_same_v<Lista, std::vector<QString>>) {
    const std::size_t estimativa =
        linhas.size() + static_cast<std::size_t>(std::max<std::int64_t>(f.tamanho(), 0) / 24) + 16;
    linhas.reserve(std::min(estimativa, limite));
  }
  if (static_cast<std::size_t>(linhas.size()) >= limite) {
    r.lido = true;
    r.limite_atingido = true;
    return r;
  }
  const std::size_t corte = largura > 0 ? static_cast<std::size_t>(largura) : SIZE_MAX;
  // Each emitted line takes at most corte bytes, so pendente never needs more than that; with
  // largura 1024, a 5000-byte line spread over pieces keeps 1025 bytes while total counts all
  // 5000.
  const std::size_t guardar = corte == SIZE_MAX ? SIZE_MAX : corte + 1;

  // Adds the line of `total` raw bytes (the first of them at `dados`); false once the list is full.
  auto emitir = [&](const char *dados, std::size_t total, char ultimo, bool com_lf) {
    std::size_t n = total;
    // ultimo is the true last byte of the line, even when it lies past the cut, so the CR of a
    // long line is still recognised.
    if (com_lf && ultimo == '\r') --n;  // only the CR of a CR LF is dropped
    const std::size_t tomar = std::min(n, corte);
    QString linha = plat::de_cp1252(dados, static_cast<qsizetype>(tomar));
    if (std::memchr(dados, '\r', tomar)) linha.replace(QChar(u'\r'), QChar(u' '));
    linhas.push_back(std::move(linha));
    return static_cast<std::size_t>(linhas.size()) < limite;
  };

  QByteArray pendente;
  std::size_t total = 0;
  char ultimo = 0;
  std::vector<char> bloco(std::size_t(1) << 16);
  for (;;) {
    const std::int64_t lidos = f.ler(bloco.data(), static_cast<std::int64_t>(bloco.size()), &r.erro);
    // On a read error lido stays false, and the lines already appended are kept.
    if (lidos < 0) return r;
    if (lidos == 0) break;
    const char *p = bloco.data();
    const char *fim = p + lidos;
    while (p < fim) {
      const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(fim - p)));
      const char *fim_parte = lf ? lf : fim;
      const std::size_t parte = static_cast<std::size_t>(fim_parte - p);
      // Fast path: with nothing pending, a line that ends in this piece is emitted straight from
      // the buffer without being copied.
      if (total == 0 && lf) {
        // The whole line lies in this piece.
        if (parte > 0 && !emitir(p, parte, p[parte - 1], true)) {
          r.lido = r.limite_atingido = true;
          return r;
        }
      } else {
        if (parte > 0) {
          const std::size_t tem = static_cast<std::size_t>(pendente.size());
          if (tem < guardar) pendente.append(p, static_cast<qsizetype>(std::min(parte, guardar - tem)));
          total += parte;
          ultimo = p[parte - 1];
        }
        if (lf) {
          // total counts bytes from earlier pieces too: a CR LF split across two pieces leaves
          // total 1 with ultimo CR, and the line comes out empty, as percorrer would give it.
          if (total > 0 && !emitir(pendente.constData(), total, ultimo, true)) {
            r.lido = r.limite_atingido = true;
            return r;
          }
          pendente.clear();
          total = 0;
        }
      }
      if (!lf) break;
      p = lf + 1;
    }
    // Runs only after a whole piece has been handled, never in the middle of one.
    if (a_cada_bloco) a_cada_bloco();
  }
  // Text after the last LF is a last line.
  if (total > 0 && !emitir(pendente.constData(), total, ultimo, false)) r.limite_atingido = true;
  r.lido = true;
  return r;
}

}  // namespace

bool dividir_linhas(const char *dados, qsizetype tamanho, const std::function<bool(QString &&)> &receber) {
  return percorrer(dados, tamanho, receber);
}

ResultadoLeitura dividir_linhas(const QByteArray &bytes, std::vector<QString> &linhas, std::size_t limite) {
  const std::size_t estimativa = linhas.size() + static_cast<std::size_t>(bytes.size() / 24) + 16;
  linhas.reserve(std::min(estimativa, limite));
  return dividir_em(bytes, linhas, limite);
}

ResultadoLeitura dividir_linhas(const QByteArray &bytes, QStringList &linhas, std::size_t limite) {
  return dividir_em(bytes, linhas, limite);
}

LeituraFicheiro ler_ficheiro_em_linhas(const QString &caminho, std::vector<QString> &linhas, std::size_t limite,
                                       int largura, const std::function<void()> &a_cada_bloco) {
  return ler_em(caminho, linhas, limite, largura, a_cada_bloco);
}

LeituraFicheiro ler_ficheiro_em_linhas(const QString &caminho, QStringList &linhas, std::size_t limite, int largura,
                                       const std::function<void()> &a_cada_bloco) {
  return ler_em(caminho, linhas, limite, largura, a_cada_bloco);
}

bool ler_linhas_de_ficheiro(const QString &caminho, std::vector<QString> &linhas, bool *limite_atingido,
                            std::size_t limite) {
  // The bool forms always cut lines at kLarguraLinha and run no per-piece callback.
  const LeituraFicheiro r = ler_em(caminho, linhas, limite, kLarguraLinha, {});
  if (limite_atingido) *limite_atingido = r.limite_atingido;
  return r.lido;
}

bool ler_linhas_de_ficheiro(const QString &caminho, QStringList &linhas, bool *limite_atingido, std::size_t limite) {
  const LeituraFicheiro r = ler_em(caminho, linhas, limite, kLarguraLinha, {});
  if (limite_atingido) *limite_atingido = r.limite_atingido;
  return r.lido;
}
