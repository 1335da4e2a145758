#include "ticket_check/Corrigir_Boletins.h"

Corrigir_Boletins::Corrigir_Boletins() : plat::Form("Corrigir_Boletins") {
  definir_tamanho(13065, 8730);
  set_caption(QStringLiteral("Lumevanta 5+2 - Módulo Correção de Boletins - Mais rápido e mais prático!"));
  List2.set_visible(false);
  List3.set_visible(false);
  List4.set_visible(false);
}

void Corrigir_Boletins::Form_Load() {}
void Corrigir_Boletins::Form_MouseMove(int, int, double, double) {}
void Corrigir_Boletins::preparar_chave_sorteada(int) {}
void Corrigir_Boletins::ler_ficheiro_apostas() {}
void Corrigir_Boletins::corrigir_apostas() {}
void Corrigir_Boletins::converter_chaves() {}
void Corrigir_Boletins::avisar_sem_apostas() {}
void Corrigir_Boletins::List1_Click() {}
void Corrigir_Boletins::Label4_Click() {}
void Corrigir_Boletins::Label3_Click() {}
void Corrigir_Boletins::Label8_Click() {}
void Corrigir_Boletins::Label10_Click() {}
void Corrigir_Boletins::Label1_Click() {}
void Corrigir_Boletins::Label21_Click() {}
void Corrigir_Boletins::Label22_Click() {}
void Corrigir_Boletins::Label23_Click() {}
void Corrigir_Boletins::Label15_Click() {}
void Corrigir_Boletins::Label19_Click() {}
void Corrigir_Boletins::File1_DblClick() {}
void Corrigir_Boletins::Text_Change() {}
void Corrigir_Boletins::dica(plat::Label &, const QString &) {}
QString Corrigir_Boletins::ficheiro_selecionado() const { return File1.file_name(); }
void Corrigir_Boletins::selecionar_ficheiro(const QString &) {}
