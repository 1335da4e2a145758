// File names between bytes and text: the listing, the lookup and the way back.
//  - Any bytes become a path text that gives exactly those bytes back; valid UTF-8 is its own
//    text (a leading byte order mark too), with no stand-in characters; the text shown is the UTF-8 reading, or the
//    Windows-1252 one when the bytes are no UTF-8.
//  - Any UTF-16 text gives bytes that come back the same through the path text.
//  - A file made under the bytes (when they make a name) is listed once, under the text shown
//    and its own bytes; read, replaced and deleted through the entry; the text shown finds it
//    only when it is its own bytes (never a Windows-1252 name that reads the same).

#include <fcntl.h>
#include <unistd.h>

#include "common/leitura.h"
#include "fuzz_comum.h"
#include "platform/cp1252.h"
#include "platform/ficheiros.h"

namespace {

// Whether a lone U+DC80..U+DCFF (a byte's stand-in) is in the text; a surrogate pair is one
// character.
bool tem_escapes(const QString &s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
      ++i;
    else if (s[i].unicode() >= 0xDC80 && s[i].unicode() <= 0xDCFF)
      return true;
  }
  return false;
}

// The one line of a file, read as the program reads its files; "" when it cannot be read.
QString linha_lida(const QString &caminho) {
  std::vector<QString> linhas;
  return ler_linhas_de_ficheiro(caminho, linhas) && linhas.size() == 1 ? linhas[0] : QString();
}

void verificar_disco(const QByteArray &nome, const QString &mostrado) {
  if (nome.isEmpty() || nome.size() > 255 || nome.contains('/') || nome.contains('\0') || nome == "." ||
      nome == "..")
    return;
  const QString pasta = fuzz::caminho_trabalho(QStringLiteral("nomes"));
  QDir().mkpath(pasta);
  const QByteArray completo = pasta.toUtf8() + '/' + nome;
  const int fd = ::open(completo.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;  // a name the filesystem refuses
  EXIGIR(::write(fd, "1\r\n", 3) == 3, "write");
  ::close(fd);

  const std::vector<plat::EntradaPasta> e = plat::entradas_na_pasta(pasta, {});
  EXIGIR(e.size() == 1, "%d entries", static_cast<int>(e.size()));
  EXIGIR(e[0].nome == mostrado, "listed as %s", fuzz::mostrar(e[0].nome).constData());
  EXIGIR(plat::caminho_em_bytes(e[0].exato) == nome, "entry lost its bytes");
  EXIGIR(plat::nomes_na_pasta(pasta, {}) == std::vector<QString>{mostrado}, "names differ from entries");
  const QString caminho = pasta + QLatin1Char('/') + e[0].exato;
  EXIGIR(linha_lida(caminho) == QLatin1String("1"), "entry not read");
  // The text shown is a path of its own bytes: the file's when they are its name, none else.
  const bool proprio = plat::caminho_em_bytes(mostrado) == nome;
  EXIGIR((linha_lida(pasta + QLatin1Char('/') + mostrado) == QLatin1String("1")) == proprio,
         "shown name reached another file");
  EXIGIR(plat::nome_no_caminho(caminho) == mostrado, "box name %s", fuzz::mostrar(plat::nome_no_caminho(caminho)).constData());
  plat::FicheiroTexto f(caminho);
  f.escrever_linha(QStringLiteral("2"));
  EXIGIR(f.gravar(), "entry not replaced");
  EXIGIR(plat::nomes_na_pasta(pasta, {}).size() == 1, "a second file appeared");
  EXIGIR(linha_lida(caminho) == QLatin1String("2"), "replaced file not read");
  EXIGIR(plat::apagar_ficheiro(caminho), "entry not deleted");
  EXIGIR(plat::entradas_na_pasta(pasta, {}).empty(), "file left behind");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  const QByteArray bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
  const QString caminho = plat::caminho_de_bytes(bytes);
  EXIGIR(plat::caminho_em_bytes(caminho) == bytes, "bytes did not come back: %s", fuzz::mostrar(caminho).constData());
  const bool utf8 = QByteArrayView(bytes).isValidUtf8();
  const bool escapes = tem_escapes(caminho);
  EXIGIR(escapes == !utf8, "stand-ins %d for valid UTF-8 %d", escapes, utf8);
  // Its own text: the characters whose UTF-8 the bytes are (a leading U+FEFF included).
  if (utf8) EXIGIR(caminho.toUtf8() == bytes, "UTF-8 read otherwise");
  const QString mostrado = utf8 ? caminho : plat::de_cp1252(bytes);
  EXIGIR(plat::nome_visivel(caminho) == mostrado, "shown as %s", fuzz::mostrar(plat::nome_visivel(caminho)).constData());
  if (!utf8) EXIGIR(plat::para_cp1252(mostrado) == bytes, "shown name lost its bytes");

  const QString texto = fuzz::utf16_de(dados, tamanho);
  const QByteArray de_texto = plat::caminho_em_bytes(texto);
  EXIGIR(plat::caminho_em_bytes(plat::caminho_de_bytes(de_texto)) == de_texto, "text's bytes not stable: %s",
         de_texto.toHex().constData());
  bool tem = false;
  for (QChar c : texto) tem = tem || c.isSurrogate();
  if (!tem) EXIGIR(de_texto == texto.toUtf8() && plat::caminho_de_bytes(de_texto) == texto, "plain text changed");

  verificar_disco(bytes, mostrado);
  return 0;
}
