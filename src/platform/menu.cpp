/*
 * Menu items form a tree before any Qt object exists, and Form later calls construir to turn that
 * tree into Qt menus and actions. Each setter stores its value and then calls aplicar, which
 * copies the whole state onto the Qt action. Before construir has made that action, aplicar does
 * nothing, so captions and flags set early are kept and applied when the menu is built.
 */
#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms.h"

namespace plat {

// An item with no parent registers with its window; a child only joins its parent's list, so the
// window reaches it through the parent.
Menu::Menu(Form *f, const char *n, Menu *pai) : form_(f), pai_(pai), nome_(QString::fromUtf8(n)) {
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
  // Clicks on a disabled or hidden item are dropped here, so a click routed from the keyboard or
  // from code acts like the mouse.
  if (!ligado_ || !visivel_) return;
  if (on_click) on_click();
}
void Menu::construir(QWidget *onde) {
  // A separator is added only inside a QMenu; on a menu bar nothing is made and acao_ stays null.
  if (caption_ == QStringLiteral("-")) {
    if (auto *m = qobject_cast<QMenu *>(onde)) acao_ = m->addSeparator();
    return;
  }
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
      // For an item with children, on_click runs each time its submenu is about to open.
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
    if (a) QObject::connect(a, &QAction::triggered, a, [this] { click(); });
  }
  aplicar();
}
void Menu::aplicar() {
  if (!acao_) return;
  QString t = caption_;
  acao_->setText(t);
  acao_->setCheckable(marcado_);
  acao_->setChecked(marcado_);
  acao_->setEnabled(ligado_);
  acao_->setVisible(visivel_);
}

}  // namespace plat
