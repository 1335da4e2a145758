#pragma once
// The forum topics that explain the repeat filter and the group filter.
#include <QString>

#include "common/enderecos.h"

namespace enderecos_filtros {

inline const QString repetidos = enderecos::forum_filtros + QStringLiteral("/numeros-repetidos");
inline const QString grupos = enderecos::forum_filtros + QStringLiteral("/filtrar-por-grupos");

}  // namespace enderecos_filtros
