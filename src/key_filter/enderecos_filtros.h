#pragma once
// The forum pages the key-file filter links to.
#include <QString>

#include "common/enderecos.h"

namespace enderecos_filtros {

// What the figures of a key are.
inline const QString figuras = enderecos::forum_filtros + QStringLiteral("/perceber-as-figuras");
// About the filter by conditions and figures.
inline const QString modulo = enderecos::forum_filtros + QStringLiteral("/filtrar-por-condicoes");

}  // namespace enderecos_filtros
