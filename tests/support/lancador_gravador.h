#pragma once
// A launcher that records every call instead of starting anything: what a test puts in place
// of the desktop's (plat::definir_lancador).

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/lancador.h"

namespace harness {

class LancadorGravador : public plat::Lancador {
 public:
  struct Chamada {
    QString programa;
    QString caminho;
    bool iniciado;  // whether the program was in programas_existentes
  };

  // Programs that "exist"; iniciar_programa succeeds for these alone (empty by default).
  QSet<QString> programas_existentes;
  // Every iniciar_programa call, in order, successful or not.
  std::vector<Chamada> chamadas;
  // Every address handed to abrir_endereco_web, in order, as given.
  QStringList enderecos;

  bool iniciar_programa(const QString &programa, const QString &caminho, QString *razao = nullptr) override;
  void abrir_endereco_web(const QString &url) override;

  // The calls that started a program.
  std::vector<Chamada> iniciados() const;
  void limpar();
};

}  // namespace harness
