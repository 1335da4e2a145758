#include "support/harness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <unistd.h>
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
  bool terminou = false;
  std::unique_ptr<QTemporaryDir> pasta;
  QString pasta_original;
  RelogioFixo relogio;
  LancadorGravador lancador;
  Aleatorio aleatorio{20150417};
};
Estado *g = nullptr;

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

class Ouvinte : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override {
    std::signal(SIGALRM, vigia);
    alarm(60);
    g = new Estado;
    g->pasta_original = QDir::currentPath();
    g->pasta = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(g->pasta->path());
    definir_relogio(&g->relogio);
    definir_aleatorio(&g->aleatorio);
    definir_lancador(&g->lancador);
    plat::teste::ativar(true);
    plat::teste::definir_gestor_caixas([](const plat::Caixa &c) {
      g->caixas.push_back(c);
      if (g->respostas.empty()) {
        ADD_FAILURE() << "unexpected message box: [" << c.titulo.toStdString() << "] "
                      << c.texto.toStdString();
        return resposta_segura(c.estilo);
      }
      const int r = g->respostas.front();
      g->respostas.pop_front();
      return r;
    });
    plat::teste::definir_gestor_modal([](plat::Form &f) {
      g->abertas.push_back(f.nome());
      auto it = g->scripts.find(f.nome());
      if (it == g->scripts.end() || it->second.empty()) return;
      auto script = std::move(it->second.front());
      it->second.pop_front();
      script(f);
    });
    plat::teste::definir_ao_ceder([] {
      if (g && g->ao_ceder) g->ao_ceder();
    });
    plat::teste::definir_ao_terminar([] { g->terminou = true; });
  }
  void OnTestEnd(const ::testing::TestInfo &) override {
    alarm(0);
    plat::descarregar_todos();
    QDir::setCurrent(g->pasta_original);
    definir_relogio(nullptr);
    definir_aleatorio(nullptr);
    definir_lancador(nullptr);
    plat::teste::definir_gestor_caixas(nullptr);
    plat::teste::definir_gestor_modal(nullptr);
    plat::teste::definir_ao_ceder(nullptr);
    plat::teste::definir_ao_terminar(nullptr);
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
int respostas_por_usar() { return int(g->respostas.size()); }
void ao_abrir(const QString &nome, std::function<void(plat::Form &)> script) {
  g->scripts[nome].push_back(std::move(script));
}
const std::vector<QString> &janelas_abertas() { return g->abertas; }
void ao_ceder(std::function<void()> f) { g->ao_ceder = std::move(f); }
RelogioFixo &relogio() { return g->relogio; }
LancadorGravador &lancador() { return g->lancador; }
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

}  // namespace harness

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new harness::Ouvinte);
  return RUN_ALL_TESTS();
}
