#include "platform/fonte.h"

namespace plat {

Fonte fonte(const QString &nome, double tamanho, bool negrito, bool italico, bool sublinhado) {
  Fonte f;
  f.nome = nome;
  f.tamanho = tamanho;
  f.negrito = negrito;
  f.italico = italico;
  f.sublinhado = sublinhado;
  return f;
}

QFont Fonte::qfont() const {
  QFont f(nome);
  f.setPointSizeF(tamanho);
  f.setBold(negrito);
  f.setItalic(italico);
  f.setUnderline(sublinhado);
  return f;
}

}  // namespace plat
