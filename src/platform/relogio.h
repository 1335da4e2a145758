#pragma once
// The clock: today, now and the seconds since midnight. Callers go through relogio(), which
// tests replace with a RelogioFixo.

#include <QDate>
#include <QDateTime>

namespace plat {

class Relogio {
 public:
  virtual ~Relogio();
  virtual QDate hoje();
  virtual QDateTime agora();
  // Seconds since local midnight with their fraction. Coarse (a few milliseconds) and cheap.
  virtual double segundos_desde_meia_noite();
};

// The clock in use. Never null.
Relogio &relogio();
// Puts a clock in place (not owned; it must outlive its use); nullptr restores the system clock.
void definir_relogio(Relogio *r);

// A clock that only moves when told, for tests.
class RelogioFixo : public Relogio {
 public:
  // 18-04-2015 10:00:00 unless told otherwise.
  RelogioFixo();
  explicit RelogioFixo(const QDateTime &momento);

  void definir(const QDateTime &momento);
  // Sets the time of day, in seconds since midnight (the date stays).
  void definir_segundos(double segundos);
  // Moves the clock forward (or back, when negative), across midnight if need be.
  void avancar(double segundos);
  // Seconds the clock moves forward after each read of segundos_desde_meia_noite() (0 by default).
  void definir_passo(double segundos) { passo_ = segundos; }

  QDate hoje() override;
  QDateTime agora() override;
  double segundos_desde_meia_noite() override;

 private:
  QDate data_;
  double segundos_ = 0.0;  // 0 <= segundos_ < 86400
  double passo_ = 0.0;
};

}  // namespace plat
