// What the desktop's accessibility interface (a screen reader, a test) sees of the windows:
// a window is a window (a dialog while modal) named by its caption; a label the user clicks
// is a push button named by its caption, one that only shows text is static text; a picture
// is an image; a frame is a group; shapes without text stay out of the tree. Lists, boxes
// and text boxes are Qt's own widgets and keep Qt's descriptions.
#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/controlos.h"
#include "platform/forms.h"

namespace plat {

namespace {

QString texto_visivel(const QString &s) {
  QString t = s;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

Control *dono_de(QObject *o) {
  auto *w = dynamic_cast<WidgetControlo *>(o);
  return w ? w->dono : nullptr;
}

bool fica_na_arvore(QWidget *w) {
  if (w->isWindow()) return false;
  if (Control *c = dono_de(w)) return !(dynamic_cast<Shape *>(c) && c->caption().isEmpty());
  return true;
}

// The children a screen reader sees: the child widgets, shapes without text left out.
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
    if (t == QAccessible::Name) return form()->caption();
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
    if (dynamic_cast<Shape *>(c)) return QAccessible::Graphic;
    return c->clicavel() ? QAccessible::Button : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    Control *c = dono();
    if (!c) return QString();
    switch (t) {
      case QAccessible::Name:
        if (dynamic_cast<Picture *>(c)) return c->tool_tip();
        return texto_visivel(c->caption());
      case QAccessible::Description: return c->tool_tip();
      default: return AcessivelBase::text(t);
    }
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

QAccessibleInterface *fabrica(const QString &, QObject *o) {
  if (auto *w = dynamic_cast<WidgetControlo *>(o)) return new AcessivelControlo(w);
  if (auto *f = dynamic_cast<Form *>(o)) return new AcessivelJanela(f);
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
