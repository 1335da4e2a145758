#pragma once
// The web pages the probability window links to.
#include <QString>

#include "common/enderecos.h"

namespace enderecos_probabilidades {

// The maker's page on the probabilities and chances of success in the EuroMillions.
inline const QString aprender = enderecos::pagina_produto_url + QStringLiteral("/probabilidades");
// The forum topic on this simulator.
inline const QString forum = enderecos::forum_probabilidades + QStringLiteral("/simulador");

}  // namespace enderecos_probabilidades
