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

  plat::ListBox List2{this, "List2"};
  plat::ListBox List1{this, "List1"};
  // Rows 0..17: the class captions (Label1..Label18) and the counters (Label19..Label36).
  plat::SerieLabels<18> legendas{this, 1};
  plat::SerieLabels<18> contadores{this, 19};
  plat::Label Label37{this, "Label37"};
  plat::Label Label38{this, "Label38"};
  plat::Label Label39{this, "Label39"};
  plat::Label Label40{this, "Label40"};
  plat::Label Label41{this, "Label41"};
  plat::Label Label43{this, "Label43"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Label Label42{this, "Label42"};

 private:
  bool caixa_mostrada_ = false;
};

// Opens the repetitions window modal over the list that `l` reaches; returns when it has
// closed.
void abrir_repeticoes(const LigacaoEstatisticas &l);
