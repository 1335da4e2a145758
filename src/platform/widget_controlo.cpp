#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <utility>

#include "platform/controlo.h"
#include "platform/controlo_interno.h"

namespace plat {

using namespace interno;

namespace {

// The control the last press went to, and when: the first click of a double click, which the
// window system may report on a neighbouring control a few pixels away.
QPointer<WidgetControlo> g_premido;
quint64 g_premido_em = 0;

}  // namespace

WidgetControlo::WidgetControlo(Control *d, QWidget *pai) : QWidget(pai), dono(d) { setMouseTracking(true); }

void WidgetControlo::paintEvent(QPaintEvent *) {
  if (!dono) return;
  QPainter p(this);
  dono->pintar(p);
  if (hasFocus()) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
  }
}

bool WidgetControlo::event(QEvent *e) {
  if (tecla_engolida(dono, e)) return true;
  return QWidget::event(e);
}

void WidgetControlo::keyPressEvent(QKeyEvent *e) {
  const int k = e->key();
  const bool sem_mod = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (dono && sem_mod && (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)) {
    e->accept();
    if (!e->isAutoRepeat()) dono->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

// The keyboard's focus shows the help a mouse move shows.
void WidgetControlo::focusInEvent(QFocusEvent *e) {
  QWidget::focusInEvent(e);
  update();
  if (dono && ajuda_pelo_teclado(e->reason())) dono->foco_pelo_teclado();
}

void WidgetControlo::focusOutEvent(QFocusEvent *e) {
  QWidget::focusOutEvent(e);
  update();
}

void WidgetControlo::mousePressEvent(QMouseEvent *e) {
  duplo_ = false;
  g_premido = this;
  g_premido_em = e->timestamp();
  if (!dono) return;
  if (dono->on_mouse_down && dono->enabled())
    dono->on_mouse_down(botao_de(e->buttons()), shift_de(e->modifiers()), e->position().x() * TWIPS_POR_PIXEL,
                        e->position().y() * TWIPS_POR_PIXEL);
  e->accept();
}

void WidgetControlo::mouseReleaseEvent(QMouseEvent *e) {
  if (!dono) return;
  QPointer<WidgetControlo> eu(this);
  Control *d = dono;
  if (d->on_mouse_up && d->enabled())
    d->on_mouse_up(botao_de(e->button()), shift_de(e->modifiers()), e->position().x() * TWIPS_POR_PIXEL,
                   e->position().y() * TWIPS_POR_PIXEL);
  if (!eu) return;
  const bool duplo = std::exchange(duplo_, false);
  if (e->button() == Qt::LeftButton && !duplo && rect().contains(e->position().toPoint())) d->click();
  e->accept();
}

// The window system sends a double click as a click, then (at the second press) this event
// and a release: the release ends the double click and is no click of its own. That holds only
// when the first click of the pair was on this control too; two quick clicks on two neighbouring
// controls are a click on each, and the second press is a plain press here.
void WidgetControlo::mouseDoubleClickEvent(QMouseEvent *e) {
  const quint64 intervalo = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  if (g_premido != this || e->timestamp() - g_premido_em >= intervalo) {
    mousePressEvent(e);
    return;
  }
  g_premido = nullptr;  // a third quick press starts a new pair
  duplo_ = true;
  if (dono) dono->dbl_click();
  e->accept();
}

void WidgetControlo::mouseMoveEvent(QMouseEvent *e) {
  if (!dono) return;
  if (!dono->engole_rato()) {
    e->ignore();
    return;
  }
  dono->mouse_move(e->position().x() * TWIPS_POR_PIXEL, e->position().y() * TWIPS_POR_PIXEL, botao_de(e->buttons()));
  e->accept();
}

}  // namespace plat
