#pragma once
// A window timer.
#include <QString>
#include <functional>

class QTimer;

namespace plat {
class Form;
}

namespace plat {

// A window timer. Ticks come from the event loop, or, under the test harness,
// from disparar().
class Timer {
 public:
  Timer(Form *f, const char *n);
  ~Timer();
  int interval() const { return intervalo_; }
  void set_interval(int ms);
  bool enabled() const { return ligado_; }
  void set_enabled(bool b);
  // One tick now, if the timer is running.
  void disparar();
  std::function<void()> on_timer;
  const QString &nome() const { return nome_; }

 private:
  void atualizar();
  Form *form_;
  QString nome_;
  int intervalo_ = 0;
  bool ligado_ = false;
  QTimer *qt_ = nullptr;
};

}  // namespace plat
