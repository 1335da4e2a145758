#pragma once
// The controls of the windows. Each keeps its logical state exactly as the program
// set it (caption, colours as 0x00BBGGRR, geometry in twips, ...) and gives it back
// unchanged; the Qt widget behind it only shows that state. Handlers are plain
// functions the window assigns (on_click, on_mouse_move, ...).
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/cores.h"

class QTimer;
class QListView;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QRadioButton;
class QMenu;
class QAction;
class QPixmap;

namespace plat {

class Form;
class Control;

constexpr int TWIPS_POR_PIXEL = 15;
inline int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / TWIPS_POR_PIXEL; }

struct Fonte {
  QString nome = QStringLiteral("Tahoma");
  double tamanho = 8.25;
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
  QFont qfont() const;
};

// The one font builder of the windows: fonte("Georgia", 14.25, negrito, italico, sublinhado).
Fonte fonte(const QString &nome, double tamanho, bool negrito = false, bool italico = false, bool sublinhado = false);
inline Fonte fonte(const char *nome, double tamanho, bool negrito = false, bool italico = false,
                   bool sublinhado = false) {
  return fonte(QString::fromUtf8(nome), tamanho, negrito, italico, sublinhado);
}

// Alignment of a label's or a text box's text.
namespace alinhamento {
constexpr int esquerda = 0;
constexpr int direita = 1;
constexpr int centro = 2;
}  // namespace alinhamento

// Back style of a control: whether it paints its back colour.
namespace fundo {
constexpr int transparente = 0;
constexpr int opaco = 1;
}  // namespace fundo

// Shapes of a Shape control.
namespace forma {
constexpr int retangulo = 0;
constexpr int quadrado = 1;
constexpr int oval = 2;
constexpr int circulo = 3;
constexpr int retangulo_arredondado = 4;
constexpr int quadrado_arredondado = 5;
}  // namespace forma

// Fill style of a Shape control.
namespace preenchimento {
constexpr int solido = 0;
constexpr int transparente = 1;
}  // namespace preenchimento

using MouseHandler = std::function<void(int botao, int shift, double x, double y)>;

// Mouse pointer values the windows use.
namespace ponteiro {
constexpr int padrao = 0;
constexpr int seta = 1;
constexpr int cruz = 2;
constexpr int texto = 3;
constexpr int ampulheta = 11;
constexpr int seta_pergunta = 14;
constexpr int mao = 99;  // custom pointer: a pointing hand
}  // namespace ponteiro

// A widget that forwards its mouse and paint events to the control that owns it.
class WidgetControlo : public QWidget {
 public:
  explicit WidgetControlo(Control *dono, QWidget *pai);
  Control *dono;

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *) override;
  void mouseReleaseEvent(QMouseEvent *) override;
  void mouseDoubleClickEvent(QMouseEvent *) override;
  void mouseMoveEvent(QMouseEvent *) override;
  // The keyboard: Space or Enter clicks a control that takes the focus; a busy window takes no key.
  bool event(QEvent *) override;
  void keyPressEvent(QKeyEvent *) override;
  void focusInEvent(QFocusEvent *) override;
  void focusOutEvent(QFocusEvent *) override;

 private:
  // The second click of a double click is the double-click event, not another click.
  bool duplo_ = false;
};

class Control {
 public:
  Control(Form *form, const char *nome, Control *contentor = nullptr);
  virtual ~Control();
  Control(const Control &) = delete;
  Control &operator=(const Control &) = delete;

  const QString &nome() const { return nome_; }
  Form *form() const { return form_; }

  // Geometry in twips, relative to the window's client area or the container.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void set_left(int v);
  void set_top(int v);
  void set_width(int v);
  void set_height(int v);
  Control &mover(int l, int t, int w, int h);

  bool visible() const { return visible_; }
  void set_visible(bool v);
  bool enabled() const { return enabled_; }
  void set_enabled(bool v);
  Cor fore_color() const { return fore_; }
  void set_fore_color(Cor c);
  Cor back_color() const { return back_; }
  void set_back_color(Cor c);
  // 0 transparent, 1 opaque.
  int back_style() const { return back_style_; }
  void set_back_style(int s);
  const Fonte &fonte() const { return fonte_; }
  void set_fonte(const Fonte &f);
  int mouse_pointer() const { return ponteiro_; }
  void set_mouse_pointer(int p);
  const QString &tool_tip() const { return tool_tip_; }
  void set_tool_tip(const QString &t);
  // Text shown: the caption of a label, check box, option or frame.
  const QString &caption() const { return caption_; }
  void set_caption(const QString &c);

  // Gives the control the keyboard focus (when it can take it).
  void set_focus();
  // What a screen reader says the control is: the name given here (what the window shows
  // beside a text box, a list, a picture), else the caption of the label that names it,
  // else its own caption (a picture: its tool tip).
  QString nome_acessivel() const;
  Control &set_nome_acessivel(const QString &n);
  // The label beside the control, whose caption is the control's name (a check box drawn
  // without a caption of its own). A label that names a control and clicks as it does
  // leaves the Tab order and the tree: the control itself is what the user reaches.
  void set_rotulo(Control &label);
  const Control *rotulo_de() const { return rotulo_de_; }
  // Whether the user reaches it with Tab: a clickable label or picture that names nothing.
  bool na_ordem_tab() const;
  // Wholly outside its window's client area (parked until the window brings it in): then it
  // is not showing, to the keyboard and the screen reader alike.
  bool fora_da_janela() const;
  // Whether the user can click it: it has a click or mouse-down handler.
  bool clicavel() const { return bool(on_click) || bool(on_mouse_down) || bool(on_dbl_click); }

  // The user's click (only when enabled and visible): runs on_click.
  virtual void click();
  void dbl_click();
  void mouse_move(double x = 0, double y = 0, int botao = 0);

  std::function<void()> on_click;
  std::function<void()> on_dbl_click;
  MouseHandler on_mouse_move;
  MouseHandler on_mouse_down;
  MouseHandler on_mouse_up;

  QWidget *widget() const { return widget_; }
  // Creates the widget if the control has none yet (hidden lists live without one).
  QWidget *garantir_widget();
  // Shows or hides the widget as the control's visible state and its place say.
  void aplicar_visibilidade();

 protected:
  virtual QWidget *criar_widget(QWidget *pai);
  virtual void aplicar_estado();
  void aplicar_geometria();
  void aplicar_cores();
  virtual void caption_mudou() {}
  virtual void pintar(QPainter &) {}
  // Whether pintar covers every pixel of the widget: then Qt paints nothing beneath it when it
  // alone changes (a caption rewritten during a run repaints that label, not the window).
  virtual bool pinta_tudo() const { return false; }
  void aplicar_opacidade();
  virtual bool engole_rato() const { return true; }
  QWidget *pai_widget();
  friend class WidgetControlo;
  friend class Form;

  Form *form_;
  Control *contentor_;
  QString nome_;
  QString caption_;
  QString tool_tip_;
  int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
  bool visible_ = true, enabled_ = true;
  Cor fore_ = cores::sistema_texto_botao;
  Cor back_ = cores::sistema_face_botao;
  int back_style_ = 1;
  Fonte fonte_;
  int ponteiro_ = 0;
  bool sem_widget_ = false;  // a hidden list needs none until shown
  QPointer<QWidget> widget_;
  QString nome_acessivel_;
  Control *rotulo_ = nullptr;    // the label that names this control
  Control *rotulo_de_ = nullptr;  // the control this label names
  void nome_mudou();
};

// Names for a screen reader, window by window: {control, name} pairs.
struct NomeAcessivel {
  Control *controlo;
  const char *nome;
};
void nomear(std::initializer_list<NomeAcessivel> nomes);

// Border styles of labels.
namespace borda {
constexpr int nenhuma = 0;
constexpr int simples = 1;
constexpr int pontilhada = 3;  // shapes only: a dotted outline
}  // namespace borda

// A label, the program's usual button. Alignment 0 left, 1 right, 2 centre.
class Label : public Control {
 public:
  Label(Form *f, const char *n, Control *c = nullptr);
  int alignment() const { return alinhamento_; }
  void set_alignment(int a);
  bool word_wrap() const { return quebra_; }
  void set_word_wrap(bool w);
  // 0 none, 1 fixed single (a thin sunken frame, the text inside it).
  int border_style() const { return borda_; }
  void set_border_style(int b);

 protected:
  void pintar(QPainter &) override;
  bool pinta_tudo() const override { return back_style_ == 1; }
  void caption_mudou() override;
  int alinhamento_ = 0;
  bool quebra_ = true;
  int borda_ = 0;
};

// Rectangles and rounded rectangles drawn on the window; the mouse passes through them.
class Shape : public Control {
 public:
  Shape(Form *f, const char *n, Control *c = nullptr);
  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
  int shape() const { return forma_; }
  void set_shape(int s);
  Cor fill_color() const { return fill_; }
  void set_fill_color(Cor c);
  // 0 solid, 1 transparent.
  int fill_style() const { return fill_style_; }
  void set_fill_style(int s);
  Cor border_color() const { return borda_; }
  void set_border_color(Cor c);
  int border_width() const { return largura_borda_; }
  void set_border_width(int w);
  int draw_mode() const { return draw_mode_; }
  void set_draw_mode(int m);
  // Outline: borda::nenhuma, borda::simples (solid, the default) or borda::pontilhada.
  int border_style() const { return estilo_borda_; }
  void set_border_style(int b);
  // A solid shape: fill style 0 with this fill colour and border colour.
  Shape &preencher(Cor fill, Cor borda);
  Shape &preencher(Cor cor) { return preencher(cor, cor); }

 protected:
  void pintar(QPainter &) override;
  bool engole_rato() const override { return false; }
  int forma_ = 0, fill_style_ = 1, largura_borda_ = 1, draw_mode_ = 13, estilo_borda_ = 1;
  Cor fill_ = 0, borda_ = 0;
};

// A picture (image or picture box), stretched to its size.
class Picture : public Control {
 public:
  Picture(Form *f, const char *n, Control *c = nullptr);
  void set_picture(const QString &recurso);
  const QString &picture() const { return imagem_; }

 protected:
  void pintar(QPainter &) override;
  QString imagem_;
};

// A frame: a container with a caption drawn along its top edge.
class Frame : public Control {
 public:
  Frame(Form *f, const char *n, Control *c = nullptr);

 protected:
  void pintar(QPainter &) override;
};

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
  bool add_item_em(const QString &t, int indice);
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
  int top_index() const { return topo_; }
  void set_top_index(int i);
  // The user clicks item i (on a check list, anywhere on the item: it toggles the tick).
  void clicar_item(int i);
  void clicar_duas_vezes_item(int i);

  std::function<void()> on_item_check;

  // Sorted lists compare text without regard to case.
  static int comparar(const QString &a, const QString &b);

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void sincronizar_vista();
  void selecao_vista();
  friend class ModeloLista;
  std::vector<QString> itens_;
  std::vector<char> marcados_;
  bool ordenada_, com_caixas_;
  int indice_ = -1;
  int topo_ = 0;
  class ModeloLista *modelo_ = nullptr;
  QListView *vista_ = nullptr;
  class DelegadoLista *delegado_ = nullptr;
  bool a_sincronizar_ = false;
  bool marcado_pela_vista_ = false;  // the view ticked the box of the click under way
};

// A drop-down list (style 2) or a combo one can type into (style 0).
// Setting the index from code runs on_click.
class ComboBox : public Control {
 public:
  ComboBox(Form *f, const char *n, Control *c = nullptr, int estilo = 2);
  int list_count() const { return int(itens_.size()); }
  QString item(int i) const;
  void add_item(const QString &t);
  void remove_item(int i);
  void clear();
  int list_index() const { return indice_; }
  void set_list_index(int i);
  QString text() const;
  void set_text(const QString &t);
  // The user picks item i.
  void escolher(int i);
  std::function<void()> on_change;

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void refazer_vista();
  std::vector<QString> itens_;
  int indice_ = -1;
  int estilo_;
  QString texto_;
  bool a_sincronizar_ = false;
};

// A check box: 0 unticked, 1 ticked, 2 greyed. Setting the value runs on_click.
class CheckBox : public Control {
 public:
  CheckBox(Form *f, const char *n, Control *c = nullptr);
  int value() const { return valor_; }
  void set_value(int v);
  void click() override;  // the user toggles it

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void caption_mudou() override;
  int valor_ = 0;
  bool a_sincronizar_ = false;
};

// An option button; setting it true clears the others of its container and runs on_click.
class OptionButton : public Control {
 public:
  OptionButton(Form *f, const char *n, Control *c = nullptr);
  bool value() const { return valor_; }
  void set_value(bool v);
  void click() override;

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void caption_mudou() override;
  bool valor_ = false;
  bool a_sincronizar_ = false;
};

// A text box with change and key-press events and a maximum length (0: none).
class TextBox : public Control {
 public:
  TextBox(Form *f, const char *n, Control *c = nullptr, bool multilinha = false);
  const QString &text() const { return texto_; }
  void set_text(const QString &t);  // runs on_change when the text differs
  int max_length() const { return max_; }
  void set_max_length(int m);
  bool locked() const { return bloqueado_; }
  void set_locked(bool b);
  int alignment() const { return alinhamento_; }
  void set_alignment(int a);
  // borda::simples (the default: a sunken frame) or borda::nenhuma (the text on the back colour alone).
  int border_style() const { return borda_; }
  void set_border_style(int b);
  // The user types one character at the caret: on_key_press may change it or cancel it (0).
  // A character typed over a selection replaces it (within the maximum length); 8 deletes
  // the selection or the character before the caret.
  void teclar(QChar ch);
  // The user types a whole text, one character at a time.
  void escrever(const QString &t);
  std::function<void()> on_change;
  std::function<void(int &key_ascii)> on_key_press;
  std::function<void()> on_got_focus;
  std::function<void()> on_lost_focus;

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void mudar_texto(const QString &t);
  QString texto_;
  int max_ = 0;
  bool bloqueado_ = false, multilinha_;
  int alinhamento_ = 0;
  int borda_ = 1;
  bool a_sincronizar_ = false;
};

// A window timer. Ticks come from the event loop, or, under the test harness,
// from disparar().
class Timer {
 public:
  Timer(Form *f, const char *n);
  ~Timer();
  int interval() const { return intervalo_; }
  void set_interval(int ms);
  bool enabled() const { return ligado_; }
  void set_enabled(bool b);
  // One tick now, if the timer is running.
  void disparar();
  std::function<void()> on_timer;
  const QString &nome() const { return nome_; }

 private:
  void atualizar();
  Form *form_;
  QString nome_;
  int intervalo_ = 0;
  bool ligado_ = false;
  QTimer *qt_ = nullptr;
};

// The files of a folder that match one or more patterns ("*.txt;*.chv", any case),
// names as stored, in name order.
class FileListBox : public ListBox {
 public:
  FileListBox(Form *f, const char *n, Control *c = nullptr);
  const QString &path() const { return pasta_; }
  void set_path(const QString &p);
  const QString &pattern() const { return padrao_; }
  void set_pattern(const QString &p);
  void refresh();
  QString file_name() const { return item(list_index()); }

 private:
  QString pasta_ = QStringLiteral(".");
  QString padrao_ = QStringLiteral("*.*");
};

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
