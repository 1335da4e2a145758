#pragma once
// The base of every control. Each keeps its logical state exactly as the program set it
// (caption, colours as 0x00BBGGRR, geometry in twips, ...) and gives it back unchanged; the Qt
// widget behind it only shows that state. Handlers are plain functions the window assigns
// (on_click, on_mouse_move, ...).
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/cores.h"
#include "platform/fonte.h"

class QPainter;

namespace plat {

class Form;
class Control;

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

// Whether a control that takes the focus for this reason was reached from the keyboard.
bool ajuda_pelo_teclado(Qt::FocusReason r);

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
  // Tells the end of a task through the control, whose text now says it (a run's report): it
  // takes the focus, where a reader reads it. When the focus already stands on it (the player
  // went there during the task, or the task began there), a focus tells nothing, and a reader
  // takes a static text's new name for no news (it reads a text as the focus comes to it): the
  // text is announced (anunciar) instead, once. On any other control (a button) a reader reads
  // the new name where the focus is, and nothing is added.
  void focar_e_dizer();
  // What a screen reader says the control is, without spaces at its ends: the name given here
  // (what the window shows beside a text box, a list, a picture), else the caption of the label
  // that names it, else its own caption (a picture: its tool tip).
  QString nome_acessivel() const;
  Control &set_nome_acessivel(const QString &n);
  // A count shown as a bare number ("790"): to a reader it says what it counts, by `modelo`
  // with %1 where the number goes ("Chaves: %1", "Chaves Geradas: %1"), while the caption on
  // screen stays the number. The name follows the caption as any caption's does; a caption that
  // is no bare number (a status text written into the same line, or none) names it as it stands.
  Control &set_contagem(const QString &modelo);
  // The label beside the control, whose caption is the control's name (a check box drawn
  // without a caption of its own). A label that names a control and clicks as it does
  // leaves the Tab order and the tree: the control itself is what the user reaches.
  void set_rotulo(Control &label);
  const Control *rotulo_de() const { return rotulo_de_; }
  // A caption over a row or column of controls whose names already say it ("No sorteio
  // selecionado" over the cells lit for the selected draw): to a reader it labels them, and is
  // not read out as loose text of the window.
  void set_cabecalho_de(std::vector<Control *> controlos) { cabecalho_de_ = std::move(controlos); }
  const std::vector<Control *> &cabecalho_de() const { return cabecalho_de_; }
  // A line that says what the window's work came to (the key filter's count of keys): each text
  // written into it is also announced to a reader (anunciar) as it is told, so that the end of a
  // load is heard wherever the focus is; a text rewritten at every sending (a running count) is
  // announced once it keeps still.
  void set_anunciada() { anunciada_ = true; }
  // Whether the user reaches it with Tab: a clickable label or picture that names nothing, or a
  // text made a stop for reading.
  bool na_ordem_tab() const;
  // A label whose text a keyboard user stops at to read (a report on a panel): Tab reaches it,
  // and a screen reader reads it there, though it clicks on nothing.
  void set_paragem_de_leitura() { leitura_ = true; }
  bool paragem_de_leitura() const { return leitura_; }
  // Wholly outside its window's client area (parked until the window brings it in): then it
  // is not showing, to the keyboard and the screen reader alike.
  bool fora_da_janela() const;
  // A control whose colour alone shows that it is marked or chosen (a figure marked for the
  // search, a number chosen on a grid): assistive tools hear it as checkable, and checked while
  // `marcado` says so. The control reads it again whenever its colours or back style change
  // and tells them when it turns.
  void set_marcavel(std::function<bool()> marcado);
  bool marcavel() const { return bool(marcado_); }
  // A marked control the user clicks for something else than its mark (a number of a grid that
  // jumps to the first draw with it), the program lighting it: a push button to a reader,
  // checked while lit, whose description then says `dito_aceso`.
  void set_botao_aceso(const QString &dito_aceso) { dito_aceso_ = dito_aceso; }
  bool botao_aceso() const { return !dito_aceso_.isEmpty(); }
  const QString &dito_aceso() const { return dito_aceso_; }
  bool marcado() const { return marcado_ && marcado_(); }

  // The one-line help the window writes into its status line when the mouse passes over the
  // control: `texto` gives it (it may follow the control's state; empty means none now) and
  // `escrever` writes it. It is written too when the keyboard brings the focus to the control,
  // and it is what assistive tools read as the control's description.
  void set_ajuda(std::function<QString()> texto, std::function<void(const QString &)> escrever);
  void set_ajuda(const QString &texto, std::function<void(const QString &)> escrever);
  QString ajuda() const { return ajuda_ ? ajuda_() : QString(); }
  // Writes the help into the window's status line, as a mouse move does.
  void mostrar_ajuda();
  // Gives a Qt widget's description the help as it reads now.
  void ajuda_no_widget();

  // The window's status line, where the help is written: a reader hears it as a status line
  // named by what it shows, not as a button named by the last help written into it. Reached
  // from the keyboard it shows `em_repouso` (its text while no help is written, as the mouse
  // crossing the window to it leaves it), so that a click it takes only then is Space's too.
  void set_linha_de_estado(const QString &em_repouso);
  bool linha_de_estado() const { return linha_de_estado_; }
  // The keyboard brought the focus to the control: its help is written (a status line shows
  // its resting text).
  void foco_pelo_teclado();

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
  bool leitura_ = false;     // a stop for reading (set_paragem_de_leitura)
  QPointer<QWidget> widget_;
  QString nome_acessivel_;
  QString modelo_contagem_;  // a count's name, %1 its number (set_contagem)
  Control *rotulo_ = nullptr;    // the label that names this control
  Control *rotulo_de_ = nullptr;  // the control this label names
  std::vector<Control *> cabecalho_de_;  // the controls this caption heads
  // A new name is told to assistive tools as the control repaints: the drawn controls whose
  // name changed wait in one list, sent together a few times a second (see
  // enviar_nomes_pendentes), so that a count rewritten thousands of times in a run is told only
  // as often as a reader can follow, about once a second while it keeps running; a control that
  // is not on view tells none.
  void nome_mudou();
  bool nome_pendente_ = false;  // in the list (waiting, or watched after it was told)
  bool nome_mudou_ = false;     // changed since it was last told
  bool nome_vigiado_ = false;   // told at the last sending
  int nome_espera_ = 0;         // sendings to let pass before it is told again
  // A line whose texts are announced (set_anunciada), and one told while running whose text is
  // still to be announced once it keeps still.
  bool anunciada_ = false;
  bool anuncio_devido_ = false;
  bool dizer_nome();
  friend void enviar_nomes_pendentes();
  // A turn of the marked state is told the same way, in the same sending: the state the control
  // shows then, and only if it is not the one last told. After that, a control that turns again
  // is in a burst (a grid lit and unlit as a run draws keys): it is told only once it has kept
  // still for half a second; while a run yields nothing is told, so a run's passing lights reach
  // no reader and its last key does, once the run has ended.
  std::function<bool()> marcado_;
  bool marcado_visto_ = false;  // the state at the last change of colour
  bool marcado_dito_ = false;   // the state assistive tools were last told
  bool marca_pendente_ = false;
  bool marca_agitada_ = false;  // told at a turn and watched since: a turn now is a burst
  int marca_quieta_ = 0;        // sendings it has kept still since it was told
  int viragens_ = 0;            // turns since the last sending
  void marca_mudou();
  friend void enviar_marcas_pendentes();
  std::function<QString()> ajuda_;
  std::function<void(const QString &)> escrever_ajuda_;
  QString dito_aceso_;  // a button lit by the program: what its description says while lit
  bool linha_de_estado_ = false;
  QString em_repouso_;  // a status line's text while no help is written
};

// Tells assistive tools now the new names of the controls on view that wait in the list.
void enviar_nomes_pendentes();
// Tells assistive tools now the marked states that have settled (see Control::marcado_), as the
// sending of names does a few times a second.
void enviar_marcas_pendentes();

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

}  // namespace plat
