// What the desktop's accessibility interface (a screen reader, a test) sees of the windows:
// a window is a window (a dialog while modal) named by its caption; a label the user clicks
// is a push button named by its caption, one that only shows text is static text; a picture
// is an image; a frame is a group; shapes stay out of the tree unless the user clicks them (a
// link drawn on the window's picture), and so does a clickable label that only names the control
// beside it. Every control is named as Control::nome_acessivel() says. Lists, boxes and text
// boxes are Qt's own widgets and keep Qt's descriptions with that name. A control parked
// outside its window's client area is not showing. A control whose colour shows a mark is
// checkable, checked while marked; the help it writes into the status line is its description.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>

#include "platform/controlos.h"
#include "platform/forms.h"

namespace plat {

namespace {

Control *dono_de(QObject *o) {
  auto *w = dynamic_cast<WidgetControlo *>(o);
  return w ? w->dono : nullptr;
}

bool fica_na_arvore(QWidget *w) {
  if (w->isWindow()) return false;
  if (Control *c = dono_de(w)) {
    if (dynamic_cast<Shape *>(c)) return c->clicavel();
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
    return c->clicavel() ? QAccessible::Button : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    Control *c = dono();
    if (!c) return QString();
    switch (t) {
      case QAccessible::Name: return c->nome_acessivel();
      case QAccessible::Description: {
        const QString ajuda = c->ajuda();
        return ajuda.isEmpty() ? c->tool_tip() : ajuda;
      }
      default: return AcessivelBase::text(t);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State s = AcessivelBase::state();
    if (!widget()->isVisible()) s.invisible = true;
    if (Control *c = dono(); c && c->fora_da_janela()) s.invisible = s.offscreen = true;
    if (Control *c = dono(); c && c->marcavel()) {
      s.checkable = true;
      s.checked = c->marcado();
    }
    return s;
  }
  QStringList actionNames() const override {
    QStringList n = AcessivelBase::actionNames();
    if (role() == QAccessible::Button) n.prepend(QAccessibleActionInterface::pressAction());
    return n;
  }
  void doAction(const QString &nome) override {
    if (nome == QAccessibleActionInterface::pressAction() && dono()) {
      dono()->click();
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

QAccessibleInterface *fabrica(const QString &, QObject *o) {
  if (auto *w = dynamic_cast<WidgetControlo *>(o)) return new AcessivelControlo(w);
  if (auto *f = dynamic_cast<Form *>(o)) return new AcessivelJanela(f);
  if (auto *c = qobject_cast<QComboBox *>(o)) return new AcessivelCombo(c);
  auto *w = qobject_cast<QWidget *>(o);
  if (w && w->parentWidget()) {
    if (auto *f = dynamic_cast<Form *>(w->parentWidget()); f && f->cliente() == w) return new AcessivelCliente(w);
  }
  return nullptr;
}

}  // namespace

void preparar_acessibilidade() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  QAccessible::installFactory(fabrica);
}

}  // namespace plat
