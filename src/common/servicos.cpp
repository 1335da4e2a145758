#include "common/servicos.h"

#include <cerrno>

#include "common/aleatorio_texto.h"
#include "common/historico_dados.h"
#include "common/leitura.h"
#include "common/partilhados.h"
#include "common/rodape.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/lancador.h"
#include "platform/mensagens.h"

bool ler_linhas_ficheiro(plat::ListBox &lista, const QString &caminho, const QStringList &cabecalho, bool ceder,
                         const QString &segunda_linha_limite) {
  const LeituraFicheiro r = ler_linhas_ficheiro_com_resultado(lista, caminho, cabecalho, ceder, segunda_linha_limite);
  if (!r.lido && !caminho.isEmpty()) avisar_leitura_falhada(caminho, r.erro);
  return r.lido;
}

LeituraFicheiro ler_linhas_ficheiro_com_resultado(plat::ListBox &lista, const QString &caminho,
                                                  const QStringList &cabecalho, bool ceder,
                                                  const QString &segunda_linha_limite, int largura) {
  lista.clear();
  for (const QString &c : cabecalho) lista.add_item(c);
  std::vector<QString> linhas;
  linhas.reserve(size_t(lista.list_count()));
  for (int i = 0; i < lista.list_count(); ++i) linhas.push_back(lista.item(i));
  std::function<void()> a_cada_bloco;
  if (ceder) a_cada_bloco = [] { plat::do_events(); };
  const LeituraFicheiro r =
      ler_ficheiro_em_linhas(caminho, linhas, size_t(plat::ListBox::LIMITE), largura, a_cada_bloco);
  if (ceder) plat::do_events();
  // A broken-off reading leaves the list as far as it was read.
  lista.definir_itens(std::move(linhas));
  if (!r.lido) return r;
  if (ceder) plat::do_events();
  if (r.limite_atingido) {
    QString texto = QStringLiteral("Atingido o limite das 32767 linhas na ListBox !");
    if (!segunda_linha_limite.isEmpty()) texto += plat::CR + segunda_linha_limite;
    plat::msgbox(texto, plat::mb::Critical, QStringLiteral(" Atingiu o limite máximo !"));
  }
  return r;
}

namespace {

// The name a box gives the file (or folder) at the end of the path: as the list shows it, on
// one line.
QString nome_na_caixa(const QString &caminho) { return plat::nome_numa_linha(plat::nome_no_caminho(caminho)); }

// The critical box of a file (or, with `objeto` "a pasta", the folder) that could not be read
// or opened: what failed, its name and the reason.
void avisar_falha(const QString &acao, const QString &titulo, const QString &caminho, const QString &erro,
                  const QString &objeto = QStringLiteral("o ficheiro")) {
  const QString nome = nome_na_caixa(caminho);
  plat::msgbox(QStringLiteral("Não foi possível ") + acao + QLatin1Char(' ') + objeto + QStringLiteral(" \"") + nome +
                   QStringLiteral("\".") + plat::CR + plat::CR + erro,
               plat::mb::Critical, titulo + nome);
}

// The box of a working folder that cannot be read, by the name it has (or had).
void avisar_pasta_falhada(const QString &erro) {
  avisar_falha(QStringLiteral("ler"), QStringLiteral("Erro ao ler "), plat::pasta_atual(), erro,
               QStringLiteral("a pasta"));
}

}  // namespace

void avisar_leitura_falhada(const QString &caminho, const QString &erro) {
  avisar_falha(QStringLiteral("ler"), QStringLiteral("Erro ao ler "), caminho, erro);
}

bool listar_ficheiros(plat::FileListBox &lista, bool avisar) {
  lista.set_path(plat::pasta_atual());  // lists it
  if (lista.erro().isEmpty()) return true;
  if (avisar) avisar_pasta_falhada(lista.erro());
  return false;
}

bool pasta_ou_avisar() {
  QString erro;
  if (plat::pasta_existe(&erro)) return true;
  avisar_pasta_falhada(erro);
  return false;
}

void abrir_no_editor() {
  if (ficheiro_a_abrir.isEmpty()) return;  // no file: nothing to open
  // Only a regular file goes to the editor: a name that is now missing, a dangling link, a
  // folder or a pipe is told as the reading would tell it. The editor may resolve names
  // elsewhere: it gets the absolute path, in the file's own bytes, by the name the folder has
  // now, and only while that name reaches the very file.
  QString caminho;
  {
    plat::LeitorFicheiro f;
    QString erro;
    if (f.abrir(ficheiro_a_abrir, &erro)) caminho = plat::caminho_para_outro_programa(ficheiro_a_abrir, &erro);
    if (caminho.isEmpty()) {
      avisar_falha(QStringLiteral("abrir"), QStringLiteral("Erro ao abrir "), ficheiro_a_abrir, erro);
      return;
    }
  }
  QString razao;
  for (const char *programa : {"metapad.exe", "notepad.exe", "wordpad.exe"}) {
    QString porque;
    if (plat::lancador().iniciar_programa(QString::fromLatin1(programa), caminho, &porque)) return;
    if (razao.isEmpty()) razao = porque;
  }
  // Empty and relative PATH entries are never searched (they are the current folder, where the
  // user's files live): the box says so, lest an editor standing there seem overlooked.
  const QStringList saltadas = plat::entradas_relativas_do_path();
  if (razao.isEmpty())
    razao = plat::com_texto_do_sistema(QStringLiteral("Nenhum de metapad.exe, notepad.exe e wordpad.exe está numa pasta ") +
                                           (saltadas.isEmpty() ? QString() : QStringLiteral("absoluta ")) +
                                           QStringLiteral("do PATH"),
                                       ENOENT);
  if (!saltadas.isEmpty()) {
    QStringList nomes;
    for (const QString &e : saltadas) nomes << QLatin1Char('"') + e + QLatin1Char('"');
    const QString ultima = nomes.takeLast();
    razao += plat::CR + QStringLiteral("Foram saltadas de propósito as entradas relativas do PATH: ") +
             (nomes.isEmpty() ? ultima : nomes.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima) +
             QLatin1Char('.');
  }
  plat::msgbox(QStringLiteral("Não tem nenhum Notepad disponível??") + plat::CR + plat::CR + razao,
               plat::mb::Critical, QStringLiteral("Nenhum Notepad disponível??"));
}

bool abrir_ficheiro_sem_chaves(const QString &nome, const QString &exato) {
  if (plat::msgbox(QStringLiteral("O ficheiro ") + plat::nome_numa_linha(nome) +
                       QStringLiteral(" não contém chaves válidas!") + plat::CR +
                       QStringLiteral("Quer abrir o ficheiro para verificar?"),
                   plat::mb::YesNo | plat::mb::Critical,
                   QStringLiteral("Ops!! Não encontro chaves válidas no ficheiro!")) != plat::mb::RespYes)
    return false;
  ficheiro_a_abrir = exato;
  abrir_no_editor();
  return true;
}

void abrir_endereco(const QString &endereco) {
  endereco_a_abrir = endereco;
  plat::lancador().abrir_endereco_web(endereco_a_abrir);
}

bool gravar_ou_avisar(plat::FicheiroTexto &f) {
  QString erro;
  if (f.gravar(&erro)) return true;
  avisar_gravacao_falhada(f.caminho(), erro);
  return false;
}

void avisar_gravacao_falhada(const QString &caminho, const QString &erro, const QString &consequencia) {
  const QString nome = nome_na_caixa(caminho);
  plat::msgbox(QStringLiteral("Não foi possível gravar o ficheiro \"") + nome + QStringLiteral("\".") + plat::CR +
                   plat::CR + erro + plat::CR + plat::CR +
                   (consequencia.isEmpty() ? QStringLiteral("O ficheiro anterior, se existia, ficou como estava.")
                                           : consequencia),
               plat::mb::Critical, QStringLiteral("Erro ao gravar ") + nome);
}

bool exportar_sorteios(const std::vector<QString> &linhas) {
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("chaves.txt")));
  for (const QString &l : linhas) f.escrever_linha(l);
  rodape_ficheiro(f);
  return gravar_ou_avisar(f);
}

QString texto_contagem_chaves(int contagem, double total) {
  const double p = total != 0.0 ? contagem / total : 0.0;
  return QString::number(contagem) + QStringLiteral(" (") + plat::formatar(p, QStringLiteral("0.00%")) +
         QStringLiteral(")");
}

void calcular_combinacoes() {
  plat::msgbox(QStringLiteral("Combinações diferentes possíveis: ") +
                   plat::numero_geral(combinacoes(combinacoes_n, combinacoes_k)),
               plat::mb::Information, QStringLiteral("Calculadora de Cálculo Combinatório"));
}
