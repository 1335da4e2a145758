#pragma once
// The start window: it owns the draw history, runs the feature tour, asks the terms
// question as the marker files say, warns of due reminders and opens every module.
#include "platform/controlos.h"
#include "platform/forms.h"

class lumevanta_inicio : public plat::Form {
 public:
  lumevanta_inicio();
  static lumevanta_inicio &get() { return plat::instancia<lumevanta_inicio>(); }

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool &cancel, int modo) override;
  void Form_Unload(bool &cancel) override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // Operations of the window.
  void verificar_alertas();
  void construir_historico();
  void mostrar_diapositivo();
  void definir_modo_mensagens();
  void perguntar_condicoes();

  // Values of the run.
  int alertas_pendentes = 0;
  int modo_mensagens = 2;
  int condicoes_perguntadas = 0;
  int resposta_condicoes = 0;
  int diapositivo_atual = 0;

  // Background, banner and bars (drawn first, so they lie under the labels).
  plat::Picture Image2{this, "Image2"};
  plat::Shape Shape8{this, "Shape8"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Shape Shape2{this, "Shape2"};
  plat::Shape Shape3{this, "Shape3"};
  plat::Shape Shape9{this, "Shape9"};
  plat::Shape Shape5{this, "Shape5"};
  plat::Shape Shape4{this, "Shape4"};
  plat::Shape Shape10{this, "Shape10"};
  plat::Shape Shape7{this, "Shape7"};

  plat::ListBox List1{this, "List1"};
  plat::ListBox List2{this, "List2"};
  plat::FileListBox File1{this, "File1"};
  plat::Label Label16{this, "Label16"};
  plat::CheckBox Check1{this, "Check1"};
  plat::Timer Timer1{this, "Timer1"};
  plat::Timer Timer3{this, "Timer3"};
  plat::Label Label11{this, "Label11"};
  plat::Label Label12{this, "Label12"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label15{this, "Label15"};
  plat::Label Label9{this, "Label9"};
  plat::Label Label19{this, "Label19"};

  plat::Menu faq{this, "faq"};
  plat::Menu formatodaschaves{this, "formatodaschaves", &faq};
  plat::Menu more_next_days{this, "more_next_days", &faq};
  plat::Menu last_sep{this, "last_sep", &faq};
  plat::Menu contacto{this, "contacto", &faq};

 private:
  void abrir_modulo(bool com_condicoes, void (*abrir)());
  void iluminar_condicoes();
};
