/*
 * Helpers that the controls share to translate between Qt and the numbers the controls use: a
 * pointer number becomes a Qt cursor, mouse buttons and keyboard modifiers become bit sets, and
 * caption line breaks are normalised. cor_widget writes a control's two colours into a widget's
 * palette. tecla_engolida asks the control's Form whether the control is within reach and swallows
 * its keys when it is not. FiltroRatoTeclas applies that key rule first, then passes mouse moves
 * on to the owning Control in twips.
 */
#include "platform/controlo_interno.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/controlo.h"
#include "platform/cores.h"
#include "platform/formatos.h"
#include "platform/forms.h"

namespace plat {

namespace interno {

// Any pointer number not listed here falls back to the ordinary arrow.
Qt::CursorShape cursor_de(int p) {
  switch (p) {
    case ponteiro::cruz: return Qt::CrossCursor;
    case ponteiro::texto: return Qt::IBeamCursor;
    case ponteiro::ampulheta: return Qt::WaitCursor;
    case ponteiro::mao: return Qt::PointingHandCursor;
    case ponteiro::seta_pergunta: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}
// Bits add up: left and middle held together give 1 | 4 = 5.
int botao_de(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= 1;
  if (b & Qt::RightButton) r |= 2;
  if (b & Qt::MiddleButton) r |= 4;
  return r;
}
// Shift with Alt gives 1 | 4 = 5; other modifiers, such as Meta, are dropped.
int shift_de(Qt::KeyboardModifiers m) {
  int r = 0;
  if (m & Qt::ShiftModifier) r |= 1;
  if (m & Qt::ControlModifier) r |= 2;
  if (m & Qt::AltModifier) r |= 4;
  return r;
}
QString texto_ecra(const QString &s) {
  QString t = s;
  // Pairs go first, so CR LF becomes one line break rather than two.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(plat::CR, QChar('\n'));
  return t;
}
void cor_widget(QWidget *w, Cor fore, Cor back, bool opaco) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, cor_qt(fore));
  pal.setColor(QPalette::Text, cor_qt(fore));
  pal.setColor(QPalette::ButtonText, cor_qt(fore));
  pal.setColor(QPalette::Base, cor_qt(back));
  pal.setColor(QPalette::Window, cor_qt(back));
  pal.setColor(QPalette::Button, cor_qt(back));
  w->setPalette(pal);
  // Without auto-fill the Window colour set above is not painted behind the widget.
  w->setAutoFillBackground(opaco);
}
bool tecla_engolida(Control *dono, QEvent *e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod: {
      Form *f = dono ? dono->form() : nullptr;
      // With no owner or no form, or with a control the form says is within reach, the key goes on
      // as usual.
      if (!f || f->ao_alcance(dono)) return false;
      // Tab from a control beneath a covering panel brings the focus onto the panel.
      if (e->type() == QEvent::KeyPress && f->cobertura()) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab) return false;
      }
      // Accepting marks the key as handled, so it does not travel on to the parent widgets either.
      e->accept();
      return true;
    }
    default: return false;
  }
}

bool FiltroRatoTeclas::eventFilter(QObject *, QEvent *e) {
  if (tecla_engolida(dono, e)) return true;
  if (e->type() == QEvent::MouseMove) {
    auto *m = static_cast<QMouseEvent *>(e);
    // Event positions are in pixels; the handlers take twips. The widget still gets the move,
    // because the filter returns false.
    dono->mouse_move(m->position().x() * TWIPS_POR_PIXEL, m->position().y() * TWIPS_POR_PIXEL,
                     botao_de(m->buttons()));
  }
  return false;
}

}  // namespace interno

}  // namespace plat
