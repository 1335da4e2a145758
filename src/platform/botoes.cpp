/*
 * Shared set-up helpers for labels and shapes. They set font, colours, style and caption before
 * mover, and ajustar_label_ao_texto resizes a label from its caption measured in its font.
 * label_link relies on that order: it places the label at a fixed size, then measures it.
 */
#include "platform/botoes.h"
#include "platform/formatos.h"

#include <QFontMetrics>

namespace plat {

void ajustar_label_ao_texto(Label &l) {
  const QFontMetrics fm(l.fonte().qfont());
  QString t = l.caption();
  // Both break forms become \n so the font metrics measure each line separately.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(plat::CR, QChar('\n'));
  const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, t);
  // Pixels become twips with a small margin: text of 50 by 16 pixels gives 52 and 17 pixels times
  // TWIPS_POR_PIXEL.
  l.mover(l.left(), l.top(), (r.width() + 2) * TWIPS_POR_PIXEL, (r.height() + 1) * TWIPS_POR_PIXEL);
}

void label_botao(Label &l, int left, int top, int width, int height, const QString &caption, Cor back, Cor fore,
                 const Fonte &f, int ponteiro) {
  l.set_fonte(f);
  l.set_back_style(fundo::opaco);
  l.set_back_color(back);
  l.set_fore_color(fore);
  l.set_alignment(alinhamento::centro);
  l.set_mouse_pointer(ponteiro);
  l.set_caption(caption);
  l.mover(left, top, width, height);
}

void label_link(Label &l, int left, int top, const QString &caption, Cor fore, const Fonte &f, int ponteiro) {
  l.set_fonte(f);
  l.set_back_style(fundo::transparente);
  l.set_fore_color(fore);
  l.set_mouse_pointer(ponteiro);
  l.set_word_wrap(false);
  l.set_caption(caption);
  // A fixed starting size that the next call replaces; font and caption must already be set, since
  // they are what it measures.
  l.mover(left, top, 1200, 375);
  ajustar_label_ao_texto(l);
}

void forma_cheia(Shape &s, int left, int top, int width, int height, int f, Cor cor) {
  s.set_shape(f);
  s.set_back_style(fundo::opaco);
  s.set_back_color(cor);
  // The border takes the fill colour so the shape shows no separate outline.
  s.set_border_color(cor);
  s.mover(left, top, width, height);
}

}  // namespace plat
