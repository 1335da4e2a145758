#pragma once
// The start window's texts: the tour's slides, the terms question and the credit.
#include <QString>
#include <QStringList>
#include <array>

namespace textos_inicio {

struct Diapositivo {
  QString titulo;
  QStringList linhas;
};

extern const std::array<Diapositivo, 6> diapositivos;

// The terms-of-use question, paragraphs joined by carriage returns.
QString texto_condicoes();

// The credit in the window caption, before the date and time.
extern const QString credito_caption;

}  // namespace textos_inicio
