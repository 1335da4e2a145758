#pragma once
// The agenda of dated reminders ("alertas.dat"). The start window reads List1.item(0)
// to load it unseen and learn the earliest reminder, then unloads it again.
#include "platform/ficheiros.h"
#include "platform/forms.h"

class Alertas : public plat::Form {
 public:
  Alertas();
  static Alertas &get() { return plat::instancia<Alertas>(); }

  plat::Shape Shape4{this, "Shape4"};
  plat::Label Label12{this, "Label12"};
  plat::Label Label13{this, "Label13"};
  plat::Label Label18{this, "Label18"};
  plat::Label Label10{this, "Label10"};
  plat::Shape Shape2{this, "Shape2"};
  // The reminders, "yyyy-mm-dd - text", in date order. Once loaded it holds the default reminder
  // when there are none; it is empty only when the file or its folder could not be read.
  plat::ListBox List1{this, "List1", nullptr, /*sorted*/ true};
  plat::Label Label3{this, "Label3"};
  plat::Label Label7{this, "Label7"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::ComboBox Combo2{this, "Combo2"};
  plat::ComboBox Combo3{this, "Combo3"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Shape Shape1{this, "Shape1"};
  plat::TextBox Text1{this, "Text1", nullptr, /*multilinha*/ true};
  plat::Label Label6{this, "Label6"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label11{this, "Label11"};
  plat::Shape Shape3{this, "Shape3"};
  plat::Label Label9{this, "Label9"};
  plat::ListBox List2{this, "List2", nullptr, /*sorted*/ true};
  plat::FileListBox File1{this, "File1"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool &cancel) override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  void List1_Click();
  void Label1_Click();   // Adicionar
  void Label2_Click();   // Modificar
  void Label3_Click();   // Apagar Alerta
  void Label5_Click();   // Limpar texto
  void Label6_Click();   // Salvar
  void Label4_Click();   // Google Agenda
  void Label8_Click();   // Ajuda no fórum
  void Label11_Click();  // Terminar
  void Text1_KeyPress(int &key_ascii);
  void Text1_Change();

  // Whether the window holds changes not yet saved ("Salvar" not at rest).
  bool alterado() const;

 private:
  void marcar_alterado();
  // Writes the list to "alertas.dat"; true when the file was written (the window is then
  // unchanged and the success box was shown).
  bool salvar();
  // The line for the chosen date and the typed text; "" (after a box) when a date list
  // has no choice.
  QString linha_escrita();
  void selecionar_linha(const QString &linha);
  void botoes_lista(bool ligados);
  // The help the control writes into the status line (mouse over it or focus on it).
  void dica(plat::Control &c);
  // "alertas.dat" as it stood when it was read, to see at a save whether another program
  // (another copy of this one) changed it since.
  plat::EstadoFicheiro estado_lido_;
  // The list holds less than the file: the limit cut the reading, or the file could not be read.
  bool incompleto_ = false;
};
