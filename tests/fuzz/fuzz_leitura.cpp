// The line reader over any bytes at all.
//  - It gives exactly the lines of a plain character-by-character reading of the rule: a line
//    ends at LF; a CR right before the LF or the end of the bytes is dropped, any other CR
//    becomes a blank; a bare LF adds nothing; text after the last LF is a last line.
//  - No line it gives holds a CR or an LF; a list never grows past its limit, header lines
//    counted, and the limit flag says whether it was reached.
//  - Lines joined with CR LF the way FicheiroTexto writes them, and lines written to a file by
//    FicheiroTexto, read back as the lines written (in Windows-1252: characters the code page
//    lacks come back as '?').

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "common/leitura.h"
#include "fuzz_comum.h"
#include "platform/cp1252.h"
#include "platform/ficheiros.h"

namespace {

std::vector<QString> modelo(const uint8_t *dados, size_t tamanho) {
  std::vector<QString> linhas;
  std::u16string atual;
  bool aberta = false;  // something stood since the last LF
  auto fechar = [&](bool no_lf) {
    if (no_lf && !atual.empty() && atual.back() == u'\r') atual.pop_back();
    for (char16_t &c : atual)
      if (c == u'\r') c = u' ';
    linhas.push_back(QString::fromStdU16String(atual));
    atual.clear();
    aberta = false;
  };
  for (size_t i = 0; i < tamanho; ++i) {
    const uint8_t b = dados[i];
    if (b == '\n') {
      if (aberta) fechar(true);
      continue;
    }
    aberta = true;
    atual.push_back(plat::cp1252_para_unicode(b));
  }
  if (aberta) fechar(false);
  return linhas;
}

void sem_quebras(const std::vector<QString> &linhas, const char *onde) {
  for (const QString &l : linhas)
    EXIGIR(!l.contains(QChar(u'\n')) && !l.contains(QChar(u'\r')), "%s: line with CR/LF: %s", onde,
           fuzz::mostrar(l).constData());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::pasta_trabalho();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  const QByteArray bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
  const std::vector<QString> esperado = modelo(dados, tamanho);

  // The whole reading, default limit (these inputs never reach it).
  {
    std::vector<QString> v;
    const ResultadoLeitura r = dividir_linhas(bytes, v);
    EXIGIR(r.completo && !r.limite_atingido && esperado.size() < kLimiteLinhas, "flags");
    EXIGIR(v == esperado, "lines differ: got %zu, expected %zu", v.size(), esperado.size());
    sem_quebras(v, "dividir_linhas");
  }

  // Small limits, with header lines already in the list, for both list kinds.
  const size_t limite = 1 + (tamanho ? dados[0] % 8 : 0);
  const size_t cabecalho = tamanho > 1 ? dados[1] % 4 : 0;
  {
    std::vector<QString> v(cabecalho, QStringLiteral("cabeçalho"));
    QStringList q(static_cast<qsizetype>(cabecalho), QStringLiteral("cabeçalho"));
    const ResultadoLeitura r = dividir_linhas(bytes, v, limite);
    const ResultadoLeitura rq = dividir_linhas(bytes, q, limite);
    const size_t total = cabecalho + esperado.size();
    const size_t guardadas = cabecalho >= limite ? cabecalho : std::min(total, limite);
    EXIGIR(r.completo && rq.completo, "completo");
    EXIGIR(v.size() == guardadas && static_cast<size_t>(q.size()) == guardadas,
           "limit %zu, header %zu: %zu/%zu lines, expected %zu", limite, cabecalho, v.size(),
           static_cast<size_t>(q.size()), guardadas);
    EXIGIR(r.limite_atingido == (total >= limite) && rq.limite_atingido == r.limite_atingido,
           "limit flag %d, total %zu, limit %zu", r.limite_atingido, total, limite);
    for (size_t i = cabecalho; i < guardadas; ++i)
      EXIGIR(v[i] == esperado[i - cabecalho] && q[static_cast<qsizetype>(i)] == v[i], "line %zu", i);
  }

  // The callback form stops when asked to.
  {
    const size_t parar = tamanho > 2 ? 1 + dados[2] % 6 : 1;
    std::vector<QString> recebidas;
    const bool parou = dividir_linhas(bytes.constData(), bytes.size(), [&](QString &&l) {
      recebidas.push_back(std::move(l));
      return recebidas.size() < parar;
    });
    EXIGIR(parou == (esperado.size() >= parar), "stopped %d", parou);
    EXIGIR(recebidas.size() == std::min(parar, esperado.size()), "callback got %zu", recebidas.size());
    for (size_t i = 0; i < recebidas.size(); ++i) EXIGIR(recebidas[i] == esperado[i], "callback line %zu", i);
  }

  // Lines to write: those of this reading, then the input taken as UTF-16 text cut at its
  // LFs, CRs removed.
  std::vector<QString> escritas = esperado;
  std::vector<QString> lidas_esperadas = esperado;
  {
    QString u = fuzz::utf16_de(dados, tamanho);
    u.remove(QChar(u'\r'));
    for (const QString &l : u.split(QChar(u'\n'))) {
      escritas.push_back(l);
      lidas_esperadas.push_back(plat::de_cp1252(plat::para_cp1252(l)));
    }
  }
  // The CR LF join in memory, for every input...
  {
    QByteArray unidas;
    for (const QString &l : escritas) unidas += plat::para_cp1252(l) + "\r\n";
    std::vector<QString> v;
    dividir_linhas(unidas, v);
    EXIGIR(v == lidas_esperadas, "CR LF join: %zu lines back, %zu written", v.size(), lidas_esperadas.size());
    sem_quebras(v, "CR LF join");
  }
  // ...and through a real file for one input in sixteen (a file write costs more than all
  // the rest).
  if (tamanho < 4 || dados[3] % 16 != 0) return 0;
  const QString caminho = fuzz::caminho_trabalho(QStringLiteral("linhas.txt"));
  {
    plat::FicheiroTexto f(caminho);
    for (const QString &l : escritas) f.escrever_linha(l);
    QString erro;
    EXIGIR(f.gravar(&erro), "gravar: %s", erro.toLocal8Bit().constData());
  }
  {
    std::vector<QString> v;
    QStringList q;
    bool limite_v = true, limite_q = true;
    EXIGIR(ler_linhas_de_ficheiro(caminho, v, &limite_v) && ler_linhas_de_ficheiro(caminho, q, &limite_q),
           "ler_linhas_de_ficheiro");
    EXIGIR(!limite_v && !limite_q, "limit reached");
    // A line read from a file keeps at most the width.
    std::vector<QString> cortadas = lidas_esperadas;
    for (QString &l : cortadas) l.truncate(kLarguraLinha);
    EXIGIR(v == cortadas, "file round trip: %zu lines back, %zu written", v.size(), lidas_esperadas.size());
    EXIGIR(q.size() == static_cast<qsizetype>(v.size()) && std::equal(v.begin(), v.end(), q.begin()),
           "file round trip QStringList");
  }
  QFile::remove(caminho);
  return 0;
}
