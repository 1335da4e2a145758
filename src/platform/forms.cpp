#include "platform/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <algorithm>

#include "platform/ambiente.h"
#include "platform/controlo_interno.h"
#include "platform/eventos.h"

namespace plat {

namespace {
// The client area: forwards mouse moves over free surface to the window.
class Cliente : public QWidget {
 public:
  Cliente(Form *f, QWidget *pai) : QWidget(pai), form(f) { setMouseTracking(true); }
  Form *form;

 protected:
  void mouseMoveEvent(QMouseEvent *e) override {
    // A move that a control let through (a check box, a list) is not over free surface.
    if (childAt(e->position().toPoint())) return;
    form->mover_rato(e->position().x() * TWIPS_POR_PIXEL, e->position().y() * TWIPS_POR_PIXEL,
                     e->buttons() & Qt::LeftButton ? 1 : 0);
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    if (e->button() == Qt::LeftButton) form->Form_Click();
  }
};

std::vector<QPointer<Form>> &pilha_ativas() {
  static std::vector<QPointer<Form>> p;
  return p;
}

void limpar_pilha() {
  auto &p = pilha_ativas();
  p.erase(std::remove_if(p.begin(), p.end(), [](const QPointer<Form> &f) { return f.isNull() || !f->visivel(); }),
          p.end());
}

// A modal window has closed: the window beneath it is the active one again, keyboard and all,
// whatever the window manager (if any) does with the focus of a window that goes away.
void reativar_topo() {
  limpar_pilha();
  auto &p = pilha_ativas();
  if (p.empty()) return;
  Form *f = p.back();
  if (!f->isActiveWindow()) {
    f->raise();
    f->activateWindow();
  }
  f->Form_Activate();
}
}  // namespace

// The windows were drawn in Tahoma, Georgia and Courier New. Debian's fonts-wine ships a
// Tahoma outside the fontconfig folders, and Georgia falls back to a serif of the same
// width class; Courier New is matched by fontconfig to its metric twin. Only the regular
// Tahoma is loaded: the bold face beside it draws no heavier than the regular one, so bold
// captions are drawn from the regular face made bold.
void preparar_fontes() {
  static bool feito = false;
  if (feito || !QCoreApplication::instance()) return;
  feito = true;
  bool tahoma = false;
  for (const char *f : {"/usr/share/wine/fonts/tahoma.ttf"})
    if (QFile::exists(QString::fromLatin1(f)) && QFontDatabase::addApplicationFont(QString::fromLatin1(f)) >= 0)
      tahoma = true;
  if (!tahoma) QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Georgia"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

std::vector<Form *> &formularios_carregados() {
  static std::vector<Form *> v;
  return v;
}

Form *form_ativo() {
  limpar_pilha();
  auto &p = pilha_ativas();
  return p.empty() ? nullptr : p.back().data();
}

Form::Form(const char *nome) : QWidget(nullptr), nome_(QString::fromUtf8(nome)) {
  preparar_fontes();
  preparar_acessibilidade();
  setObjectName(nome_);
  setAttribute(Qt::WA_DeleteOnClose, false);
  cliente_ = new Cliente(this, this);
  cliente_->setObjectName(nome_ + QStringLiteral("_cliente"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  formularios_carregados().push_back(this);
  aplicar_tamanho();
}

Form::~Form() {
  auto &v = formularios_carregados();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Form::carregar() {
  for (Control *c : controlos_)
    if (!c->sem_widget_ || c->visible_) c->garantir_widget();
  if (!menus_.empty()) {
    barra_ = new QMenuBar(this);
    for (Menu *m : menus_) m->construir(barra_);
  }
  aplicar_tamanho();
  ++cargas_em_curso();
  struct Fim {
    ~Fim() { --cargas_em_curso(); }
  } fim;
  Form_Load();
}

void Form::registar_menu(Menu *m) { menus_.push_back(m); }

Control *Form::controlo(const QString &n) const {
  for (Control *c : controlos_)
    if (c->nome() == n) return c;
  return nullptr;
}
Timer *Form::timer(const QString &n) const {
  for (Timer *t : timers_)
    if (t->nome() == n) return t;
  return nullptr;
}
Menu *Form::menu(const QString &n) const {
  std::function<Menu *(const std::vector<Menu *> &)> busca = [&](const std::vector<Menu *> &v) -> Menu * {
    for (Menu *m : v) {
      if (m->nome() == n) return m;
      if (Menu *f = busca(m->filhos())) return f;
    }
    return nullptr;
  };
  return busca(menus_);
}

void Form::definir_tamanho(int l, int a) {
  largura_ = l;
  altura_ = a;
  aplicar_tamanho();
}

void Form::set_border_style(int s) {
  borda_ = s;
  if (s == 0) setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  aplicar_tamanho();
}

int Form::scale_width() const { return largura_; }
int Form::scale_height() const { return altura_; }

void Form::aplicar_tamanho() {
  const int menu = barra_ ? barra_->sizeHint().height() : 0;
  const int w = px(largura_);
  const int h = px(altura_);
  if (barra_) barra_->setGeometry(0, 0, w, menu);
  cliente_->setGeometry(0, menu, w, h);
  setFixedSize(w, h + menu);
  for (Control *c : controlos_) c->aplicar_visibilidade();
}

bool mesma_coluna(const QRect &a, const QRect &b) {
  const int comum = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
  return comum * 2 > std::min(a.width(), b.width());
}

bool mesma_linha(const QRect &a, const QRect &b) {
  const int comum = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
  return comum * 2 > std::min(a.height(), b.height());
}

std::vector<size_t> ordem_de_leitura(const std::vector<Lugar> &lugares) {
  const size_t n = lugares.size();
  std::vector<std::vector<size_t>> depois(n);
  std::vector<int> faltam(n, 0);
  for (size_t i = 0; i < n; ++i)
    for (size_t k = 0; k < n; ++k) {
      const QRect &a = lugares[i].sitio, &b = lugares[k].sitio;
      if (i == k || a.isEmpty() || b.isEmpty() || lugares[i].camada != lugares[k].camada) continue;
      if ((mesma_coluna(a, b) && a.bottom() < b.top()) || (mesma_linha(a, b) && a.right() < b.left())) {
        depois[i].push_back(k);
        ++faltam[k];
      }
    }
  // Each step takes the first place in the given order that nothing still unplaced must precede;
  // a ring of such demands (controls laid out like a pinwheel) is broken at its first place.
  std::vector<size_t> r;
  std::vector<bool> posto(n, false);
  while (r.size() < n) {
    size_t e = n;
    for (size_t i = 0; i < n && e == n; ++i)
      if (!posto[i] && faltam[i] == 0) e = i;
    for (size_t i = 0; i < n && e == n; ++i)
      if (!posto[i]) e = i;
    posto[e] = true;
    r.push_back(e);
    for (size_t k : depois[e]) --faltam[k];
  }
  return r;
}

void Form::ordenar_tab() {
  std::vector<QWidget *> caixas, labels;
  for (Control *c : controlos_)
    if (c->widget() && !dynamic_cast<WidgetControlo *>(c->widget())) caixas.push_back(c->widget());
  for (Control *c : controlos_) {
    if (!dynamic_cast<WidgetControlo *>(c->widget())) continue;
    const bool tab = c->na_ordem_tab();
    c->widget()->setFocusPolicy(tab ? Qt::TabFocus : Qt::NoFocus);
    if (tab) labels.push_back(c->widget());
  }
  // Each run in the order the eye reads the window. Only what shows together is compared: the
  // controls on view, and apart from them the controls of each hidden holder (a panel that shows
  // later); a control hidden itself, or one that takes no Tab, keeps its place unread.
  std::vector<QWidget *> ocultos;
  auto camada = [this, &ocultos](QWidget *w) {
    for (QWidget *p = w; p && p != cliente_; p = p->parentWidget())
      if (p->isHidden()) {
        const auto i = std::find(ocultos.begin(), ocultos.end(), p);
        if (i != ocultos.end()) return int(i - ocultos.begin()) + 1;
        ocultos.push_back(p);
        return int(ocultos.size());
      }
    return 0;
  };
  std::vector<QWidget *> ordem;
  for (const auto *run : {&caixas, &labels}) {
    std::vector<Lugar> lugares;
    for (QWidget *w : *run) {
      const bool lido = (w->focusPolicy() & Qt::TabFocus) && !w->isHidden();
      lugares.push_back({lido ? QRect(w->mapTo(cliente_, QPoint(0, 0)), w->size()) : QRect(), camada(w)});
    }
    for (size_t i : ordem_de_leitura(lugares)) ordem.push_back((*run)[i]);
  }
  for (size_t i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
  // A window opens on its first stop: Qt would start wherever it placed the window itself in
  // the ring, which follows the order the widgets were made in. One that opens on a control its
  // opening task locks keeps the focus for it, where a reader is told nothing meanwhile.
  QWidget *abertura = foco_de_abertura_ ? foco_de_abertura_->widget() : nullptr;
  foco_de_abertura_ = nullptr;
  if (!ordem.empty() && !foco_escolhido_) {
    if (abertura && !abertura->isHidden() && !abertura->isEnabled()) {
      esperar_por(abertura);
      return;
    }
    if (abertura && !abertura->isHidden()) ordem.insert(ordem.begin(), abertura);
    for (QWidget *w : ordem)
      if (w->isEnabled() && !w->isHidden()) {
        w->setFocus(Qt::OtherFocusReason);
        break;
      }
  }
}

void Form::guardar_foco(QWidget *w) {
  if (!w || !isVisible() || focusWidget() != w) return;
  esperar_por(w);
}

void Form::esperar_por(QWidget *w) {
  foco_devido_ = w;
  cliente_->setFocus(Qt::OtherFocusReason);
}

void Form::devolver_foco(QWidget *w) {
  if (!w || foco_devido_ != w) return;
  foco_devido_ = nullptr;
  if (focusWidget() != cliente_ || !w->isEnabled() || !w->isVisible()) return;
  QPointer<QWidget> &devolvido = interno::foco_devolvido();
  devolvido = w;
  w->setFocus(Qt::OtherFocusReason);
  devolvido = nullptr;
}

void Form::foco_posto(QWidget *w) {
  if (w != foco_devido_) foco_devido_ = nullptr;
}

namespace interno {
QPointer<QWidget> &foco_devolvido() {
  static QPointer<QWidget> w;
  return w;
}
}  // namespace interno

void Form::set_caption(const QString &c) {
  caption_ = c;
  setWindowTitle(c);
  setAccessibleName(nome_acessivel());
}

QString Form::nome_acessivel() const { return (caption_.isEmpty() ? nome_acessivel_ : caption_).trimmed(); }
void Form::set_nome_acessivel(const QString &n) {
  nome_acessivel_ = n;
  setAccessibleName(nome_acessivel());
}

void Form::set_back_color(Cor c) {
  fundo_ = c;
  update();
}
void Form::set_picture(const QString &r) {
  imagem_ = r;
  update();
}
void Form::set_icone(const QString &r) { setWindowIcon(QIcon(r)); }

void Form::set_mouse_pointer(int p) {
  ponteiro_ = p;
  static const Qt::CursorShape formas[] = {Qt::ArrowCursor, Qt::ArrowCursor, Qt::CrossCursor, Qt::IBeamCursor};
  Qt::CursorShape s = Qt::ArrowCursor;
  if (p >= 0 && p <= 3)
    s = formas[p];
  else if (p == ponteiro::ampulheta)
    s = Qt::WaitCursor;
  else if (p == ponteiro::mao)
    s = Qt::PointingHandCursor;
  else if (p == ponteiro::seta_pergunta)
    s = Qt::WhatsThisCursor;
  setCursor(s);
  cliente_->setCursor(s);
}

void Form::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), cor_qt(fundo_));
  if (!imagem_.isEmpty()) {
    // Decoded once: windows repaint often while a task yields. Drawn from the client area's
    // top-left corner at its own size.
    QPixmap pm;
    if (!QPixmapCache::find(imagem_, &pm)) {
      pm.load(imagem_);
      QPixmapCache::insert(imagem_, pm);
    }
    if (!pm.isNull()) {
      p.setClipRect(cliente_->geometry());
      p.drawPixmap(cliente_->geometry().topLeft(), pm);
    }
  }
}

void Form::mover_rato(double x, double y, int botao) { Form_MouseMove(botao, 0, x, y); }

void Form::centrar() {
  if (QScreen *s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
}

void Form::show_form() {
  visivel_ = ja_mostrada_ = true;
  ordenar_tab();
  centrar();
  show();
  raise();
  activateWindow();
  limpar_pilha();
  pilha_ativas().push_back(this);
  Form_Activate();
}

void Form::show_modal() {
  visivel_ = ja_mostrada_ = true;
  limpar_pilha();
  pilha_ativas().push_back(this);
  QPointer<Form> eu(this);
  setWindowModality(Qt::ApplicationModal);
  // A dialog from its first sight: a window whose activation works or asks before the wait
  // (reads a file, shows a box) is met by a reader then, and is no frame.
  em_modal_ = true;
  ordenar_tab();
  centrar();
  show();
  raise();
  activateWindow();
  Form_Activate();
  if (eu && visivel_) ambiente().esperar_modal(*this);
  if (eu) em_modal_ = false;
  reativar_topo();
}

void Form::correr_ciclo_modal() {
  if (!visivel_ || loop_) return;
  QPointer<Form> eu(this);
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  if (eu) loop_ = nullptr;
}

void Ambiente::esperar_modal(Form &f) { f.correr_ciclo_modal(); }

const Control *Form::cobertura() const {
  const int w = scale_width(), h = scale_height();
  for (const Control *c : controlos_) {
    if (!c->visible() || !dynamic_cast<const Label *>(c) || c->contentor_) continue;
    // A few twips short of the client area still fences it off (sizes were given in twips).
    if (c->left() <= 0 && c->top() <= 0 && c->left() + c->width() >= w - 120 && c->top() + c->height() >= h - 120)
      return c;
  }
  return nullptr;
}

bool Form::ocupada() const { return cobertura() != nullptr; }

bool Form::ao_alcance(const Control *c) const {
  if (!ocupada()) return true;
  const Control *painel = cobertura();
  for (const Control *p = c ? c->contentor_ : nullptr; p && painel; p = p->contentor_)
    if (p == painel) return true;
  return false;
}

bool Form::focusNextPrevChild(bool next) {
  const Control *painel = cobertura();
  QWidget *pw = painel ? painel->widget() : nullptr;
  QWidget *atual = QApplication::focusWidget();
  // The focus kept for a locked control (guardar_foco) waits on the client area, which is no
  // stop of the ring: Tab goes on from the locked control's place, as it would from the control.
  QWidget *guardado = atual == cliente_ && foco_devido_ && isAncestorOf(foco_devido_) ? foco_devido_.data() : nullptr;
  if (!pw && !guardado) return QWidget::focusNextPrevChild(next);
  QWidget *dentro = pw ? pw : this;
  QWidget *inicio = guardado ? guardado : atual && atual->window() == this ? atual : pw;
  QWidget *w = inicio;
  do {
    w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w != cliente_ && dentro->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  } while (w && w != inicio);
  return true;  // nothing on the panel takes the focus now: it stays where it is
}

void Form::hide_form() {
  visivel_ = false;
  hide();
  if (loop_) loop_->exit();
  limpar_pilha();
}

bool Form::unload() {
  if (descarregado_) return true;
  bool cancel = false;
  Form_QueryUnload(cancel, fecho::codigo);
  if (cancel) return false;
  Form_Unload(cancel);
  if (cancel) return false;
  terminar_descarga();
  return true;
}

void Form::fechar_pelo_utilizador() {
  if (descarregado_) return;
  bool cancel = false;
  Form_QueryUnload(cancel, fecho::utilizador);
  if (cancel) return;
  Form_Unload(cancel);
  if (cancel) return;
  terminar_descarga();
}

void Form::terminar_descarga() {
  descarregado_ = true;
  hide_form();
  if (limpar_slot_) limpar_slot_();
  limpar_slot_ = nullptr;
  auto &v = formularios_carregados();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  for (Timer *t : timers_) t->set_enabled(false);
  deleteLater();
}

void Form::destruir() {
  if (descarregado_) return;
  descarregado_ = true;
  visivel_ = false;
  hide();
  if (loop_) loop_->exit();
  if (limpar_slot_) limpar_slot_();
  limpar_slot_ = nullptr;
  for (Timer *t : timers_) t->set_enabled(false);
  auto &v = formularios_carregados();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  deleteLater();
}

void descarregar_todos() {
  auto v = formularios_carregados();
  for (auto it = v.rbegin(); it != v.rend(); ++it) (*it)->destruir();
  pilha_ativas().clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Form::closeEvent(QCloseEvent *e) {
  e->ignore();
  fechar_pelo_utilizador();
}

// Esc has no role in these windows: only the close box (or the program) closes them.
void Form::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

}  // namespace plat
