#pragma once
// The statistics window: the draws of the history in a list, each selected draw analysed
// (figures, sum, distances, its place among all keys) and shown on the key grid; the
// searches by a grid cell, by marked numbers and stars, by numbers in common and by
// figures; the export of the listed draws; the joint-frequency collections.
#include <QString>
#include <array>

#include "common/grelha.h"
#include "platform/controlos.h"
#include "platform/forms.h"
#include "statistics/analise.h"

// Scratch slots of the marks search: five numbers then two stars, "cinza" when unlit.
inline std::array<QString, 7> aposta_atual;

// What ligacao_filtros() hands the history filters (history_filters/ligacao.h, included by
// its callers: the start window opens this window without seeing the filters).
struct LigacaoEstatisticas;

class EMform1 : public plat::Form {
 public:
  EMform1();
  static EMform1 &get() { return plat::instancia<EMform1>(); }

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool &cancel, int modo) override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // The analysis of the selected line of List1 under modo_operacao.
  void analisar_chave();
  static AnaliseChave analise_do_modo(const QString &modo);
  // Idle <-> busy; the window is busy while Label110 stands at the left edge.
  void alternar_tarefa_em_curso();
  bool tarefa_em_curso() const { return Label110.left() == 0; }
  bool ocupada() const override { return tarefa_em_curso() || plat::Form::ocupada(); }
  // False when the list is shorter than the history and the user cancels the warning.
  bool avisar_lista_parcial();
  // The whole history back into List1, the newest draw shown, the count label rewritten.
  void recarregar_sorteios();
  // What the advanced filter and the repetitions window drive of this window.
  LigacaoEstatisticas ligacao_filtros();

  // Tells a reader the draw the grid jumped to.
  void anunciar_sorteio();
  // The grid click search: the first listed draw holding the number (or star) `valor`.
  void procurar_primeiro_sorteio(int valor, bool estrela);

  // The three searches and their choices.
  void marca_Click(int i);  // 0..6: n1..n5, e1, e2
  void limpar_marcas_chave();
  void pesquisar_por_marcas();
  void escolha_comuns_Click(int k);  // 1..4
  void limpar_escolha_comuns();
  void pesquisar_numeros_comuns();
  void figura_Click(int elemento);  // 1..14
  void limpar_marcas_figuras();
  void pesquisar_por_figuras();

  // Joint frequencies: collects the kind's lines into List2 and opens SaidasConjuntas.
  void recolher_saidas(int tipo);  // TipoColecao as int

  // Handlers.
  void List1_Click();
  void Label101_Click();
  void Label105_Click();
  void Label109_Click();
  void Label111_Click();
  void Label96_Click();

  // The figure label of element 1..14 of figuras_chave.
  plat::Label &rotulo_figura(int elemento);
  // The seven marks n1..n5, e1, e2 and the four choices 1n..4n.
  plat::Label &marca(int i);
  plat::Label &escolha_comuns(int k);

  // Counters of lit marks and marked figures.
  int contador_marcas_chave = 0;
  int contador_marcas_figuras = 0;

  // Panels behind the grid (before the cells, so the cells lie above them).
  plat::Label Label63{this, "Label63"};
  plat::Label Label64{this, "Label64"};
  // Key grid: numbers Label1..Label50, stars Label51..Label61.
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
  plat::Label Label42{this, "Label42"};
  plat::Label Label43{this, "Label43"};
  plat::Label Label44{this, "Label44"};
  plat::Label Label45{this, "Label45"};
  plat::Label Label46{this, "Label46"};
  plat::Label Label47{this, "Label47"};
  plat::Label Label48{this, "Label48"};
  plat::Label Label49{this, "Label49"};
  plat::Label Label50{this, "Label50"};
  plat::Label Label51{this, "Label51"};
  plat::Label Label52{this, "Label52"};
  plat::Label Label53{this, "Label53"};
  plat::Label Label54{this, "Label54"};
  plat::Label Label55{this, "Label55"};
  plat::Label Label56{this, "Label56"};
  plat::Label Label57{this, "Label57"};
  plat::Label Label58{this, "Label58"};
  plat::Label Label59{this, "Label59"};
  plat::Label Label60{this, "Label60"};
  plat::Label Label61{this, "Label61"};
  GrelhaChave grelha;
  // While false, an analysis counts the key without painting it: a scan over many lines
  // leaves the grid white until the key it ends on is shown (painting every line would
  // cost more than the rest of the scan together).
  bool pintar_grelha = true;

  plat::ListBox List1{this, "List1"};
  plat::ListBox List2{this, "List2", nullptr, /*sorted*/ true};
  plat::ListBox List3{this, "List3"};
  plat::ListBox List4{this, "List4"};

  // Marks n1..n5, e1, e2 and their "Ok".
  plat::Label Label62{this, "Label62"};
  plat::Label Label83{this, "Label83"};
  plat::Label Label84{this, "Label84"};
  plat::Label Label85{this, "Label85"};
  plat::Label Label86{this, "Label86"};
  plat::Label Label87{this, "Label87"};
  plat::Label Label88{this, "Label88"};
  plat::Label Label89{this, "Label89"};
  // Numbers in common: 1n..4n and "Ok".
  plat::Label Label90{this, "Label90"};
  plat::Label Label91{this, "Label91"};
  plat::Label Label92{this, "Label92"};
  plat::Label Label93{this, "Label93"};
  plat::Label Label97{this, "Label97"};

  // Analysis panel.
  plat::Shape Shape2{this, "Shape2"};
  plat::Label Label66{this, "Label66"};
  plat::Label Label67{this, "Label67"};
  plat::Label Label68{this, "Label68"};
  plat::Label Label69{this, "Label69"};
  plat::Label Label70{this, "Label70"};
  plat::Label Label71{this, "Label71"};
  plat::Label Label72{this, "Label72"};
  plat::Label Label73{this, "Label73"};
  plat::Label Label74{this, "Label74"};
  plat::Label Label77{this, "Label77"};
  plat::Label Label78{this, "Label78"};
  plat::Label Label79{this, "Label79"};
  plat::Label Label80{this, "Label80"};
  plat::Label Label81{this, "Label81"};
  plat::Label Label82{this, "Label82"};
  plat::Label Label75{this, "Label75"};
  plat::Label Label76{this, "Label76"};
  plat::Label Label99{this, "Label99"};
  plat::Label Label98{this, "Label98"};

  // Buttons.
  plat::Label Label101{this, "Label101"};
  plat::Label Label105{this, "Label105"};
  plat::Label Label109{this, "Label109"};
  plat::Label Label111{this, "Label111"};
  plat::Label Label96{this, "Label96"};
  plat::Label Label106{this, "Label106"};
  plat::Label Label102{this, "Label102"};
  plat::Label Label103{this, "Label103"};
  plat::Label Label104{this, "Label104"};

  // Count, credits, status band.
  plat::Label Label107{this, "Label107"};
  plat::Label Label100{this, "Label100"};
  plat::Label Label108{this, "Label108"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Label Label94{this, "Label94"};

  // The covering label of the busy state: last, so it lies above everything.
  plat::Label Label110{this, "Label110"};

 private:
  void analise_completa(const QString &chave);
  bool marca_acesa(int i);
  void mostrar_ajuda(const QString &texto);
};

// Writes EMform1's count label: the lines of its List1 and their share of total_sorteios.
void mostrar_contagem_chaves();
