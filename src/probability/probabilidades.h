#pragma once
// The probability window: a fixed key against which random keys are drawn until every prize
// tier has come up (or the user stops), with the hits, money and first hit of each tier, the
// draws, the years and the money spent and won, alerts per tier and a log of the top-tier
// hits in "probabilidades.log"; also the combinations calculator, two links, a help box and
// the door to the light simulator.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "probability/simulacao_probabilidades.h"

namespace plat {
class FicheiroContinuo;
}  // namespace plat

class probabilidades : public plat::Form {
 public:
  probabilidades();
  ~probabilidades() override;
  static probabilidades &get() { return plat::instancia<probabilidades>(); }

  void Form_Load() override;
  void Form_QueryUnload(bool &cancel, int modo) override;
  void Form_Unload(bool &cancel) override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // Named operations.
  void sortear_chave_fixa();

  // Handlers.
  void Label1_Click();   // Simular / Parar
  void Label2_Click();   // Outra chave!
  void Check14_Click();  // Mais velocidade
  void Label63_Click();  // Calcular
  void Label65_Click();  // Aprender sobre isto
  void Label66_Click();  // Fórum
  void Label68_Click();  // the status line
  void Label88_Click();  // Simulação Light
  void Label47_Click();  // Fechar

  // True from the start of a run until its end steps have run.
  bool em_execucao() const { return a_correr_; }
  // True while a run holds "probabilidades.log" (the light simulator then leaves it alone).
  static bool registo_em_uso();

  // The fixed key and the counters.
  plat::Label Label86{this, "Label86"};
  plat::TextBox Text1{this, "Text1"};
  plat::TextBox Text2{this, "Text2"};
  plat::TextBox Text3{this, "Text3"};
  plat::TextBox Text4{this, "Text4"};
  plat::TextBox Text5{this, "Text5"};
  plat::TextBox Text6{this, "Text6"};
  plat::TextBox Text7{this, "Text7"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label44{this, "Label44"};
  plat::Label Label83{this, "Label83"};
  plat::Label Label84{this, "Label84"};
  plat::Label Label85{this, "Label85"};
  plat::Label Label45{this, "Label45"};
  plat::Label Label46{this, "Label46"};

  // The calculator.
  plat::Label Label67{this, "Label67"};
  plat::Label Label64{this, "Label64"};
  plat::TextBox Text8{this, "Text8"};
  plat::TextBox Text9{this, "Text9"};
  plat::Label Label63{this, "Label63"};

  // The tier table: headers, then per tier (t = 1..13) its name Label(4+t), count
  // Label(17+t), odds Label(30+t), first hit Label(47+t), money Label(69+t) and alert Check(t).
  plat::Shape Shape2{this, "Shape2"};  // the grey panel behind the table
  plat::Label Label4{this, "Label4"};
  plat::Label Label61{this, "Label61"};
  plat::Label Label62{this, "Label62"};
  plat::Label Label69{this, "Label69"};
  plat::Label Label87{this, "Label87"};
  std::vector<std::unique_ptr<plat::Label>> nomes, contagens, odds, primeiros, dinheiro;
  std::vector<std::unique_ptr<plat::CheckBox>> alertas;

  // The bottom row and the status line.
  plat::Label Label1{this, "Label1"};
  plat::Label Label65{this, "Label65"};
  plat::Label Label66{this, "Label66"};
  plat::Shape Shape4{this, "Shape4"};
  plat::CheckBox Check14{this, "Check14"};
  plat::Label Label88{this, "Label88"};
  plat::Label Label47{this, "Label47"};
  plat::Shape Shape3{this, "Shape3"};
  plat::Label Label68{this, "Label68"};

  // Out of sight: the sorting of the random key and the reference prize lines.
  plat::ListBox List1{this, "List1", nullptr, true};
  plat::ListBox List2{this, "List2", nullptr, true};
  plat::ListBox List3{this, "List3"};

  // Row t (1..13) of each column.
  plat::Label &nome(int t) { return *nomes[size_t(t - 1)]; }
  plat::Label &contagem(int t) { return *contagens[size_t(t - 1)]; }
  plat::Label &odd(int t) { return *odds[size_t(t - 1)]; }
  plat::Label &primeiro(int t) { return *primeiros[size_t(t - 1)]; }
  plat::Label &premio(int t) { return *dinheiro[size_t(t - 1)]; }
  plat::CheckBox &alerta(int t) { return *alertas[size_t(t - 1)]; }

 private:
  void simular();
  void publicar_partilhados();
  void mostrar();
  void pintar_totais(bool todos);
  void registar_acerto(SorteioDoisDigitos &sorteio, int t);
  bool fechar_registo();
  void avisar_registo(const QString &erro, bool no_fim);
  void dica(const QString &t);
  std::array<plat::TextBox *, 7> caixas();

  bool a_correr_ = false;
  // The run under way: its counts, the fixed key, the last key drawn, the log.
  simulacao_probabilidades::Contagem contagem_;
  simulacao_probabilidades::ChaveSorteada fixa_, ultima_;
  // The log, open for the whole run; each hit's lines go in as it happens. After a failed
  // write (told once) nothing more is written to it.
  std::unique_ptr<plat::FicheiroContinuo> registo_;
  bool registo_inteiro_ = true;
  std::uint64_t mostrado_ = ~std::uint64_t(0);  // the draw count the counters show
  std::uint64_t cedencias_ = 0;                  // the run's yields so far
  std::array<bool, 13> primeiro_por_mostrar_{};
};
