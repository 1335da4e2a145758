#include "agenda_links/estilo.h"

#include "common/servicos.h"
#include "platform/botoes.h"

namespace estilo {

void ajustar_ao_texto(plat::Label &l) { plat::ajustar_label_ao_texto(l); }

void link(plat::Label &l, int left, int top, const QString &caption, plat::Cor fore) {
  plat::label_link(l, left, top, caption, fore, plat::fonte("Georgia", 14.25, false, false, true),
                   plat::ponteiro::seta_pergunta);
}

void botao(plat::Label &l, int left, int top, int width, int height, const QString &caption, plat::Cor back,
           plat::Cor fore) {
  plat::label_botao(l, left, top, width, height, caption, back, fore, plat::fonte("Tahoma", 12),
                    plat::ponteiro::seta_pergunta);
}

void forma(plat::Shape &s, int left, int top, int width, int height, int forma, plat::Cor cor) {
  plat::forma_cheia(s, left, top, width, height, forma, cor);
}

void coluna_links(int left, std::initializer_list<LinkColuna> links) {
  for (const auto &k : links) link(*k.l, left, k.top, QString(), k.cor);
}

void ligar_labels(plat::Form &janela, const std::vector<Ligacao> &ligacoes) {
  for (const Ligacao &l : ligacoes) {
    auto *c = dynamic_cast<plat::Label *>(janela.controlo(QString::fromUtf8(l.nome)));
    if (!c) continue;
    c->set_caption(l.caption);
    ajustar_ao_texto(*c);
    const QString endereco = l.endereco;
    c->on_click = [endereco] { abrir_endereco(endereco); };
  }
}

}  // namespace estilo
