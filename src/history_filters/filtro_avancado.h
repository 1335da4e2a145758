#pragma once
// The advanced filter ("filtro_avançado"): narrows the statistics window's list of draws
// to those that meet one condition (a ball within a range, the distance between two balls,
// the sum, a count of one figure family, one figure). Each row's "Mostrar Chaves" selects
// every listed draw in turn in the statistics window, whose engine analyses it, keeps the
// draws that pass and puts them back in the list; runs chain. A reload brings the whole
// history back, and the count line tells how much of it the list holds.
#include "history_filters/condicoes_filtro.h"
#include "history_filters/ligacao.h"
#include "platform/controlos.h"
#include "platform/forms.h"

class filtro_avancado : public plat::Form {
 public:
  filtro_avancado();
  static filtro_avancado &get() { return plat::instancia<filtro_avancado>(); }

  // What the window drives; set by abrir_filtro_avancado before the window loads.
  static inline LigacaoEstatisticas ligacao;

  void Form_Load() override;
  void Form_Unload(bool &cancel) override;

  // The count line and its band.
  void mostrar_contagem_sorteios();
  // Busy on / off: "Fechar" and the reload grey and disabled, or back in their colours.
  void marcar_tarefa_em_curso();
  void desmarcar_tarefa_em_curso();
  bool tarefa_em_curso() const { return em_curso_ || !Label11.enabled(); }
  // The filtering run of one row.
  void executar_filtragem(LinhaFiltro linha);
  // What the row's controls hold now.
  CondicaoFiltro ler_condicao(LinhaFiltro linha) const;

  // Handlers.
  void Combo1_Click();
  void Label3_Click();
  void Label11_Click();

  // The row's button.
  plat::Label &botao(LinhaFiltro linha);

  plat::Shape Shape1{this, "Shape1"};
  plat::Label Label2{this, "Label2"};
  // Ball row.
  plat::ComboBox Combo1{this, "Combo1"};
  plat::TextBox Text1{this, "Text1"};
  plat::Label Label8{this, "Label8"};
  plat::TextBox Text2{this, "Text2"};
  plat::Label Label1{this, "Label1"};
  // Distance row.
  plat::ComboBox Combo2{this, "Combo2"};
  plat::TextBox Text3{this, "Text3"};
  plat::Label Label9{this, "Label9"};
  plat::TextBox Text4{this, "Text4"};
  plat::Label Label4{this, "Label4"};
  // Sum row.
  plat::Label Label10{this, "Label10"};
  plat::TextBox Text5{this, "Text5"};
  plat::Label Label12{this, "Label12"};
  plat::TextBox Text6{this, "Text6"};
  plat::Label Label6{this, "Label6"};
  // Count row.
  plat::ComboBox Combo3{this, "Combo3"};
  plat::TextBox Text7{this, "Text7"};
  plat::Label Label15{this, "Label15"};
  plat::TextBox Text8{this, "Text8"};
  plat::Label Label7{this, "Label7"};
  // Figure row.
  plat::ComboBox Combo5{this, "Combo5"};
  plat::ComboBox Combo6{this, "Combo6"};
  plat::Label Label13{this, "Label13"};
  // Count line, reload, close.
  plat::Shape Shape2{this, "Shape2"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label11{this, "Label11"};

 private:
  bool avisar_lista_parcial();
  bool em_curso_ = false;
};

// Opens the advanced filter modal over the statistics window that `l` reaches; returns
// when it has closed.
void abrir_filtro_avancado(const LigacaoEstatisticas &l);
