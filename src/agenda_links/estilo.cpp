#include "agenda_links/estilo.h"

#include <QFontMetrics>

#include "common/servicos.h"

namespace estilo {

void ajustar_ao_texto(plat::Label &l) {
  const QFontMetrics fm(l.fonte().qfont());
  QString t = l.caption();
  t.replace(QChar('\r'), QChar('\n'));
  const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, t);
  l.mover(l.left(), l.top(), (r.width() + 2) * plat::TWIPS_POR_PIXEL, (r.height() + 1) * plat::TWIPS_POR_PIXEL);
}

void link(plat::Label &l, int left, int top, const QString &caption, plat::Cor fore) {
  plat::Fonte f;
  f.nome = QStringLiteral("Georgia");
  f.tamanho = 14.25;
  f.sublinhado = true;
  l.set_fonte(f);
  l.set_back_style(0);
  l.set_fore_color(fore);
  l.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  l.set_word_wrap(false);
  l.set_caption(caption);
  l.mover(left, top, 1200, 375);
  ajustar_ao_texto(l);
}

void botao(plat::Label &l, int left, int top, int width, int height, const QString &caption, plat::Cor back,
           plat::Cor fore) {
  plat::Fonte f;
  f.tamanho = 12;
  l.set_fonte(f);
  l.set_back_style(1);
  l.set_back_color(back);
  l.set_fore_color(fore);
  l.set_alignment(2);
  l.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  l.set_caption(caption);
  l.mover(left, top, width, height);
}

void forma(plat::Shape &s, int left, int top, int width, int height, int forma, plat::Cor cor) {
  s.set_shape(forma);
  s.set_back_style(1);
  s.set_back_color(cor);
  s.set_border_color(cor);
  s.mover(left, top, width, height);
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
