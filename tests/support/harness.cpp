#include "support/harness.h"

#include "common/partilhados.h"
#include "platform/cp1252.h"

#include "platform/ambiente.h"

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>

namespace harness {

namespace {
struct Estado {
  std::deque<int> respostas;
  std::vector<plat::Caixa> caixas;
  std::map<QString, std::deque<std::function<void(plat::Form &)>>> scripts;
  std::vector<QString> abertas;
  std::function<void()> ao_ceder;
  std::function<void(const plat::Caixa &)> ao_mostrar_caixa;
  bool terminou = false;
  std::unique_ptr<QTemporaryDir> pasta;
  QString pasta_original;
  plat::RelogioFixo relogio;
  plat::LancadorGravador lancador;
  plat::Aleatorio aleatorio{20150417};
};
Estado *g = nullptr;

struct Modos {
  bool caixas_reais = false;
  bool modais_reais = false;
  bool timers_reais = false;
  bool ceder_sempre = false;
} g_modos;

int resposta_segura(int estilo) {
  switch (estilo & 0x7) {
    case plat::mb::OKCancel:
    case plat::mb::YesNoCancel: return plat::mb::RespCancel;
    case plat::mb::YesNo: return plat::mb::RespNo;
    default: return plat::mb::RespOK;
  }
}

// No test may hang CI: a test that runs past a minute is stopped with a message.
void vigia(int) {
  const char m[] = "\n*** test watchdog: the test ran for more than 60 s ***\n";
  (void)!write(2, m, sizeof m - 1);
  std::_Exit(3);
}

// The desktop as the tests see it: answers from the queue, scripts in place of the wait of
// a modal window, timers that tick only when fired, the end of the program as a throw.
class AmbienteTeste : public plat::Ambiente {
 public:
  int caixa(const plat::Caixa &c) override {
    if (g_modos.caixas_reais) return plat::Ambiente::caixa(c);
    g->caixas.push_back(c);
    if (g->ao_mostrar_caixa) g->ao_mostrar_caixa(c);
    if (g->respostas.empty()) {
      ADD_FAILURE() << "unexpected message box: [" << c.titulo.toStdString() << "] " << c.texto.toStdString();
      return resposta_segura(c.estilo);
    }
    const int r = g->respostas.front();
    g->respostas.pop_front();
    return r;
  }
  void esperar_modal(plat::Form &f) override {
    g->abertas.push_back(f.nome());
    if (g_modos.modais_reais) {
      plat::Ambiente::esperar_modal(f);
      return;
    }
    QPointer<plat::Form> eu(&f);
    auto it = g->scripts.find(f.nome());
    if (it != g->scripts.end() && !it->second.empty()) {
      auto script = std::move(it->second.front());
      it->second.pop_front();
      script(f);
    }
    // A script that leaves the window open closes it as the user's close box would.
    if (eu && f.visivel()) f.fechar_pelo_utilizador();
    if (eu && f.visivel()) f.destruir();
  }
  void armar_timer(QTimer &t, int intervalo_ms, bool ligado) override {
    if (g_modos.timers_reais)
      plat::Ambiente::armar_timer(t, intervalo_ms, ligado);
    else
      t.stop();
  }
  void ao_ceder() override {
    if (g && g->ao_ceder) g->ao_ceder();
  }
  bool ceder_sempre() const override { return g_modos.ceder_sempre; }
  [[noreturn]] void terminar() override {
    g->terminou = true;
    throw plat::ProgramaTerminado{};
  }
};
AmbienteTeste g_ambiente;

class Ouvinte : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override {
    std::signal(SIGALRM, vigia);
    alarm(60);
    g = new Estado;
    g->pasta_original = QDir::currentPath();
    g->pasta = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(g->pasta->path());
    plat::definir_relogio(&g->relogio);
    plat::definir_aleatorio(&g->aleatorio);
    plat::definir_lancador(&g->lancador);
    repor_valores_partilhados();
    g_modos = Modos{};
    plat::definir_ambiente(&g_ambiente);
  }
  void OnTestEnd(const ::testing::TestInfo &) override {
    alarm(0);
    plat::descarregar_todos();
    QDir::setCurrent(g->pasta_original);
    plat::definir_relogio(nullptr);
    plat::definir_aleatorio(nullptr);
    plat::definir_lancador(nullptr);
    g_modos = Modos{};
    delete g;
    g = nullptr;
  }
};
}  // namespace

void responder(int r) { g->respostas.push_back(r); }
void responder(std::initializer_list<int> rs) {
  for (int r : rs) g->respostas.push_back(r);
}
const std::vector<plat::Caixa> &caixas() { return g->caixas; }
void ao_mostrar_caixa(std::function<void(const plat::Caixa &)> f) { g->ao_mostrar_caixa = std::move(f); }
int respostas_por_usar() { return int(g->respostas.size()); }
void ao_abrir(const QString &nome, std::function<void(plat::Form &)> script) {
  g->scripts[nome].push_back(std::move(script));
}
const std::vector<QString> &janelas_abertas() { return g->abertas; }
void ao_ceder(std::function<void()> f) { g->ao_ceder = std::move(f); }
void caixas_reais(bool sim) { g_modos.caixas_reais = sim; }
void modais_reais(bool sim) { g_modos.modais_reais = sim; }
void timers_reais(bool sim) { g_modos.timers_reais = sim; }
void ceder_sempre(bool sim) { g_modos.ceder_sempre = sim; }

QString retrato(const plat::Form &f) {
  QString r;
  QTextStream o(&r);
  for (const plat::Control *c : f.controlos()) {
    o << c->nome() << ' ' << c->caption() << '|' << c->visible() << c->enabled() << '|' << c->left() << ',' << c->top()
      << ',' << c->width() << ',' << c->height() << '|' << c->fore_color() << ',' << c->back_color() << ','
      << c->back_style();
    if (auto *t = dynamic_cast<const plat::TextBox *>(c)) o << "|t:" << t->text();
    if (auto *k = dynamic_cast<const plat::CheckBox *>(c)) o << "|v:" << k->value();
    if (auto *op = dynamic_cast<const plat::OptionButton *>(c)) o << "|v:" << op->value();
    if (auto *cb = dynamic_cast<const plat::ComboBox *>(c)) o << "|i:" << cb->list_index() << ':' << cb->text();
    if (auto *l = dynamic_cast<const plat::ListBox *>(c)) {
      o << "|i:" << l->list_index() << "|n:" << l->list_count();
      for (int i = 0; i < l->list_count(); ++i) o << ';' << l->item(i) << (l->selected(i) ? "*" : "");
    }
    o << '\n';
  }
  for (const plat::Timer *t : f.timers()) o << t->nome() << ' ' << t->enabled() << ',' << t->interval() << '\n';
  return r;
}
plat::RelogioFixo &relogio() { return g->relogio; }
plat::LancadorGravador &lancador() { return g->lancador; }
bool terminou() { return g->terminou; }
QString pasta() { return g->pasta->path(); }

void escrever_ficheiro(const QString &nome, const QByteArray &bytes) {
  QFile f(QDir(pasta()).filePath(nome));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray ler_ficheiro(const QString &nome) {
  QFile f(QDir(pasta()).filePath(nome));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void criar_ficheiros_vazios(int n) {
  const QByteArray raiz = QFile::encodeName(pasta());
  for (int i = 0; i < n; ++i) {
    const QByteArray nome = raiz + "/a" + QByteArray::number(i) + ".txt";
    const int fd = ::open(nome.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
}

void escrever_linhas(const QString &nome, const QStringList &linhas) {
  escrever_ficheiro(nome, plat::para_cp1252(linhas.join("\r\n") + "\r\n"));
}

QStringList ler_linhas(const QString &nome) {
  QStringList l = plat::de_cp1252(ler_ficheiro(nome)).split("\r\n");
  if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
  return l;
}

}  // namespace harness

// The offscreen platform says, for every window shown, that it cannot raise it.
void mensagens_qt(QtMsgType tipo, const QMessageLogContext &ctx, const QString &m) {
  if (tipo == QtWarningMsg && m.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, ctx, m)));
}

int main(int argc, char **argv) {
  qInstallMessageHandler(mensagens_qt);
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new harness::Ouvinte);
  return RUN_ALL_TESTS();
}
