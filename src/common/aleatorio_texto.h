#pragma once
// The two-digit random text and the combinations count.

#include <QString>
#include <cmath>
#include <cstdint>

#include "common/partilhados.h"
#include "platform/aleatorio.h"

// Reseeds the generator from the clock, mixes two random values, the clock, its own call
// count and contador_partilhado into a number near two thousand million, and stores its last
// two digits in aleatorio_dois_digitos ("00".."99", always two characters), which it returns.
// The clock is read once per call: its reseed and its two terms take that one value.
const QString& sortear_dois_digitos();

// The call count n of sortear_dois_digitos (calls made so far, SorteioDoisDigitos included).
std::uint64_t chamadas_dois_digitos();
// Puts the call count at n (the next call uses n + 1).
void definir_chamadas_dois_digitos(std::uint64_t n);

// Number of combinations of k out of n: the product of (n - k rounded) + 1 .. n divided by the
// product 2 .. k, in floating point (k > n gives 0, k <= 0 gives 1).
double combinacoes(double n, double k);

// The value 0..99 that sortear_dois_digitos gives for call n, after its reseed with the clock
// value t has been followed by the draws r1 and r2, with the shared counter at `contador`:
// the last two digits of |987654321 - n + t| + contador + (1 + int(987654321 + n·r1)) + t + n
// + 123456789·r2, added in the order the formula was first written.
inline int digitos_sorteio(std::uint64_t n, float r1, float r2, float t, double contador) {
    const double dn = static_cast<double>(n);
    // While the count is small the product is formed in single precision.
    const double produto = n < 32768 ? static_cast<double>(static_cast<float>(n) * r1) : dn * static_cast<double>(r1);
    const double m = 1.0 + static_cast<double>(static_cast<std::int64_t>(987654321.0 + produto));  // positive: truncation is the integer part
    const double s = static_cast<double>(r2) * 123456789.0;
    const double td = static_cast<double>(t);
    const double x = ((((dn + s) + td) + m) + contador) + std::fabs((987654321.0 - dn) + td);
    // Last two digits of the integer part (x lies near two thousand million).
    const double ax = std::fabs(x);
    if (ax < 9.0e18) return static_cast<int>(static_cast<std::int64_t>(ax) % 100);
    if (std::isfinite(ax)) return static_cast<int>(std::fmod(std::floor(ax), 100.0));
    return 0;
}

// sortear_dois_digitos for loops that draw many values in a row (random keys): the same
// values, call for call, as the same number of sortear_dois_digitos calls would give, with
// the clock read once per kChamadasPorLeitura calls (well within one of its ticks). While it
// draws it works on its own copy of the program's generator, call count and last text;
// devolver() hands them back, so that every other user then finds the generator exactly
// where the calls made so far would have left it. The loop calls devolver() before every
// yield to the event loop, message box or other use of the generator, and at its end (the
// destructor does it too); the next proximo() takes them over again. A plain
// sortear_dois_digitos call hands back an active batch itself.
class SorteioDoisDigitos {
public:
    static constexpr int kChamadasPorLeitura = 32;

    SorteioDoisDigitos() = default;
    ~SorteioDoisDigitos() { devolver(); }
    SorteioDoisDigitos(const SorteioDoisDigitos&) = delete;
    SorteioDoisDigitos& operator=(const SorteioDoisDigitos&) = delete;

    // The value 0..99 of the next sortear_dois_digitos call.
    int proximo() {
        if (!ativo_) tomar();
        if (direto_) return proximo_direto();
        if (restantes_ == 0) ler_relogio();
        --restantes_;
        gerador_.semear(static_cast<double>(t_));
        const float r1 = simples(gerador_.rnd());
        const float r2 = simples(gerador_.rnd());
        ultimo_ = digitos_sorteio(++n_, r1, r2, t_, contador_partilhado);
        return ultimo_;
    }

    // Reseeds the generator from the clock (seconds since midnight), as at a window's load.
    void resemear();

    // Hands the generator, the call count and aleatorio_dois_digitos back.
    void devolver() {
        if (ativo_) entregar();
    }
    bool ativo() const { return ativo_; }

private:
    // rnd_single's rounding of a value in [0, 1) to single precision, kept below 1.
    static float simples(double v) {
        const float f = static_cast<float>(v);
        return f >= 1.0f ? 0x1.fffffep-1f : f;
    }
    void tomar();
    void entregar();
    void ler_relogio();
    int proximo_direto();

    bool ativo_ = false;
    bool direto_ = false;  // the generator in place is not the program's own: call it as it is
    int restantes_ = 0;    // calls left before the clock is read again
    int ultimo_ = -1;
    float t_ = 0.0f;
    std::uint64_t n_ = 0;
    Aleatorio* dono_ = nullptr;  // the generator taken over
    Aleatorio gerador_{0};       // its copy while the batch draws
};
