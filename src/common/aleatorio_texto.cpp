#include "common/aleatorio_texto.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "common/partilhados.h"
#include "platform/aleatorio.h"
#include "platform/relogio.h"

namespace {

std::uint64_t g_chamadas = 0;
// The batch that holds the generator now, if any.
SorteioDoisDigitos* g_lote = nullptr;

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

float relogio_simples() { return static_cast<float>(relogio().segundos_desde_meia_noite()); }

}  // namespace

const QString& sortear_dois_digitos() {
    if (g_lote) g_lote->devolver();
    Aleatorio& a = aleatorio();
    const float t = relogio_simples();
    a.semear(static_cast<double>(t));
    const std::uint64_t n = ++g_chamadas;
    const float r1 = a.rnd_single();
    const float r2 = a.rnd_single();
    aleatorio_dois_digitos = textos_dois_digitos()[static_cast<size_t>(digitos_sorteio(n, r1, r2, t, contador_partilhado))];
    return aleatorio_dois_digitos;
}

std::uint64_t chamadas_dois_digitos() {
    if (g_lote) g_lote->devolver();
    return g_chamadas;
}

void definir_chamadas_dois_digitos(std::uint64_t n) {
    if (g_lote) g_lote->devolver();
    g_chamadas = n;
}

void SorteioDoisDigitos::tomar() {
    if (g_lote && g_lote != this) g_lote->devolver();
    Aleatorio& a = aleatorio();
    ativo_ = true;
    ultimo_ = -1;
    // A generator of another kind (a test's) may draw its own way: it is called as it is.
    direto_ = typeid(a) != typeid(Aleatorio);
    if (direto_) return;
    dono_ = &a;
    gerador_ = a;
    n_ = g_chamadas;
    g_lote = this;
    ler_relogio();
}

void SorteioDoisDigitos::entregar() {
    ativo_ = false;
    if (direto_) return;
    if (g_lote == this) g_lote = nullptr;
    *dono_ = gerador_;
    g_chamadas = n_;
    if (ultimo_ >= 0) aleatorio_dois_digitos = textos_dois_digitos()[static_cast<size_t>(ultimo_)];
}

void SorteioDoisDigitos::ler_relogio() {
    t_ = relogio_simples();
    restantes_ = kChamadasPorLeitura;
}

int SorteioDoisDigitos::proximo_direto() {
    const QString& t = sortear_dois_digitos();
    return (t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0');
}

void SorteioDoisDigitos::resemear() {
    if (!ativo_) tomar();
    const double t = static_cast<double>(relogio_simples());
    if (direto_)
        aleatorio().semear(t);
    else
        gerador_.semear(t);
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
