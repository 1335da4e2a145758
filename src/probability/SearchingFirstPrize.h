#pragma once
// The light simulator: pass after pass a random drawn key and a random bet are compared (either
// may stay the one of the first pass); the passes whose pattern is one of the chosen top tiers
// (5+2 .. 4+0) are listed, announced in a box if asked, and written to "probabilidades.log".
#include <QString>
#include <array>
#include <cstdint>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "probability/simulacao_probabilidades.h"

class SearchingFirstPrize : public plat::Form {
 public:
  SearchingFirstPrize();
  static SearchingFirstPrize &get() { return plat::instancia<SearchingFirstPrize>(); }

  void Form_QueryUnload(bool &cancel, int modo) override;
  void Form_Unload(bool &cancel) override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // Handlers.
  void Label1_Click();   // Iniciar
  void Label17_Click();  // Parar
  void Label18_Click();  // Terminar
  void Label20_Click();  // Abrir Relatório
  void Check2_Click();
  void Check10_Click();
  void Check11_Click();

  // True from the start of a run until its end steps have run.
  bool em_execucao() const { return a_correr_; }
  // The count of simulated bets of the run under way or of the last run.
  std::uint64_t passes() const { return corrida_.passes; }

  // The drawn key.
  plat::Frame Frame3{this, "Frame3"};
  plat::CheckBox Check2{this, "Check2", &Frame3};
  plat::CheckBox Check9{this, "Check9", &Frame3};
  plat::Label Label2{this, "Label2", &Frame3};
  plat::Label Label3{this, "Label3", &Frame3};
  plat::Label Label4{this, "Label4", &Frame3};
  plat::Label Label5{this, "Label5", &Frame3};
  plat::Label Label6{this, "Label6", &Frame3};
  plat::Label Label7{this, "Label7", &Frame3};
  plat::Label Label8{this, "Label8", &Frame3};
  // The bet.
  plat::Frame Frame1{this, "Frame1"};
  plat::CheckBox Check1{this, "Check1", &Frame1};
  plat::Label Label9{this, "Label9", &Frame1};
  plat::Label Label10{this, "Label10", &Frame1};
  plat::Label Label11{this, "Label11", &Frame1};
  plat::Label Label12{this, "Label12", &Frame1};
  plat::Label Label13{this, "Label13", &Frame1};
  plat::Label Label14{this, "Label14", &Frame1};
  plat::Label Label15{this, "Label15", &Frame1};
  plat::CheckBox Check10{this, "Check10"};
  // The count.
  plat::Frame Frame2{this, "Frame2"};
  plat::Label Label16{this, "Label16", &Frame2};
  // The hits.
  plat::Frame Frame4{this, "Frame4"};
  plat::ListBox List1{this, "List1", &Frame4};
  // The chosen tiers, the alert and the step mode.
  plat::Frame Frame5{this, "Frame5"};
  plat::CheckBox Check3{this, "Check3", &Frame5};
  plat::CheckBox Check4{this, "Check4", &Frame5};
  plat::CheckBox Check5{this, "Check5", &Frame5};
  plat::CheckBox Check6{this, "Check6", &Frame5};
  plat::CheckBox Check7{this, "Check7", &Frame5};
  plat::CheckBox Check8{this, "Check8", &Frame5};
  plat::CheckBox Check12{this, "Check12"};
  plat::Frame Frame6{this, "Frame6"};
  plat::CheckBox Check11{this, "Check11", &Frame6};
  // The buttons and the note.
  plat::Label Label1{this, "Label1"};
  plat::Label Label17{this, "Label17"};
  plat::Label Label20{this, "Label20"};
  plat::Label Label18{this, "Label18"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Label Label19{this, "Label19"};

 private:
  void correr();
  void mostrar();
  void publicar_partilhados();
  void antes_de_caixa();
  void escrever_relatorio(bool fim_da_corrida);
  plat::CheckBox &check_escalao(int t);  // Check3..Check8 for tiers 1..6
  QString texto_labels(bool sorteada) const;

  bool a_correr_ = false;
  simulacao_probabilidades::CorridaLight corrida_;  // the run's passes, keys and count
  std::uint64_t passes_mostrados_ = ~std::uint64_t(0);
  // The keys the labels are to show, and whether they still have to be written.
  simulacao_probabilidades::ChaveSorteada visivel_sorteada_, visivel_aposta_;
  bool sorteada_por_escrever_ = false, aposta_por_escrever_ = false;
  SorteioDoisDigitos *sorteio_ = nullptr;  // the run's draws, handed back before every box
};
