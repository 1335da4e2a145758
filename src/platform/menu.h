#pragma once
// Menus of a window's menu bar.
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace plat {
class Form;
}

namespace plat {

// A menu item; items with children are submenus, caption "-" is a separator.
class Menu {
 public:
  Menu(Form *f, const char *n, Menu *pai = nullptr);
  ~Menu();
  const QString &caption() const { return caption_; }
  void set_caption(const QString &c);
  bool checked() const { return marcado_; }
  void set_checked(bool b);
  bool enabled() const { return ligado_; }
  void set_enabled(bool b);
  bool visible() const { return visivel_; }
  void set_visible(bool b);
  void click();  // the user picks it (only when enabled)
  std::function<void()> on_click;
  const QString &nome() const { return nome_; }
  const std::vector<Menu *> &filhos() const { return filhos_; }

 private:
  friend class Form;
  void construir(QWidget *barra_ou_menu);
  void aplicar();
  Form *form_;
  Menu *pai_;
  QString nome_, caption_;
  bool marcado_ = false, ligado_ = true, visivel_ = true;
  std::vector<Menu *> filhos_;
  QPointer<QMenu> qmenu_;
  QPointer<QAction> acao_;
};

}  // namespace plat
