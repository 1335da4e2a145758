#include "platform/controlo.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCoreApplication>
#include <QTimer>
#include <QFocusEvent>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ambiente.h"
#include "platform/controlo_interno.h"
#include "platform/eventos.h"
#include "platform/forms.h"
#include "platform/imagem.h"
#include "platform/moldura.h"

namespace plat {

using namespace interno;

namespace {
// The drawn controls whose new name or marked state is still to be told, and the timer that
// tells them: it runs whenever the event loop does (a yield in a run, the idle loop), at most
// every kIntervaloNomes ms. In a run those ms are the ones its yields are measured by
// (Ambiente::tempo_ms): a run told of as it goes is told of as often however slowly it runs.
constexpr int kIntervaloNomes = 250;
// A name that changes at every sending (a running count) is told once in this many.
constexpr int kEnviosEmRajada = 4;
// A mark that turned since it was told is told again once it has kept still this many sendings.
constexpr int kEnviosQuietos = 2;
std::vector<Control *> &nomes_pendentes() {
  static std::vector<Control *> v;
  return v;
}
std::vector<Control *> &marcas_pendentes() {
  static std::vector<Control *> v;
  return v;
}
long long g_enviado_ms = 0;  // when the pending names and marks were last sent (Ambiente::tempo_ms)
QTimer *temporizador_nomes() {
  static QPointer<QTimer> t;
  if (!t && QCoreApplication::instance()) {
    t = new QTimer(QCoreApplication::instance());
    t->setSingleShot(true);
    t->setInterval(kIntervaloNomes);
    QTimer *timer = t;
    QObject::connect(t, &QTimer::timeout, t, [timer] {
      const long long agora = ambiente().tempo_ms();
      if (a_ceder()) {
        const long long falta = g_enviado_ms + kIntervaloNomes - agora;
        if (falta > 0) {  // the run's clock has not yet moved by the interval: wait what is left
          timer->start(static_cast<int>(std::min<long long>(falta, kIntervaloNomes)));
          return;
        }
      }
      g_enviado_ms = agora;
      enviar_nomes_pendentes();
      enviar_marcas_pendentes();
    });
  }
  return t;
}
void armar_envio() {
  if (QTimer *t = temporizador_nomes(); t && !t->isActive()) t->start();
}
void retirar(std::vector<Control *> &v, Control *c) { v.erase(std::remove(v.begin(), v.end(), c), v.end()); }
}  // namespace

void enviar_nomes_pendentes() {
  std::vector<Control *> v;
  v.swap(nomes_pendentes());
  for (Control *c : v) {
    if (!c->nome_mudou_) {  // it kept still since it was told
      if (c->anuncio_devido_ && c->widget_ && c->widget_->isVisible() && !c->fora_da_janela()) {
        if (!c->widget_->isActiveWindow()) {  // its window is not yet the one a reader reads
          nomes_pendentes().push_back(c);
          continue;
        }
        anunciar(c->nome_acessivel());
      }
      c->nome_pendente_ = c->nome_vigiado_ = c->anuncio_devido_ = false;
      c->nome_espera_ = 0;
      continue;
    }
    if (c->nome_espera_ > 0) {
      --c->nome_espera_;
      nomes_pendentes().push_back(c);
      continue;
    }
    if (c->dizer_nome()) nomes_pendentes().push_back(c);
  }
  if (!nomes_pendentes().empty()) armar_envio();
}

// Tells the new name; false when the control is not on view (then it is told nothing, and leaves
// the list).
bool Control::dizer_nome() {
  nome_mudou_ = false;
  QWidget *w = widget_;
  if (!w || !w->isVisible() || fora_da_janela() || !QAccessible::isActive()) {
    nome_pendente_ = nome_vigiado_ = anuncio_devido_ = false;
    nome_espera_ = 0;
    return false;
  }
  QAccessibleEvent ev(w, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&ev);
  // A line whose text is announced, cleared (a load about to write its count), has nothing to
  // say, and what it shows next is a new text told as it is written, not a running count's step.
  if (anunciada_ && nome_acessivel().isEmpty()) {
    nome_pendente_ = nome_vigiado_ = anuncio_devido_ = false;
    nome_espera_ = 0;
    return false;
  }
  // A line whose text is announced says it now, unless it is running (written again since the
  // last sending, or during a run): then once it keeps still. Nor while its window is not the
  // active one (a load that ends as its window opens, before the window manager has made it
  // active, or under a message box): then once it is, after the window itself is read.
  if (anunciada_) {
    anuncio_devido_ = nome_vigiado_ || a_ceder() || !w->isActiveWindow();
    if (!anuncio_devido_) anunciar(nome_acessivel());
  }
  // Watched for one more sending: a name that has changed again by then is a running count,
  // and is told once every kEnviosEmRajada sendings until it keeps still.
  if (nome_vigiado_) nome_espera_ = kEnviosEmRajada - 1;
  nome_vigiado_ = true;
  return true;
}

Control::Control(Form *form, const char *nome, Control *contentor)
    : form_(form), contentor_(contentor), nome_(QString::fromUtf8(nome)) {
  if (form_) form_->registar(this);
}

void enviar_marcas_pendentes() {
  std::vector<Control *> v;
  v.swap(marcas_pendentes());
  for (Control *c : v) {
    const int viragens = std::exchange(c->viragens_, 0);
    QWidget *w = c->widget_;
    if (!w || !w->isVisible() || c->fora_da_janela() || !QAccessible::isActive()) {
      // Out of view nothing is said: a reader asks for the state when the control comes into view.
      c->marcado_dito_ = c->marcado_visto_;
      c->marca_pendente_ = c->marca_agitada_ = false;
      continue;
    }
    if (a_ceder()) {  // a run's passing lights: told once the run has ended, if they stay lit
      if (viragens > 0) c->marca_quieta_ = 0;
      marcas_pendentes().push_back(c);
      continue;
    }
    if (c->marca_agitada_) {  // in a burst: told once it has kept still for kEnviosQuietos sendings
      c->marca_quieta_ = viragens > 0 ? 0 : c->marca_quieta_ + 1;
      if (c->marca_quieta_ < kEnviosQuietos) {
        marcas_pendentes().push_back(c);
        continue;
      }
    }
    if (c->marcado_visto_ != c->marcado_dito_) {
      c->marcado_dito_ = c->marcado_visto_;
      QAccessible::State s;
      s.checked = true;
      QAccessibleStateChangeEvent ev(w, s);
      QAccessible::updateAccessibility(&ev);
    }
    if (viragens > 0) {  // watched: a turn before it keeps still is a burst
      c->marca_agitada_ = true;
      c->marca_quieta_ = 0;
      marcas_pendentes().push_back(c);
    } else {
      c->marca_pendente_ = c->marca_agitada_ = false;
    }
  }
  if (!marcas_pendentes().empty()) armar_envio();
}

Control::~Control() {
  if (nome_pendente_) retirar(nomes_pendentes(), this);
  if (marca_pendente_) retirar(marcas_pendentes(), this);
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
    ajuda_no_widget();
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
  marca_mudou();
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
    // Locked with the focus, it has it back when enabled again (Form::guardar_foco).
    if (!v && form_) form_->guardar_foco(widget_);
    widget_->setEnabled(v);
    widget_->update();
    if (v && form_) form_->devolver_foco(widget_);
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
  // A line whose text is announced tells it at each writing, the same text too (a load that
  // ends with the count it had).
  if ((mudou || anunciada_) && nome_acessivel_.isEmpty() && !rotulo_) nome_mudou();
  if (mudou && rotulo_de_) rotulo_de_->nome_mudou();
  caption_mudou();
  if (widget_) widget_->update();
}

void Control::set_focus() {
  // Given while the window is still unseen (during its load) it does not choose where it opens.
  if (form_ && form_->isVisible()) form_->foco_escolhido();
  if (QWidget *w = widget_) {
    if (form_) form_->foco_posto(w);
    w->setFocus(Qt::OtherFocusReason);
  }
}

void Control::focar_e_dizer() {
  QWidget *w = widget_;
  const bool ja_tinha = w && w->hasFocus();
  set_focus();
  if (!ja_tinha || !QAccessible::isActive()) return;
  // The new name is still sent as the control repaints, so that a reader that asks for it later
  // has it; it is no news to a reader on a static text, so the announcement is heard alone.
  if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w); i && i->role() == QAccessible::StaticText)
    anunciar(nome_acessivel());
}

// Told without the spaces a caption keeps at its ends to sit clear of its border (" Fechar"):
// a reader would say them, or pause on them.
QString Control::nome_acessivel() const {
  const QString n = !nome_acessivel_.isEmpty()                ? nome_acessivel_
                    : rotulo_                                  ? texto_ecra(rotulo_->caption())
                    : dynamic_cast<const Picture *>(this) ? tool_tip_
                                                               : texto_ecra(caption_);
  if (!modelo_contagem_.isEmpty() && nome_acessivel_.isEmpty() && !rotulo_) {
    // A bare number: digits, with the points that group its thousands ("1.234").
    const QString t = n.trimmed();
    const bool numero = !t.isEmpty() && t.front().isDigit() && t.back().isDigit() &&
                        std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); });
    if (numero) return modelo_contagem_.arg(t);
  }
  return n.trimmed();
}
Control &Control::set_nome_acessivel(const QString &n) {
  nome_acessivel_ = n;
  nome_mudou();
  return *this;
}
Control &Control::set_contagem(const QString &modelo) {
  if (modelo_contagem_ != modelo) {
    modelo_contagem_ = modelo;
    nome_mudou();
  }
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
  if (!QAccessible::isActive() || (form_ && !form_->ja_mostrada())) return;
  nome_mudou_ = true;
  if (nome_pendente_) return;
  nome_pendente_ = true;
  // A line whose text is announced, written after it kept still and outside a run, is told at
  // once: the end of a load is heard as it ends, ahead of what the window does next. It is
  // watched from then on as any name told at a sending.
  if (anunciada_ && !a_ceder() && !dizer_nome()) return;
  nomes_pendentes().push_back(this);
  armar_envio();
}
bool Control::na_ordem_tab() const {
  return dynamic_cast<WidgetControlo *>(widget_.data()) && (clicavel() || leitura_) && !rotulo_de_ &&
         !dynamic_cast<const Frame *>(this);
}

void Control::set_marcavel(std::function<bool()> marcado) {
  marcado_ = std::move(marcado);
  marcado_visto_ = marcado_dito_ = marcado_ && marcado_();
}
// Called at every change of colour or back style: a turn waits to be told with the names.
void Control::marca_mudou() {
  if (!marcado_) return;
  const bool m = marcado_();
  if (m == marcado_visto_) return;
  marcado_visto_ = m;
  if (!widget_ || !QAccessible::isActive() || (form_ && !form_->ja_mostrada())) {
    if (!marca_pendente_) marcado_dito_ = m;
    return;
  }
  ++viragens_;
  if (!marca_pendente_) {
    marca_pendente_ = true;
    marcas_pendentes().push_back(this);
  }
  armar_envio();
}

namespace {
// Qt's own widgets (a list, a text box) take the focus themselves: this shows the help then.
class FiltroFoco : public QObject {
 public:
  explicit FiltroFoco(Control *c) : dono(c) {}
  Control *dono;
  // Whatever brings the focus (the window opening on it, too), the description a reader is
  // about to hear is the help as it reads now (a count written after the help was set).
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() != QEvent::FocusIn) return false;
    if (ajuda_pelo_teclado(static_cast<QFocusEvent *>(e)->reason()))
      dono->mostrar_ajuda();
    else
      dono->ajuda_no_widget();
    return false;
  }
};
}  // namespace

bool ajuda_pelo_teclado(Qt::FocusReason r) {
  return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
}

void Control::set_ajuda(std::function<QString()> texto, std::function<void(const QString &)> escrever) {
  ajuda_ = std::move(texto);
  escrever_ajuda_ = std::move(escrever);
  ajuda_no_widget();
}
void Control::set_ajuda(const QString &texto, std::function<void(const QString &)> escrever) {
  set_ajuda([texto] { return texto; }, std::move(escrever));
}
void Control::set_linha_de_estado(const QString &em_repouso) {
  linha_de_estado_ = true;
  em_repouso_ = em_repouso;
}
void Control::foco_pelo_teclado() {
  if (!linha_de_estado_) {
    mostrar_ajuda();
    return;
  }
  if (caption_ == em_repouso_) return;
  set_caption(em_repouso_);
  // The focus tells the new text: a change of name told after it would say it again.
  nome_mudou_ = false;
}
void Control::mostrar_ajuda() {
  if (!ajuda_ || !escrever_ajuda_) return;
  const QString t = ajuda_();
  if (widget_ && !dynamic_cast<WidgetControlo *>(widget_.data()) && widget_->accessibleDescription() != t)
    widget_->setAccessibleDescription(t);
  if (!t.isEmpty()) escrever_ajuda_(t);
}
// A Qt widget keeps the description itself and needs to be told of the focus.
void Control::ajuda_no_widget() {
  if (!widget_ || !ajuda_ || dynamic_cast<WidgetControlo *>(widget_.data())) return;
  if (const QString t = ajuda_(); widget_->accessibleDescription() != t) widget_->setAccessibleDescription(t);
  const QString nome = QStringLiteral("ajuda_no_foco");
  if (!widget_->findChild<QObject *>(nome, Qt::FindDirectChildrenOnly)) {
    auto *f = new FiltroFoco(this);
    f->setObjectName(nome);
    f->setParent(widget_);
    widget_->installEventFilter(f);
  }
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
  mostrar_ajuda();
  if (on_mouse_move) on_mouse_move(botao, 0, x, y);
}

}  // namespace plat
