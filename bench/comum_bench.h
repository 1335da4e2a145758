// What the benchmark programs share: a headless application, a temporary current folder with
// the launcher recorder in place (no editor or browser starts), message boxes answered as a
// quick user would, a click that goes through the event queue, an event counter, and main().
#pragma once

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/ambiente.h"
#include "platform/controlos.h"
#include "platform/eventos.h"
#include "platform/forms.h"
#include "platform/lancador.h"
#include "support/lancador_gravador.h"
#include "platform/mensagens.h"

namespace bench {

// Answers every message box on screen: the button captioned `preferido` where there is one,
// else its first button. `antes` runs just before the click.
inline void responder_caixas(const QString &preferido = {}, const std::function<void()> &antes = {}) {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    auto *box = qobject_cast<QMessageBox *>(w);
    if (!box || !box->isVisible()) continue;
    QAbstractButton *escolha = nullptr;
    for (QAbstractButton *b : box->buttons()) {
      if (!preferido.isEmpty() && b->text() == preferido) escolha = b;
      if (!escolha) escolha = b;
    }
    if (escolha) {
      if (antes) antes();
      escolha->click();
    }
  }
}

// Once per program: a temporary folder made current, the launcher recorder installed, and a
// timer every `intervalo_ms` calling `responder` (which answers the message boxes). Returns the
// recorder; later calls return the same one and change nothing.
inline harness::LancadorGravador &preparar_ambiente(int intervalo_ms, std::function<void()> responder) {
  static harness::LancadorGravador lancador;
  static QTemporaryDir *pasta = nullptr;
  if (pasta) return lancador;
  pasta = new QTemporaryDir;
  QDir::setCurrent(pasta->path());
  plat::definir_lancador(&lancador);
  static QTimer respostas;
  QObject::connect(&respostas, &QTimer::timeout, std::move(responder));
  respostas.start(intervalo_ms);
  return lancador;
}

// The windows under a scripted environment: every message box answered OK (unless
// `caixas_reais`), modal windows closed at once, timers ticking only when fired, and the event
// loop run at the yields every `fatia_ms` or so, as it would be for a user.
class AmbienteBench : public plat::Ambiente {
 public:
  int fatia_ms = 12;
  int caixa(const plat::Caixa &) override { return plat::mb::RespOK; }
  void esperar_modal(plat::Form &f) override { f.unload(); }
  void armar_timer(QTimer &t, int, bool) override { t.stop(); }
  void ao_ceder() override {
    if (relogio_.isValid() && relogio_.elapsed() - ultimo_ < fatia_ms) return;
    if (!relogio_.isValid()) relogio_.start();
    ultimo_ = relogio_.elapsed();
    QCoreApplication::processEvents();
  }

 private:
  QElapsedTimer relogio_;
  qint64 ultimo_ = 0;
};

inline void ativar_modo_guiado(int fatia_ms = 12) {
  static AmbienteBench ambiente;
  ambiente.fatia_ms = fatia_ms;
  plat::definir_ambiente(&ambiente);
}

// Back to the desktop's own environment.
inline void desativar_modo_guiado() { plat::definir_ambiente(nullptr); }

// A mouse click posted to the event queue, as a user's click arrives during a run.
inline void clicar_pelo_rato(plat::Control &c) {
  QWidget *w = c.widget();
  const QPointF p(5, 5);
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}

// Counts the events of one kind that reach a widget, and when the last one came.
class ContadorEventos : public QObject {
 public:
  explicit ContadorEventos(QEvent::Type t) : tipo(t) {}
  QEvent::Type tipo;
  int vezes = 0;
  qint64 ultimo_ns = -1;
  QElapsedTimer *relogio = nullptr;
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == tipo) {
      ++vezes;
      if (relogio) ultimo_ns = relogio->nsecsElapsed();
    }
    return false;
  }
};

// How a window answers while a run goes on: a 1 ms timer whose largest gap while `a_correr`
// holds is the largest gap between two runs of the event loop, and a click on `botao` posted
// `apos_ms` into the run (if it still runs then), timed from its posting to its arrival.
class RespostaDuranteCorrida {
 public:
  RespostaDuranteCorrida(plat::Control &botao, std::function<bool()> a_correr, int apos_ms)
      : botao_(botao), a_correr_(std::move(a_correr)) {
    relogio_.start();
    QObject::connect(&pulso_, &QTimer::timeout, [this] {
      const qint64 t = relogio_.nsecsElapsed();
      if (anterior_ >= 0 && a_correr_()) maior_ = std::max(maior_, t - anterior_);
      anterior_ = t;
    });
    pulso_.start(1);
    cliques_.relogio = &relogio_;
    botao_.widget()->installEventFilter(&cliques_);
    interromper_.setSingleShot(true);
    QObject::connect(&interromper_, &QTimer::timeout, [this] {
      if (!a_correr_()) return;
      enviado_ = relogio_.nsecsElapsed();
      clicar_pelo_rato(botao_);
    });
    interromper_.start(apos_ms);
  }
  ~RespostaDuranteCorrida() { botao_.widget()->removeEventFilter(&cliques_); }
  RespostaDuranteCorrida(const RespostaDuranteCorrida &) = delete;
  RespostaDuranteCorrida &operator=(const RespostaDuranteCorrida &) = delete;

  double maior_intervalo_ms() const { return double(maior_) / 1e6; }
  // Whether the click was posted, and when (seconds into the run).
  bool clicado() const { return enviado_ >= 0; }
  double segundos_ate_clique() const { return double(enviado_) / 1e9; }
  // From the click's posting to its release reaching the button; negative if it never did.
  double espera_clique_ms() const { return cliques_.ultimo_ns < 0 ? -1.0 : double(cliques_.ultimo_ns - enviado_) / 1e6; }
  double segundos() const { return double(relogio_.nsecsElapsed()) / 1e9; }

 private:
  plat::Control &botao_;
  std::function<bool()> a_correr_;
  QElapsedTimer relogio_;
  QTimer pulso_, interromper_;
  qint64 anterior_ = -1, maior_ = 0, enviado_ = -1;
  ContadorEventos cliques_{QEvent::MouseButtonRelease};
};

// main() of a benchmark program: offscreen unless told otherwise, an application, then the
// benchmarks. `antes` runs once the application exists; returning false ends the program with
// 1. With `descarregar`, every window is unloaded at the end.
inline int executar(int argc, char **argv, const std::function<bool()> &antes = {}, bool descarregar = false) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (antes && !antes()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (descarregar) plat::descarregar_todos();
  return 0;
}

}  // namespace bench
