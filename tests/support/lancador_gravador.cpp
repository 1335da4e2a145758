/*
 * Records launcher calls for tests: iniciar_programa logs every request and succeeds only for
 * names in programas_existentes, web addresses are kept as given, and limpar empties both records.
 */
#include "support/lancador_gravador.h"

namespace harness {

bool LancadorGravador::iniciar_programa(const QString &programa, const QString &caminho, QString *razao) {
  const bool ok = programas_existentes.contains(programa);
  if (razao) razao->clear();
  chamadas.push_back({programa, caminho, ok});
  return ok;
}

void LancadorGravador::abrir_endereco_web(const QString &url) { enderecos << url; }

std::vector<LancadorGravador::Chamada> LancadorGravador::iniciados() const {
  std::vector<Chamada> r;
  for (const auto &c : chamadas)
    if (c.iniciado) r.push_back(c);
  return r;
}

void LancadorGravador::limpar() {
  chamadas.clear();
  enderecos.clear();
}

}  // namespace harness
