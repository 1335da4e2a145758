#pragma once
// The program's one pseudo-random generator (xoshiro256**, period 2^256 - 1), seeded once
// from the time at start. A reseed mixes the value into the running state and never
// restarts the sequence. Callers go through aleatorio(); tests put a seeded one in place.

#include <cstdint>

class Aleatorio {
public:
    // Seeded from the time.
    Aleatorio();
    // Seeded from the given value: the same value gives the same sequence.
    explicit Aleatorio(std::uint64_t semente);
    virtual ~Aleatorio();

    // The next value in [0, 1), with 53 random bits.
    virtual double rnd();
    // Mixes the value's bits into the state; the same value twice still gives new numbers.
    virtual void semear(double valor);

    // The next value rounded to single precision, still below 1.
    float rnd_single();

    // The next n steps of the generator as 64 random bits each, in order, drawn in one go for
    // loops that need many values at once; rnd() is the top 53 bits of one step. A generator
    // that draws its values through its own rnd() gives those values' bits instead.
    void bits_lote(std::uint64_t* destino, int n);

protected:
    std::uint64_t proximo();

private:
    void iniciar(std::uint64_t semente);
    std::uint64_t s_[4];
    std::uint64_t semeaduras_ = 0;
};

// The generator in use. Never null.
Aleatorio& aleatorio();
// Puts a generator in place (not owned); nullptr restores the program's own.
void definir_aleatorio(Aleatorio* a);
