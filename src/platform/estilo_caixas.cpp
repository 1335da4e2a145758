#include "platform/estilo_caixas.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>

namespace plat {

namespace {
class EstiloCaixas : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override {
    switch (m) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return 1;
      default: return QProxyStyle::pixelMetric(m, o, w);
    }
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

}  // namespace plat
