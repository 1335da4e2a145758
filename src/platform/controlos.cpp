/*
 * This is the control layer of the windows. Each Control keeps its own state (position in twips,
 * colours, font, caption, visibility) and creates its Qt widget on demand: garantir_widget calls
 * the virtual criar_widget and then pushes the whole state with aplicar_estado, and the setters
 * that run later touch only what changed. Drawn controls (Label, Shape, Picture, Frame) sit on a
 * WidgetControlo, which hands painting, mouse and keys back to its Control. The other controls
 * wrap Qt widgets through FiltroRato and through signal lambdas, which ignore changes while
 * a_sincronizar_ is set so that state pushed to the widget does not come back as a user event.
 * Timer and Menu wrap QTimer and QAction in the same state-then-apply way.
 */
#include "platform/controlos.h"

#include <QAbstractListModel>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/ambiente.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/forms.h"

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

// The size is set in fractional points, so a size such as 8.25 is kept rather than rounded.
QFont Fonte::qfont() const {
  QFont f(nome);
  f.setPointSizeF(tamanho);
  f.setBold(negrito);
  f.setItalic(italico);
  f.setUnderline(sublinhado);
  return f;
}

namespace {
// Any pointer number not listed falls back to the arrow.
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
// Buttons held together add up: left plus right gives 3.
int botao_de(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= 1;
  if (b & Qt::RightButton) r |= 2;
  if (b & Qt::MiddleButton) r |= 4;
  return r;
}
// Ctrl with Shift gives 2 | 1 = 3.
int shift_de(Qt::KeyboardModifiers m) {
  int r = 0;
  if (m & Qt::ShiftModifier) r |= 1;
  if (m & Qt::ControlModifier) r |= 2;
  if (m & Qt::AltModifier) r |= 4;
  return r;
}
// A caption's carriage returns are line breaks on screen.
QString texto_ecra(const QString &s) {
  QString t = s;
  // The CR LF pairs are replaced before single CRs, so that a pair yields one line break and not
  // two.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(plat::CR, QChar('\n'));
  return t;
}
// The fore colour goes to every text role and the back colour to every background role, so the
// same call suits labels, edits and buttons alike.
void cor_widget(QWidget *w, Cor fore, Cor back, bool opaco) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, cor_qt(fore));
  pal.setColor(QPalette::Text, cor_qt(fore));
  pal.setColor(QPalette::ButtonText, cor_qt(fore));
  pal.setColor(QPalette::Base, cor_qt(back));
  pal.setColor(QPalette::Window, cor_qt(back));
  pal.setColor(QPalette::Button, cor_qt(back));
  w->setPalette(pal);
  w->setAutoFillBackground(opaco);
}
// While the window is busy the keyboard reaches no control, as the mouse does not (a
// covering label takes it): true when the event is a key that the control swallows.
bool tecla_engolida(Control *dono, QEvent *e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
      // In this file the test is the form's busy state alone. A control with no form, or whose
      // form is not busy, gets its keys.
      if (dono && dono->form() && dono->form()->ocupada()) {
        e->accept();
        // Returning true keeps Qt from handing the event on to the widget's own key handlers.
        return true;
      }
      return false;
    default: return false;
  }
}

// Mouse moves over a Qt widget (a check box, a list, a text box) reach the control's
// handler and stop there, as they did over any control of the original windows; keys follow
// the busy rule above.
class FiltroRato : public QObject {
 public:
  // The filter starts without a parent; garantir_widget parents it to the widget, so it is
  // destroyed along with that widget.
  explicit FiltroRato(Control *c) : QObject(nullptr), dono(c) {}
  Control *dono;
  bool eventFilter(QObject *, QEvent *e) override {
    if (tecla_engolida(dono, e)) return true;
    if (e->type() == QEvent::MouseMove) {
      auto *m = static_cast<QMouseEvent *>(e);
      // Positions arrive in pixels and are passed on in twips. Returning false lets the Qt widget
      // handle the move as well.
      dono->mouse_move(m->position().x() * TWIPS_POR_PIXEL, m->position().y() * TWIPS_POR_PIXEL,
                       botao_de(m->buttons()));
    }
    return false;
  }
};
}  // namespace

// ---------------------------------------------------------------- WidgetControlo

WidgetControlo::WidgetControlo(Control *d, QWidget *pai) : QWidget(pai), dono(d) { setMouseTracking(true); }

// The Control draws the content. The focus frame is drawn on top, one pixel inside the edge.
void WidgetControlo::paintEvent(QPaintEvent *) {
  if (!dono) return;
  QPainter p(this);
  dono->pintar(p);
  if (hasFocus()) {
    // Shape::pintar may leave a raster operation on this painter; resetting it keeps the focus
    // frame from being XOR-ed or merged into the drawing.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
  }
}

bool WidgetControlo::event(QEvent *e) {
  // Keys are swallowed here, before QWidget::event would send them on to keyPressEvent.
  if (tecla_engolida(dono, e)) return true;
  return QWidget::event(e);
}

void WidgetControlo::keyPressEvent(QKeyEvent *e) {
  const int k = e->key();
  // The keypad flag is ignored, so the keypad Enter counts as a plain Enter, while Shift+Space
  // does not click.
  const bool sem_mod = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (dono && sem_mod && (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)) {
    e->accept();
    // Holding the key down sends repeats: these are accepted but do not click, so a held key
    // clicks once.
    if (!e->isAutoRepeat()) dono->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void WidgetControlo::focusInEvent(QFocusEvent *e) {
  QWidget::focusInEvent(e);
  // Repainting is what shows or removes the focus frame drawn in paintEvent.
  update();
}

void WidgetControlo::focusOutEvent(QFocusEvent *e) {
  QWidget::focusOutEvent(e);
  update();
}

void WidgetControlo::mousePressEvent(QMouseEvent *e) {
  // Each press starts clean, so a double-click mark left from before cannot suppress the click of
  // a new press.
  duplo_ = false;
  if (!dono) return;
  if (dono->on_mouse_down && dono->enabled())
    dono->on_mouse_down(botao_de(e->buttons()), shift_de(e->modifiers()), e->position().x() * TWIPS_POR_PIXEL,
                        e->position().y() * TWIPS_POR_PIXEL);
  // The press is accepted even when the handler is missing or the control is disabled, so it does
  // not reach the parent widget.
  e->accept();
}

void WidgetControlo::mouseReleaseEvent(QMouseEvent *e) {
  if (!dono) return;
  // The mouse-up handler may destroy this widget, for example by closing the form. The guard and
  // the copied owner keep anything from touching a dead object afterwards.
  QPointer<WidgetControlo> eu(this);
  Control *d = dono;
  if (d->on_mouse_up && d->enabled())
    d->on_mouse_up(botao_de(e->button()), shift_de(e->modifiers()), e->position().x() * TWIPS_POR_PIXEL,
                   e->position().y() * TWIPS_POR_PIXEL);
  if (!eu) return;
  // The mark is read and cleared in one step, so only the release that follows a double click is
  // skipped.
  const bool duplo = std::exchange(duplo_, false);
  // A click needs the left button released inside the widget and not at the end of a double click;
  // a drag that ends outside is no click. Note that the release reports the one button released,
  // while a press reports every button held.
  if (e->button() == Qt::LeftButton && !duplo && rect().contains(e->position().toPoint())) d->click();
  e->accept();
}

// The window system sends a double click as a click, then (at the second press) this event
// and a release: the release ends the double click and is no click of its own.
void WidgetControlo::mouseDoubleClickEvent(QMouseEvent *e) {
  duplo_ = true;
  if (dono) dono->dbl_click();
  e->accept();
}

void WidgetControlo::mouseMoveEvent(QMouseEvent *e) {
  if (!dono) return;
  // Ignored moves travel on to the parent widget, as if this control were not there.
  if (!dono->engole_rato()) {
    e->ignore();
    return;
  }
  dono->mouse_move(e->position().x() * TWIPS_POR_PIXEL, e->position().y() * TWIPS_POR_PIXEL, botao_de(e->buttons()));
  e->accept();
}

// ---------------------------------------------------------------- Control

Control::Control(Form *form, const char *nome, Control *contentor)
    : form_(form), contentor_(contentor), nome_(QString::fromUtf8(nome)) {
  // Registering lets the form list its controls; OptionButton walks that list to keep options
  // exclusive.
  if (form_) form_->registar(this);
}

Control::~Control() {
  // The QPointer is null if Qt already deleted the widget with its parent, so it is never deleted
  // twice.
  if (widget_) delete widget_.data();
}

QWidget *Control::pai_widget() {
  // A nested control lives inside its container's widget, which is created first and in turn
  // creates its own parents. A control with no form has no parent widget.
  if (contentor_) return contentor_->garantir_widget();
  return form_ ? form_->cliente() : nullptr;
}

QWidget *Control::garantir_widget() {
  if (!widget_) {
    QWidget *pai = pai_widget();
    widget_ = criar_widget(pai);
    // Only Qt widgets carry the name as a property; drawn controls report name changes through
    // accessibility events in nome_mudou.
    if (!dynamic_cast<WidgetControlo *>(widget_.data())) widget_->setAccessibleName(nome_acessivel());
    widget_->setObjectName(nome_);
    if (!dynamic_cast<WidgetControlo *>(widget_.data())) {
      auto *filtro = new FiltroRato(this);
      // Parenting the filter to the widget ties their lifetimes, so no separate cleanup is needed.
      filtro->setParent(widget_);
      widget_->setMouseTracking(true);
      widget_->installEventFilter(filtro);
      // Scroll areas receive mouse events on their viewport, not on themselves, so the viewport
      // needs tracking and the filter as well.
      if (auto *area = qobject_cast<QAbstractScrollArea *>(widget_.data())) {
        area->viewport()->setMouseTracking(true);
        area->viewport()->installEventFilter(filtro);
      }
    }
    // Any state set before the widget existed reaches it here, all at once.
    aplicar_estado();
  }
  return widget_;
}

// The default is a drawn control; subclasses that wrap Qt widgets override this.
QWidget *Control::criar_widget(QWidget *pai) { return new WidgetControlo(this, pai); }

void Control::aplicar_estado() {
  if (!widget_) return;
  // A negative width or height becomes 0 rather than an invalid rectangle.
  widget_->setGeometry(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
  aplicar_visibilidade();
  widget_->setEnabled(enabled_);
  widget_->setFont(fonte_.qfont());
  widget_->setToolTip(tool_tip_);
  widget_->setCursor(cursor_de(ponteiro_));
  // A control that does not take the mouse lets clicks fall through its widget to the widgets
  // beneath.
  if (!engole_rato()) widget_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  // Only Qt widgets get an opaque auto-fill; drawn controls fill their own background in pintar
  // when back_style_ is 1.
  cor_widget(widget_, fore_, back_, back_style_ == 1 && dynamic_cast<WidgetControlo *>(widget_.data()) == nullptr);
  aplicar_opacidade();
  widget_->update();
}

void Control::aplicar_opacidade() {
  // With this attribute Qt skips clearing the background before paintEvent, which is only right
  // for a control whose pintar covers every pixel.
  if (dynamic_cast<WidgetControlo *>(widget_.data())) widget_->setAttribute(Qt::WA_OpaquePaintEvent, pinta_tudo());
}

// Each setter touches only what it changed on the widget: windows that paint a grid
// change colours thousands of times in a run.
void Control::aplicar_geometria() {
  if (!widget_) return;
  widget_->setGeometry(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
  const bool ver = visible_ && !fora_da_janela();
  // isHidden equal to ver means the widget disagrees with the wanted state; for example, hidden
  // while it should show gives true == true. Only then is it shown or hidden, which spares
  // needless calls.
  if (widget_->isHidden() == ver) widget_->setVisible(ver);
}
bool Control::fora_da_janela() const {
  // Only top-level controls of a form are tested; those inside a container are clipped by it
  // instead.
  if (contentor_ || !form_) return false;
  const QRect r(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
  // The test is done in pixels against the form's scale area. A rectangle with zero width or
  // height is empty and intersects nothing, so such a control counts as outside and stays hidden.
  return !r.intersects(QRect(0, 0, px(form_->scale_width()), px(form_->scale_height())));
}
void Control::aplicar_visibilidade() {
  if (widget_) widget_->setVisible(visible_ && !fora_da_janela());
}
void Control::aplicar_cores() {
  if (!widget_) return;
  cor_widget(widget_, fore_, back_, back_style_ == 1 && dynamic_cast<WidgetControlo *>(widget_.data()) == nullptr);
  widget_->update();
}
// Each position setter reapplies geometry only when its value really changes.
void Control::set_left(int v) {
  if (left_ != v) {
    left_ = v;
    aplicar_geometria();
  }
}
void Control::set_top(int v) {
  if (top_ != v) {
    top_ = v;
    aplicar_geometria();
  }
}
void Control::set_width(int v) {
  if (width_ != v) {
    width_ = v;
    aplicar_geometria();
  }
}
void Control::set_height(int v) {
  if (height_ != v) {
    height_ = v;
    aplicar_geometria();
  }
}
// All four values are set before one geometry update, so there is a single move and resize.
Control &Control::mover(int l, int t, int w, int h) {
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  aplicar_geometria();
  return *this;
}
void Control::set_visible(bool v) {
  visible_ = v;
  // Controls marked sem_widget_ get their widget here the first time they are shown, and only once
  // the form has its client area.
  if (v && sem_widget_ && !widget_ && form_ && form_->cliente()) garantir_widget();
  aplicar_visibilidade();
}
void Control::set_enabled(bool v) {
  // Setting the same value again does nothing and costs no repaint.
  if (enabled_ == v) return;
  enabled_ = v;
  if (widget_) {
    widget_->setEnabled(v);
    widget_->update();
  }
}
void Control::set_fore_color(Cor c) {
  if (fore_ != c) {
    fore_ = c;
    aplicar_cores();
  }
}
void Control::set_back_color(Cor c) {
  if (back_ != c) {
    back_ = c;
    aplicar_cores();
  }
}
void Control::set_back_style(int s) {
  if (back_style_ != s) {
    back_style_ = s;
    aplicar_cores();
    // Opacity is worked out again after the style change.
    if (widget_) aplicar_opacidade();
  }
}
void Control::set_fonte(const Fonte &f) {
  fonte_ = f;
  // A new font goes through the full reapply, with no check whether it changed.
  aplicar_estado();
}
void Control::set_mouse_pointer(int p) {
  ponteiro_ = p;
  if (widget_) widget_->setCursor(cursor_de(p));
}
void Control::set_tool_tip(const QString &t) {
  tool_tip_ = t;
  if (widget_) widget_->setToolTip(t);
  // A Picture with no explicit name is named by its tooltip, so a new tooltip is a new name.
  if (dynamic_cast<const Picture *>(this) && nome_acessivel_.isEmpty()) nome_mudou();
}
void Control::set_caption(const QString &c) {
  const bool mudou = caption_ != c;
  caption_ = c;
  // The caption names the control unless a name or a label was given, and names the control
  // it labels.
  if (mudou && nome_acessivel_.isEmpty() && !rotulo_) nome_mudou();
  if (mudou && rotulo_de_) rotulo_de_->nome_mudou();
  // The hook runs even when the caption did not change; CheckBox and OptionButton use it to
  // rewrite their text.
  caption_mudou();
  if (widget_) widget_->update();
}

void Control::set_focus() {
  // Without a widget there is nothing to focus, so the call does nothing.
  if (QWidget *w = widget_) w->setFocus(Qt::OtherFocusReason);
}

// The name comes from the first that applies: the explicit name, the caption of its label, a
// Picture's tooltip, then its own caption. For example, a text box labelled by a label captioned
// "Nome:" is read as "Nome:".
QString Control::nome_acessivel() const {
  if (!nome_acessivel_.isEmpty()) return nome_acessivel_;
  if (rotulo_) return texto_ecra(rotulo_->caption());
  if (dynamic_cast<const Picture *>(this)) return tool_tip_;
  return texto_ecra(caption_);
}
Control &Control::set_nome_acessivel(const QString &n) {
  nome_acessivel_ = n;
  nome_mudou();
  return *this;
}
void Control::set_rotulo(Control &label) {
  // The link goes both ways. The label then knows whom it names, which keeps it out of the tab
  // order and passes its caption changes on.
  rotulo_ = &label;
  label.rotulo_de_ = this;
  nome_mudou();
}
void Control::nome_mudou() {
  if (!widget_) return;
  // Qt's own widgets tell assistive tools of a new name themselves; drawn controls say it here.
  if (!dynamic_cast<WidgetControlo *>(widget_.data())) {
    widget_->setAccessibleName(nome_acessivel());
    return;
  }
  // The event is only built while an assistive tool is listening.
  if (QAccessible::isActive()) {
    QAccessibleEvent ev(widget_.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
  }
}
bool Control::na_ordem_tab() const {
  // A control is in the tab order only when it is drawn, clickable, not serving as another
  // control's label, and not a Frame.
  return dynamic_cast<WidgetControlo *>(widget_.data()) && clicavel() && !rotulo_de_ && !dynamic_cast<const Frame *>(this);
}

void nomear(std::initializer_list<NomeAcessivel> nomes) {
  // The names are given as UTF-8 byte strings.
  for (const NomeAcessivel &n : nomes) n.controlo->set_nome_acessivel(QString::fromUtf8(n.nome));
}

void Control::click() {
  // A disabled or hidden control ignores clicks, including those made by code.
  if (!enabled_ || !visible_) return;
  if (on_click) on_click();
}
void Control::dbl_click() {
  // Unlike click, only the enabled state is checked.
  if (!enabled_) return;
  if (on_dbl_click) on_dbl_click();
}
void Control::mouse_move(double x, double y, int botao) {
  // Moves pass no modifier state; the second argument is always 0.
  if (on_mouse_move) on_mouse_move(botao, 0, x, y);
}

// ---------------------------------------------------------------- Label

Label::Label(Form *f, const char *n, Control *c) : Control(f, n, c) {
  // Labels start out opaque, in the system button-text colour.
  back_style_ = 1;
  fore_ = cores::sistema_texto_botao;
}
void Label::set_alignment(int a) {
  alinhamento_ = a;
  if (widget_) widget_->update();
}
void Label::set_word_wrap(bool w) {
  quebra_ = w;
  if (widget_) widget_->update();
}
void Label::set_border_style(int b) {
  borda_ = b;
  if (widget_) widget_->update();
}
void Label::caption_mudou() {}
void Label::pintar(QPainter &p) {
  QWidget *w = widget_;
  // A transparent label paints only its text, and what lies beneath shows through.
  if (back_style_ == 1) p.fillRect(w->rect(), cor_qt(back_));
  QRect area = w->rect();
  if (borda_ == borda::simples) {
    // The sunken single frame: dark grey top and left, white bottom and right, text inside.
    const QRect r = w->rect();
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    area = r.adjusted(1, 1, -1, -1);
  }
  p.setFont(fonte_.qfont());
  QColor cor = cor_qt(fore_);
  // A disabled label draws its text in fixed grey, whatever its fore colour.
  if (!enabled_) cor = QColor(128, 128, 128);
  p.setPen(cor);
  int fl = Qt::AlignTop | (quebra_ ? int(Qt::TextWordWrap) : 0);
  // Alignment 1 is right, 2 is centred, and anything else is left. The text sits at the top,
  // wrapped only when quebra_ is set.
  fl |= alinhamento_ == 1 ? Qt::AlignRight : alinhamento_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  // At the font's own size: a caption longer than its label wraps within it, and what falls
  // below the label is cut, as on the desktop the windows were drawn for.
  p.drawText(area, fl, texto_ecra(caption_));
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Form *f, const char *n, Control *c) : Control(f, n, c) { back_style_ = 0; }
// Each setter of a shape only stores the value and repaints; pintar reads everything at once.
void Shape::set_shape(int s) {
  forma_ = s;
  if (widget_) widget_->update();
}
void Shape::set_fill_color(Cor c) {
  fill_ = c;
  if (widget_) widget_->update();
}
void Shape::set_fill_style(int s) {
  fill_style_ = s;
  if (widget_) widget_->update();
}
void Shape::set_border_color(Cor c) {
  borda_ = c;
  if (widget_) widget_->update();
}
void Shape::set_border_width(int w) {
  largura_borda_ = w;
  if (widget_) widget_->update();
}
void Shape::set_draw_mode(int m) {
  draw_mode_ = m;
  if (widget_) widget_->update();
}
void Shape::set_border_style(int b) {
  estilo_borda_ = b;
  if (widget_) widget_->update();
}
// Fill style 0 is the one pintar draws as a solid fill, so this makes the shape solid in one call.
Shape &Shape::preencher(Cor fill, Cor borda) {
  fill_style_ = 0;
  fill_ = fill;
  borda_ = borda;
  if (widget_) widget_->update();
  return *this;
}
void Shape::pintar(QPainter &p) {
  QWidget *w = widget_;
  // Smoothing is used only when painting over; with the raster modes it would blend edge pixels
  // into colours the mode did not intend.
  p.setRenderHint(QPainter::Antialiasing, draw_mode_ == 13);
  // Draw modes over what lies beneath: 5 keeps only what the colour does not cover
  // (mask pen not), 15 merges the colour into it (merge pen); 13 paints over.
  if (draw_mode_ == 5)
    p.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
  else if (draw_mode_ == 15)
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  // Insetting by half a pixel puts a one-pixel pen on pixel centres inside the widget, so no edge
  // is cut off.
  QRectF r = QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // The fill is solid fill_ for style 0. Any other style falls back to the back colour when the
  // shape is opaque, and to no fill otherwise.
  if (fill_style_ == 0)
    p.setBrush(cor_qt(fill_));
  else if (back_style_ == 1)
    p.setBrush(cor_qt(back_));
  else
    p.setBrush(Qt::NoBrush);
  // A zero border width or the no-border style leaves only the fill.
  if (largura_borda_ > 0 && estilo_borda_ != borda::nenhuma)
    p.setPen(QPen(cor_qt(borda_), largura_borda_, estilo_borda_ == borda::pontilhada ? Qt::DotLine : Qt::SolidLine));
  else
    p.setPen(Qt::NoPen);
  // Shapes 1, 3 and 5 are squared on the shorter side and centred: a 100 by 60 area gives a 60 by
  // 60 shape starting 20 pixels in.
  if (forma_ == 1 || forma_ == 3 || forma_ == 5) {
    const double lado = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
  }
  // Shapes 2 and 3 are ellipses, and 4 and 5 have rounded corners with a radius of a sixth of the
  // shorter side (60 gives 10). Any other number is a plain rectangle.
  if (forma_ == 2 || forma_ == 3)
    p.drawEllipse(r);
  else if (forma_ == 4 || forma_ == 5) {
    const double raio = std::min(r.width(), r.height()) / 6.0;
    p.drawRoundedRect(r, raio, raio);
  } else
    p.drawRect(r);
}

// ---------------------------------------------------------------- Picture, Frame

Picture::Picture(Form *f, const char *n, Control *c) : Control(f, n, c) { back_style_ = 0; }
void Picture::set_picture(const QString &recurso) {
  imagem_ = recurso;
  if (widget_) widget_->update();
}
// An empty path draws nothing. Otherwise the pixmap is stretched to the whole widget.
void Picture::pintar(QPainter &p) {
  if (imagem_.isEmpty()) return;
  QPixmap pm;
  // Pixmaps are cached by their path, so repaints do not read the file again; if the cache drops
  // one, it is loaded again.
  if (!QPixmapCache::find(imagem_, &pm)) {
    pm.load(imagem_);
    QPixmapCache::insert(imagem_, pm);
  }
  p.drawPixmap(widget_->rect(), pm);
}

Frame::Frame(Form *f, const char *n, Control *c) : Control(f, n, c) {}
void Frame::pintar(QPainter &p) {
  QWidget *w = widget_;
  if (back_style_ == 1) p.fillRect(w->rect(), cor_qt(back_));
  p.setFont(fonte_.qfont());
  QFontMetrics fm(p.font());
  // The frame starts half a text line down, so its top edge runs through the middle of the
  // caption: a 16-pixel font puts it at y 8.
  const int meio = fm.height() / 2;
  p.setPen(QColor(160, 160, 160));
  p.drawRect(QRect(0, meio, w->width() - 1, w->height() - meio - 1));
  if (!caption_.isEmpty()) {
    // The caption box starts 8 pixels in and is 4 pixels wider than the text. Filling it with the
    // back colour breaks the frame line behind the caption.
    QRect r(8, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
    p.fillRect(r, cor_qt(back_));
    p.setPen(cor_qt(fore_));
    p.drawText(r, Qt::AlignCenter, caption_);
  }
}

// ---------------------------------------------------------------- ListBox

class ModeloLista : public QAbstractListModel {
 public:
  explicit ModeloLista(ListBox *l) : lista(l) {}
  ListBox *lista;
  // The list is flat: only the invisible root has rows.
  int rowCount(const QModelIndex &p) const override { return p.isValid() ? 0 : lista->list_count(); }
  QVariant data(const QModelIndex &i, int role) const override {
    if (!i.isValid() || i.row() >= lista->list_count()) return {};
    // Screen readers get the same text as the screen.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return lista->itens_[size_t(i.row())];
    // Tick states exist only in check lists; elsewhere rows have no check role.
    if (role == Qt::CheckStateRole && lista->com_caixas_)
      return lista->marcados_[size_t(i.row())] ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex &i) const override {
    Qt::ItemFlags f = QAbstractListModel::flags(i);
    if (lista->com_caixas_) f |= Qt::ItemIsUserCheckable;
    return f;
  }
  // Qt calls this when the user ticks a box in the view. The mark tells the clicked signal that
  // follows not to toggle the tick a second time.
  bool setData(const QModelIndex &i, const QVariant &v, int role) override {
    if (role == Qt::CheckStateRole && lista->com_caixas_ && i.isValid()) {
      lista->marcado_pela_vista_ = true;
      lista->set_selected(i.row(), v.toInt() == Qt::Checked);
      if (lista->on_item_check) lista->on_item_check();
      return true;
    }
    return false;
  }
  // A reset makes the view re-read every row; it is used when the whole list is replaced.
  void reiniciar() {
    beginResetModel();
    endResetModel();
  }
  // These pairs wrap each one-row change in ListBox, so the view learns of every insert and
  // removal as it happens.
  void antes_inserir(int i) { beginInsertRows({}, i, i); }
  void depois_inserir() { endInsertRows(); }
  void antes_remover(int i) { beginRemoveRows({}, i, i); }
  void depois_remover() { endRemoveRows(); }
};

// The rows of every list: tall enough for the accents of capitals (a font may draw them above
// the ascent it reports), the text on the bottom of its row; every line whole, never ended with
// "…": a line wider than the list scrolls it sideways.
class DelegadoLista : public QStyledItemDelegate {
 public:
  DelegadoLista(ListBox *l, QObject *pai) : QStyledItemDelegate(pai), lista(l) {}
  // The widest line, kept up as lines are added and measured again after other changes.
  void invalidar() { largura_ = -1; }
  // While the width is unknown (-1) nothing is measured here; sizeHint measures every line later
  // instead.
  void mais_uma(const QString &t, const QFont &f) {
    if (largura_ >= 0) largura_ = std::max(largura_, medir(t, f));
  }
  // Only the loss of the widest line makes the lines be measured again.
  void menos_uma(const QString &t, const QFont &f) {
    // Removing a line narrower than the widest cannot change the maximum, so the table is kept.
    if (largura_ >= 0 && medir(t, f) >= largura_) largura_ = -1;
  }
  QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override {
    QSize s = QStyledItemDelegate::sizeHint(o, i);
    const QFontMetrics fm(o.font);
    // A stale width is worked out again over every line the first time it is asked for.
    if (largura_ < 0) {
      largura_ = 0;
      for (const QString &t : lista->itens()) largura_ = std::max(largura_, medir(t, o.font));
    }
    // The item's own text width is swapped for the widest line, so every row is equally wide and
    // the view scrolls sideways instead of clipping.
    s.setWidth(s.width() - fm.horizontalAdvance(i.data(Qt::DisplayRole).toString()) + largura_);
    const QRect tinta = fm.tightBoundingRect(QStringLiteral("ÁÀÂÃÉÊÍÓÔÕÚÇgjpqy"));
    // acima is how far the accented capitals rise above the reported ascent: with the ink top at
    // -14 and an ascent of 12, it is 2 pixels. abaixo does the same for descenders below the
    // descent.
    const int acima = std::max(0, -tinta.top() - fm.ascent());
    const int abaixo = std::max(0, tinta.bottom() + 1 - fm.descent());
    // One pixel more than the ink needs, but never less than the style's own row height.
    s.setHeight(std::max(s.height(), fm.height() + acima + abaixo + 1));
    return s;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    // Bottom alignment pairs with the extra height above, which leaves room for the accents over
    // the text.
    o->displayAlignment = Qt::AlignLeft | Qt::AlignBottom;
  }

 private:
  // A line's width from the advances of its characters, kept in a table per font: lists of
  // 32767 keys are filled and thinned in long runs, and shaping every line costs more than the
  // run itself. The advances keep their fractions; kerning can make a line a pixel or two wider
  // than their sum, which the margin covers.
  int medir(const QString &t, const QFont &f) const {
    // The table is built again only when the font changes, which costs 256 measurements.
    if (!tabela_pronta_ || f != fonte_tabela_) {
      const QFontMetricsF fm(f);
      for (int c = 0; c < 256; ++c) avancos_[size_t(c)] = fm.horizontalAdvance(QChar(c));
      fonte_tabela_ = f;
      tabela_pronta_ = true;
    }
    qreal w = 0;
    for (const QChar c : t) {
      // Any character outside the first 256 makes the whole line be measured as one string
      // instead.
      if (c.unicode() >= 256) return int(std::ceil(QFontMetricsF(f).horizontalAdvance(t))) + 2;
      w += avancos_[c.unicode()];
    }
    // Two pixels of margin cover the rounding and kerning. For example, advances of 7.4 and 6.3
    // sum to 13.7, which rounds up to 14 and gives 16.
    return int(std::ceil(w)) + 2;
  }

  ListBox *lista;
  // -1 means the widest line is unknown; the members are mutable because sizeHint is const but
  // fills the caches.
  mutable int largura_ = -1;
  mutable std::array<qreal, 256> avancos_{};
  mutable QFont fonte_tabela_;
  mutable bool tabela_pronta_ = false;
};

ListBox::ListBox(Form *f, const char *n, Control *c, bool ordenada, bool com_caixas)
    : Control(f, n, c), ordenada_(ordenada), com_caixas_(com_caixas) {
  back_ = cores::sistema_fundo_janela;
  fore_ = cores::sistema_texto_janela;
  // The list view is created only when the list is first shown.
  sem_widget_ = true;
}

// The model has no Qt parent, so the list deletes it itself.
ListBox::~ListBox() { delete modelo_; }

int ListBox::comparar(const QString &a, const QString &b) {
  // Order ignores case, so "b" and "B" compare equal.
  const int r = QString::compare(a, b, Qt::CaseInsensitive);
  return r;
}

QString ListBox::item(int i) const {
  if (i < 0 || i >= list_count()) return QString();
  return itens_[size_t(i)];
}

bool ListBox::add_item(const QString &t) {
  // Once LIMITE items are held, the item is refused and false is returned.
  if (list_count() >= LIMITE) return false;
  size_t pos = itens_.size();
  if (ordenada_) {
    // upper_bound puts a new item after those that compare equal to it: adding "B" to {"a", "b",
    // "c"} puts it at position 2.
    auto it = std::upper_bound(itens_.begin(), itens_.end(), t,
                               [](const QString &a, const QString &b) { return comparar(a, b) < 0; });
    pos = size_t(it - itens_.begin());
  }
  // The flag keeps the view's signals during the change from being taken for user actions.
  a_sincronizar_ = true;
  if (modelo_) modelo_->antes_inserir(int(pos));
  itens_.insert(itens_.begin() + long(pos), t);
  marcados_.insert(marcados_.begin() + long(pos), 0);
  if (delegado_) delegado_->mais_uma(t, vista_->font());
  // A current item at or after the new row moves down by one: current 1 with an insert at 1
  // becomes 2, and the view is then told.
  const bool moveu = indice_ >= int(pos);
  if (moveu) ++indice_;
  if (modelo_) modelo_->depois_inserir();
  a_sincronizar_ = false;
  if (moveu) selecao_vista();
  return true;
}

bool ListBox::add_item_em(const QString &t, int indice) {
  // Sorted lists, and indexes outside the list, go through add_item, which sorts or appends.
  if (ordenada_ || indice < 0 || indice >= list_count()) return add_item(t);
  if (list_count() >= LIMITE) return false;
  a_sincronizar_ = true;
  if (modelo_) modelo_->antes_inserir(indice);
  itens_.insert(itens_.begin() + indice, t);
  marcados_.insert(marcados_.begin() + indice, 0);
  if (delegado_) delegado_->mais_uma(t, vista_->font());
  const bool moveu = indice_ >= indice;
  if (moveu) ++indice_;
  if (modelo_) modelo_->depois_inserir();
  a_sincronizar_ = false;
  if (moveu) selecao_vista();
  return true;
}

void ListBox::remove_item(int i) {
  if (i < 0 || i >= list_count()) return;
  a_sincronizar_ = true;
  if (modelo_) modelo_->antes_remover(i);
  if (delegado_) delegado_->menos_uma(itens_[size_t(i)], vista_->font());
  itens_.erase(itens_.begin() + i);
  marcados_.erase(marcados_.begin() + i);
  // Removing the current item leaves nothing selected; a later current item moves up by one.
  if (indice_ == i)
    indice_ = -1;
  else if (indice_ > i)
    --indice_;
  if (modelo_) modelo_->depois_remover();
  a_sincronizar_ = false;
  selecao_vista();
}

void ListBox::set_item(int i, const QString &t) {
  if (i < 0 || i >= list_count()) return;
  if (delegado_) {
    delegado_->menos_uma(itens_[size_t(i)], vista_->font());
    delegado_->mais_uma(t, vista_->font());
  }
  itens_[size_t(i)] = t;
  // Only the changed row is repainted.
  if (modelo_) emit modelo_->dataChanged(modelo_->index(i), modelo_->index(i));
}

// Everything is emptied and the width forgotten before one model reset, so the view redraws once.
void ListBox::clear() {
  itens_.clear();
  marcados_.clear();
  if (delegado_) delegado_->invalidar();
  indice_ = -1;
  topo_ = 0;
  a_sincronizar_ = true;
  if (modelo_) modelo_->reiniciar();
  a_sincronizar_ = false;
  selecao_vista();
}

void ListBox::definir_itens(std::vector<QString> novos) {
  // Items past LIMITE are dropped. The stable sort keeps items equal apart from case in the order
  // given.
  if (novos.size() > size_t(LIMITE)) novos.resize(size_t(LIMITE));
  if (ordenada_)
    std::stable_sort(novos.begin(), novos.end(), [](const QString &a, const QString &b) { return comparar(a, b) < 0; });
  itens_ = std::move(novos);
  marcados_.assign(itens_.size(), 0);
  if (delegado_) delegado_->invalidar();
  indice_ = -1;
  topo_ = 0;
  a_sincronizar_ = true;
  // One reset replaces the row-by-row signals that add_item would send for each item.
  if (modelo_) modelo_->reiniciar();
  a_sincronizar_ = false;
  selecao_vista();
}

void ListBox::set_list_index(int i) {
  // -1 is accepted and clears the current item. on_click fires even when the index is the same.
  if (i < -1 || i >= list_count()) return;
  indice_ = i;
  selecao_vista();
  if (on_click) on_click();
}

bool ListBox::selected(int i) const {
  if (i < 0 || i >= list_count()) return false;
  return marcados_[size_t(i)] != 0;
}

// This sets a row's tick, not the current item; only the changed row is repainted.
void ListBox::set_selected(int i, bool v) {
  if (i < 0 || i >= list_count()) return;
  marcados_[size_t(i)] = v ? 1 : 0;
  if (modelo_) emit modelo_->dataChanged(modelo_->index(i), modelo_->index(i));
}

void ListBox::set_top_index(int i) {
  if (i < 0 || i >= list_count()) return;
  topo_ = i;
  // A list whose widget is not created yet keeps topo_ alone.
  if (vista_) vista_->scrollTo(modelo_->index(i), QAbstractItemView::PositionAtTop);
}

void ListBox::clicar_item(int i) {
  if (!enabled_ || i < 0 || i >= list_count()) return;
  // In a check list a click anywhere on the row toggles its tick before making it current.
  if (com_caixas_) {
    set_selected(i, !selected(i));
    if (on_item_check) on_item_check();
  }
  set_list_index(i);
}

void ListBox::clicar_duas_vezes_item(int i) {
  if (!enabled_ || i < 0 || i >= list_count()) return;
  // The row becomes current, firing its click, before the double click.
  set_list_index(i);
  dbl_click();
}

QWidget *ListBox::criar_widget(QWidget *pai) {
  modelo_ = new ModeloLista(this);
  vista_ = new QListView(pai);
  // The delegate is parented to the view and is destroyed with it; the model is not.
  vista_->setModel(modelo_);
  // Uniform sizes let the view ask one row for its size, which holds because the delegate gives
  // every row the same width and height.
  vista_->setUniformItemSizes(true);
  delegado_ = new DelegadoLista(this, vista_);
  vista_->setItemDelegate(delegado_);
  vista_->setTextElideMode(Qt::ElideNone);
  vista_->setSelectionMode(QAbstractItemView::SingleSelection);
  vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vista_->setMouseTracking(true);
  // A press makes the item current; the click (on release) toggles a check list's tick
  // wherever on the item it lands, unless the view already toggled it on its box.
  QObject::connect(vista_, &QAbstractItemView::pressed, vista_,
                   [this](const QModelIndex &) { marcado_pela_vista_ = false; });
  QObject::connect(vista_, &QListView::clicked, vista_, [this](const QModelIndex &i) {
    if (a_sincronizar_ || !i.isValid()) return;
    // The view has already toggled the box, so the click only makes the row current.
    if (com_caixas_ && marcado_pela_vista_) {
      marcado_pela_vista_ = false;
      if (enabled_) set_list_index(i.row());
      return;
    }
    clicar_item(i.row());
  });
  QObject::connect(vista_, &QListView::doubleClicked, vista_, [this](const QModelIndex &i) {
    if (i.isValid()) dbl_click();
  });
  QObject::connect(vista_->selectionModel(), &QItemSelectionModel::currentChanged, vista_,
                   [this](const QModelIndex &i, const QModelIndex &) {
                     if (a_sincronizar_ || !i.isValid() || i.row() == indice_) return;
                     // The view moves its current item without selecting it when it takes the
                     // focus: that is no choice of the user's.
                     if (!vista_->selectionModel()->isSelected(i)) return;
                     if (enabled_) set_list_index(i.row());  // keyboard moves and presses
                   });
  // An index chosen before the view existed is shown as soon as it is created.
  selecao_vista();
  return vista_;
}

void ListBox::aplicar_estado() {
  Control::aplicar_estado();
  if (delegado_) delegado_->invalidar();  // the font may have changed
  if (vista_) {
    // The view and its viewport fill with the palette's back colour, so cor_widget's colours show
    // even though a list is not drawn.
    vista_->setAutoFillBackground(true);
    vista_->viewport()->setAutoFillBackground(true);
  }
}

void ListBox::selecao_vista() {
  if (!vista_) return;
  // Current and selection are set under the flag, so currentChanged does not call set_list_index
  // back.
  a_sincronizar_ = true;
  if (indice_ >= 0) {
    const QModelIndex mi = modelo_->index(indice_);
    vista_->selectionModel()->setCurrentIndex(mi, QItemSelectionModel::ClearAndSelect);
    vista_->scrollTo(mi);
  } else {
    vista_->selectionModel()->clearSelection();
  }
  a_sincronizar_ = false;
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form *f, const char *n, Control *c, int estilo) : Control(f, n, c), estilo_(estilo) {
  // A combo box starts in the window colours of the system.
  back_ = cores::sistema_fundo_janela;
  fore_ = cores::sistema_texto_janela;
}
QString ComboBox::item(int i) const {
  if (i < 0 || i >= list_count()) return QString();
  return itens_[size_t(i)];
}
void ComboBox::add_item(const QString &t) {
  // Every change rebuilds or patches the Qt list through refazer_vista.
  itens_.push_back(t);
  refazer_vista();
}
void ComboBox::remove_item(int i) {
  if (i < 0 || i >= list_count()) return;
  itens_.erase(itens_.begin() + i);
  if (indice_ == i)
    indice_ = -1;
  else if (indice_ > i)
    --indice_;
  refazer_vista();
}
void ComboBox::clear() {
  itens_.clear();
  indice_ = -1;
  texto_.clear();
  refazer_vista();
}
void ComboBox::set_list_index(int i) {
  if (i < -1 || i >= list_count()) return;
  indice_ = i;
  // -1 clears the shown text, since item(-1) is empty.
  texto_ = item(i);
  refazer_vista();
  if (on_click) on_click();
}
QString ComboBox::text() const { return texto_; }
void ComboBox::set_text(const QString &t) {
  // Style 2 is the fixed list (see criar_widget): text is taken only when it matches an item
  // exactly, which then becomes current. Any other text is ignored.
  if (estilo_ == 2) {
    for (int i = 0; i < list_count(); ++i)
      if (itens_[size_t(i)] == t) {
        set_list_index(i);
        return;
      }
    return;
  }
  const bool mudou = t != texto_;
  texto_ = t;
  refazer_vista();
  // on_change fires only for a real change, not for setting the same text again.
  if (mudou && on_change) on_change();
}
void ComboBox::escolher(int i) {
  // Picks from the widget are ignored while the control is disabled.
  if (!enabled_) return;
  set_list_index(i);
}
QWidget *ComboBox::criar_widget(QWidget *pai) {
  auto *cb = new QComboBox(pai);
  cb->setEditable(estilo_ != 2);
  // activated comes only from user picks, so ordinary index changes made in code do not fire
  // escolher.
  QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb, [this](int i) {
    if (!a_sincronizar_) escolher(i);
  });
  if (estilo_ != 2)
    QObject::connect(cb, &QComboBox::editTextChanged, cb, [this](const QString &t) {
      if (a_sincronizar_) return;
      texto_ = t;
      if (on_change) on_change();
    });
  return cb;
}
void ComboBox::aplicar_estado() {
  Control::aplicar_estado();
  refazer_vista();
}
void ComboBox::refazer_vista() {
  auto *cb = qobject_cast<QComboBox *>(widget_.data());
  if (!cb) return;
  a_sincronizar_ = true;
  // A different count means a full rebuild; with the same count only the texts that differ are
  // rewritten, which keeps the popup from being rebuilt.
  if (cb->count() != list_count()) {
    cb->clear();
    for (const auto &s : itens_) cb->addItem(s);
  } else {
    for (int i = 0; i < list_count(); ++i)
      if (cb->itemText(i) != itens_[size_t(i)]) cb->setItemText(i, itens_[size_t(i)]);
  }
  // -1 clears the widget's current item.
  cb->setCurrentIndex(indice_);
  if (estilo_ != 2) cb->setEditText(texto_);
  a_sincronizar_ = false;
}

// ---------------------------------------------------------------- CheckBox

namespace {
// Check boxes and option buttons keep the measures the windows were drawn with: a 13-pixel
// indicator and the caption right after it, so that a caption sized for its control shows
// whole (a two-digit box of a number grid, a one-line option).
class EstiloCaixas : public QProxyStyle {
 public:
  // Only the indicator sizes and the gap after them are fixed; every other measure comes from the
  // underlying style.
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
QStyle *estilo_caixas() {
  // One style is shared by all boxes and options and owned by the application. The QPointer
  // empties if the style is destroyed, and then a new one is made.
  static QPointer<QStyle> estilo;
  if (!estilo) {
    estilo = new EstiloCaixas;
    estilo->setParent(QCoreApplication::instance());
  }
  return estilo;
}
}  // namespace

CheckBox::CheckBox(Form *f, const char *n, Control *c) : Control(f, n, c) {}
void CheckBox::set_value(int v) {
  // Values are 0 unchecked, 1 checked and 2 grey. on_click fires only when the value changes.
  const bool mudou = v != valor_;
  valor_ = v;
  aplicar_estado();
  if (mudou && on_click) on_click();
}
void CheckBox::click() {
  if (!enabled_ || !visible_) return;
  // Any value other than 1, the grey 2 included, becomes checked.
  set_value(valor_ == 1 ? 0 : 1);
}
QWidget *CheckBox::criar_widget(QWidget *pai) {
  auto *cb = new QCheckBox(pai);
  cb->setStyle(estilo_caixas());
  QObject::connect(cb, &QCheckBox::clicked, cb, [this](bool) {
    if (a_sincronizar_) return;
    // Qt's own toggle is overruled: the value is decided here and aplicar_estado writes it back
    // into the widget.
    set_value(valor_ == 1 ? 0 : 1);
  });
  return cb;
}
void CheckBox::caption_mudou() { aplicar_estado(); }
void CheckBox::aplicar_estado() {
  Control::aplicar_estado();
  auto *cb = qobject_cast<QCheckBox *>(widget_.data());
  if (!cb) return;
  a_sincronizar_ = true;
  cb->setText(texto_ecra(caption_));
  cb->setCheckState(valor_ == 1 ? Qt::Checked : valor_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  // This also fills the back when the box is opaque.
  cb->setAutoFillBackground(back_style_ == 1);
  a_sincronizar_ = false;
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form *f, const char *n, Control *c) : Control(f, n, c) {}
void OptionButton::set_value(bool v) {
  // Options are exclusive within their container: setting one clears every other set option there
  // with the same container_, and their handlers are not called.
  if (v && form_) {
    for (Control *o : form_->controlos()) {
      auto *op = dynamic_cast<OptionButton *>(o);
      if (op && op != this && op->contentor_ == contentor_ && op->valor_) {
        op->valor_ = false;
        op->aplicar_estado();
      }
    }
  }
  valor_ = v;
  aplicar_estado();
  // Only setting fires on_click; clearing an option is silent.
  if (v && on_click) on_click();
}
void OptionButton::click() {
  if (!enabled_ || !visible_) return;
  set_value(true);
}
QWidget *OptionButton::criar_widget(QWidget *pai) {
  auto *rb = new QRadioButton(pai);
  rb->setStyle(estilo_caixas());
  // Qt's grouping is off, since exclusivity among options is kept by set_value.
  rb->setAutoExclusive(false);
  QObject::connect(rb, &QRadioButton::clicked, rb, [this](bool) {
    if (!a_sincronizar_) set_value(true);
  });
  return rb;
}
void OptionButton::caption_mudou() { aplicar_estado(); }
void OptionButton::aplicar_estado() {
  Control::aplicar_estado();
  auto *rb = qobject_cast<QRadioButton *>(widget_.data());
  if (!rb) return;
  a_sincronizar_ = true;
  rb->setText(texto_ecra(caption_));
  rb->setChecked(valor_);
  a_sincronizar_ = false;
}

// ---------------------------------------------------------------- TextBox

namespace {
class LinhaTexto : public QLineEdit {
 public:
  LinhaTexto(TextBox *d, QWidget *pai) : QLineEdit(pai), dono(d) {}
  TextBox *dono;

 protected:
  void keyPressEvent(QKeyEvent *e) override {
    const QString t = e->text();
    // Printable characters without Ctrl or Alt bypass QLineEdit, so that teclar can run the
    // handler and apply the length limit and lock.
    if (t.size() == 1 && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      dono->teclar(t[0]);
      return;
    }
    // Backspace and Enter go to the handler first; a 0 cancels them. Any other code leaves the
    // original key to QLineEdit.
    if (t.size() == 1 && (t[0] == QChar(8) || t[0] == QChar(13)) && dono->on_key_press) {
      int k = t[0].unicode();
      dono->on_key_press(k);
      if (k == 0) return;
    }
    QLineEdit::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent *e) override {
    QLineEdit::focusInEvent(e);
    if (dono->on_got_focus) dono->on_got_focus();
  }
  void focusOutEvent(QFocusEvent *e) override {
    QLineEdit::focusOutEvent(e);
    if (dono->on_lost_focus) dono->on_lost_focus();
  }
};

// The multi-line box edits as the desktop's does, but each typed character (Enter and
// Backspace included) goes first through the key press handler, which may change it or
// cancel it (0).
class CaixaTexto : public QPlainTextEdit {
 public:
  CaixaTexto(TextBox *d, QWidget *pai) : QPlainTextEdit(pai), dono(d) {}
  TextBox *dono;

 protected:
  void keyPressEvent(QKeyEvent *e) override {
    QString t = e->text();
    // Return and Enter are handed to the handler as 13.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) t = QString(QChar(13));
    const bool tecla = t.size() == 1 && (t[0].isPrint() || t[0] == QChar(8) || t[0] == QChar(13)) &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // The handler is skipped while the box is disabled or locked; the key then goes straight to
    // Qt.
    if (tecla && dono->on_key_press && dono->enabled() && !dono->locked()) {
      // The handler may destroy the box, and the guard stops work on a dead widget.
      QPointer<CaixaTexto> eu(this);
      int k = t[0].unicode();
      dono->on_key_press(k);
      if (!eu || k == 0) return;
      // A replaced key is applied here: 13 becomes a new line, codes of 32 and up are inserted as
      // characters, and 8 deletes backwards. Other codes are dropped.
      if (k != t[0].unicode()) {
        if (k == 13)
          insertPlainText(QStringLiteral("\n"));
        else if (k >= 32)
          insertPlainText(QString(QChar(k)));
        else if (k == 8)
          textCursor().deletePreviousChar();
        return;
      }
    }
    QPlainTextEdit::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent *e) override {
    QPlainTextEdit::focusInEvent(e);
    if (dono->on_got_focus) dono->on_got_focus();
  }
  void focusOutEvent(QFocusEvent *e) override {
    QPlainTextEdit::focusOutEvent(e);
    if (dono->on_lost_focus) dono->on_lost_focus();
  }
};
}  // namespace

TextBox::TextBox(Form *f, const char *n, Control *c, bool multilinha) : Control(f, n, c), multilinha_(multilinha) {
  // A text box starts in the window colours of the system.
  back_ = cores::sistema_fundo_janela;
  fore_ = cores::sistema_texto_janela;
}
void TextBox::mudar_texto(const QString &t) {
  const bool mudou = t != texto_;
  texto_ = t;
  if (widget_) {
    a_sincronizar_ = true;
    if (auto *le = qobject_cast<QLineEdit *>(widget_.data())) {
      // Setting only when the text differs keeps the caret and selection in place.
      if (le->text() != t) le->setText(t);
    } else if (auto *pe = qobject_cast<QPlainTextEdit *>(widget_.data())) {
      QString s = t;
      // The multi-line widget shows LF line breaks while texto_ keeps the text as given. The
      // comparison is made after converting, so equal text is not reset.
      s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      if (pe->toPlainText() != s) pe->setPlainText(s);
    }
    a_sincronizar_ = false;
  }
  // on_change fires only for a real change, whether or not a widget exists.
  if (mudou && on_change) on_change();
}
void TextBox::set_text(const QString &t) { mudar_texto(max_ > 0 ? t : t); }
void TextBox::set_max_length(int m) {
  max_ = m;
  aplicar_estado();
}
void TextBox::set_locked(bool b) {
  bloqueado_ = b;
  aplicar_estado();
}
void TextBox::set_alignment(int a) {
  alinhamento_ = a;
  aplicar_estado();
}
void TextBox::set_border_style(int b) {
  borda_ = b;
  aplicar_estado();
}
void TextBox::teclar(QChar ch) {
  // The handler runs before the lock, so it sees keys even in a locked box.
  if (!enabled_) return;
  int k = ch.unicode();
  QPointer<QWidget> w(widget_);
  if (on_key_press) on_key_press(k);
  if (k == 0 || bloqueado_) return;
  // Where the typing lands: the selection, or the caret (the end when there is no widget).
  int ini = int(texto_.size()), fim = ini;
  auto *le = qobject_cast<QLineEdit *>(w.data());
  if (le && le->text() == texto_) {
    if (le->hasSelectedText()) {
      ini = le->selectionStart();
      fim = ini + int(le->selectedText().size());
    } else {
      ini = fim = le->cursorPosition();
    }
  }
  QString novo;
  int caret;
  if (k == 8) {
    if (ini == fim) {
      // Backspace with the caret at the start and nothing selected changes nothing.
      if (ini == 0) return;
      --ini;
    }
    novo = texto_.left(ini) + texto_.mid(fim);
    caret = ini;
  } else {
    if (k < 32) return;
    // Length is counted after the selection is replaced: with max 3 and "abc" nothing more can be
    // typed, but with "b" selected 3 - 1 = 2 < 3, so the key is taken.
    if (max_ > 0 && texto_.size() - (fim - ini) >= max_) return;
    // Typing "X" at caret 1 of "abc" gives "aXbc" with the caret at 2.
    novo = texto_.left(ini) + QChar(k) + texto_.mid(fim);
    caret = ini + 1;
  }
  mudar_texto(novo);
  // The caret is placed only if the widget survived and on_change left the text as typed.
  if (le && w && texto_ == novo) le->setCursorPosition(caret);
}
void TextBox::escrever(const QString &t) {
  // Each character goes through teclar, so the handler, lock and limit apply to each one as if
  // typed.
  for (QChar c : t) teclar(c);
}
QWidget *TextBox::criar_widget(QWidget *pai) {
  if (multilinha_) {
    auto *pe = new CaixaTexto(this, pai);
    // Tab moves the focus instead of inserting a tab.
    pe->setTabChangesFocus(true);
    QObject::connect(pe, &QPlainTextEdit::textChanged, pe, [this, pe] {
      if (a_sincronizar_) return;
      QString t = pe->toPlainText();
      // Text that overflows the limit, such as a paste, is cut to max_ characters and the widget
      // is set again under the flag.
      if (max_ > 0 && t.size() > max_) {
        t = t.left(max_);
        a_sincronizar_ = true;
        pe->setPlainText(t);
        a_sincronizar_ = false;
      }
      const bool mudou = t != texto_;
      texto_ = t;
      if (mudou && on_change) on_change();
    });
    return pe;
  }
  auto *le = new LinhaTexto(this, pai);
  // textEdited comes from user edits only, never from setText, so the setters do not echo back.
  QObject::connect(le, &QLineEdit::textEdited, le, [this, le](const QString &t) {
    if (a_sincronizar_) return;
    QString s = t;
    if (max_ > 0 && s.size() > max_) {
      s = s.left(max_);
      a_sincronizar_ = true;
      le->setText(s);
      a_sincronizar_ = false;
    }
    const bool mudou = s != texto_;
    texto_ = s;
    if (mudou && on_change) on_change();
  });
  return le;
}
void TextBox::aplicar_estado() {
  Control::aplicar_estado();
  a_sincronizar_ = true;
  if (auto *le = qobject_cast<QLineEdit *>(widget_.data())) {
    // Without a limit the line is capped at 32767 characters.
    le->setMaxLength(max_ > 0 ? max_ : 32767);
    le->setReadOnly(bloqueado_);
    le->setFrame(borda_ != borda::nenhuma);
    le->setAlignment(alinhamento_ == 1 ? Qt::AlignRight : alinhamento_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    if (le->text() != texto_) le->setText(texto_);
  } else if (auto *pe = qobject_cast<QPlainTextEdit *>(widget_.data())) {
    pe->setReadOnly(bloqueado_);
    pe->setFrameShape(borda_ == borda::nenhuma ? QFrame::NoFrame : QFrame::StyledPanel);
    if (pe->toPlainText() != texto_) pe->setPlainText(texto_);
  }
  a_sincronizar_ = false;
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form *f, const char *n) : form_(f), nome_(QString::fromUtf8(n)) {
  // The form keeps a list of its timers.
  if (form_) form_->registar_timer(this);
}
// The QTimer has no Qt parent, so the timer deletes it.
Timer::~Timer() { delete qt_; }
void Timer::set_interval(int ms) {
  intervalo_ = ms;
  atualizar();
}
void Timer::set_enabled(bool b) {
  ligado_ = b;
  atualizar();
}
void Timer::disparar() {
  // A tick that arrives after the timer was switched off, or when its interval is 0, is dropped.
  if (!ligado_ || intervalo_ <= 0) return;
  if (on_timer) on_timer();
}
void Timer::atualizar() {
  // A QTimer is made only once the timer is first enabled; until then, setting the interval costs
  // nothing.
  if (!qt_) {
    if (!ligado_) return;
    qt_ = new QTimer;
    QObject::connect(qt_, &QTimer::timeout, qt_, [this] { disparar(); });
  }
  // The environment is given the interval and whether to run: only when enabled with a positive
  // interval.
  ambiente().armar_timer(*qt_, intervalo_, ligado_ && intervalo_ > 0);
}

// ---------------------------------------------------------------- FileListBox

FileListBox::FileListBox(Form *f, const char *n, Control *c) : ListBox(f, n, c, false) {}
void FileListBox::set_path(const QString &p) {
  pasta_ = p;
  refresh();
}
void FileListBox::set_pattern(const QString &p) {
  padrao_ = p;
  refresh();
}
void FileListBox::refresh() {
  // Patterns are separated by ';', so "*.txt;*.log" gives two filters; empty pieces are skipped.
  const QStringList filtros = padrao_.split(';', Qt::SkipEmptyParts);
  std::vector<QString> nomes = nomes_na_pasta(pasta_, filtros);
  std::sort(nomes.begin(), nomes.end(), [](const QString &a, const QString &b) {
    const int r = QString::compare(a, b, Qt::CaseInsensitive);
    // Names are sorted ignoring case, with ties broken by case, so "A.txt" and "a.txt" keep a
    // fixed order.
    return r != 0 ? r < 0 : a < b;
  });
  // The current name is read before definir_itens clears the selection.
  const QString antes = item(indice_);
  definir_itens(std::move(nomes));
  // Keep the selection on the same name, as the original list did; no click.
  for (int i = 0; i < list_count(); ++i)
    if (item(i) == antes && !antes.isEmpty()) {
      indice_ = i;
      selecao_vista();
    }
}

// ---------------------------------------------------------------- Menu

Menu::Menu(Form *f, const char *n, Menu *pai) : form_(f), pai_(pai), nome_(QString::fromUtf8(n)) {
  // A child joins its parent's list in the order of construction, which is the order of its
  // entries; only top-level menus are registered with the form.
  if (pai_)
    pai_->filhos_.push_back(this);
  else if (form_)
    form_->registar_menu(this);
}
Menu::~Menu() = default;
void Menu::set_caption(const QString &c) {
  caption_ = c;
  aplicar();
}
void Menu::set_checked(bool b) {
  marcado_ = b;
  aplicar();
}
void Menu::set_enabled(bool b) {
  ligado_ = b;
  aplicar();
}
void Menu::set_visible(bool b) {
  visivel_ = b;
  aplicar();
}
void Menu::click() {
  if (!ligado_ || !visivel_) return;
  if (on_click) on_click();
}
void Menu::construir(QWidget *onde) {
  // A "-" caption becomes a separator, but only inside a drop-down menu; in a menu bar it adds
  // nothing.
  if (caption_ == QStringLiteral("-")) {
    if (auto *m = qobject_cast<QMenu *>(onde)) acao_ = m->addSeparator();
    return;
  }
  // A menu with children becomes a submenu. Its own on_click fires each time it is about to open,
  // before the user picks an entry.
  if (!filhos_.empty()) {
    QMenu *sub = nullptr;
    if (auto *b = qobject_cast<QMenuBar *>(onde))
      sub = b->addMenu(caption_);
    else if (auto *m = qobject_cast<QMenu *>(onde))
      sub = m->addMenu(caption_);
    qmenu_ = sub;
    if (sub) {
      acao_ = sub->menuAction();
      for (Menu *f : filhos_) f->construir(sub);
      QObject::connect(sub, &QMenu::aboutToShow, sub, [this] {
        if (on_click) on_click();
      });
    }
  } else {
    QAction *a = nullptr;
    if (auto *b = qobject_cast<QMenuBar *>(onde))
      a = b->addAction(caption_);
    else if (auto *m = qobject_cast<QMenu *>(onde))
      a = m->addAction(caption_);
    acao_ = a;
    // A leaf goes through click(), so disabled or hidden entries do nothing.
    if (a) QObject::connect(a, &QAction::triggered, a, [this] { click(); });
  }
  aplicar();
}
void Menu::aplicar() {
  if (!acao_) return;
  QString t = caption_;
  acao_->setText(t);
  // The action is checkable only while checked, so clearing the mark also takes away the tick
  // space.
  acao_->setCheckable(marcado_);
  acao_->setChecked(marcado_);
  acao_->setEnabled(ligado_);
  acao_->setVisible(visivel_);
}

}  // namespace plat
