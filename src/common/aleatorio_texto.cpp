#include "common/aleatorio_texto.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "common/partilhados.h"
#include "platform/aleatorio.h"
#include "platform/relogio.h"

namespace {

std::uint64_t g_chamadas = 0;

// "00".."99" over static characters: copies of these texts share no counted buffer, so
// handing them out costs no reference counting.
const std::array<QString, 100>& textos_dois_digitos() {
    static char16_t digitos[200];
    static const std::array<QString, 100> t = [] {
        std::array<QString, 100> a;
        for (int i = 0; i < 100; ++i) {
            digitos[2 * i] = static_cast<char16_t>(u'0' + i / 10);
            digitos[2 * i + 1] = static_cast<char16_t>(u'0' + i % 10);
            a[static_cast<size_t>(i)] = QString::fromRawData(reinterpret_cast<const QChar*>(digitos + 2 * i), 2);
        }
        return a;
    }();
    return t;
}

}  // namespace

const QString& sortear_dois_digitos() {
    Relogio& r = relogio();
    Aleatorio& a = aleatorio();
    a.semear(static_cast<float>(r.segundos_desde_meia_noite()));
    const std::uint64_t n = ++g_chamadas;
    const double dn = static_cast<double>(n);
    const float r1 = a.rnd_single();
    // While the count is small the product is formed in single precision.
    const double produto = n < 32768 ? static_cast<double>(static_cast<float>(n) * r1) : dn * static_cast<double>(r1);
    const double m = 1.0 + static_cast<double>(static_cast<std::int64_t>(987654321.0 + produto));  // positive: truncation is the integer part
    const double s = static_cast<double>(a.rnd_single()) * 123456789.0;
    const double t1 = static_cast<float>(r.segundos_desde_meia_noite());
    const double t2 = static_cast<float>(r.segundos_desde_meia_noite());
    const double x = ((((dn + s) + t1) + m) + contador_partilhado) + std::fabs((987654321.0 - dn) + t2);
    // Last two digits of the integer part (x lies near two thousand million).
    const double ax = std::fabs(x);
    int resto = 0;
    if (ax < 9.0e18) resto = static_cast<int>(static_cast<std::int64_t>(ax) % 100);
    else if (std::isfinite(ax)) resto = static_cast<int>(std::fmod(std::floor(ax), 100.0));
    aleatorio_dois_digitos = textos_dois_digitos()[static_cast<size_t>(resto)];
    return aleatorio_dois_digitos;
}

double combinacoes(double n, double k) {
    const double a = std::nearbyint(n - k) + 1.0;  // rounds half to even, as the original did
    double p1 = 1.0;
    if (a <= 0.0 && n >= 0.0) {
        p1 = 0.0;  // the product runs through 0
    } else {
        for (double i = a; i <= n && std::isfinite(p1); i += 1.0) p1 *= i;
    }
    double p2 = 1.0;
    for (double i = 2.0; i <= k && std::isfinite(p2); i += 1.0) p2 *= i;
    return p1 / p2;
}
