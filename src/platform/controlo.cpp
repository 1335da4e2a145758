#include "platform/controlo.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <algorithm>

#include "platform/controlo_interno.h"
#include "platform/forms.h"
#include "platform/imagem.h"
#include "platform/moldura.h"

namespace plat {

using namespace interno;

Control::Control(Form *form, const char *nome, Control *contentor)
    : form_(form), contentor_(contentor), nome_(QString::fromUtf8(nome)) {
  if (form_) form_->registar(this);
}

Control::~Control() {
  if (widget_) delete widget_.data();
}

QWidget *Control::pai_widget() {
  if (contentor_) return contentor_->garantir_widget();
  return form_ ? form_->cliente() : nullptr;
}

QWidget *Control::garantir_widget() {
  if (!widget_) {
    QWidget *pai = pai_widget();
    widget_ = criar_widget(pai);
    if (!dynamic_cast<WidgetControlo *>(widget_.data())) widget_->setAccessibleName(nome_acessivel());
    widget_->setObjectName(nome_);
    if (!dynamic_cast<WidgetControlo *>(widget_.data())) {
      auto *filtro = new FiltroRatoTeclas(this);
      filtro->setParent(widget_);
      widget_->setMouseTracking(true);
      widget_->installEventFilter(filtro);
      if (auto *area = qobject_cast<QAbstractScrollArea *>(widget_.data())) {
        area->viewport()->setMouseTracking(true);
        area->viewport()->installEventFilter(filtro);
      }
    }
    aplicar_estado();
  }
  return widget_;
}

QWidget *Control::criar_widget(QWidget *pai) { return new WidgetControlo(this, pai); }

void Control::aplicar_estado() {
  if (!widget_) return;
  widget_->setGeometry(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
  aplicar_visibilidade();
  widget_->setEnabled(enabled_);
  widget_->setFont(fonte_.qfont());
  widget_->setToolTip(tool_tip_);
  widget_->setCursor(cursor_de(ponteiro_));
  if (!engole_rato()) widget_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  cor_widget(widget_, fore_, back_, back_style_ == 1 && dynamic_cast<WidgetControlo *>(widget_.data()) == nullptr);
  aplicar_opacidade();
  widget_->update();
}

void Control::aplicar_opacidade() {
  if (dynamic_cast<WidgetControlo *>(widget_.data())) widget_->setAttribute(Qt::WA_OpaquePaintEvent, pinta_tudo());
}

// Each setter touches only what it changed on the widget: windows that paint a grid
// change colours thousands of times in a run.
void Control::aplicar_geometria() {
  if (!widget_) return;
  widget_->setGeometry(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
  const bool ver = visible_ && !fora_da_janela();
  if (widget_->isHidden() == ver) widget_->setVisible(ver);
}
bool Control::fora_da_janela() const {
  if (contentor_ || !form_) return false;
  const QRect r(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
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
  if (v && sem_widget_ && !widget_ && form_ && form_->cliente()) garantir_widget();
  aplicar_visibilidade();
}
void Control::set_enabled(bool v) {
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
    if (widget_) aplicar_opacidade();
  }
}
void Control::set_fonte(const Fonte &f) {
  fonte_ = f;
  aplicar_estado();
}
void Control::set_mouse_pointer(int p) {
  ponteiro_ = p;
  if (widget_) widget_->setCursor(cursor_de(p));
}
void Control::set_tool_tip(const QString &t) {
  tool_tip_ = t;
  if (widget_) widget_->setToolTip(t);
  if (dynamic_cast<const Picture *>(this) && nome_acessivel_.isEmpty()) nome_mudou();
}
void Control::set_caption(const QString &c) {
  const bool mudou = caption_ != c;
  caption_ = c;
  // The caption names the control unless a name or a label was given, and names the control
  // it labels.
  if (mudou && nome_acessivel_.isEmpty() && !rotulo_) nome_mudou();
  if (mudou && rotulo_de_) rotulo_de_->nome_mudou();
  caption_mudou();
  if (widget_) widget_->update();
}

void Control::set_focus() {
  if (QWidget *w = widget_) w->setFocus(Qt::OtherFocusReason);
}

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
  if (QAccessible::isActive()) {
    QAccessibleEvent ev(widget_.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
  }
}
bool Control::na_ordem_tab() const {
  return dynamic_cast<WidgetControlo *>(widget_.data()) && clicavel() && !rotulo_de_ && !dynamic_cast<const Frame *>(this);
}

void nomear(std::initializer_list<NomeAcessivel> nomes) {
  for (const NomeAcessivel &n : nomes) n.controlo->set_nome_acessivel(QString::fromUtf8(n.nome));
}

void Control::click() {
  if (!enabled_ || !visible_) return;
  if (on_click) on_click();
}
void Control::dbl_click() {
  if (!enabled_) return;
  if (on_dbl_click) on_dbl_click();
}
void Control::mouse_move(double x, double y, int botao) {
  if (on_mouse_move) on_mouse_move(botao, 0, x, y);
}

}  // namespace plat
