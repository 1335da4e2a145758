#pragma once
// The two-digit random text and the combinations count.

#include <QString>

// Reseeds the generator from the clock, mixes two random values, the clock, its own call
// count and contador_partilhado into a number near two thousand million, and stores its last
// two digits in aleatorio_dois_digitos ("00".."99", always two characters), which it returns.
const QString& sortear_dois_digitos();

// Number of combinations of k out of n: the product of (n - k rounded) + 1 .. n divided by the
// product 2 .. k, in floating point (k > n gives 0, k <= 0 gives 1).
double combinacoes(double n, double k);
