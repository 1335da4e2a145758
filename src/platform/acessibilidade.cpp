// What the desktop's accessibility interface (a screen reader, a test) sees of the windows:
// a window is a window (a dialog while modal) named by its caption; a label the user clicks
// is a push button named by its caption, one that only shows text is static text; a picture
// is an image; a frame is a group; shapes stay out of the tree unless the user clicks them (a
// link drawn on the window's picture), and so does a clickable label that only names the control
// beside it. Every control is named as Control::nome_acessivel() says; a caption that heads a
// row or column of controls labels them (Control::set_cabecalho_de). Lists and boxes are Qt's
// own widgets and keep Qt's descriptions with that name; a one-line text box has its own
// (caixa_de_texto.cpp), as Qt's reads its text to a reader without the last character. A
// control parked outside its window's client area is not showing. A control whose colour shows
// a mark is a check box, checked while marked (a reader says "checked" or "not checked" by the
// role: this desktop's bridge does not pass the checkable state on); the help it writes into the
// status line is its description; one the user clicks for something else than its mark is a
// push button, checked while lit. A status line that takes a click is a status bar. An option
// button is a radio button, and a check list's lines are check boxes, for the same reason. What
// the program announces (anunciar) reaches a reader as a notification that shows.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <utility>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>

#include "platform/controlo_interno.h"
#include "platform/controlos.h"
#include "platform/forms.h"

namespace plat {

namespace {

// A click asked for through the accessibility interface happens on the event loop's next turn,
// as Qt's own buttons do theirs: a click that opens a modal window runs that window's loop, and
// the reader that asked would wait for its answer until the window closed. The control may be
// gone by then; then nothing happens.
template <typename F>
void clicar_depois(QWidget *w, F clique) {
  QMetaObject::invokeMethod(
      w, [alvo = QPointer<QWidget>(w), clique] {
        if (alvo) clique();
      },
      Qt::QueuedConnection);
}

Control *dono_de(QObject *o) {
  auto *w = dynamic_cast<WidgetControlo *>(o);
  return w ? w->dono : nullptr;
}

bool fica_na_arvore(QWidget *w);

// Whether any control the widget holds stays in the tree.
bool segura_algo_na_arvore(QWidget *w) {
  for (QObject *o : w->children())
    if (auto *f = qobject_cast<QWidget *>(o); f && fica_na_arvore(f)) return true;
  return false;
}

// A reader walks every child of a window it opens, asking each for its role and state: what a
// user can neither see nor reach stays out. A hidden control is out, and so is a label that
// shows nothing (a coloured panel, a caption not yet written) and takes no click, unless it
// holds controls on view (a run panel): they are in the tree, whatever holds them.
bool fica_na_arvore(QWidget *w) {
  if (w->isWindow() || w->isHidden()) return false;
  if (Control *c = dono_de(w)) {
    if (dynamic_cast<Shape *>(c)) return c->clicavel() || segura_algo_na_arvore(w);
    if (dynamic_cast<Label *>(c) && !c->clicavel() && !c->marcavel() && c->nome_acessivel().trimmed().isEmpty())
      return segura_algo_na_arvore(w);
    return !(c->rotulo_de() && c->clicavel());
  }
  return true;
}

// The children a screen reader sees: the child widgets that stay in the tree (fica_na_arvore).
class AcessivelBase : public QAccessibleWidget {
 public:
  AcessivelBase(QWidget *w, QAccessible::Role r) : QAccessibleWidget(w, r) {}

  QList<QWidget *> filhos() const {
    QList<QWidget *> r;
    for (QObject *o : widget()->children()) {
      auto *w = qobject_cast<QWidget *>(o);
      if (w && fica_na_arvore(w)) r.push_back(w);
    }
    return r;
  }
  int childCount() const override { return int(filhos().size()); }
  QAccessibleInterface *child(int i) const override {
    const auto f = filhos();
    if (i < 0 || i >= f.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(f[i]);
  }
  int indexOfChild(const QAccessibleInterface *c) const override {
    if (!c) return -1;
    return int(filhos().indexOf(qobject_cast<QWidget *>(c->object())));
  }
};

class AcessivelJanela : public AcessivelBase {
 public:
  explicit AcessivelJanela(Form *f) : AcessivelBase(f, QAccessible::Window) {}
  Form *form() const { return static_cast<Form *>(widget()); }
  QAccessible::Role role() const override { return form()->modal() ? QAccessible::Dialog : QAccessible::Window; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return form()->nome_acessivel();
    return AcessivelBase::text(t);
  }
};

// The client area: a plain pane without a name of its own.
class AcessivelCliente : public AcessivelBase {
 public:
  explicit AcessivelCliente(QWidget *w) : AcessivelBase(w, QAccessible::Client) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QString();
    return AcessivelBase::text(t);
  }
};

class AcessivelControlo : public AcessivelBase {
 public:
  explicit AcessivelControlo(WidgetControlo *w) : AcessivelBase(w, QAccessible::StaticText) {}
  Control *dono() const { return static_cast<WidgetControlo *>(widget())->dono; }

  QAccessible::Role role() const override {
    Control *c = dono();
    if (!c) return QAccessible::NoRole;
    if (dynamic_cast<Picture *>(c)) return c->clicavel() ? QAccessible::Button : QAccessible::Graphic;
    if (dynamic_cast<Frame *>(c)) return QAccessible::Grouping;
    if (dynamic_cast<Shape *>(c)) return c->clicavel() ? QAccessible::Button : QAccessible::Graphic;
    if (c->linha_de_estado()) return QAccessible::StatusBar;
    if (c->marcavel()) return c->botao_aceso() ? QAccessible::Button : QAccessible::CheckBox;
    if (c->clicavel()) return QAccessible::Button;
    // A label that shows nothing of its own and holds controls on view: a panel.
    if (c->nome_acessivel().isEmpty() && segura_algo_na_arvore(widget())) return QAccessible::Pane;
    return QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    Control *c = dono();
    if (!c) return QString();
    switch (t) {
      case QAccessible::Name: return c->nome_acessivel();
      case QAccessible::Description: {
        QString ajuda = c->ajuda();
        if (ajuda.isEmpty()) ajuda = c->tool_tip();
        if (!c->botao_aceso() || !c->marcado()) return ajuda;
        return ajuda.isEmpty() ? c->dito_aceso() : c->dito_aceso() + QStringLiteral(". ") + ajuda;
      }
      default: return AcessivelBase::text(t);
    }
  }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation r) const override {
    auto rel = AcessivelBase::relations(r);
    Control *c = dono();
    if (c && (r & QAccessible::Labelled)) {
      for (Control *alvo : c->cabecalho_de())
        if (QWidget *w = alvo->widget(); w && fica_na_arvore(w))
          if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w)) rel.append({i, QAccessible::Labelled});
      // A text made a stop for reading, with the focus on it, is read there. A reader reads a
      // window that turns active by its loose texts (static texts that label nothing), then by
      // the focus: the text would be read twice. With the focus it labels the panel it lies on,
      // and is none of the window's loose texts; the panel keeps no name, so that nothing more
      // is read as the focus comes into it.
      if (c->paragem_de_leitura() && widget()->window()->focusWidget() == widget())
        if (QAccessibleInterface *painel = parent()) rel.append({painel, QAccessible::Labelled});
    }
    return rel;
  }
  QAccessible::State state() const override {
    QAccessible::State s = AcessivelBase::state();
    if (!widget()->isVisible()) s.invisible = true;
    if (Control *c = dono(); c && c->fora_da_janela()) s.invisible = s.offscreen = true;
    if (Control *c = dono(); c && c->marcavel()) {
      s.checkable = true;
      s.checked = c->marcado();
      s.readOnly = !c->clicavel() && !c->botao_aceso();  // a mark the program lights, not the user
    }
    return s;
  }
  QStringList actionNames() const override {
    QStringList n = AcessivelBase::actionNames();
    Control *c = dono();
    if (c && c->clicavel() && (role() == QAccessible::Button || role() == QAccessible::CheckBox)) {
      n.prepend(QAccessibleActionInterface::pressAction());
      if (role() == QAccessible::CheckBox) n.prepend(QAccessibleActionInterface::toggleAction());
    }
    return n;
  }
  void doAction(const QString &nome) override {
    const bool clica = nome == QAccessibleActionInterface::pressAction() ||
                       (nome == QAccessibleActionInterface::toggleAction() && role() == QAccessible::CheckBox);
    if (clica && dono() && dono()->clicavel()) {
      clicar_depois(widget(), [w = widget()] {
        if (Control *c = static_cast<WidgetControlo *>(w)->dono; c && c->clicavel()) c->click();
      });
      return;
    }
    AcessivelBase::doAction(nome);
  }
};

// A combo box named by what the window shows beside it, its value the chosen item. (Qt's own
// description on this desktop says the chosen item as the name and leaves the name to a
// relation with a Qt label, which these windows do not have.) The chosen item is also its
// description, so that a reader that takes the combo with the focus says the label and the
// entry, and the drop-down list keeps it selected (ComboBox marks it there before Qt tells of
// a new entry), where readers look for it when the entry changes. Its children, as Qt's: the
// drop-down list.
class AcessivelCombo : public QAccessibleWidget {
 public:
  explicit AcessivelCombo(QComboBox *c) : QAccessibleWidget(c, QAccessible::ComboBox) {}
  QComboBox *combo() const {
    // A combo filled since it last showed itself catches up before it answers.
    if (ComboBox *c = ComboBox::de(widget())) c->atualizar_vista();
    return static_cast<QComboBox *>(widget());
  }
  QString entrada() const { return combo()->currentText(); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return widget()->accessibleName();
    if (t == QAccessible::Value) return entrada();
    if (t == QAccessible::Description) {
      const QString propria = QAccessibleWidget::text(t);
      const QString e = entrada();
      if (e.isEmpty()) return propria;
      return propria.isEmpty() ? e : e + QStringLiteral(". ") + propria;
    }
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return 1; }
  QAccessibleInterface *child(int i) const override {
    return i == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface *c) const override {
    return c && c->object() == combo()->view() ? 0 : -1;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString &nome) override {
    if (nome == showMenuAction() || nome == pressAction()) {
      if (combo()->view()->isVisible())
        combo()->hidePopup();
      else
        combo()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// An option button: one of its group, a radio button to a reader. (The button keeps Qt's
// grouping off, as the group is its container's, and Qt would call it a check box.)
class AcessivelOpcao : public QAccessibleWidget {
 public:
  explicit AcessivelOpcao(QRadioButton *b) : QAccessibleWidget(b, QAccessible::RadioButton) {}
  QRadioButton *botao() const { return static_cast<QRadioButton *>(widget()); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString n = widget()->accessibleName();
      return n.isEmpty() ? botao()->text().trimmed() : n;
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = botao()->isChecked();
    return s;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString &nome) override {
    if (nome == pressAction() && botao()->isEnabled())
      clicar_depois(widget(), [b = botao()] {
        if (b->isEnabled()) b->click();
      });
  }
  QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// One line of a list: a list item named by its text; on a check list, a check box checked
// while ticked. To the list's table it is the cell of its row.
class AcessivelLinha : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  AcessivelLinha(QListView *v, int linha, bool marcavel) : vista_(v), linha_(linha), marcavel_(marcavel) {}
  QModelIndex indice() const {
    if (!vista_ || !vista_->model()) return {};
    return vista_->model()->index(linha_, 0, vista_->rootIndex());
  }
  bool isValid() const override { return indice().isValid(); }
  QObject *object() const override { return nullptr; }
  QAccessibleInterface *parent() const override { return vista_ ? QAccessible::queryAccessibleInterface(vista_) : nullptr; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const QModelIndex i = indice();
    if (!i.isValid()) return QString();
    if (t == QAccessible::Description) {
      const ListBox *l = ListBox::de(vista_);
      return l && l->descricao_linha ? l->descricao_linha(linha_) : QString();
    }
    if (t != QAccessible::Name) return QString();
    return i.data(Qt::DisplayRole).toString();
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    const QModelIndex i = indice();
    if (!i.isValid()) return {};
    const QRect r = vista_->visualRect(i);
    return QRect(vista_->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return marcavel_ ? QAccessible::CheckBox : QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const QModelIndex i = indice();
    if (!i.isValid()) {
      s.invalid = true;
      return s;
    }
    s.focusable = s.selectable = true;
    if (marcavel_) {
      s.checkable = true;
      s.checked = i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    s.selected = vista_->selectionModel() && vista_->selectionModel()->isSelected(i);
    s.focused = vista_->hasFocus() && vista_->currentIndex() == i;
    if (!vista_->viewport()->rect().intersects(vista_->visualRect(i))) s.invisible = s.offscreen = true;
    if (!vista_->isEnabled()) s.disabled = true;
    return s;
  }
  void *interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface *>(this);
    return t == QAccessible::ActionInterface && marcavel_ ? static_cast<QAccessibleActionInterface *>(&acoes_) : nullptr;
  }
  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return 0; }
  int rowIndex() const override { return linha_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface *table() const override { return parent(); }

 private:
  // Space's work on a check list: the tick turns.
  struct Acoes : QAccessibleActionInterface {
    explicit Acoes(AcessivelLinha *l) : linha(l) {}
    AcessivelLinha *linha;
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &nome) override {
      const QModelIndex i = linha->indice();
      if (nome != toggleAction() || !i.isValid() || !linha->vista_->isEnabled()) return;
      const bool marcada = i.data(Qt::CheckStateRole).toInt() == Qt::Checked;
      linha->vista_->model()->setData(i, marcada ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
  };
  friend struct Acoes;
  QPointer<QListView> vista_;
  int linha_;
  bool marcavel_;
  Acoes acoes_{this};
};

// A list of the program's. A reader walks every child of a dialog at each change of focus (to
// find its loose captions), asking each for its role and state, several calls a line: the lines
// of a list beyond its view cost it tenths of a second at every Tab, a hundred lines each. So a
// list hands over as its children the lines drawn, as the eye sees them (following the scroll,
// by the wheel or the scroll bar too), and its current line wherever it is, before or after
// them; one that is not laid out yet, its first kLinhasInteiras lines. Every line of any list is
// read through its table (one column, a row a line): its row count is the list's true count and
// the cell at a row is that line, so that a tool reads the whole list without moving its
// selection or its view (also while a modal window stands over it). Each line's interface is
// made when first asked for and lives until the list's lines change.
class AcessivelLista : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  static constexpr int kLinhasInteiras = 100;
  AcessivelLista(QListView *v, bool marcavel) : QAccessibleWidget(v, QAccessible::List), marcavel_(marcavel) {}
  ~AcessivelLista() override { esquecer_linhas(); }
  QListView *vista() const { return static_cast<QListView *>(widget()); }
  int total() const { return vista()->model() ? vista()->model()->rowCount(vista()->rootIndex()) : 0; }

  // The lines handed over as children: the first and last lines drawn (all lines of a list
  // shorter than its view), and the current line when it lies outside them (-1 otherwise).
  struct Filhos {
    int primeira = 0, ultima = -1, atual = -1;
    int contagem() const { return ultima - primeira + 1 + (atual >= 0 ? 1 : 0); }
  };
  Filhos filhos() const {
    Filhos f;
    const int n = total();
    if (n == 0) return f;
    const QRect area = vista()->viewport()->rect();
    const QModelIndex topo = vista()->indexAt(QPoint(1, area.top() + 1));
    const QModelIndex fundo = vista()->indexAt(QPoint(1, area.bottom() - 1));
    f.primeira = topo.isValid() ? topo.row() : 0;
    f.ultima = fundo.isValid() ? fundo.row() : topo.isValid() ? n - 1 : std::min(n, kLinhasInteiras) - 1;
    const QModelIndex atual = vista()->currentIndex();
    if (atual.isValid() && (atual.row() < f.primeira || atual.row() > f.ultima)) f.atual = atual.row();
    return f;
  }
  int linha_do_filho(int i) const {
    const Filhos f = filhos();
    if (i < 0 || i >= f.contagem()) return -1;
    if (f.atual >= 0 && f.atual < f.primeira) return i == 0 ? f.atual : f.primeira + i - 1;
    if (f.atual >= 0 && i == f.contagem() - 1) return f.atual;
    return f.primeira + i;
  }
  // The child number of a line, -1 when it is not handed over.
  int filho_da_linha(int linha) const {
    const Filhos f = filhos();
    const int antes = f.atual >= 0 && f.atual < f.primeira ? 1 : 0;
    if (linha >= f.primeira && linha <= f.ultima) return linha - f.primeira + antes;
    if (f.atual >= 0 && linha == f.atual) return antes ? 0 : f.contagem() - 1;
    return -1;
  }
  // The interface of a line of the list, whether handed over as a child or not.
  QAccessibleInterface *linha(int l) const {
    if (l < 0 || l >= total()) return nullptr;
    auto it = linhas_.find(l);
    if (it == linhas_.end())
      it = linhas_.emplace(l, QAccessible::registerAccessibleInterface(new AcessivelLinha(vista(), l, marcavel_))).first;
    return QAccessible::accessibleInterface(it->second);
  }

  int childCount() const override { return filhos().contagem(); }
  QAccessibleInterface *child(int i) const override { return linha(linha_do_filho(i)); }
  int indexOfChild(const QAccessibleInterface *c) const override {
    auto *l = dynamic_cast<const AcessivelLinha *>(c);
    return l && l->parent() == this ? filho_da_linha(l->rowIndex()) : -1;
  }
  // The line drawn at the point.
  QAccessibleInterface *childAt(int x, int y) const override {
    const QPoint p = vista()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!vista()->viewport()->rect().contains(p)) return nullptr;
    const QModelIndex i = vista()->indexAt(p);
    return i.isValid() ? linha(i.row()) : nullptr;
  }
  QAccessibleInterface *focusChild() const override {
    const QModelIndex i = vista()->currentIndex();
    return vista()->hasFocus() && i.isValid() ? linha(i.row()) : nullptr;
  }
  void *interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // The table: one column, a row a line; read only (a tool selects nothing).
  QAccessibleInterface *caption() const override { return nullptr; }
  QAccessibleInterface *summary() const override { return nullptr; }
  QAccessibleInterface *cellAt(int row, int column) const override {
    if (ListBox *l = ListBox::de(vista())) l->atualizar_vista();
    return column == 0 ? linha(row) : nullptr;
  }
  int selectedCellCount() const override { return int(selectedRows().size()); }
  QList<QAccessibleInterface *> selectedCells() const override {
    QList<QAccessibleInterface *> r;
    for (int l : selectedRows())
      if (QAccessibleInterface *i = linha(l)) r.push_back(i);
    return r;
  }
  QString columnDescription(int) const override { return QString(); }
  QString rowDescription(int) const override { return QString(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return int(selectedRows().size()); }
  int columnCount() const override { return 1; }
  int rowCount() const override {
    if (ListBox *l = ListBox::de(vista())) l->atualizar_vista();
    return total();
  }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    QList<int> r;
    if (QItemSelectionModel *sm = vista()->selectionModel())
      for (const QModelIndex &i : sm->selectedIndexes()) r.push_back(i.row());
    std::sort(r.begin(), r.end());
    return r;
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override {
    QItemSelectionModel *sm = vista()->selectionModel();
    return sm && vista()->model() && sm->isSelected(vista()->model()->index(row, 0, vista()->rootIndex()));
  }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Lines added, removed or all anew: a line's interface stands for a row, and those made for
  // the old rows are let go (a tool holding one finds it gone).
  void modelChange(QAccessibleTableModelChangeEvent *e) override {
    if (e->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) esquecer_linhas();
  }

 private:
  void esquecer_linhas() {
    for (auto &[l, id] : linhas_) QAccessible::deleteAccessibleInterface(id);
    linhas_.clear();
  }
  bool marcavel_;
  mutable std::map<int, QAccessible::Id> linhas_;
};

// What the program announces (anunciar): a window of its own that is never drawn, a notification
// to a reader, named by the last text announced. A reader says a notification as it shows.
class Aviso : public QWidget {
 public:
  Aviso() : QWidget(nullptr, Qt::Tool) { setObjectName(QStringLiteral("aviso")); }
  QString texto;
};

class AcessivelAviso : public QAccessibleWidget {
 public:
  explicit AcessivelAviso(Aviso *a) : QAccessibleWidget(a, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<Aviso *>(widget())->texto : QString();
  }
  int childCount() const override { return 0; }
  QAccessibleInterface *child(int) const override { return nullptr; }
};

QAccessibleInterface *fabrica(const QString &, QObject *o) {
  if (auto *a = dynamic_cast<Aviso *>(o)) return new AcessivelAviso(a);
  if (auto *w = dynamic_cast<WidgetControlo *>(o)) return new AcessivelControlo(w);
  if (auto *b = qobject_cast<QRadioButton *>(o)) return new AcessivelOpcao(b);
  if (auto *v = qobject_cast<QListView *>(o)) {
    if (const ListBox *l = ListBox::de(v)) return new AcessivelLista(v, l->com_caixas());
  }
  if (auto *f = dynamic_cast<Form *>(o)) return new AcessivelJanela(f);
  if (auto *c = qobject_cast<QComboBox *>(o)) return new AcessivelCombo(c);
  if (QAccessibleInterface *t = interno::acessivel_linha_texto(o)) return t;
  auto *w = qobject_cast<QWidget *>(o);
  if (w && w->parentWidget()) {
    if (auto *f = dynamic_cast<Form *>(w->parentWidget()); f && f->cliente() == w) return new AcessivelCliente(w);
  }
  return nullptr;
}

// What goes to the desktop's bridge. Qt tells a list that takes the keyboard focus as focused
// itself: a reader then says "list with N items", asking every line for its role to count
// them (seconds for the 790 draws), and not the line the user is on. A list with a current
// line tells that line as the focus instead, as it does when the user moves in it.
void ao_leitor(QAccessibleEvent *e) {
  if (!ajustar_para_leitor(e) || !QAccessible::isActive()) return;
  QPlatformIntegration *i = QGuiApplicationPrivate::platformIntegration();
  if (QPlatformAccessibility *p = i ? i->accessibility() : nullptr) p->notifyAccessibilityUpdate(e);
}

// The combo box whose drop-down list v is, if any.
QComboBox *combo_da_lista(QAbstractItemView *v) {
  for (QWidget *w = v->parentWidget(); w; w = w->parentWidget())
    if (auto *cb = qobject_cast<QComboBox *>(w)) return cb->view() == v ? cb : nullptr;
  return nullptr;
}

}  // namespace

// Qt names a list's line by its row: it is told as the list's child of that line. Qt's item
// views (a list, a combo box's drop-down) also tell a focus on their new current line when the
// selection moves from code and the focus is elsewhere: that is no focus.
bool ajustar_para_leitor(QAccessibleEvent *e) {
  // A text box selects its text as Tab brings the focus to it, and Qt tells that selection
  // before it tells the focus: a reader said the text, then the box's name ("01 selected",
  // "Número 1 text"); and the box the focus leaves tells its selection gone ("Text unselected").
  // Selection and caret are told only of the box that has the focus and whose focus the reader
  // was told; the focus itself says the box's name, then its text.
  static QPointer<QObject> foco_dito;
  // A change of state inside a window that is not shown (a combo box's drop-down, with its list
  // and scroll bars, follows the combo as it is enabled) reaches no one: a reader asks for the
  // states when the window shows. Told, it is five events a combo box for the reader to take in
  // first, ahead of whatever comes next (a window enabling its inputs, then showing a box).
  // Nor does anything that changes on a window not yet shown (its load writing captions,
  // lighting marks, filling lists): a reader reads the window whole as it shows, and would
  // otherwise take in a hundred events first.
  if (auto *w = qobject_cast<QWidget *>(e->object())) {
    if (e->type() == QAccessible::StateChanged && !w->window()->isVisible()) return false;
    if (auto *f = dynamic_cast<Form *>(w->window()); f && !f->ja_mostrada()) return false;
  }
  // The focus a window keeps on its client area for a control that a task locked is none of a
  // reader's (it stays, for the reader, where the player left it); and when it goes back to the
  // control, a reader last told the focus there (on the control or a part of it, as a combo
  // box's drop-down line) is told nothing again.
  if (e->type() == QAccessible::Focus) {
    if (auto *w = qobject_cast<QWidget *>(e->object())) {
      if (auto *f = dynamic_cast<Form *>(w->parentWidget()); f && f->cliente() == w) return false;
      if (w == interno::foco_devolvido().data())
        for (QObject *o = foco_dito.data(); o; o = o->parent())
          if (o == w) return false;
    }
  }
  if (e->type() == QAccessible::TextSelectionChanged || e->type() == QAccessible::TextCaretMoved) {
    auto *caixa = qobject_cast<QWidget *>(e->object());
    if (!caixa || !caixa->hasFocus() || caixa != foco_dito.data()) return false;
  }
  auto *vista = qobject_cast<QAbstractItemView *>(e->object());
  // A closed combo box with the focus chooses its entry in its drop-down list: the list's new
  // current line is the entry a reader is to hear, told as the focus (a reader takes the combo's
  // own news of it, a change of its name and selection, for none). The list's selection turning
  // from line to line is not told then: a reader would work through it before the focus.
  QComboBox *combo = vista ? combo_da_lista(vista) : nullptr;
  if (vista && e->type() == QAccessible::Focus && !vista->hasFocus() && !(combo && combo->hasFocus())) return false;
  if (combo && !vista->isVisible() &&
      (e->type() == QAccessible::Selection || e->type() == QAccessible::SelectionAdd ||
       e->type() == QAccessible::SelectionRemove))
    return false;
  auto *v = qobject_cast<QListView *>(vista);
  if (ListBox *l = v ? ListBox::de(v) : nullptr) {
    if (e->type() == QAccessible::Focus && e->child() < 0) {
      l->atualizar_vista();  // a line chosen from code is current now
      if (v->currentIndex().isValid()) e->setChild(v->currentIndex().row());
    }
    if (e->child() >= 0) {
      auto *lista = dynamic_cast<AcessivelLista *>(QAccessible::queryAccessibleInterface(v));
      const int filho = lista ? lista->filho_da_linha(e->child()) : -1;
      if (filho < 0) return false;  // a line out of view: nothing a reader can reach
      e->setChild(filho);
    }
  }
  if (e->type() == QAccessible::Focus) foco_dito = e->object();
  return true;
}

void anunciar(const QString &texto) {
  if (!QAccessible::isActive() || texto.isEmpty()) return;
  static QPointer<Aviso> aviso;
  if (!aviso) {
    aviso = new Aviso;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, aviso.data(), &QObject::deleteLater);
  }
  aviso->texto = texto;
  QAccessibleEvent ev(aviso.data(), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&ev);
}

void preparar_acessibilidade() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  QAccessible::installFactory(fabrica);
  QAccessible::installUpdateHandler(ao_leitor);
}

}  // namespace plat
