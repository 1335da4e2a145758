#include "platform/estilo_caixas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/fonte.h"

namespace plat {

namespace {

// Where the ink of `texto` lies, laid out in `area` as QPainter::drawText lays it out with
// `bandeiras`: its top and bottom, and whether it fits across. A caption on one line fits
// across when its advances or its letters' ink do (a "1." whose full stop's advance passes the
// edge fits when its ink does not); lines that wrap by the advances of their words.
struct Tinta {
  int topo = 0, fundo = 0;
  bool de_lado = true;
};
Tinta tinta(const QFontMetrics &fm, const QSize &area, int bandeiras, const QString &texto) {
  const QRect caixa = fm.boundingRect(QRect(QPoint(0, 0), area), bandeiras, texto);
  Tinta t;
  t.de_lado = caixa.left() >= 0 && caixa.width() <= area.width();
  const QRect letras = fm.tightBoundingRect(QString(texto).replace(QChar('\n'), QChar(' ')));
  if (letras.isEmpty()) return t;
  t.topo = caixa.top() + fm.ascent() + letras.top();
  t.fundo = caixa.top() + caixa.height() - fm.descent() + letras.top() + letras.height();
  if (!t.de_lado && caixa.height() <= fm.height()) {
    const QRect linha = letras.translated(caixa.left(), 0);
    t.de_lado = (caixa.left() >= 0 || linha.left() >= 0) && linha.left() + linha.width() <= area.width();
  }
  return t;
}

// How many pixels a one-line caption's ink needs beyond its room `caixa`, if it does not fit.
int falta_de(const QFont &f, const QRect &caixa, const QString &texto) {
  const QFontMetrics fm(f);
  if (tinta(fm, caixa.size(), Qt::AlignLeft | Qt::AlignVCenter, texto).de_lado) return 0;
  const QRect letras = fm.tightBoundingRect(texto);
  return letras.left() + letras.width() - caixa.width();
}

class EstiloCaixas : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override {
    switch (m) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return 13;
      default: return QProxyStyle::pixelMetric(m, o, w);
    }
  }
  // The caption starts the style's gap after the indicator. One that would not fit whole there
  // (a two-digit box of a number grid) first takes what it needs of that gap, down to one pixel
  // after the indicator, and only then is drawn a size smaller: the boxes of a grid keep one
  // size of text. The option buttons of one container are one group and keep one gap: the
  // narrowest any of them needs.
  void drawControl(ControlElement e, const QStyleOption *o, QPainter *p, const QWidget *w) const override {
    const auto *b = qstyleoption_cast<const QStyleOptionButton *>(o);
    if ((e != CE_CheckBoxLabel && e != CE_RadioButtonLabel) || !b || b->text.isEmpty()) {
      QProxyStyle::drawControl(e, o, p, w);
      return;
    }
    QStyleOptionButton r = *b;
    const int bandeiras = Qt::AlignLeft | Qt::AlignVCenter;
    int falta = falta_de(p->font(), r.rect, r.text);
    if (e == CE_RadioButtonLabel && w && w->parentWidget())
      for (const QObject *filho : w->parentWidget()->children()) {
        const auto *irmao = qobject_cast<const QRadioButton *>(filho);
        if (!irmao || irmao == w || irmao->style() != this || irmao->isHidden() || irmao->text().isEmpty()) continue;
        QStyleOptionButton oi;
        oi.initFrom(irmao);
        oi.text = irmao->text();
        falta = std::max(falta, falta_de(irmao->font(), subElementRect(SE_RadioButtonContents, &oi, irmao), oi.text));
      }
    if (falta > 0) {
      const int indicador = pixelMetric(e == CE_CheckBoxLabel ? PM_IndicatorWidth : PM_ExclusiveIndicatorWidth, o, w);
      r.rect.setLeft(std::max(std::min(r.rect.left(), indicador + 1), r.rect.left() - falta));
    }
    const TextoQueCabe t = texto_que_cabe(p->font(), r.rect.size(), bandeiras, r.text);
    if (t.fonte == p->font()) {
      QProxyStyle::drawControl(e, &r, p, w);
      return;
    }
    p->save();
    p->setFont(t.fonte);
    QProxyStyle::drawControl(e, &r, p, w);
    p->restore();
  }
};

}  // namespace

QStyle *estilo_caixas() {
  static QPointer<QStyle> estilo;
  if (!estilo) {
    estilo = new EstiloCaixas;
    estilo->setParent(QCoreApplication::instance());
  }
  return estilo;
}

TextoQueCabe texto_que_cabe(const QFont &fonte, const QSize &area, int bandeiras, const QString &texto) {
  TextoQueCabe r{fonte, 0};
  if (texto.isEmpty() || area.isEmpty() || fonte.pointSizeF() <= 0) return r;
  const bool no_topo = (bandeiras & Qt::AlignVertical_Mask) == Qt::AlignTop;
  // Quarter points down to 1 point; a caption that fits nowhere is drawn at the smallest.
  for (double tamanho = fonte.pointSizeF(); tamanho >= 1.0; tamanho -= 0.25) {
    r.fonte.setPointSizeF(tamanho);
    const QFontMetrics fm(r.fonte);
    const Tinta t = tinta(fm, area, bandeiras, texto);
    // At the top, the first baseline at the font's cell ascent, which holds the font's
    // accented capitals as drawn, whatever the caption's letters. A caption whose descenders
    // would pass the bottom there, and that has no letter in the room the accents took above
    // the font's own ascent, may rise into that room before it is drawn smaller.
    const Celula c = celula(r.fonte);
    r.desce = no_topo ? c.ascendente - fm.ascent() : 0;
    bool em_cima = no_topo || t.topo >= 0;
    if (no_topo && t.fundo + r.desce > area.height()) {
      const int subida = std::min(t.fundo + r.desce - area.height(), c.acentos);
      r.desce -= subida;
      em_cima = t.topo + r.desce >= 0 || subida == 0;
    }
    if (t.de_lado && em_cima && t.fundo + r.desce <= area.height()) return r;
  }
  return r;
}

}  // namespace plat
