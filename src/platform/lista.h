#pragma once
// A list of lines, hidden or visible, sorted or not.
#include <QString>
#include <vector>

#include "platform/controlo.h"

class QListView;

namespace plat {

// A list of lines, hidden or visible, sorted or not, of at most 32767 items.
// Selecting an item from code runs on_click at once, even when the index does
// not change; adding and clearing never do.
class ListBox : public Control {
 public:
  static constexpr int LIMITE = 32767;
  ListBox(Form *f, const char *n, Control *c = nullptr, bool ordenada = false, bool com_caixas = false);
  ~ListBox() override;

  bool sorted() const { return ordenada_; }
  int list_count() const { return int(itens_.size()); }
  // "" outside the list.
  QString item(int i) const;
  const std::vector<QString> &itens() const { return itens_; }
  // Returns false (and adds nothing) when the list is full.
  bool add_item(const QString &t);
  void remove_item(int i);
  void set_item(int i, const QString &t);
  void clear();
  // Replaces all items at once (no click), respecting the limit and the order.
  void definir_itens(std::vector<QString> itens);
  int list_index() const { return indice_; }
  // -1 clears the selection; an index outside the list does nothing.
  void set_list_index(int i);
  // Tick boxes per item (check lists).
  bool selected(int i) const;
  void set_selected(int i, bool v);
  // The user clicks item i (on a check list, anywhere on the item: it toggles the tick).
  void clicar_item(int i);

  std::function<void()> on_item_check;
  // What a reader hears of line i after its text, as its description (the prize a draw gives,
  // say); none when unset.
  std::function<QString(int)> descricao_linha;
  // Whether each line has a tick box.
  bool com_caixas() const { return com_caixas_; }
  // The list a Qt view shows, if it is one.
  static ListBox *de(const QObject *o);

  // Sorted lists compare text without regard to case.
  static int comparar(const QString &a, const QString &b);

  // The Qt view shows the lines and the selection as they are now. A window fills a list line
  // by line and moves its selection from code many times in a run; the view follows once, when
  // the event loop next runs (a yield, or idle) or before it handles anything but a repaint (it
  // is shown, takes a key, a click or the focus), so that assistive tools hear of the list it
  // ends up with, not of every step. A screen reader's questions come through the event loop,
  // after the view has caught up.
  void atualizar_vista();

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void selecao_vista();
  void pedir_vista();
  // What the view has not been told yet of its lines: nothing, lines added at the end, or
  // anything else (it takes the whole list anew).
  enum class Pendente { nada, acrescento, refazer };
  void linhas_mudaram(Pendente p);
  friend class ModeloLista;
  std::vector<QString> itens_;
  std::vector<char> marcados_;
  bool ordenada_, com_caixas_;
  int indice_ = -1;
  class ModeloLista *modelo_ = nullptr;
  QListView *vista_ = nullptr;
  bool a_sincronizar_ = false;
  bool marcado_pela_vista_ = false;  // the view ticked the box of the click under way
  Pendente pendente_ = Pendente::nada;
  bool selecao_suja_ = false;
  bool vista_pedida_ = false;
  bool a_atualizar_ = false;
};

}  // namespace plat
