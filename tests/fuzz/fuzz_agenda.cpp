// The agenda's reading of "alertas.dat", as the window loads it: the shared file reader into
// the agenda's sorted list, the default reminder when nothing was read, then a reminder
// added and the list saved.
//  - The list holds exactly the lines the file really had (as the line reader gives them),
//    in the list's order: no pair out of order, whichever two items are taken.
//  - A reminder built from the date lists and any text begins with its ten-character date
//    and " - ", holds no line break, keeps at most 500 characters of text, and its date and
//    text read back by position.
//  - Saving the list and reading the file back gives one line per reminder, each as it was
//    (in Windows-1252); a second save and reading changes nothing.

#include <unistd.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "agenda_links/agenda.h"
#include "common/leitura.h"
#include "common/servicos.h"
#include "fuzz_comum.h"
#include "platform/controlos.h"
#include "platform/cp1252.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"

namespace {

std::vector<QString> ordenadas_por_codigo(std::vector<QString> v) {
  std::sort(v.begin(), v.end(), [](const QString &a, const QString &b) { return a < b; });
  return v;
}

void verificar_ordem(const std::vector<QString> &itens, const char *onde) {
  const size_t n = itens.size();
  for (size_t i = 0; i + 1 < n; ++i)
    EXIGIR(plat::ListBox::comparar(itens[i], itens[i + 1]) <= 0, "%s: items %zu and %zu out of order: [%s] [%s]", onde,
           i, i + 1, fuzz::mostrar(itens[i]).constData(), fuzz::mostrar(itens[i + 1]).constData());
  if (n > 48) return;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      const int a = plat::ListBox::comparar(itens[i], itens[j]), b = plat::ListBox::comparar(itens[j], itens[i]);
      EXIGIR(a <= 0 && ((a == 0) == (b == 0)) && (a == 0 || b > 0), "%s: items %zu and %zu compare %d/%d: [%s] [%s]",
             onde, i, j, a, b, fuzz::mostrar(itens[i]).constData(), fuzz::mostrar(itens[j]).constData());
    }
}

bool quebra(QChar c) {
  const char16_t u = c.unicode();
  return u == u'\r' || u == u'\n' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Writes the items the way the window saves them, then reads the file back as it loads it.
std::vector<QString> gravar_e_ler(const std::vector<QString> &itens, const QString &caminho) {
  plat::FicheiroTexto f(caminho);
  for (const QString &l : itens) f.escrever_linha(l);
  QString erro;
  EXIGIR(f.gravar(&erro), "gravar: %s", erro.toLocal8Bit().constData());
  plat::ListBox lista(nullptr, "List1", nullptr, /*ordenada*/ true);
  EXIGIR(ler_linhas_ficheiro(lista, caminho), "reading the saved file");
  return lista.itens();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::pasta_trabalho();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  fuzz::Leitor r{dados, tamanho};
  const QStringList anos = agenda::anos(), meses = agenda::meses(), dias = agenda::dias();
  const QString ano = anos[r.byte() % anos.size()], mes = meses[r.byte() % meses.size()],
                dia = dias[r.byte() % dias.size()];
  const QDate hoje = QDate(2014, 1, 1).addDays(r.valor<uint16_t>() % 7000);
  const size_t unidades = std::min<size_t>(r.valor<uint16_t>() % 1024, r.resto / 2);
  const QString texto = fuzz::utf16_de(r.p, unidades * 2);
  r.p += unidades * 2;
  r.resto -= unidades * 2;
  const QByteArray ficheiro(reinterpret_cast<const char *>(r.p), static_cast<qsizetype>(r.resto));

  const QString caminho = fuzz::caminho_trabalho(agenda::nome_ficheiro);
  {
    QFile f(caminho);
    EXIGIR(f.open(QIODevice::WriteOnly) && f.write(ficheiro) == ficheiro.size(), "writing the input file");
  }

  // The load: the file's lines into the sorted list; the default reminder when none.
  plat::ListBox lista(nullptr, "List1", nullptr, /*ordenada*/ true);
  EXIGIR(ler_linhas_ficheiro(lista, caminho), "ler_linhas_ficheiro");
  std::vector<QString> do_ficheiro;
  dividir_linhas(ficheiro, do_ficheiro);
  for (QString &l : do_ficheiro) l.truncate(kLarguraLinha);  // a file's line keeps at most the width
  EXIGIR(ordenadas_por_codigo(lista.itens()) == ordenadas_por_codigo(do_ficheiro),
         "the list holds %d items, the file has %zu lines", lista.list_count(), do_ficheiro.size());
  verificar_ordem(lista.itens(), "load");
  if (lista.list_count() > 0) lista.set_list_index(lista.list_count() - 1);
  if (lista.list_count() == 0) lista.add_item(agenda::alerta_padrao);
  // What a click on each reminder reads from it, however short.
  for (const QString &l : lista.itens()) {
    const QString partes = agenda::ano_de(l) + agenda::mes_de(l) + agenda::dia_de(l) + agenda::texto_de(l);
    EXIGIR(partes.size() <= l.size(), "parts longer than [%s]", fuzz::mostrar(l).constData());
  }
  EXIGIR(!agenda::devido(QString(), hoje), "an empty line is never due");

  // A reminder added from the date lists and the text.
  const QString linha = agenda::construir_linha(ano, mes, dia, texto);
  const QString data = ano + QLatin1Char('-') + mes + QLatin1Char('-') + dia;
  EXIGIR(linha.startsWith(data + QStringLiteral(" - ")), "reminder [%s]", fuzz::mostrar(linha).constData());
  EXIGIR(linha.size() <= 13 + agenda::max_texto, "reminder of %d characters", static_cast<int>(linha.size()));
  EXIGIR(std::none_of(linha.begin(), linha.end(), quebra), "line break in [%s]", fuzz::mostrar(linha).constData());
  EXIGIR(agenda::ano_de(linha) == ano && agenda::mes_de(linha) == mes && agenda::dia_de(linha) == dia,
         "date parts of [%s]", fuzz::mostrar(linha).constData());
  QString esperado = agenda::sem_quebras(texto).left(agenda::max_texto);
  EXIGIR(agenda::texto_de(linha).size() == esperado.size() && agenda::texto_de(linha).mid(1) == esperado.mid(1),
         "text of [%s]", fuzz::mostrar(linha).constData());
  EXIGIR(agenda::devido(linha, hoje) ==
             (agenda::datada(linha) && data <= plat::formatar_data(hoje, QStringLiteral("yyyy-mm-dd"))),
         "due [%s]", fuzz::mostrar(linha).constData());
  if (lista.list_count() < agenda::limite_alertas) lista.add_item(linha);
  verificar_ordem(lista.itens(), "after adding");

  // Saved and read back: one line per reminder, as it was.
  const std::vector<QString> antes = lista.itens();
  const std::vector<QString> lidas = gravar_e_ler(antes, caminho);
  std::vector<QString> esperadas;
  for (const QString &l : antes) esperadas.push_back(plat::de_cp1252(plat::para_cp1252(l)));
  EXIGIR(ordenadas_por_codigo(lidas) == ordenadas_por_codigo(esperadas), "saved %zu reminders, read %zu back",
         antes.size(), lidas.size());
  verificar_ordem(lidas, "reload");
  if (tamanho > 3 && dados[3] % 8 == 0)  // one input in eight: file writes cost the most
    EXIGIR(gravar_e_ler(lidas, caminho) == lidas, "a second save and reading changed the list");
  QFile::remove(caminho);
  return 0;
}
