#pragma once
// A combo box: a drop-down list to choose from.
#include <QString>
#include <vector>

#include "platform/controlo.h"

class QObject;

namespace plat {

// A drop-down list; its text is always one of its items (or empty). Setting the index from
// code runs on_click.
class ComboBox : public Control {
 public:
  ComboBox(Form *f, const char *n, Control *c = nullptr);
  ~ComboBox() override;
  int list_count() const { return int(itens_.size()); }
  QString item(int i) const;
  void add_item(const QString &t);
  void remove_item(int i);
  void clear();
  int list_index() const { return indice_; }
  void set_list_index(int i);
  QString text() const;
  // Chooses the item that reads t; anything else is ignored.
  void set_text(const QString &t);
  // The user picks item i.
  void escolher(int i);

  // The Qt combo shows the items and the choice as they are now. A window fills its combo
  // item by item; the Qt combo follows once, when it is next shown, used or asked about (a
  // key, the focus, a screen reader) or when the event loop next runs, so that assistive
  // tools hear of the list it ends up with, not of every step.
  void atualizar_vista();
  // The control behind a Qt combo of ours (null for any other object).
  static ComboBox *de(const QObject *o);

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void vista_mudou();
  void refazer_vista();
  std::vector<QString> itens_;
  int indice_ = -1;
  QString texto_;
  bool a_sincronizar_ = false;
  bool vista_suja_ = false;
  bool vista_pedida_ = false;
};

}  // namespace plat
