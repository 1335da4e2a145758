#include "platform/estilo_caixas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace plat {

namespace {

// How far the ink of the first line rises above the font's ascent (accents of capitals in
// some fonts).
int acima_da_ascendente(const QFontMetrics &fm, const QString &texto) {
  qsizetype fim = texto.indexOf(QChar('\n'));
  const QString primeira = fim < 0 ? texto : texto.left(fim);
  if (primeira.trimmed().isEmpty()) return 0;
  return std::max(0, -fm.tightBoundingRect(primeira).top() - fm.ascent());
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
  // size of text.
  void drawControl(ControlElement e, const QStyleOption *o, QPainter *p, const QWidget *w) const override {
    const auto *b = qstyleoption_cast<const QStyleOptionButton *>(o);
    if ((e != CE_CheckBoxLabel && e != CE_RadioButtonLabel) || !b || b->text.isEmpty()) {
      QProxyStyle::drawControl(e, o, p, w);
      return;
    }
    QStyleOptionButton r = *b;
    const int bandeiras = Qt::AlignLeft | Qt::AlignVCenter;
    const int falta = QFontMetrics(p->font()).boundingRect(r.rect, bandeiras, r.text).width() - r.rect.width();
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
  const QRect caixa(QPoint(0, 0), area);
  // Quarter points down to 1 point; a caption that fits nowhere is drawn at the smallest.
  for (double tamanho = fonte.pointSizeF(); tamanho >= 1.0; tamanho -= 0.25) {
    r.fonte.setPointSizeF(tamanho);
    const QFontMetrics fm(r.fonte);
    const QRect br = fm.boundingRect(caixa, bandeiras, texto);
    r.desce = acima_da_ascendente(fm, texto);
    if (br.width() <= area.width() && r.desce + br.height() <= area.height()) return r;
  }
  return r;
}

}  // namespace plat
