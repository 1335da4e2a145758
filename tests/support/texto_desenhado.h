#pragma once
// What a widget's own paint draws as text: each run's font, where it starts (its left end on
// the baseline) and its text, recorded by a paint device that draws nothing.
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTextItem>
#include <QWidget>
#include <algorithm>
#include <vector>

struct TextoDesenhado {
  std::vector<QFont> fontes;
  std::vector<QPointF> inicios;
  std::vector<QString> textos;
  // The ink of all the text drawn: the pixels it inks by a quarter or more, as each run draws
  // on its own (the faint edge of smoothing is no letter a reader sees cut).
  QRect tinta() const {
    QRect r;
    for (size_t i = 0; i < textos.size(); ++i) {
      const QFontMetrics fm(fontes[i]);
      const int margem = 2 * fm.height();
      QImage im(fm.horizontalAdvance(textos[i]) + 2 * margem, 3 * margem, QImage::Format_RGB32);
      im.fill(Qt::white);
      {
        QPainter p(&im);
        p.setFont(fontes[i]);
        p.setPen(Qt::black);
        p.drawText(QPointF(margem, 2 * margem) + (inicios[i] - inicios[i].toPoint()), textos[i]);
      }
      for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
          if (qRed(im.pixel(x, y)) <= 191) r |= QRect(x - margem, y - 2 * margem, 1, 1).translated(inicios[i].toPoint());
    }
    return r;
  }
};

class GravadorDeTexto : public QPaintDevice {
 public:
  TextoDesenhado gravado;
  QPaintEngine *paintEngine() const override { return &motor; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 2000;
      case PdmHeight: return 2000;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      default: return 1;
    }
  }

 private:
  class Motor : public QPaintEngine {
   public:
    explicit Motor(GravadorDeTexto *d) : dono(d) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &t) override {
      // A widget rendered on the device is drawn through a moved painter.
      const QPointF origem = painter() ? painter()->transform().map(QPointF(0, 0)) : QPointF();
      dono->gravado.fontes.push_back(t.font());
      dono->gravado.inicios.push_back(p + origem);
      dono->gravado.textos.push_back(t.text());
    }
    Type type() const override { return User; }
    GravadorDeTexto *dono;
  };
  mutable Motor motor{this};
};

// Whether the text drawn lies whole inside `area`: its ink, but for what the first letter's
// own bearing puts before the start of its line (a leaning "V", an italic "A"), as it does
// wherever the line is drawn.
inline bool por_inteiro(const TextoDesenhado &d, const QRect &area) {
  const QRect t = d.tinta();
  if (t.isEmpty()) return true;
  const int antes = d.textos.front().isEmpty() ? 0 : std::min(0, QFontMetrics(d.fontes.front()).leftBearing(d.textos.front().front()));
  return area.adjusted(antes - 1, 0, 0, 0).contains(t);
}

// The text `w` draws when it paints itself (also a widget not shown yet).
inline TextoDesenhado texto_desenhado(QWidget *w) {
  GravadorDeTexto g;
  w->render(&g, QPoint(), QRegion(), QWidget::RenderFlags());
  return g.gravado;
}
