#pragma once
// The group filter: up to five groups of numbers, each with a range for how many of its
// numbers a key may hold; keeps the keys of a key file that meet every group's range and
// writes "grupos.log".
#include <QString>
#include <array>
#include <vector>

#include "platform/controlos.h"
#include "platform/forms.h"

class filtrar_por_grupos : public plat::Form {
 public:
  filtrar_por_grupos();
  static filtrar_por_grupos &get() { return plat::instancia<filtrar_por_grupos>(); }

  void Form_Load() override;
  void Form_QueryUnload(bool &cancel, int modo) override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // Named operations.
  void marcar_tarefa_em_curso();
  void desmarcar_tarefa_em_curso();
  // False when the file could not be read: the read-error box has told the user.
  bool ler_ficheiro();
  // The no-key box only follows a file that was read: an unreadable one has had its box.
  void verificar_chaves(bool ficheiro_lido = true);
  void filtrar();
  void gravar_grupos();

  // Handlers.
  void Combo6_Click();
  // The name of the file chosen in Combo6 as it stands on the disk.
  QString ficheiro_escolhido() const;
  void Timer1_Timer();
  void Grupo_Click(int k);   // Label2..Label6
  void Editar_Click(int k);  // Label7..Label11
  void Label1_Click();
  void Label22_Click();
  void Label16_Click();
  void Label12_Click();
  void Label13_Click();
  void Label14_Click();
  void Label15_Click();

  bool em_execucao() const { return a_correr_; }
  // Group k (1..5) is defined while its number list is shown.
  bool definido(int k) const { return listas[size_t(k - 1)]->visible(); }

  // Hint areas, created first so that they stand beneath the controls they surround.
  plat::Label Label28{this, "Label28"};
  plat::Label Label29{this, "Label29"};
  plat::Shape Shape1{this, "Shape1"};
  plat::ListBox List2{this, "List2", nullptr, false, true};
  plat::Label Label2{this, "Label2"}, Label3{this, "Label3"}, Label4{this, "Label4"}, Label5{this, "Label5"},
      Label6{this, "Label6"};
  plat::Label Label7{this, "Label7"}, Label8{this, "Label8"}, Label9{this, "Label9"}, Label10{this, "Label10"},
      Label11{this, "Label11"};
  plat::ComboBox Combo1{this, "Combo1"}, Combo2{this, "Combo2"}, Combo3{this, "Combo3"}, Combo4{this, "Combo4"},
      Combo5{this, "Combo5"};
  plat::ListBox List3{this, "List3"}, List4{this, "List4"}, List5{this, "List5"}, List6{this, "List6"},
      List7{this, "List7"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label22{this, "Label22"};
  plat::Label Label17{this, "Label17"};
  plat::ComboBox Combo6{this, "Combo6"};
  plat::ListBox List1{this, "List1"};
  plat::Label Label21{this, "Label21"};
  plat::Label Label16{this, "Label16"};
  plat::Label Label12{this, "Label12"};
  plat::Label Label13{this, "Label13"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label15{this, "Label15"};
  plat::Label Label26{this, "Label26"};
  plat::Label Label27{this, "Label27"};
  plat::Label Label18{this, "Label18"}, Label19{this, "Label19"}, Label20{this, "Label20"}, Label24{this, "Label24"},
      Label25{this, "Label25"};
  plat::Label Label23{this, "Label23"};
  plat::FileListBox File1{this, "File1"};
  plat::ListBox List8{this, "List8"};
  plat::ListBox List9{this, "List9"};
  plat::Timer Timer1{this, "Timer1"};

  plat::Menu debug{this, "debug"};
  plat::Menu msgbox_aceita_chave{this, "msgbox_aceita_chave", &debug};
  plat::Menu msgbox_rejeita_chave{this, "msgbox_rejeita_chave", &debug};
  plat::Menu msgbox_sempre{this, "msgbox_sempre", &debug};
  plat::Menu nunca_mostrar{this, "nunca_mostrar", &debug};

  // The controls of groups 1..5, by group.
  const std::array<plat::Label *, 5> fazer{&Label2, &Label3, &Label4, &Label5, &Label6};
  const std::array<plat::Label *, 5> editar{&Label7, &Label8, &Label9, &Label10, &Label11};
  const std::array<plat::ComboBox *, 5> combos{&Combo1, &Combo2, &Combo3, &Combo4, &Combo5};
  const std::array<plat::ListBox *, 5> listas{&List3, &List4, &List5, &List6, &List7};
  const std::array<plat::Label *, 5> descricoes{&Label18, &Label19, &Label20, &Label24, &Label25};

 private:
  void marcar_debug(plat::Menu &m);
  void dica(plat::Control &c, const QString &texto);
  std::vector<plat::Control *> controlos_tarefa();
  bool a_correr_ = false;
  bool a_carregar_ = false;
};
