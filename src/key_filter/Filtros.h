#pragma once
// The key-file filter: a key file of the current folder is read, its keys listed and counted,
// and kept or excluded by a range of the sum, of one ball or of the distance between two
// balls ("Manter!" / "Excluír" of the conditions), or by the figures ticked in the list of 47
// ("Manter!" / "Excluír" of the figures). Selecting a key shows it on the grid. The list lives
// on screen only: nothing is written.
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

#include "common/grelha.h"
#include "platform/controlos.h"
#include "platform/forms.h"

class Filtros : public plat::Form {
 public:
  Filtros();
  static Filtros &get() { return plat::instancia<Filtros>(); }

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(bool &cancel, int modo) override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // Named operations.
  void carregar_ficheiro();
  void mostrar_contagem_filtros();
  void selecionar_chave();
  void aplicar_condicao();
  void filtrar_figuras();
  // A read, an extraction pending or a filter run is under way.
  bool ocupado() const { return ocupado_; }
  // M: the number of keys the last load listed.
  int chaves_carregadas() const;

  // Handlers.
  void Combo1_Click();
  void Label62_Click();
  void Timer1_Timer();
  void Combo2_Click();
  void Label66_Click();
  void Label71_Click();
  void Label70_Click();
  void Label68_Click();
  void Label100_Click();
  void Label64_Click();
  void Label89_Click();
  void acao_MouseMove();  // the four filter labels
  void debug_off_Click();
  void analisar_tudo_Click();
  void analisar_aceites_Click();
  void analisar_rejeitadas_Click();

  // File choice and the key list.
  plat::ComboBox Combo1{this, "Combo1"};
  plat::FileListBox File1{this, "File1"};
  plat::Label Label62{this, "Label62"};
  plat::ListBox List1{this, "List1"};
  plat::ListBox List3{this, "List3"};
  plat::Label Label110{this, "Label110"};
  plat::Timer Timer1{this, "Timer1"};

  // The key grid: panels first, so that the cells lie over them.
  plat::Label Label69{this, "Label69"};
  plat::Label Label73{this, "Label73"};
  std::vector<std::unique_ptr<plat::Label>> celulas;  // Label1..Label61
  GrelhaChave grelha;

  // The figure filter.
  plat::Label Label63{this, "Label63"};
  plat::ListBox List2{this, "List2", nullptr, false, true};
  plat::ListBox List5{this, "List5"};
  plat::Label Label70{this, "Label70"};
  plat::Label Label68{this, "Label68"};

  // The condition filter.
  plat::Label Label65{this, "Label65"};
  plat::ComboBox Combo2{this, "Combo2"};
  plat::TextBox Text1{this, "Text1"};
  plat::Label Label67{this, "Label67"};
  plat::Label Label66{this, "Label66"};
  plat::Label Label71{this, "Label71"};
  plat::Label Label72{this, "Label72"};

  // Buttons and the status bar.
  plat::Label Label100{this, "Label100"};
  plat::Label Label64{this, "Label64"};
  plat::Label Label89{this, "Label89"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Label Label108{this, "Label108"};

  // The debug menu.
  plat::Menu debug{this, "debug"};
  plat::Menu debug_off{this, "debug_off", &debug};
  plat::Menu analisar_tudo{this, "analisar_tudo", &debug};
  plat::Menu analisar_aceites{this, "analisar_aceites", &debug};
  plat::Menu analisar_rejeitadas{this, "analisar_rejeitadas", &debug};

 private:
  void entrar_ocupado();
  void voltar_a_livre();
  void marcar_debug(plat::Menu &m);
  // Lets the event loop run after key i; the key is shown on the grid when the loop will paint.
  void ceder(int i);
  void mostrar_chave(int i);

  bool ocupado_ = false;
  bool a_ler_ = false;
  bool abrindo_ = false;
  bool ativado_ = false;
  bool leitura_de_abertura_ = false;  // the read that the window's first show starts
};
