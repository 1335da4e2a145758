#pragma once
// The forum pages the systems menu and the generator link to.
#include <QString>

#include "common/enderecos.h"

namespace enderecos_sistemas {

// The post from which the free guarantee systems are downloaded.
inline const QString garantias = enderecos::forum_sistemas + QStringLiteral("/garantias-gratis");
// The topic of system suggestions.
inline const QString sugestoes = enderecos::forum_sugestoes_sistemas;
// What the figures of a key are.
inline const QString figuras = enderecos::forum_sistemas + QStringLiteral("/perceber-as-figuras");
// About the conditioned key generator.
inline const QString modulo = enderecos::forum_sistemas + QStringLiteral("/chaves-condicionadas");

}  // namespace enderecos_sistemas
