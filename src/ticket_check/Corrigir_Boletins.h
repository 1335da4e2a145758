#pragma once
// The bets checker: pick a drawn key (a line of the history or a typed key), pick a bets
// file of the current folder, and "Corrigir apostas!" scores every key of it in the 13
// prize tiers and writes "premios.log". Beside it: open, refresh and delete files, make a
// file of random bets, convert a file's keys to "chaves.log", and the look-back game.
#include <QString>
#include <vector>

#include "platform/controlos.h"
#include "platform/forms.h"

class Corrigir_Boletins : public plat::Form {
 public:
  Corrigir_Boletins();
  static Corrigir_Boletins &get() { return plat::instancia<Corrigir_Boletins>(); }

  void Form_Load() override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // Named operations.
  void preparar_chave_sorteada(int indice);
  // False (after a box naming the file) when the bets file could not be read.
  // False, after a box, when there is no file to read (nothing selected, or the folder gone)
  // or it could not be read; `acao` titles the box of no selection.
  bool ler_ficheiro_apostas(const QString &acao);
  void corrigir_apostas();
  void converter_chaves();
  void avisar_sem_apostas();

  // Handlers.
  void List1_Click();
  void Label4_Click();
  void Label3_Click();
  void Label8_Click();
  void Label10_Click();
  void Label1_Click();
  void Label21_Click();
  void Label22_Click();
  void Label23_Click();
  void Label15_Click();
  void Label19_Click();
  void File1_DblClick();
  void Text_Change();

  // Step 1: the drawn key.
  plat::Shape Shape2{this, "Shape2"};
  plat::Label Label12{this, "Label12"};
  plat::Label Label2{this, "Label2"};
  plat::ListBox List1{this, "List1"};
  plat::Label Label5{this, "Label5"};
  plat::Shape Shape1{this, "Shape1"};
  plat::TextBox Text1{this, "Text1"};
  plat::TextBox Text2{this, "Text2"};
  plat::TextBox Text3{this, "Text3"};
  plat::TextBox Text4{this, "Text4"};
  plat::TextBox Text5{this, "Text5"};
  plat::TextBox Text6{this, "Text6"};
  plat::TextBox Text7{this, "Text7"};
  plat::Label Label4{this, "Label4"};
  // Step 2: the bets file and the file tools.
  plat::Shape Shape3{this, "Shape3"};
  plat::Label Label13{this, "Label13"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label7{this, "Label7"};
  plat::FileListBox File1{this, "File1"};
  plat::Label Label9{this, "Label9"};
  plat::TextBox Text8{this, "Text8"};
  plat::Label Label15{this, "Label15"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label19{this, "Label19"};
  plat::Label Label10{this, "Label10"};
  plat::Label Label23{this, "Label23"};
  plat::Label Label22{this, "Label22"};
  // Step 3: confirm and check.
  plat::Shape Shape4{this, "Shape4"};
  plat::Shape Shape5{this, "Shape5"};
  plat::Label Label16{this, "Label16"};
  plat::Label Label6{this, "Label6"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label21{this, "Label21"};
  plat::Label Label1{this, "Label1"};
  // Status bar.
  plat::Shape Shape6{this, "Shape6"};
  plat::Label Label17{this, "Label17"};
  // Hidden working lists.
  plat::ListBox List2{this, "List2", nullptr, true};
  plat::ListBox List3{this, "List3"};
  plat::ListBox List4{this, "List4"};

  // The whole report of the last check (it may hold more lines than a list can).
  std::vector<QString> relatorio;

 private:
  void dica(plat::Control &l, const QString &texto);
  QString ficheiro_selecionado() const;
  void selecionar_ficheiro(const QString &nome);
  // The folder listed afresh, the first file selected; a folder gone is told with `avisar`.
  void recarregar_ficheiros(bool avisar);
  // The lines read by ler_ficheiro_apostas, header included, without the list's limit on
  // what follows them.
  std::vector<QString> linhas_lidas_;
  // A check is running: a second start is refused.
  bool a_corrigir_ = false;
};
