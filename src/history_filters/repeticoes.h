#pragma once
// The repetitions window ("repetições"): classes every draw of the statistics window's
// list by the numbers and stars it repeats from the draw before it, counts the 18 classes,
// lists the draws of one class or all of them, and shows beside any draw the draw it was
// compared with. It copies the list when it loads and writes nothing back.
#include <array>

#include "history_filters/classes_repeticao.h"
#include "history_filters/ligacao.h"
#include "platform/controlos.h"
#include "platform/forms.h"

class repeticoes : public plat::Form {
 public:
  repeticoes();
  static repeticoes &get() { return plat::instancia<repeticoes>(); }

  // What the window copies; set by abrir_repeticoes before the window loads.
  static inline LigacaoEstatisticas ligacao;

  void Form_Load() override;
  void Form_Activate() override;

  // The classification of the copied lines, the counters and the upper list.
  void verificar_repeticoes();
  // The draws of one class (row 0..17) in the lower list, the first one selected.
  void listar_classe(int linha);
  // Selects in the upper list the draw the lower list's selected draw was compared with.
  void mostrar_sorteio_anterior();

  // Handlers.
  void Label39_Click();
  void Label40_Click();
  void Label41_Click();

  // Row 0..17: the caption label and the counter label.
  plat::Label &legenda(int linha);
  plat::Label &contador(int linha);
  // Names each counter by its row's class and its count, as the count is written.
  void nomear_contadores();

  plat::ListBox List2{this, "List2"};
  plat::ListBox List1{this, "List1"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label9{this, "Label9"};
  plat::Label Label10{this, "Label10"};
  plat::Label Label11{this, "Label11"};
  plat::Label Label12{this, "Label12"};
  plat::Label Label13{this, "Label13"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label15{this, "Label15"};
  plat::Label Label16{this, "Label16"};
  plat::Label Label17{this, "Label17"};
  plat::Label Label18{this, "Label18"};
  plat::Label Label19{this, "Label19"};
  plat::Label Label20{this, "Label20"};
  plat::Label Label21{this, "Label21"};
  plat::Label Label22{this, "Label22"};
  plat::Label Label23{this, "Label23"};
  plat::Label Label24{this, "Label24"};
  plat::Label Label25{this, "Label25"};
  plat::Label Label26{this, "Label26"};
  plat::Label Label27{this, "Label27"};
  plat::Label Label28{this, "Label28"};
  plat::Label Label29{this, "Label29"};
  plat::Label Label30{this, "Label30"};
  plat::Label Label31{this, "Label31"};
  plat::Label Label32{this, "Label32"};
  plat::Label Label33{this, "Label33"};
  plat::Label Label34{this, "Label34"};
  plat::Label Label35{this, "Label35"};
  plat::Label Label36{this, "Label36"};
  plat::Label Label37{this, "Label37"};
  plat::Label Label38{this, "Label38"};
  plat::Label Label39{this, "Label39"};
  plat::Label Label40{this, "Label40"};
  plat::Label Label41{this, "Label41"};
  plat::Label Label43{this, "Label43"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Label Label42{this, "Label42"};

 private:
  std::array<plat::Label *, 18> legendas_{};
  std::array<plat::Label *, 18> contadores_{};
  bool caixa_mostrada_ = false;
};

// Opens the repetitions window modal over the list that `l` reaches; returns when it has
// closed.
void abrir_repeticoes(const LigacaoEstatisticas &l);
