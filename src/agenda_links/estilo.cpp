/*
 * Lays out link labels in a column with empty captions, then fills each named label from a link
 * table and makes a click open its address.
 */
#include "agenda_links/estilo.h"

#include "common/servicos.h"
#include "platform/botoes.h"

namespace estilo {

void coluna_links(int left, std::initializer_list<LinkColuna> links) {
  for (const auto &k : links) plat::label_link(*k.l, left, k.top, QString(), k.cor);
}

void ligar_labels(plat::Form &janela, const std::vector<Ligacao> &ligacoes) {
  for (const Ligacao &l : ligacoes) {
    auto *c = dynamic_cast<plat::Label *>(janela.controlo(QString::fromUtf8(l.nome)));
    // A name that is not on the window, or names a control that is not a label, is skipped.
    if (!c) continue;
    c->set_caption(l.caption);
    plat::ajustar_label_ao_texto(*c);
    const QString endereco = l.endereco;
    c->on_click = [endereco] { abrir_endereco(endereco); };
  }
}

}  // namespace estilo
