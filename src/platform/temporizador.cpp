/*
 * A Timer registers with its window and creates its QTimer only when it is first enabled. After
 * that, each change of interval or state rearms the QTimer through the environment, which runs it
 * only while the Timer is enabled with a positive interval.
 */
#include "platform/temporizador.h"

#include <QTimer>

#include "platform/ambiente.h"
#include "platform/forms.h"

namespace plat {

Timer::Timer(Form *f, const char *n) : form_(f), nome_(QString::fromUtf8(n)) {
  if (form_) form_->registar_timer(this);
}
Timer::~Timer() { delete qt_; }
void Timer::set_interval(int ms) {
  intervalo_ = ms;
  atualizar();
}
void Timer::set_enabled(bool b) {
  ligado_ = b;
  atualizar();
}
void Timer::disparar() {
  if (!ligado_ || intervalo_ <= 0) return;
  if (on_timer) on_timer();
}
void Timer::atualizar() {
  if (!qt_) {
    if (!ligado_) return;
    qt_ = new QTimer;
    QObject::connect(qt_, &QTimer::timeout, qt_, [this] { disparar(); });
  }
  ambiente().armar_timer(*qt_, intervalo_, ligado_ && intervalo_ > 0);
}

}  // namespace plat
