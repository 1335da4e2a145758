#include "platform/aleatorio.h"

#include <unistd.h>

#include <cstring>
#include <typeinfo>
#include <ctime>

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// One xoshiro256** step on a copy of the state held in locals (the same step as proximo()).
inline std::uint64_t passo(std::uint64_t& s0, std::uint64_t& s1, std::uint64_t& s2, std::uint64_t& s3) {
    const std::uint64_t resultado = rotl(s1 * 5, 7) * 9;
    const std::uint64_t t = s1 << 17;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= t;
    s3 = rotl(s3, 45);
    return resultado;
}

std::uint64_t semente_do_tempo() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    timespec mono;
    clock_gettime(CLOCK_MONOTONIC, &mono);
    return (static_cast<std::uint64_t>(ts.tv_sec) * 1000000000ULL + static_cast<std::uint64_t>(ts.tv_nsec)) ^
           (static_cast<std::uint64_t>(mono.tv_nsec) << 32) ^ static_cast<std::uint64_t>(getpid());
}

Aleatorio* g_aleatorio = nullptr;

Aleatorio& aleatorio_programa() {
    static Aleatorio a;
    return a;
}

}  // namespace

Aleatorio::Aleatorio() { iniciar(semente_do_tempo()); }

Aleatorio::Aleatorio(std::uint64_t semente) { iniciar(semente); }

Aleatorio::~Aleatorio() = default;

void Aleatorio::iniciar(std::uint64_t semente) {
    std::uint64_t x = semente;
    for (auto& s : s_) s = splitmix64(x);
}

std::uint64_t Aleatorio::proximo() {
    const std::uint64_t resultado = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return resultado;
}

double Aleatorio::rnd() { return static_cast<double>(proximo() >> 11) * 0x1.0p-53; }

void Aleatorio::semear(double valor) {
    std::uint64_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    // The count of reseeds goes into the mix, so that two reseeds in a row with one value do
    // not cancel out.
    std::uint64_t x = bits ^ (++semeaduras_ * 0xD1B54A32D192ED03ULL);
    s_[0] ^= splitmix64(x);
    s_[1] ^= splitmix64(x);  // the next value comes from this word: it feels the reseed at once
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 0x9E3779B97F4A7C15ULL;  // never the dead state
}

void Aleatorio::bits_lote(std::uint64_t* destino, int n) {
    if (typeid(*this) != typeid(Aleatorio)) {
        for (int i = 0; i < n; ++i) destino[i] = static_cast<std::uint64_t>(rnd() * 0x1.0p53) << 11;
        return;
    }
    std::uint64_t s0 = s_[0], s1 = s_[1], s2 = s_[2], s3 = s_[3];
    for (int i = 0; i < n; ++i) destino[i] = passo(s0, s1, s2, s3);
    s_[0] = s0;
    s_[1] = s1;
    s_[2] = s2;
    s_[3] = s3;
}

float Aleatorio::rnd_single() {
    float f = static_cast<float>(rnd());
    if (f >= 1.0f) f = 0x1.fffffep-1f;
    return f;
}

Aleatorio& aleatorio() { return g_aleatorio ? *g_aleatorio : aleatorio_programa(); }

void definir_aleatorio(Aleatorio* a) { g_aleatorio = a; }
