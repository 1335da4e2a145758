#include "platform/relogio.h"

#include <cmath>
#include <ctime>

namespace plat {

namespace {

// The last local midnight as a system time, worked out again at most once a minute (so a
// change of day or of summer time is seen within the minute it happens, at a whole minute).
time_t g_meia_noite = 0;
time_t g_proxima_atualizacao = 0;

Relogio &relogio_sistema() {
  static Relogio r;
  return r;
}

Relogio *g_relogio = nullptr;

}  // namespace

Relogio::~Relogio() = default;

QDate Relogio::hoje() { return QDate::currentDate(); }

QDateTime Relogio::agora() { return QDateTime::currentDateTime(); }

double Relogio::segundos_desde_meia_noite() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME_COARSE, &ts);
  if (ts.tv_sec >= g_proxima_atualizacao || ts.tv_sec < g_meia_noite) {
    // Once a minute, and whenever the clock has been set back: where local midnight falls.
    tm local;
    localtime_r(&ts.tv_sec, &local);
    long long s = (static_cast<long long>(ts.tv_sec) + local.tm_gmtoff) % 86400;
    if (s < 0) s += 86400;
    g_meia_noite = ts.tv_sec - static_cast<time_t>(s);
    g_proxima_atualizacao = ts.tv_sec + 60 - (ts.tv_sec % 60);
  }
  return static_cast<double>(ts.tv_sec - g_meia_noite) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

Relogio &relogio() { return g_relogio ? *g_relogio : relogio_sistema(); }

void definir_relogio(Relogio *r) { g_relogio = r; }

RelogioFixo::RelogioFixo() : RelogioFixo(QDateTime(QDate(2015, 4, 18), QTime(10, 0, 0))) {}

RelogioFixo::RelogioFixo(const QDateTime &momento) { definir(momento); }

void RelogioFixo::definir(const QDateTime &momento) {
  data_ = momento.date();
  segundos_ = momento.time().msecsSinceStartOfDay() / 1000.0;
}

void RelogioFixo::definir_segundos(double segundos) {
  segundos_ = 0.0;
  avancar(segundos);
}

void RelogioFixo::avancar(double segundos) {
  const double total = segundos_ + segundos;
  const double dias = std::floor(total / 86400.0);
  data_ = data_.addDays(static_cast<qint64>(dias));
  segundos_ = total - dias * 86400.0;
  if (segundos_ >= 86400.0) {  // rounding at the edge
    segundos_ = 0.0;
    data_ = data_.addDays(1);
  }
}

QDate RelogioFixo::hoje() { return data_; }

QDateTime RelogioFixo::agora() {
  return QDateTime(data_, QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::floor(segundos_ * 1000.0))));
}

double RelogioFixo::segundos_desde_meia_noite() {
  const double s = segundos_;
  if (passo_ != 0.0) avancar(passo_);
  return s;
}

}  // namespace plat
