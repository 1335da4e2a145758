#pragma once
// The five lines that end most files the program writes.

#include <QString>

namespace plat {
class FicheiroTexto;
}  // namespace plat

// The credit line, ending in ", " and the current date and time.
QString linha_credito();

// Writes the trailer: an empty line, the credit line, an empty line, the product's web page,
// the contact e-mail address.
void rodape_ficheiro(plat::FicheiroTexto &f);
