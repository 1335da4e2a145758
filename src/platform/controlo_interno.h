#pragma once
// What the controls share inside the layer: pointers, mouse buttons and modifiers in the
// windows' numbers, captions on screen, colours on a Qt widget and the busy rule for keys.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/paleta.h"

class QAccessibleInterface;
class QEvent;

namespace plat {
class Control;
}

namespace plat {

namespace interno {

Qt::CursorShape cursor_de(int p);
// Mouse buttons as the windows number them: 1 left, 2 right, 4 middle.
int botao_de(Qt::MouseButtons b);
// Shift 1, Ctrl 2, Alt 4.
int shift_de(Qt::KeyboardModifiers m);
// A caption's carriage returns are line breaks on screen.
QString texto_ecra(const QString &s);
// The fore and back colours of a Qt widget, and whether it fills its back.
void cor_widget(QWidget *w, Cor fore, Cor back, bool opaco);
// While the window is busy the keyboard reaches no control that the mouse cannot reach (a
// covering label takes the clicks): none, or only those on a covering panel, which Tab from
// beneath it reaches. True when the event is a key that the control swallows.
bool tecla_engolida(Control *dono, QEvent *e);

// The control a window is giving back the focus it kept for it (Form::devolver_foco), while
// it does: a reader that was last told the focus there is told nothing new.
QPointer<QWidget> &foco_devolvido();

// What a screen reader sees of a one-line text box: nullptr for any other object.
QAccessibleInterface *acessivel_linha_texto(QObject *o);

// Mouse moves over a Qt widget (a check box, a list, a text box) reach the control's
// handler and stop there, as they did over any control of the original windows; keys follow
// the busy rule above.
class FiltroRatoTeclas : public QObject {
 public:
  explicit FiltroRatoTeclas(Control *c) : QObject(nullptr), dono(c) {}
  Control *dono;
  bool eventFilter(QObject *, QEvent *e) override;
};

}  // namespace interno

}  // namespace plat
