#pragma once
// The look-back game "Vamos Brincar ao Euromilhões?": a preset of 20 numbers and 2 stars is
// measured against every past draw; the class grid shows how many draws fell in each of the
// 13 prize tiers and the five losing patterns, and which class the selected draw fell in.
// A click on a class writes its draws to "premios.log".
#include <QString>
#include <array>

#include "platform/controlos.h"
#include "platform/forms.h"

class Brincar : public plat::Form {
 public:
  Brincar();
  static Brincar &get() { return plat::instancia<Brincar>(); }

  void Form_Load() override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // The tally of the selection in force over every draw of List1.
  void contar();
  // Marks the class of the selected draw in the white column.
  void List1_Click();
  // A preset is chosen.
  void Combo1_Click();
  void Label1_Click();
  void Label48_Click();
  // A click on the caption cell (or count cell) of row `linha` (0..17).
  void clicar_classe(int linha);
  // Writes the report of the chosen class and opens it.
  void gravar_premios();

  plat::Shape Shape2{this, "Shape2"};
  plat::Shape Shape3{this, "Shape3"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Shape Shape4{this, "Shape4"};
  // The hint area lies over the band but under the combo box, which the mouse must reach.
  plat::Label Label4{this, "Label4"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::Picture Image1{this, "Image1"};
  plat::ListBox List1{this, "List1"};
  plat::Label Label9{this, "Label9"};
  plat::Label Label10{this, "Label10"};
  plat::Label Label48{this, "Label48"};
  plat::Label Label47{this, "Label47"};
  plat::Label Label1{this, "Label1"};
  plat::ListBox List3{this, "List3", nullptr, true};
  plat::ListBox List4{this, "List4", nullptr, true};
  plat::ListBox List2{this, "List2"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};

  // The class grid: caption cells, white cells, count cells, each column made top to bottom
  // (the order Tab follows).
  plat::Label Label11{this, "Label11"}, Label12{this, "Label12"}, Label13{this, "Label13"}, Label14{this, "Label14"},
      Label15{this, "Label15"}, Label16{this, "Label16"}, Label17{this, "Label17"}, Label18{this, "Label18"},
      Label19{this, "Label19"}, Label20{this, "Label20"}, Label21{this, "Label21"}, Label22{this, "Label22"},
      Label23{this, "Label23"}, Label41{this, "Label41"}, Label38{this, "Label38"}, Label37{this, "Label37"},
      Label39{this, "Label39"}, Label40{this, "Label40"};
  plat::Label Label24{this, "Label24"}, Label25{this, "Label25"}, Label26{this, "Label26"}, Label27{this, "Label27"},
      Label28{this, "Label28"}, Label29{this, "Label29"}, Label30{this, "Label30"}, Label31{this, "Label31"},
      Label32{this, "Label32"}, Label33{this, "Label33"}, Label34{this, "Label34"}, Label35{this, "Label35"},
      Label36{this, "Label36"}, Label42{this, "Label42"}, Label43{this, "Label43"}, Label44{this, "Label44"},
      Label45{this, "Label45"}, Label46{this, "Label46"};
  plat::Label Label49{this, "Label49"}, Label50{this, "Label50"}, Label51{this, "Label51"}, Label52{this, "Label52"},
      Label53{this, "Label53"}, Label54{this, "Label54"}, Label55{this, "Label55"}, Label56{this, "Label56"},
      Label57{this, "Label57"}, Label58{this, "Label58"}, Label59{this, "Label59"}, Label60{this, "Label60"},
      Label61{this, "Label61"}, Label62{this, "Label62"}, Label63{this, "Label63"}, Label64{this, "Label64"},
      Label65{this, "Label65"}, Label66{this, "Label66"};

  // Row k (0..17) of the grid, top to bottom.
  std::array<plat::Label *, 18> legendas{}, brancas{}, contagens{};
  // The five losing counts, in the order 0+2, 1+1, 1+0, 0+1, 0+0.
  std::array<int, 5> contagens_sem_premio{};

 private:
  QString item_escolhido() const;
  // The class (0..17) a draw line falls in for the selection in force.
  int classe_do_sorteio(const QString &linha) const;
  // The count cell of the class chosen for the report.
  plat::Label *celula_escolhida_ = nullptr;
};
