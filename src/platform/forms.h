#pragma once
// Windows of the program. Each window class has one application-wide instance,
// reached through instancia<T>() (usually wrapped as T::get()): the first use
// creates it and runs its load behaviour without showing it; unload destroys it,
// and the next use loads it afresh.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/controlos.h"

class QMenuBar;
class QEventLoop;

class QAccessibleEvent;

namespace plat {

// Reasons a window is asked to close.
namespace fecho {
constexpr int utilizador = 0;  // the close box
constexpr int codigo = 1;      // unload from the program
}  // namespace fecho

class Form : public QWidget {
 public:
  explicit Form(const char *nome);
  ~Form() override;

  const QString &nome() const { return nome_; }

  // Behaviours a window overrides.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_QueryUnload(bool &cancel, int modo) {}
  virtual void Form_Unload(bool &cancel) {}
  virtual void Form_MouseMove(int botao, int shift, double x, double y) {}
  virtual void Form_Click() {}

  // Shows the window modal and returns when it has closed (hidden or unloaded).
  void show_modal();
  // Shows the window without waiting (the start window).
  void show_form();
  void hide_form();
  // Asks the window to close from the program: query-unload, unload, then it is destroyed.
  // Returns false when the window refused.
  bool unload();
  // The user's close box.
  void fechar_pelo_utilizador();
  bool visivel() const { return visivel_; }
  bool modal() const { return em_modal_; }
  // Whether the window has been shown: until then what changes on it (the captions, marks and
  // lists its load writes) is nothing to tell assistive tools, which read it whole as it shows.
  bool ja_mostrada() const { return ja_mostrada_; }
  // Runs events in a nested loop until the window is hidden or unloaded (the desktop's
  // wait of a modal show; see Ambiente::esperar_modal).
  void correr_ciclo_modal();
  // A busy window takes neither mouse nor keyboard: by default while a label covers its
  // whole client area (the windows' way of fencing the user off during a task); windows
  // with a run flag say so too.
  virtual bool ocupada() const;
  // The label shown over the whole client area, if there is one: a plain fence during a task,
  // or a panel that carries controls of its own (clicked through the panel like any other).
  const Control *cobertura() const;
  // Whether the keyboard reaches the control: while the window is busy only a control that lies
  // on the covering panel takes keys, as it alone takes clicks.
  bool ao_alcance(const Control *c) const;

  // Size in twips of the client area: the surface inside the border and below the menu bar,
  // where the controls lie. The window's outer size follows from it.
  int largura() const { return largura_; }
  int altura() const { return altura_; }
  void definir_tamanho(int largura_twips, int altura_twips);
  void set_border_style(int s);  // 0 none, 1 fixed single, 3 fixed dialog
  int border_style() const { return borda_; }
  const QString &caption() const { return caption_; }
  void set_caption(const QString &c);
  // What a screen reader calls a window without a title bar: its caption, else this name.
  QString nome_acessivel() const;
  void set_nome_acessivel(const QString &n);
  Cor back_color() const { return fundo_; }
  void set_back_color(Cor c);
  // The background picture, drawn from the client area's top-left corner at its own size.
  void set_picture(const QString &recurso);
  // The icon of the window's title bar (a resource path).
  void set_icone(const QString &recurso);
  int mouse_pointer() const { return ponteiro_; }
  void set_mouse_pointer(int p);
  // Client area in twips.
  int scale_width() const;
  int scale_height() const;
  QWidget *cliente() const { return cliente_; }

  // Mouse move over the free surface (used by the tests and by the client widget).
  void mover_rato(double x, double y, int botao = 0);

  // Controls and menus register themselves here.
  void registar(Control *c) { controlos_.push_back(c); }
  void registar_menu(Menu *m);
  void registar_timer(Timer *t) { timers_.push_back(t); }
  const std::vector<Control *> &controlos() const { return controlos_; }
  const std::vector<Timer *> &timers() const { return timers_; }
  Control *controlo(const QString &nome) const;
  Timer *timer(const QString &nome) const;
  Menu *menu(const QString &nome) const;

  // The program gave a control of the shown window the focus: when the window is shown again
  // it stays there, instead of opening on its first stop.
  void foco_escolhido() { foco_escolhido_ = true; }
  // A task locks the control that has the focus (a file chosen from the keyboard starts a load
  // that locks the file box): the window keeps the focus for it on its client area, where a
  // reader is told nothing and Tab goes on as from the control, and gives it back when the
  // control is enabled again, unless the program or the player has put it elsewhere meanwhile.
  // Qt would hand it on to the next control that takes it, which a reader would say.
  void guardar_foco(QWidget *w);
  void devolver_foco(QWidget *w);
  // The program put the focus on w: the focus kept for another control is owed no more.
  void foco_posto(QWidget *w);
  // The window opens with the focus on `c` even while its opening task locks it (the file box
  // whose first file is read once the window shows): the focus is then kept for it on the
  // client area, as guardar_foco keeps it, and given back when the task enables it. Set at load.
  void abrir_com_foco_em(Control &c) { foco_de_abertura_ = &c; }

  // Called by instancia<T>().
  void carregar();
  void ligar_slot(std::function<void()> limpar) { limpar_slot_ = std::move(limpar); }
  // Destroys the window without asking (used between tests and at the end).
  void destruir();

 protected:
  void closeEvent(QCloseEvent *) override;
  void keyPressEvent(QKeyEvent *) override;
  void paintEvent(QPaintEvent *) override;
  // While a panel covers the window, Tab and Shift+Tab go round the panel's own controls: the
  // ones beneath it can be neither seen nor clicked.
  bool focusNextPrevChild(bool next) override;

 private:
  void aplicar_tamanho();
  // Tab order: the text boxes, lists, combo boxes, check and option buttons, then the clickable
  // labels and pictures, each run in reading order (ordem_de_leitura) over the order the window
  // declares them.
  void ordenar_tab();
  // The focus waits on the client area for w (locked), owed back to it (guardar_foco).
  void esperar_por(QWidget *w);
  void terminar_descarga();
  void centrar();
  QString nome_;
  QString caption_;
  QString nome_acessivel_;
  int largura_ = 4800, altura_ = 3600;
  int borda_ = 1;
  Cor fundo_ = cores::sistema_face_botao;
  QString imagem_;
  int ponteiro_ = 0;
  bool visivel_ = false;
  bool descarregado_ = false;
  bool em_modal_ = false;
  bool ja_mostrada_ = false;
  bool foco_escolhido_ = false;
  QPointer<QWidget> foco_devido_;  // the control the kept focus goes back to
  Control *foco_de_abertura_ = nullptr;  // where the window opens (abrir_com_foco_em)
  QEventLoop *loop_ = nullptr;
  QWidget *cliente_ = nullptr;
  QMenuBar *barra_ = nullptr;
  std::vector<Control *> controlos_;
  std::vector<Timer *> timers_;
  std::vector<Menu *> menus_;
  std::function<void()> limpar_slot_;
};

// Makes the fonts the windows were drawn in available (done once, by the first window).
void preparar_fontes();

// Gives the windows and controls their roles and names on the desktop's accessibility
// interface (done once, by the first window).
void preparar_acessibilidade();
// What the program hands a screen reader of an event Qt sends: false when the event is none of
// a reader's (the event may be made more precise: a list's line as the focus).
bool ajustar_para_leitor(QAccessibleEvent *e);
// Has a screen reader say `texto` now, wherever the focus is, without moving it (where a key
// moved something away from the focus: the draw a grid's number jumped to). It reaches a reader
// as a notification of the program's that shows with that text.
void anunciar(const QString &texto);

// A control's place on its window, and the layer it shows in (places of different layers never
// show together).
struct Lugar {
  QRect sitio;
  int camada = 0;
};
// Whether two places share a column (a row): they overlap across more than half the narrower
// (the lower) of them.
bool mesma_coluna(const QRect &a, const QRect &b);
bool mesma_linha(const QRect &a, const QRect &b);
// Reading order of places, as indexes into lugares: a place above another in the same column, or
// left of it in the same row, comes before it when both are of one layer; any other pair keeps
// the given order as far as those allow. An empty place is compared with none.
std::vector<size_t> ordem_de_leitura(const std::vector<Lugar> &lugares);

// Registry of the loaded windows, in load order.
std::vector<Form *> &formularios_carregados();
// Destroys every loaded window without asking (between tests).
void descarregar_todos();
// The window that is active: the last shown that is still shown.
Form *form_ativo();

template <class T>
struct SlotForm {
  static inline T *p = nullptr;
};

template <class T>
T &instancia() {
  if (!SlotForm<T>::p) {
    T *f = new T;
    SlotForm<T>::p = f;
    f->ligar_slot([] { SlotForm<T>::p = nullptr; });
    f->carregar();
  }
  return *SlotForm<T>::p;
}

template <class T>
bool carregado() {
  return SlotForm<T>::p != nullptr;
}

}  // namespace plat
