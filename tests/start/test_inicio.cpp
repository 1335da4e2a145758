#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "agenda_links/Alertas.h"
#include "agenda_links/agenda.h"
#include "common/enderecos.h"
#include "common/partilhados.h"
#include "platform/cores.h"
#include "platform/cp1252.h"
#include "platform/paleta.h"
#include "start/lumevanta_inicio.h"
#include "support/harness.h"
#include "support/processos.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

namespace {

namespace cor = plat::cores;

using plat::mb::RespNo;
using plat::mb::RespOK;
using plat::mb::RespYes;

const QString kTituloCondicoes = QStringLiteral("Concorda com estas Condições de Utilização?");

lumevanta_inicio &abrir_inicio() {
  auto &j = lumevanta_inicio::get();
  j.show_form();
  return j;
}

TEST(StartWindow, LoadBuildsTheHistoryAndThePrizeValues) {
  // The window fills the 13 reference prizes itself, from nothing.
  premios_referencia = {};
  valores_por_premio = {};
  auto &j = lumevanta_inicio::get();
  ASSERT_EQ(j.List1.list_count(), 790);
  EXPECT_EQ(j.List1.item(0), "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09");
  EXPECT_EQ(j.List1.item(789), "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11");
  EXPECT_EQ(j.List1.list_index(), 789);
  EXPECT_EQ(total_sorteios, 790.0);
  EXPECT_EQ(preco_aposta, 2);
  EXPECT_EQ(sorteio_referencia, "2015/031 de 17-04-2015");
  const double premios[13] = {15000000.0, 495368.14, 165122.71, 7076.68, 292.47, 134.36, 88.91,
                              26.36,       18.04,     14.0,      13.55,   9.28,   4.28};
  for (size_t i = 0; i < 13; ++i) EXPECT_DOUBLE_EQ(valores_por_premio[i], premios[i]) << i;
  EXPECT_EQ(premios_referencia, valores_por_premio);
  ASSERT_EQ(j.List2.list_count(), 13);
  EXPECT_EQ(j.List2.item(0), "15000000.00");
  EXPECT_EQ(j.List2.item(12), "4.28");
  EXPECT_EQ(j.Label15.caption(), "Versão 790.02");
  EXPECT_EQ(j.Label14.caption(), "Lumevanta 5+2");
  EXPECT_TRUE(j.caption().startsWith("Lumevanta 5+2 Versão 790.02 - Módulo Inicial - Página de Suporte: "));
  EXPECT_TRUE(j.caption().endsWith(" 18-04-2015 10:00:00"));
  EXPECT_EQ(ficheiro_a_abrir, QDir::currentPath() + "/chaves.txt");
}

TEST(StartWindow, LoadRewritesChavesTxt) {
  harness::escrever_ficheiro("chaves.txt", "editado pelo utilizador\r\n");
  lumevanta_inicio::get();
  const QString texto = plat::de_cp1252(harness::ler_ficheiro("chaves.txt"));
  ASSERT_TRUE(texto.endsWith("\r\n"));
  const QStringList linhas = texto.left(texto.size() - 2).split("\r\n");
  ASSERT_EQ(linhas.size(), 795);
  EXPECT_EQ(linhas[0], "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09");
  EXPECT_EQ(linhas[789], "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11");
  EXPECT_EQ(linhas[790], "");
  EXPECT_TRUE(linhas[791].endsWith(", 18-04-2015 10:00:00"));
  EXPECT_EQ(linhas[792], "");
  EXPECT_EQ(linhas[793], enderecos::pagina_produto);
  EXPECT_EQ(linhas[794], enderecos::email);
  EXPECT_FALSE(texto.contains("editado"));
}

TEST(StartWindow, UnwritableChavesTxtIsReportedAndTheWindowStillOpens) {
  QDir().mkdir("chaves.txt");  // a folder in the way
  harness::responder(RespOK);
  auto &j = lumevanta_inicio::get();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].estilo & 0x70, plat::mb::Critical);
  EXPECT_TRUE(harness::caixas()[0].texto.contains("chaves.txt"));
  EXPECT_EQ(j.List1.list_count(), 790);
}

// The program as it is built, started in an empty folder under a limit on file size smaller
// than chaves.txt: its first save fails (the writer's temporary file written up to the limit
// and taken away) and the program is still running after it, not ended by SIGXFSZ.
TEST(StartWindow, TheBuiltProgramOutlivesAFileSizeLimit) {
  const QByteArray pasta = QFile::encodeName(QDir::currentPath()) + "/jogo";
  ASSERT_EQ(::mkdir(pasta.constData(), 0700), 0);  // also its runtime folder
  const int vigia = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(vigia, 0);
  ASSERT_GE(::inotify_add_watch(vigia, pasta.constData(), IN_DELETE | IN_CLOSE_WRITE), 0);
  // Everything the child needs is made before the fork.
  std::vector<QByteArray> ambiente{"QT_QPA_PLATFORM=offscreen", "HOME=" + pasta, "XDG_CACHE_HOME=" + pasta + "/cache",
                                   "XDG_RUNTIME_DIR=" + pasta};
  for (char **e = environ; *e; ++e) {
    const QByteArray v(*e);
    if (!v.startsWith("QT_QPA_PLATFORM=") && !v.startsWith("HOME=") && !v.startsWith("XDG_")) ambiente.push_back(v);
  }
  std::vector<char *> envp;
  for (QByteArray &v : ambiente) envp.push_back(v.data());
  envp.push_back(nullptr);
  const char *programa = LUMEVANTA_PROGRAMA;
  char *argv[] = {const_cast<char *>(programa), nullptr};

  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The desktop's signals, not the test's; chaves.txt (some 40 kB) cannot be written whole.
    struct sigaction padrao {};
    padrao.sa_handler = SIG_DFL;
    ::sigaction(SIGXFSZ, &padrao, nullptr);
    ::sigaction(SIGPIPE, &padrao, nullptr);
    rlimit limite{8192, 8192};
    if (::chdir(pasta.constData()) != 0 || ::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(126);
    ::execve(programa, argv, envp.data());
    ::_exit(127);
  }
  bool falhou_a_gravacao = false;
  int estado = 0;
  bool terminou = false;
  for (int i = 0; i < 300 && !falhou_a_gravacao && !terminou; ++i) {
    terminou = ::waitpid(pid, &estado, WNOHANG) == pid;
    pollfd p{vigia, POLLIN, 0};
    if (terminou || ::poll(&p, 1, 100) <= 0) continue;
    alignas(inotify_event) char eventos[4096];
    const ssize_t n = ::read(vigia, eventos, sizeof eventos);
    for (ssize_t o = 0; o < n;) {
      const auto *e = reinterpret_cast<const inotify_event *>(eventos + o);
      // The save's file dropped: unnamed ("#" and its number) when it is closed without a name,
      // or a temporary file removed where the system has no unnamed files.
      const QByteArray nome = e->len > 0 ? QByteArray(e->name) : QByteArray();
      if (((e->mask & IN_DELETE) && nome.startsWith(".lumevanta-")) || ((e->mask & IN_CLOSE_WRITE) && nome.startsWith('#')))
        falhou_a_gravacao = true;
      o += ssize_t(sizeof(inotify_event) + e->len);
    }
  }
  ::close(vigia);
  if (!terminou) {
    // Still running: it is now telling the failure in a box that waits for the user.
    terminou = ::waitpid(pid, &estado, WNOHANG) == pid;
    if (!terminou) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &estado, 0);
    }
  }
  EXPECT_TRUE(falhou_a_gravacao);
  ASSERT_TRUE(WIFSIGNALED(estado)) << "ended by itself, status " << estado;
  EXPECT_NE(WTERMSIG(estado), SIGXFSZ) << "ended by the file-size limit's signal";
  EXPECT_EQ(WTERMSIG(estado), SIGKILL);
  EXPECT_FALSE(QFile::exists(QFile::decodeName(pasta) + "/chaves.txt"));
}

TEST(TermsQuestion, MessageModeFollowsTheMarkerFiles) {
  struct Caso {
    std::vector<const char *> ficheiros;
    int modo;
  };
  const std::vector<Caso> casos = {
      {{}, 2},
      {{"msgboxoff.txt"}, 1},
      {{"allmsgboxoff.txt"}, 0},
      {{"msgboxoff.txt", "allmsgboxoff.txt"}, 0},
      {{"MSGBOXOFF.TXT"}, 2},
      {{"allmsgboxoff.txt.bak", "xmsgboxoff.txt"}, 2},
  };
  auto &j = lumevanta_inicio::get();
  for (const auto &c : casos) {
    for (const QString &f : QDir().entryList(QDir::Files)) QFile::remove(f);
    for (const char *f : c.ficheiros) harness::escrever_ficheiro(f, "");
    j.definir_modo_mensagens();
    EXPECT_EQ(j.modo_mensagens, c.modo) << (c.ficheiros.empty() ? "" : c.ficheiros[0]);
  }
}

TEST(TermsQuestion, ModeOneRefusalEndsTheRun) {
  harness::escrever_ficheiro("msgboxoff.txt", "");
  harness::responder({RespNo, RespOK});
  auto &j = lumevanta_inicio::get();
  ESPERA_FIM(j.show_form());
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[0].titulo, kTituloCondicoes);
  EXPECT_EQ(harness::caixas()[0].estilo, plat::mb::Exclamation | plat::mb::YesNo);
  EXPECT_TRUE(harness::caixas()[0].texto.contains(
      "ESTA APLICAÇÃO, TAL COMO O SITE ASSOCIADO, NÃO TEM QUALQUER LIGAÇÃO À SANTA CASA DA MISERICÓRIA DE LISBOA."));
  EXPECT_EQ(harness::caixas()[1].titulo, "Você não concordou com as Condições de Utilização...");
  EXPECT_TRUE(harness::janelas_abertas().empty());
}

TEST(TermsQuestion, ModeOneAsksOncePerRun) {
  harness::escrever_ficheiro("msgboxoff.txt", "");
  harness::responder(RespYes);
  auto &j = abrir_inicio();
  j.Label8.click();  // back from a module window: activation again, no question
  EXPECT_EQ(harness::caixas().size(), 1u);
  // Without the marker the gated buttons ask.
  QFile::remove("msgboxoff.txt");
  j.Label8.click();
  harness::responder(RespNo);
  j.Label4.click();
  EXPECT_EQ(harness::caixas().size(), 2u);
}

TEST(TermsQuestion, ModeTwoGatesTheFourMainButtons) {
  auto &j = abrir_inicio();
  EXPECT_TRUE(j.Timer1.enabled());
  for (plat::Label *b : {&j.Label4, &j.Label5, &j.Label6, &j.Label1}) {
    harness::responder(RespNo);
    b->click();
  }
  EXPECT_EQ(harness::caixas().size(), 4u);
  EXPECT_TRUE(harness::janelas_abertas().empty());
  EXPECT_TRUE(j.Timer1.enabled());

  harness::responder(RespYes);
  bool tour_parado = false;
  harness::ao_abrir("Alertas", [&](plat::Form &) { tour_parado = !j.Timer1.enabled(); });
  j.Label1.click();
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"Alertas"});
  EXPECT_TRUE(tour_parado);
  EXPECT_TRUE(j.Timer1.enabled());  // the activation restarted it

  // "Sociedade" and "Internet" never ask; a ticked Check1 silences the others.
  j.Label8.click();
  j.Label7.click();
  j.Label16.click();
  EXPECT_EQ(j.Check1.value(), 1);
  j.Label1.click();
  EXPECT_EQ(harness::caixas().size(), 5u);
  EXPECT_EQ(harness::janelas_abertas().size(), 4u);
  j.Label16.click();
  EXPECT_EQ(j.Check1.value(), 0);
}

TEST(Tour, SlidesCycleAndTheBarFlashes) {
  harness::escrever_ficheiro("allmsgboxoff.txt", "");
  auto &j = abrir_inicio();
  EXPECT_EQ(j.Label11.caption(), "Analisar Sorteios...");
  EXPECT_TRUE(j.Shape8.visible());
  j.Timer3.disparar();
  EXPECT_FALSE(j.Shape8.visible());
  EXPECT_FALSE(j.Timer3.enabled());
  std::vector<QString> titulos;
  for (int i = 0; i < 7; ++i) {
    j.Timer1.disparar();
    titulos.push_back(j.Label11.caption());
    if (i == 3) {
      EXPECT_EQ(j.Label12.caption(),
                "> Nenhum de nós é tão bom como NÓS TODOS JUNTOS!\r> Jogue na nossa Sociedade: "
                "é mais barato, joga mais apostas, acerta mais vezes!");
    }
  }
  EXPECT_EQ(titulos, (std::vector<QString>{"Verificar Apostas...", "Sistemas e Desdobramentos...", "Agenda...",
                                           "A nossa Sociedade Online...", "Internet...", "Analisar Sorteios...",
                                           "Verificar Apostas..."}));
  EXPECT_TRUE(j.Shape8.visible());
  // Opening and closing a module keeps the tour where it was.
  j.Label8.click();
  j.Timer1.disparar();
  EXPECT_EQ(j.Label11.caption(), "Sistemas e Desdobramentos...");
}

TEST(Tour, HoverLightsTheTermsLabel) {
  auto &j = lumevanta_inicio::get();
  EXPECT_EQ(j.Label16.fore_color(), cor::cinzento_escuro);
  j.Label4.mouse_move();
  EXPECT_EQ(j.Label16.fore_color(), cor::branco);
  j.Label8.mouse_move();  // "Sociedade" leaves it as it is
  EXPECT_EQ(j.Label16.fore_color(), cor::branco);
  j.mover_rato(100, 5000);
  EXPECT_EQ(j.Label16.fore_color(), cor::cinzento_escuro);
  j.Check1.mouse_move();
  EXPECT_EQ(j.Label16.fore_color(), cor::branco);
}

TEST(StartWindow, LinksOpenInTheBrowser) {
  auto &j = lumevanta_inicio::get();
  j.Label19.click();
  j.formatodaschaves.click();
  j.more_next_days.click();  // disabled
  EXPECT_EQ(harness::lancador().enderecos, (QStringList{enderecos::forum_saldos, enderecos::forum_formato_chaves}));
  EXPECT_EQ(j.contacto.caption(), "contacto; " + enderecos::email);
}

TEST(Agenda, ADueReminderIsWarnedOnceAndBlocksTheClose) {
  harness::escrever_ficheiro("allmsgboxoff.txt", "");
  harness::escrever_ficheiro("alertas.dat", "2015-04-18 - pagar a sociedade\r\n");
  auto &j = lumevanta_inicio::get();
  EXPECT_EQ(j.alertas_pendentes, 1);
  harness::responder(RespOK);
  j.show_form();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "Atenção, existem Alertas para resolver!");
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Abra a Agenda e resolva, por favor...");
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"Alertas"});
  // Later activations do not warn again.
  j.Label8.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  // Every close is refused while the reminder stays due.
  for (int i = 0; i < 2; ++i) {
    harness::responder(RespOK);
    j.fechar_pelo_utilizador();
    EXPECT_TRUE(plat::carregado<lumevanta_inicio>());
    EXPECT_EQ(harness::caixas().back().texto, "-> Abra a Agenda e resolva, por favor...");
    EXPECT_EQ(harness::caixas().back().titulo, "Atenção -> existem Alertas para resolver!");
  }
  EXPECT_EQ(harness::janelas_abertas().back(), "Alertas");
}

TEST(Agenda, UndatedLinesWrittenByHandNeverBlockTheExit) {
  harness::escrever_ficheiro("allmsgboxoff.txt", "");
  // An empty line, a line with a blank before its date and a note without a date all sort
  // before the one reminder, which is not due yet.
  harness::escrever_ficheiro("alertas.dat", "2015-04-19 - amanhã\r\n\r\n 2015-01-01 - recuada\r\nnota\r\n");
  auto &j = abrir_inicio();
  EXPECT_EQ(j.alertas_pendentes, 0);
  EXPECT_TRUE(harness::caixas().empty());
  ESPERA_FIM(j.fechar_pelo_utilizador());
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"pub_end_lumevanta"});
}

TEST(Agenda, ADueReminderAfterUndatedLinesIsStillDue) {
  harness::escrever_ficheiro("alertas.dat", "\r\n 2015-01-01 - recuada\r\n2015-04-18 - hoje\r\n");
  EXPECT_EQ(lumevanta_inicio::get().alertas_pendentes, 1);
}

TEST(Agenda, TomorrowsReminderIsNotDue) {
  harness::escrever_ficheiro("alertas.dat", "2015-04-19 - amanhã\r\n");
  EXPECT_EQ(lumevanta_inicio::get().alertas_pendentes, 0);
}

TEST(Agenda, ClosingWithNothingDueGoesThroughTheExitWindow) {
  harness::escrever_ficheiro("allmsgboxoff.txt", "");
  auto &j = abrir_inicio();
  ESPERA_FIM(j.fechar_pelo_utilizador());
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"pub_end_lumevanta"});
  EXPECT_TRUE(harness::caixas().empty());
}

}  // namespace

namespace {

// The whole road of a reminder: written in the agenda, warned of at the next start, and
// once deleted the program closes through the exit window's "Fechar".
TEST(Agenda, AReminderForTodayIsWarnedAtTheNextStartUntilDeleted) {
  harness::escrever_ficheiro("allmsgboxoff.txt", "");
  auto &j = abrir_inicio();
  harness::ao_abrir("Alertas", [](plat::Form &) {
    auto &a = Alertas::get();
    a.Combo1.set_text("2015");
    a.Combo2.set_text("04");
    a.Combo3.set_text("18");
    a.Text1.set_text("pagar a sociedade");
    a.Label1.click();  // Adicionar
    harness::responder(RespOK);
    a.Label6.click();   // Salvar
    a.Label11.click();  // Terminar
  });
  j.Label1.click();
  EXPECT_EQ(plat::de_cp1252(harness::ler_ficheiro("alertas.dat")).section("\r\n", 0, 0),
            "2015-04-18 - Pagar a sociedade");

  plat::descarregar_todos();  // a new run
  auto &k = lumevanta_inicio::get();
  EXPECT_EQ(k.alertas_pendentes, 1);
  harness::responder(RespOK);
  harness::ao_abrir("Alertas", [](plat::Form &) {
    auto &a = Alertas::get();
    a.List1.set_list_index(0);
    a.Label3.click();  // Apagar Alerta
    harness::responder(RespOK);
    a.Label6.click();
    a.Label11.click();
  });
  k.show_form();
  ASSERT_GE(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].texto, "Atenção, existem Alertas para resolver!");
  EXPECT_EQ(k.alertas_pendentes, 0);

  bool fechar_visto = false;
  harness::ao_abrir("pub_end_lumevanta", [&](plat::Form &f) {
    fechar_visto = true;
    EXPECT_FALSE(k.visivel());                                  // the start window hid itself first
    static_cast<plat::Label *>(f.controlo("Label1"))->click();  // "Fechar"
  });
  ESPERA_FIM(k.fechar_pelo_utilizador());
  EXPECT_TRUE(fechar_visto);
}

}  // namespace

namespace {

// The six module buttons, left to right, each on its coloured rounded rectangle: the rectangle
// that lies under the caption is filled with the button's colour, and that is what the user
// sees around the caption.
TEST(StartWindow, TheModuleButtonsHaveTheirColours) {
  auto &j = abrir_inicio();
  const struct {
    const char *legenda;
    plat::Cor fundo, texto;
  } botoes[] = {
      {"Analisar Sorteios", cor::ciano_vivo, cor::preto}, {"Verificar Apostas", cor::verde_medio, cor::preto},
      {"Sistemas", cor::rosa, cor::preto},                {"Agenda", cor::vermelho_vivo, cor::preto},
      {"Sociedade", cor::amarelo_vivo, cor::preto},       {"Internet", cor::vermelho_claro, cor::vermelho_escuro},
  };
  const QImage imagem = j.cliente()->grab().toImage();
  int esquerda = -1;
  for (const auto &b : botoes) {
    SCOPED_TRACE(b.legenda);
    plat::Label *rotulo = nullptr;
    for (plat::Control *c : j.controlos())
      if (auto *l = dynamic_cast<plat::Label *>(c); l && l->caption() == QString::fromUtf8(b.legenda)) rotulo = l;
    ASSERT_NE(rotulo, nullptr);
    EXPECT_TRUE(rotulo->on_click);
    EXPECT_EQ(rotulo->back_style(), 0);
    EXPECT_EQ(rotulo->fore_color(), b.texto);
    EXPECT_GT(rotulo->left(), esquerda) << "out of order";
    esquerda = rotulo->left();
    plat::Shape *forma = nullptr;
    for (plat::Control *c : j.controlos())
      if (auto *s = dynamic_cast<plat::Shape *>(c); s && s->visible() && s->left() <= rotulo->left() &&
                                                      s->top() <= rotulo->top() &&
                                                      s->left() + s->width() >= rotulo->left() + rotulo->width() &&
                                                      s->top() + s->height() >= rotulo->top() + rotulo->height())
        forma = s;
    ASSERT_NE(forma, nullptr) << "no rectangle under the caption";
    EXPECT_EQ(forma->fill_style(), 0);
    EXPECT_EQ(forma->fill_color(), b.fundo);
    // Above the caption, inside the rectangle's border.
    const QRect r(forma->widget()->mapTo(j.cliente(), QPoint(0, 0)), forma->widget()->size());
    const QPoint ponto(r.center().x(), r.top() + 4);
    ASSERT_TRUE(imagem.rect().contains(ponto));
    EXPECT_EQ(imagem.pixelColor(ponto), plat::cor_qt(b.fundo)) << imagem.pixelColor(ponto).name().toStdString();
  }
}

TEST(StartWindow, EachModuleButtonOpensItsWindow) {
  harness::escrever_ficheiro("allmsgboxoff.txt", "");
  auto &j = abrir_inicio();
  for (plat::Label *b : {&j.Label4, &j.Label5, &j.Label6, &j.Label1, &j.Label8, &j.Label7}) b->click();
  EXPECT_EQ(harness::janelas_abertas(), (std::vector<QString>{"EMform1", "Corrigir_Boletins", "desdobramentos",
                                                              "Alertas", "Sociedades", "internet_em"}));
}

}  // namespace

namespace {

// Every accessible object under an interface, depth first.
void percorrer(QAccessibleInterface *a, std::vector<QAccessibleInterface *> &todos) {
  if (!a) return;
  todos.push_back(a);
  for (int i = 0; i < a->childCount(); ++i) percorrer(a->child(i), todos);
}

// What a screen reader finds: the buttons by role and name, the texts, no shapes.
TEST(StartWindow, AScreenReaderFindsEveryButtonByRoleAndName) {
  auto &j = abrir_inicio();
  std::vector<QAccessibleInterface *> todos;
  QAccessibleInterface *janela = QAccessible::queryAccessibleInterface(&j);
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->role(), QAccessible::Window);
  EXPECT_EQ(janela->text(QAccessible::Name), j.caption());
  percorrer(janela, todos);
  QStringList botoes;
  for (QAccessibleInterface *a : todos) {
    if (a->role() == QAccessible::Button) botoes << a->text(QAccessible::Name);
    auto *c = dynamic_cast<plat::WidgetControlo *>(a->object());
    if (c && dynamic_cast<plat::Shape *>(c->dono))
      ADD_FAILURE() << "a shape in the tree: " << c->dono->nome().toStdString();
    EXPECT_NE(a->role(), QAccessible::NoRole);
  }
  for (const char *b : {"Analisar Sorteios", "Verificar Apostas", "Sistemas", "Agenda", "Sociedade", "Internet",
                        "Verifique o seu Saldo"})
    EXPECT_TRUE(botoes.contains(QString::fromUtf8(b))) << b << " in " << botoes.join('|').toStdString();
  // The terms caption names the check box itself, once: the label drawn over it is no second button.
  const QString concordo = QString::fromUtf8("Concordo com as Condições de Utilização!");
  EXPECT_FALSE(botoes.contains(concordo)) << botoes.join('|').toStdString();
  QAccessibleInterface *caixa = QAccessible::queryAccessibleInterface(j.Check1.widget());
  EXPECT_EQ(caixa->role(), QAccessible::CheckBox);
  EXPECT_EQ(caixa->text(QAccessible::Name), concordo);
  EXPECT_TRUE(std::find(todos.begin(), todos.end(), caixa) != todos.end()) << "the check box is in the tree";
  EXPECT_FALSE(botoes.contains(QString())) << "every button has a name: " << botoes.join('|').toStdString();
  // Pressed through the accessibility interface, a button does what a click does.
  for (QAccessibleInterface *a : todos)
    if (a->role() == QAccessible::Button && a->text(QAccessible::Name) == "Sociedade")
      a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();  // the click comes on the loop's next turn
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"Sociedades"});
}

TEST(StartWindow, EscClosesNothing) {
  auto &j = abrir_inicio();
  QTest::keyClick(&j, Qt::Key_Escape);
  EXPECT_TRUE(harness::janelas_abertas().empty()) << "no exit window";
  EXPECT_TRUE(plat::carregado<lumevanta_inicio>());
  EXPECT_TRUE(j.visivel());
}

// The markers are found however many ".txt" files the folder holds (the file list stops at
// 32767 names, and these sort before the marker).
TEST(TermsQuestion, MarkersAreFoundAmongManyFiles) {
  harness::criar_ficheiros_vazios(32767);
  harness::escrever_ficheiro("allmsgboxoff.txt", "");
  auto &j = lumevanta_inicio::get();
  j.definir_modo_mensagens();
  EXPECT_EQ(j.File1.list_count(), 32767);
  EXPECT_EQ(j.modo_mensagens, 0);
}

// A due reminder whose agenda cannot be saved (a full disk, for root too): the agenda says
// the reminders were not saved and lets the user out, and so does the start window's close.
TEST(Agenda, AnUnsavableAgendaDoesNotHoldTheProgram) {
  agenda::gravacao_falhada() = false;
  harness::escrever_ficheiro("allmsgboxoff.txt", "");
  const QByteArray agenda = "2015-04-18 - pagar a sociedade\r\n2016-01-01 - renovar\r\n";
  harness::escrever_ficheiro("alertas.dat", agenda);
  auto &j = lumevanta_inicio::get();
  harness::responder(RespOK);
  j.show_form();
  harness::LimiteTamanhoFicheiros disco_cheio(8);
  harness::ao_abrir("Alertas", [](plat::Form &) {
    auto &a = Alertas::get();
    a.List1.set_list_index(0);
    a.Label3.click();  // Apagar Alerta
    // Terminar: save? Yes; the failure box; leave all the same? Yes.
    harness::responder({RespYes, RespOK, RespYes});
    a.Label11.click();
    EXPECT_FALSE(plat::carregado<Alertas>());
  });
  harness::responder(RespOK);
  j.fechar_pelo_utilizador();  // refused once: the reminder is due, the agenda opens
  EXPECT_TRUE(plat::carregado<lumevanta_inicio>());
  EXPECT_TRUE(agenda::gravacao_falhada());
  EXPECT_EQ(harness::ler_ficheiro("alertas.dat"), agenda);

  harness::responder(RespYes);  // leave without the reminders saved
  harness::ao_abrir("pub_end_lumevanta",
                    [](plat::Form &f) { static_cast<plat::Label *>(f.controlo("Label1"))->click(); });
  ESPERA_FIM(j.fechar_pelo_utilizador());
  ASSERT_FALSE(harness::caixas().empty());
  EXPECT_TRUE(harness::caixas().back().texto.contains(QString::fromUtf8("não foi possível gravar a Agenda")));
  EXPECT_EQ(harness::janelas_abertas().back(), "pub_end_lumevanta");
  agenda::gravacao_falhada() = false;
}

}  // namespace
