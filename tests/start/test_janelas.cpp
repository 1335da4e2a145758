// Checks that hold for every window of the program, each freshly loaded at rest: its client
// area has the size it was drawn for, every visible control lies inside it, and the mouse
// reaches every control the user clicks or types into (no label lies over it), and nothing
// covers the text of a label. Also the frames and mouse pointers the windows were drawn with,
// the names assistive tools read, and pages that several windows share.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "agenda_links/Alertas.h"
#include "agenda_links/Sociedades.h"
#include "agenda_links/internet_em.h"
#include "agenda_links/pub_end_lumevanta.h"
#include "agenda_links/saida.h"
#include "generator/desdobramentos.h"
#include "generator/sistemas.h"
#include "history_filters/filtro_avancado.h"
#include "history_filters/repeticoes.h"
#include "key_filter/Filtros.h"
#include "probability/SearchingFirstPrize.h"
#include "probability/probabilidades.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "simulator/fazendo_chaves.h"
#include "simulator/simular_sorteios.h"
#include "start/lumevanta_inicio.h"
#include "statistics/EMform1.h"
#include "statistics/SaidasConjuntas.h"
#include "support/harness.h"
#include "support/texto_desenhado.h"
#include "ticket_check/Brincar.h"
#include "ticket_check/Corrigir_Boletins.h"

namespace {

struct Janela {
  const char *nome;
  std::function<plat::Form &()> abrir;
  int largura, altura;  // client area, twips
  // Controls parked wholly outside the client area until the window brings them in.
  std::set<QString> fora_de_vista;
};

const Janela &janela(const char *nome);

const std::vector<Janela> &janelas() {
  static const std::vector<Janela> t = {
      {"lumevanta_inicio", []() -> plat::Form & { return lumevanta_inicio::get(); }, 12600, 8715, {}},
      // The covering label waits beyond the bottom right corner while the window is idle.
      {"EMform1", []() -> plat::Form & { return EMform1::get(); }, 13350, 9810, {"Label110"}},
      {"SaidasConjuntas", []() -> plat::Form & { return SaidasConjuntas::get(); }, 12540, 9975, {}},
      {"desdobramentos", []() -> plat::Form & { return desdobramentos::get(); }, 13065, 8730, {}},
      // The run panel waits beyond the right edge until a run starts.
      {"sistemas", []() -> plat::Form & { return sistemas::get(); }, 13455, 9510, {"Picture1"}},
      {"Corrigir_Boletins", []() -> plat::Form & { return Corrigir_Boletins::get(); }, 13065, 8730, {}},
      {"Brincar", []() -> plat::Form & { return Brincar::get(); }, 13590, 10200, {}},
      {"Alertas", []() -> plat::Form & { return Alertas::get(); }, 12765, 9585, {}},
      {"internet_em", []() -> plat::Form & { return internet_em::get(); }, 12405, 8640, {}},
      {"Sociedades", []() -> plat::Form & { return Sociedades::get(); }, 12630, 9150, {}},
      {"pub_end_lumevanta", []() -> plat::Form & { return pub_end_lumevanta::get(); }, 9465, 6825, {}},
      {"Filtros", []() -> plat::Form & { return Filtros::get(); }, 13245, 9660, {}},
      {"Maximo_Repetidos", []() -> plat::Form & { return Maximo_Repetidos::get(); }, 12885, 8970, {}},
      {"filtrar_por_grupos", []() -> plat::Form & { return filtrar_por_grupos::get(); }, 13185, 9390, {}},
      {"filtro_avancado", []() -> plat::Form & { return filtro_avancado::get(); }, 9360, 6030, {}},
      {"repeticoes", []() -> plat::Form & { return repeticoes::get(); }, 9045, 10590, {}},
      // The multiple bet as text lies below the visible area; the alert boxes show it.
      {"simular_sorteios", []() -> plat::Form & { return simular_sorteios::get(); }, 13710, 9780, {"Label33"}},
      {"fazendo_chaves", []() -> plat::Form & { return fazendo_chaves::get(); }, 6645, 3180, {}},
      {"probabilidades", []() -> plat::Form & { return probabilidades::get(); }, 12975, 9135, {}},
      // Tall enough for its bottom band with the same margin as at the top.
      {"SearchingFirstPrize", []() -> plat::Form & { return SearchingFirstPrize::get(); }, 10380, 8535, {}},
  };
  return t;
}

// The control's widget when the control is on view (itself and every container visible).
QWidget *widget_a_vista(plat::Form &f, plat::Control *c) {
  QWidget *w = c->widget();
  if (!w || !c->visible()) return nullptr;
  return w->isVisibleTo(f.cliente()) ? w : nullptr;
}

// Whether the control is parked out of sight, itself or inside a parked container.
bool estacionado(const Janela &j, plat::Form &f, plat::Control *c) {
  for (const QString &nome : j.fora_de_vista) {
    plat::Control *p = f.controlo(nome);
    if (p == c) return true;
    if (p && p->widget() && c->widget() && p->widget()->isAncestorOf(c->widget())) return true;
  }
  return false;
}

QRect na_area_cliente(plat::Form &f, QWidget *w) { return QRect(w->mapTo(f.cliente(), QPoint(0, 0)), w->size()); }

// A control the user must reach with the mouse: one that takes a click or input.
bool alcancavel(plat::Control *c) {
  if (!c->enabled()) return false;
  if (dynamic_cast<plat::Shape *>(c) || dynamic_cast<plat::Frame *>(c)) return false;
  if (dynamic_cast<plat::Label *>(c) || dynamic_cast<plat::Picture *>(c))
    return bool(c->on_click) || bool(c->on_dbl_click);
  return true;  // lists, combo boxes, text boxes, check boxes, option buttons
}

TEST(EveryWindow, ClientAreaIsTheSizeTheWindowWasDrawnFor) {
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = j.abrir();
    EXPECT_EQ(f.scale_width(), j.largura);
    EXPECT_EQ(f.scale_height(), j.altura);
    EXPECT_EQ(f.cliente()->size(), QSize(plat::px(j.largura), plat::px(j.altura)));
    // The menu bar, where there is one, sits above the client area, not inside it.
    EXPECT_EQ(f.height(), f.cliente()->geometry().bottom() + 1);
    EXPECT_EQ(f.width(), f.cliente()->width());
    plat::descarregar_todos();
  }
}

TEST(EveryWindow, EveryVisibleControlLiesInsideItsWindow) {
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = j.abrir();
    const QRect cliente = f.cliente()->rect();
    int vistos = 0;
    for (plat::Control *c : f.controlos()) {
      QWidget *w = widget_a_vista(f, c);
      // Shapes are backdrops: some are drawn running past an edge (a band coming in from
      // the side, a panel down to the bottom), and only the part inside is meant to show.
      if (!w || dynamic_cast<plat::Shape *>(c)) continue;
      const QRect r = na_area_cliente(f, w);
      if (estacionado(j, f, c)) {
        EXPECT_FALSE(cliente.intersects(r)) << c->nome().toStdString() << " should wait out of sight";
        continue;
      }
      ++vistos;
      EXPECT_TRUE(cliente.contains(r)) << c->nome().toStdString() << " at " << r.x() << "," << r.y() << " " << r.width()
                                       << "x" << r.height() << " outside " << cliente.width() << "x"
                                       << cliente.height();
      EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
          << c->nome().toStdString() << " sticks out of its container";
    }
    EXPECT_GT(vistos, 0);
    plat::descarregar_todos();
  }
}

TEST(EveryWindow, NoLabelLiesOverAControlTheUserMustReach) {
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = j.abrir();
    for (plat::Control *c : f.controlos()) {
      QWidget *w = widget_a_vista(f, c);
      if (!w || !alcancavel(c) || estacionado(j, f, c)) continue;
      const QRect r = na_area_cliente(f, w);
      // The middle and four points halfway to the corners.
      const QPoint pontos[] = {r.center(),
                               {r.left() + r.width() / 4, r.top() + r.height() / 4},
                               {r.right() - r.width() / 4, r.top() + r.height() / 4},
                               {r.left() + r.width() / 4, r.bottom() - r.height() / 4},
                               {r.right() - r.width() / 4, r.bottom() - r.height() / 4}};
      for (const QPoint &p : pontos) {
        QWidget *alvo = f.cliente()->childAt(p);
        const bool chega = alvo && (alvo == w || w->isAncestorOf(alvo));
        EXPECT_TRUE(chega) << c->nome().toStdString() << " at " << p.x() << "," << p.y() << " is under "
                           << (alvo ? alvo->objectName().toStdString() : std::string("nothing"));
        if (!chega) break;
      }
    }
    plat::descarregar_todos();
  }
}

// Whether the control hides what lies under it where it overlaps: a filled shape, an opaque
// label, or any other control but a transparent label or an outline.
bool tapa(plat::Control *c) {
  if (auto *s = dynamic_cast<plat::Shape *>(c)) return s->fill_style() == 0;
  if (auto *l = dynamic_cast<plat::Label *>(c)) return l->back_style() == 1;
  return !dynamic_cast<plat::Frame *>(c);
}

// Where a label's caption is drawn, in its container's coordinates (at the size the label
// draws it).
QRect area_do_texto(plat::Label *l, QWidget *w) {
  QRect area = w->rect();
  if (l->border_style() == plat::borda::simples) area.adjust(1, 1, -1, -1);
  int fl = Qt::AlignTop | (l->word_wrap() ? int(Qt::TextWordWrap) : 0);
  fl |= l->alignment() == 1 ? Qt::AlignRight : l->alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  QFont f = l->fonte().qfont();
  f.setPointSizeF(l->tamanho_desenhado());
  const QRect r = QFontMetrics(f).boundingRect(area, fl, l->caption());
  return r.intersected(area).translated(w->pos());
}

TEST(EveryWindow, NothingCoversTheTextOfALabel) {
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = janela(j.nome).abrir();
    std::map<QWidget *, plat::Control *> dono;
    for (plat::Control *c : f.controlos())
      if (c->widget()) dono[c->widget()] = c;
    for (plat::Control *c : f.controlos()) {
      auto *l = dynamic_cast<plat::Label *>(c);
      QWidget *w = widget_a_vista(f, c);
      if (!l || !w || l->caption().trimmed().isEmpty() || estacionado(j, f, c)) continue;
      // The count box of "Criar Boletim com          apostas" sits in the blanks left for it.
      if (QString::fromUtf8(j.nome) == "Corrigir_Boletins" && l->nome() == "Label9") continue;
      const QObjectList &irmaos = w->parentWidget()->children();
      for (qsizetype k = irmaos.indexOf(w) + 1; k < irmaos.size(); ++k) {
        auto *o = qobject_cast<QWidget *>(irmaos[k]);
        plat::Control *outro = o ? dono[o] : nullptr;
        if (!outro || !widget_a_vista(f, outro) || estacionado(j, f, outro) || !tapa(outro)) continue;
        const QRect comum = area_do_texto(l, w).intersected(o->geometry());
        EXPECT_TRUE(comum.width() < 4 || comum.height() < 4)
            << l->nome().toStdString() << " is covered by " << outro->nome().toStdString() << " over " << comum.width()
            << "x" << comum.height();
      }
    }
    plat::descarregar_todos();
  }
}

// What a label draws, as its own paint draws it (also a label its window has not shown yet): its
// runs of text, each with its font and baseline, in the label's coordinates.
TextoDesenhado desenho(plat::Label &l) {
  QWidget *w = l.garantir_widget();
  w->resize(plat::px(l.width()), plat::px(l.height()));
  return texto_desenhado(w);
}

// No caption is drawn beyond its control: the ink of every label's caption (also of labels a
// window shows only later, in the place it has) lies whole inside its label, every check box's
// and option's beside its box. Windows at rest, then shown.
TEST(EveryWindow, NoCaptionIsDrawnBeyondItsControl) {
  int vistos = 0;
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = j.abrir();
    for (const bool mostrada : {false, true}) {
      if (mostrada) {
        f.show();
        QApplication::processEvents();
      }
      for (plat::Control *c : f.controlos()) {
        if (c->caption().trimmed().isEmpty() || estacionado(j, f, c)) continue;
        const QString nome = c->nome() + " \"" + c->caption().left(40) + "\"";
        if (auto *l = dynamic_cast<plat::Label *>(c)) {
          QRect area(0, 0, plat::px(l->width()), plat::px(l->height()));
          if (l->border_style() == plat::borda::simples) area.adjust(1, 1, -1, -1);
          ++vistos;
          const TextoDesenhado d = desenho(*l);
          ASSERT_FALSE(d.textos.empty()) << nome.toStdString();
          EXPECT_TRUE(por_inteiro(d, area)) << nome.toStdString() << ": ink " << d.tinta().x() << "," << d.tinta().y()
                                               << " " << d.tinta().width() << "x" << d.tinta().height();
        } else if (QWidget *w = widget_a_vista(f, c);
                   w && (dynamic_cast<plat::CheckBox *>(c) || dynamic_cast<plat::OptionButton *>(c))) {
          const TextoDesenhado d = texto_desenhado(w);
          ASSERT_FALSE(d.textos.empty()) << nome.toStdString();
          EXPECT_TRUE(por_inteiro(d, w->rect())) << nome.toStdString();
          const QFont fonte = d.fontes.back();
          ++vistos;
          EXPECT_GE(fonte.pointSizeF(), c->fonte().tamanho * 0.75) << nome.toStdString() << " drawn far too small";
        }
      }
    }
    plat::descarregar_todos();
  }
  EXPECT_GT(vistos, 500);
}

// Runs `verificar` on every window, each freshly loaded and shown, and unloads it after.
void em_cada_janela_mostrada(const std::function<void(const Janela &, plat::Form &)> &verificar) {
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = j.abrir();
    f.show();
    QApplication::processEvents();
    verificar(j, f);
    plat::descarregar_todos();
  }
}

// Nothing the user sees is drawn over a control the user clicks or types into, not even over a
// corner or a row of pixels: no filled shape, opaque label or other control stacked above it
// (above the control itself or above a container that holds it) overlaps its rectangle. (A
// panel that takes no click lets the mouse through, so a click test finds nothing there.)
TEST(EveryWindow, NothingIsDrawnOverAClickableControl) {
  int vistos = 0;
  em_cada_janela_mostrada([&](const Janela &j, plat::Form &f) {
    std::map<QWidget *, plat::Control *> dono;
    for (plat::Control *c : f.controlos())
      if (c->widget()) dono[c->widget()] = c;
    for (plat::Control *c : f.controlos()) {
      QWidget *w = widget_a_vista(f, c);
      if (!w || !alcancavel(c) || estacionado(j, f, c)) continue;
      ++vistos;
      const QRect r = na_area_cliente(f, w);
      for (QWidget *nivel = w; nivel && nivel != f.cliente(); nivel = nivel->parentWidget()) {
        const QObjectList &irmaos = nivel->parentWidget()->children();
        for (qsizetype k = irmaos.indexOf(nivel) + 1; k < irmaos.size(); ++k) {
          auto *o = qobject_cast<QWidget *>(irmaos[k]);
          plat::Control *outro = o ? dono[o] : nullptr;
          if (!outro || !widget_a_vista(f, outro) || estacionado(j, f, outro) || !tapa(outro)) continue;
          // A label that names the control sitting on it ("Concordo ..." and its check box), and
          // the count box of "Criar Boletim com          apostas" in the blanks left for it.
          if (c->rotulo_de() == outro) continue;
          if (QString::fromUtf8(j.nome) == "Corrigir_Boletins" && c->nome() == "Label9" && outro->nome() == "Text8")
            continue;
          const QRect comum = r.intersected(na_area_cliente(f, o));
          EXPECT_TRUE(comum.isEmpty()) << c->nome().toStdString() << " \"" << c->caption().toStdString()
                                       << "\" is covered by " << outro->nome().toStdString() << " over "
                                       << comum.width() << "x" << comum.height() << " at " << comum.x() << ","
                                       << comum.y();
        }
      }
    }
  });
  EXPECT_GT(vistos, 300);
}

// The row of a list in each font the windows give their lists: the font's cell (its Windows
// ascent and descent), taller only where accented capitals are drawn above it.
const std::map<std::pair<QString, double>, int> kLinhaPorFonte = {
    {{"Tahoma", 8.25}, 13}, {{"Tahoma", 9}, 15},       {{"Tahoma", 11.25}, 18},      {{"Tahoma", 12}, 20},
    {{"Courier New", 8.25}, 13}, {{"Courier New", 9}, 15}, {{"Georgia", 14.25}, 21}};

// Lists as the windows were drawn with: no sideways scroll bar (a line wider than its list is
// cut at the right edge), whole rows only (below the last whole row, down to the frame, the
// list's background), rows of their font's cell, the selected line in view.
TEST(EveryWindow, ListsShowWholeRowsOfTheirFontsCellAndNoSidewaysBar) {
  int listas = 0;
  em_cada_janela_mostrada([&](const Janela &j, plat::Form &f) {
    for (plat::Control *c : f.controlos()) {
      auto *lista = dynamic_cast<plat::ListBox *>(c);
      QWidget *w = widget_a_vista(f, c);
      auto *v = w ? qobject_cast<QListView *>(w) : nullptr;
      if (!lista || !v || estacionado(j, f, c)) continue;
      SCOPED_TRACE(c->nome().toStdString());
      ++listas;
      if (lista->list_count() == 0) lista->add_item(QStringLiteral("NÚMEROS"));
      lista->add_item(QString(300, QChar('M')));  // far wider than any list
      QApplication::processEvents();
      EXPECT_FALSE(v->horizontalScrollBar()->isVisibleTo(v));
      EXPECT_EQ(v->horizontalScrollBar()->maximum(), 0);
      const int linha = v->visualRect(v->model()->index(0, 0)).height();
      const auto esperada = kLinhaPorFonte.find({c->fonte().nome, c->fonte().tamanho});
      ASSERT_NE(esperada, kLinhaPorFonte.end()) << c->fonte().nome.toStdString() << " " << c->fonte().tamanho;
      EXPECT_EQ(linha, esperada->second);
      const int dentro = v->contentsRect().height(), vista = v->viewport()->height();
      EXPECT_EQ(vista % linha, 0) << vista << " px of rows of " << linha;
      EXPECT_EQ(vista, dentro - dentro % linha);
      if (vista < dentro) {
        const QImage im = v->grab().toImage();
        const QRect resto(v->viewport()->geometry().left(), v->viewport()->geometry().bottom() + 1,
                          v->viewport()->width(), dentro - vista);
        const QRgb fundo = plat::cor_qt(c->back_color()).rgb();
        int outros = 0;
        for (int y = resto.top(); y <= resto.bottom(); ++y)
          for (int x = resto.left(); x <= resto.right(); ++x) outros += im.pixel(x, y) != fundo;
        EXPECT_EQ(outros, 0) << "below the last whole row";
      }
      // The widest line selected: the view scrolls down to it, never sideways.
      lista->set_list_index(lista->list_count() - 1);
      QApplication::processEvents();
      const QRect sel = v->visualRect(v->model()->index(lista->list_index(), 0));
      EXPECT_TRUE(sel.top() >= 0 && sel.bottom() < vista) << sel.y() << "+" << sel.height() << " in " << vista;
      EXPECT_EQ(v->horizontalScrollBar()->value(), 0);
    }
  });
  EXPECT_GE(listas, 20);
}

// What the eye compares along a row or down a column of captions: labels of one container in
// one font side by side (one top and height) are drawn in one size and on one baseline; in a
// column (one left, width and height), the one-line captions of one size on the same baseline
// within their labels. The
// checker's step numbers "1.", "2." and "3." all at their font's size.
TEST(EveryWindow, SiblingCaptionsShareOneSizeAndOneBaseline) {
  struct Visto {
    QString nome;
    double tamanho;
    int base;  // the first baseline, below the label's top
    bool varias_linhas;
  };
  int grupos = 0;
  em_cada_janela_mostrada([&](const Janela &j, plat::Form &f) {
    std::map<std::tuple<QWidget *, QString, int, int, int>, std::vector<Visto>> linhas, colunas;
    for (plat::Control *c : f.controlos()) {
      auto *l = dynamic_cast<plat::Label *>(c);
      QWidget *w = widget_a_vista(f, c);
      if (!l || !w || l->caption().trimmed().isEmpty() || estacionado(j, f, c)) continue;
      const TextoDesenhado d = desenho(*l);
      if (d.textos.empty()) continue;
      const Visto v{l->nome(), d.fontes.front().pointSizeF(), int(std::lround(d.inicios.front().y())),
                    std::any_of(d.inicios.begin(), d.inicios.end(), [&](const QPointF &p) { return p.y() != d.inicios.front().y(); })};
      const QString fonte = l->fonte().qfont().key() + QString::number(l->border_style());
      linhas[{w->parentWidget(), fonte, w->y(), w->height(), 0}].push_back(v);
      colunas[{w->parentWidget(), fonte, w->x(), w->width(), w->height()}].push_back(v);
    }
    for (const auto *tabela : {&linhas, &colunas})
      for (const auto &[chave, vistos] : *tabela) {
        if (vistos.size() < 2) continue;
        ++grupos;
        for (const Visto &v : vistos) {
          const std::string par = v.nome.toStdString() + " beside " + vistos.front().nome.toStdString();
          if (tabela == &linhas) {
            EXPECT_EQ(v.tamanho, vistos.front().tamanho) << par;
          }
          // Down a column, one-line captions of one size; one drawn smaller to fit its label
          // sits on its own size's line, one of several lines may rise to fit its last line.
          if (v.tamanho == vistos.front().tamanho && !v.varias_linhas && !vistos.front().varias_linhas) {
            EXPECT_EQ(v.base, vistos.front().base) << par;
          }
        }
      }
    if (QString::fromUtf8(j.nome) == "Corrigir_Boletins")
      for (const char *n : {"Label12", "Label13"}) {
        auto *l = dynamic_cast<plat::Label *>(f.controlo(QString::fromUtf8(n)));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->tamanho_desenhado(), 72) << n;
      }
  });
  EXPECT_GT(grupos, 50);
}

// The option buttons of one group start their captions one gap after their circles.
TEST(EveryWindow, OptionButtonsOfAGroupKeepOneGap) {
  int grupos = 0;
  em_cada_janela_mostrada([&](const Janela &j, plat::Form &f) {
    std::map<QWidget *, std::vector<std::pair<QString, int>>> inicios;
    for (plat::Control *c : f.controlos()) {
      QWidget *w = widget_a_vista(f, c);
      if (!w || !dynamic_cast<plat::OptionButton *>(c) || c->caption().isEmpty()) continue;
      const TextoDesenhado d = texto_desenhado(w);
      ASSERT_FALSE(d.inicios.empty()) << c->nome().toStdString();
      inicios[w->parentWidget()].push_back({c->nome(), int(std::lround(d.inicios.front().x()))});
    }
    for (const auto &[pai, grupo] : inicios) {
      if (grupo.size() < 2) continue;
      ++grupos;
      for (const auto &[nome, x] : grupo)
        EXPECT_EQ(x, grupo.front().second) << nome.toStdString() << " beside " << grupo.front().first.toStdString();
    }
  });
  EXPECT_GE(grupos, 1);
}

const Janela &janela(const char *nome) {
  for (const Janela &j : janelas())
    if (QString::fromUtf8(j.nome) == QString::fromUtf8(nome)) return j;
  throw std::logic_error(nome);
}

std::set<QString> labels(const char *prefixo, int de, int ate) {
  std::set<QString> r;
  for (int k = de; k <= ate; ++k) r.insert(QString::fromUtf8(prefixo) + QString::number(k));
  return r;
}

TEST(EveryWindow, FramedLabelsHaveASingleBorderAndNoOthers) {
  std::set<QString> sistemas_com = labels("Label", 18, 78);  // the grid on the run panel
  for (const char *n : {"Label7", "Label8", "Label9", "Label10"}) sistemas_com.insert(QString::fromUtf8(n));
  std::set<QString> emform1_com = labels("Label", 1, 61);     // the grid
  std::set<QString> simulador_com = labels("Label", 34, 39);  // the list tools
  for (const char *n : {"Label20", "Label21", "Label23", "Label31"}) simulador_com.insert(QString::fromUtf8(n));
  const struct {
    const char *janela;
    std::set<QString> com_borda;
    bool so_estas;
  } casos[] = {
      {"Corrigir_Boletins", {"Label4", "Label8", "Label10", "Label15", "Label16", "Label22", "Label23"}, true},
      {"Brincar", {"Label10"}, true},
      {"sistemas", sistemas_com, true},
      {"EMform1", emform1_com, false},
      {"filtro_avancado", {"Label1", "Label3", "Label4", "Label6", "Label7", "Label13"}, true},
      {"Maximo_Repetidos", {"Label1", "Label13", "Label19"}, true},
      {"simular_sorteios", simulador_com, true},
      {"Filtros", labels("Label", 1, 61), true},  // the key grid
      {"filtrar_por_grupos", {}, true},
      {"repeticoes", {}, true},
      {"fazendo_chaves", {}, true},
      {"probabilidades", {}, true},
      {"SearchingFirstPrize", {}, true},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.janela);
    plat::Form &f = janela(c.janela).abrir();
    for (plat::Control *ctl : f.controlos()) {
      auto *l = dynamic_cast<plat::Label *>(ctl);
      if (!l) continue;
      if (c.com_borda.count(l->nome())) {
        EXPECT_EQ(l->border_style(), plat::borda::simples) << l->nome().toStdString();
      } else if (c.so_estas) {
        EXPECT_EQ(l->border_style(), plat::borda::nenhuma) << l->nome().toStdString();
      }
    }
    plat::descarregar_todos();
  }
}

TEST(EveryWindow, ClickableControlsShowTheArrowWithAQuestionMark) {
  const struct {
    const char *janela;
    std::set<QString> tambem;  // controls without a click of their own that show it too
    std::set<QString> exceto;  // clickable controls drawn with the default pointer
  } casos[] = {
      {"desdobramentos", {}, {}},
      {"sistemas", {}, {}},
      {"Corrigir_Boletins", {"List1", "File1", "Combo1", "Label9"}, {}},
      {"Brincar", {"Combo1", "List1", "Label4", "Label47"}, {"Label10"}},
      {"Alertas", {"List1"}, {}},
      {"internet_em", {}, {}},
      {"Sociedades", {"Label19"}, {}},
      {"filtro_avancado", {}, {"Label3"}},  // the reload button keeps the default pointer
      {"repeticoes", {}, {}},
      {"filtrar_por_grupos", {}, {}},
      {"simular_sorteios", {}, {}},
      // The status line takes the arrow with a question mark once the pointer has passed over it.
      {"probabilidades", {}, {"Label68"}},
      {"SearchingFirstPrize", {}, {}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.janela);
    plat::Form &f = janela(c.janela).abrir();
    int vistos = 0;
    for (plat::Control *ctl : f.controlos()) {
      QWidget *w = widget_a_vista(f, ctl);
      if (!w) continue;
      EXPECT_NE(ctl->mouse_pointer(), plat::ponteiro::mao) << ctl->nome().toStdString();
      const bool clicavel =
          (dynamic_cast<plat::Label *>(ctl) || dynamic_cast<plat::Picture *>(ctl)) && ctl->enabled() && ctl->on_click;
      if (c.exceto.count(ctl->nome())) {
        EXPECT_EQ(ctl->mouse_pointer(), plat::ponteiro::padrao) << ctl->nome().toStdString();
      } else if (clicavel || c.tambem.count(ctl->nome())) {
        ++vistos;
        EXPECT_EQ(ctl->mouse_pointer(), plat::ponteiro::seta_pergunta) << ctl->nome().toStdString();
        EXPECT_EQ(w->cursor().shape(), Qt::WhatsThisCursor) << ctl->nome().toStdString();
      }
    }
    EXPECT_GE(vistos, int(c.tambem.size()) + 1);
    plat::descarregar_todos();
  }
}

TEST(EveryWindow, ClickableLabelsAreButtonsNamedByTheirCaption) {
  const struct {
    const char *janela;
    std::vector<QString> botoes;
  } casos[] = {
      {"Filtros", {"Fechar"}},
      {"Maximo_Repetidos", {"Fechar"}},
      {"filtrar_por_grupos", {"Fechar"}},
      {"filtro_avancado", {"Fechar", "Mostrar Chaves da soma"}},
      {"repeticoes", {"Fechar", "Ver todas!"}},
      {"simular_sorteios", {"Fechar o Simulador", "Criar X Chaves"}},
      {"probabilidades", {"Simular", "Simulação Light"}},
      {"SearchingFirstPrize", {"Iniciar", "Terminar"}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.janela);
    plat::Form &f = janela(c.janela).abrir();
    std::vector<QString> achados;
    for (plat::Control *ctl : f.controlos()) {
      if (!widget_a_vista(f, ctl)) continue;
      QAccessibleInterface *a = QAccessible::queryAccessibleInterface(ctl->widget());
      if (a && a->role() == QAccessible::Button) achados.push_back(a->text(QAccessible::Name).trimmed());
    }
    for (const QString &b : c.botoes)
      EXPECT_NE(std::find(achados.begin(), achados.end(), b), achados.end())
          << b.toStdString() << " among " << QStringList(achados.begin(), achados.end()).join(" | ").toStdString();
    plat::descarregar_todos();
  }
}

// Roles of the controls a user works: a screen reader must say what each is.
bool interativo(QAccessible::Role r) {
  switch (r) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Link: return true;
    default: return false;
  }
}

TEST(EveryWindow, ScreenReaderHearsANameForEveryControlAndNoDecoration) {
  int nomeados = 0;
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = j.abrir();
    f.show();  // shown as it is at rest, without its activation
    std::map<QObject *, plat::Control *> dono;
    for (plat::Control *c : f.controlos())
      if (c->widget()) dono[c->widget()] = c;
    QAccessibleInterface *janela_a = QAccessible::queryAccessibleInterface(&f);
    ASSERT_NE(janela_a, nullptr);
    EXPECT_FALSE(janela_a->text(QAccessible::Name).trimmed().isEmpty()) << "the window has no name";
    // Depth first through the window, its client area and our controls; Qt's own widgets
    // (a list's items, its scroll bars) are Qt's business.
    std::function<void(QAccessibleInterface *)> visitar = [&](QAccessibleInterface *no) {
      for (int i = 0; i < no->childCount(); ++i) {
        QAccessibleInterface *a = no->child(i);
        if (!a) continue;
        plat::Control *c = dono.count(a->object()) ? dono[a->object()] : nullptr;
        const QString nome = c ? c->nome() : (a->object() ? a->object()->objectName() : QString());
        if (c && dynamic_cast<plat::Shape *>(c)) {
          EXPECT_TRUE(c->clicavel()) << nome.toStdString() << ": a decorative shape in the tree";
        }
        // Parked beyond the window's edge (the systems window's run panel): not showing.
        if (c && estacionado(j, f, c)) {
          EXPECT_TRUE(a->state().invisible) << nome.toStdString() << " reports itself showing";
          if (j.fora_de_vista.count(c->nome())) {
            EXPECT_TRUE(a->state().offscreen) << nome.toStdString();
          }
        }
        if (interativo(a->role()) && !a->state().invisible) {
          ++nomeados;
          EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
              << nome.toStdString() << " (role " << int(a->role()) << ") has no name";
          // A box said by its value alone ("01") does not say what it is.
          if (a->role() == QAccessible::ComboBox || a->role() == QAccessible::EditableText) {
            EXPECT_NE(a->text(QAccessible::Name), a->text(QAccessible::Value)) << nome.toStdString() << " is named by its value";
          }
        }
        if (a->object() == f.cliente() || (c && dynamic_cast<plat::WidgetControlo *>(c->widget()))) visitar(a);
      }
    };
    visitar(janela_a);
    plat::descarregar_todos();
  }
  EXPECT_GT(nomeados, 100);
}

// Every control on view that a reader has something to say of (a control the user works, a
// caption, a mark) is in the window's accessible tree, walked from the window down as a reader
// reviews it, whatever holds it: also inside a panel, a picture or a frame, and inside the
// holders a window shows only later (a run panel, hidden or parked until a run), each shown here
// at the window's top left corner.
TEST(EveryWindow, EveryControlOnViewIsInTheReadersTreeWhateverHoldsIt) {
  int vistos = 0, segurados = 0;
  em_cada_janela_mostrada([&](const Janela &j, plat::Form &f) {
    std::map<QWidget *, plat::Control *> dono;
    for (plat::Control *c : f.controlos())
      if (c->widget()) dono[c->widget()] = c;
    std::set<plat::Control *> suportes;
    for (plat::Control *c : f.controlos())
      if (c->widget() && c->widget()->parentWidget() != f.cliente() && dono.count(c->widget()->parentWidget()))
        suportes.insert(dono[c->widget()->parentWidget()]);
    const auto diz_algo = [](plat::Control *c) {
      if (dynamic_cast<plat::Shape *>(c)) return c->clicavel();
      if (c->rotulo_de() && c->clicavel()) return false;  // the control it names is the stop
      if (dynamic_cast<plat::Label *>(c)) return c->clicavel() || c->marcavel() || !c->nome_acessivel().isEmpty();
      return true;
    };
    for (const bool abertos : {false, true}) {
      if (abertos) {
        for (plat::Control *s : suportes) {
          if (widget_a_vista(f, s) && !estacionado(j, f, s)) continue;
          s->set_left(0);
          s->set_top(0);
          s->set_visible(true);
        }
        QApplication::processEvents();
      }
      std::set<QObject *> arvore;
      const std::function<void(QAccessibleInterface *, int)> andar = [&](QAccessibleInterface *i, int fundo) {
        if (!i || fundo > 12) return;
        if (i->object()) arvore.insert(i->object());
        for (int k = 0; k < i->childCount(); ++k) andar(i->child(k), fundo + 1);
      };
      andar(QAccessible::queryAccessibleInterface(&f), 0);
      for (plat::Control *c : f.controlos()) {
        QWidget *w = widget_a_vista(f, c);
        if (!w || !diz_algo(c) || (!abertos && estacionado(j, f, c))) continue;
        ++vistos;
        if (w->parentWidget() != f.cliente()) ++segurados;
        EXPECT_TRUE(arvore.count(w)) << c->nome().toStdString() << " \"" << c->caption().left(30).toStdString()
                                     << "\" on view is not in the tree" << (abertos ? " (holders shown)" : "");
      }
    }
  });
  EXPECT_GT(vistos, 1000);
  EXPECT_GT(segurados, 100);
}

// The page a control opens when clicked.
QString pagina(plat::Control &c) {
  harness::lancador().enderecos.clear();
  c.click();
  return harness::lancador().enderecos.value(0);
}

TEST(SharedPages, EachTopicHasOneAddressWhicheverWindowOpensIt) {
  // The look-back game's topic: the game window and the syndicate window.
  const QString jogo = pagina(Brincar::get().Label48);
  EXPECT_TRUE(jogo.startsWith("https://forum."));
  EXPECT_EQ(pagina(Sociedades::get().Label20), jogo);
  // "Sugestões de Sistemas e Desdobramentos": the systems menu and the links window.
  auto &d = desdobramentos::get();
  auto &i = internet_em::get();
  ASSERT_EQ(d.Label11.caption(), i.Label15.caption());
  const QString sugestoes = pagina(d.Label11);
  EXPECT_TRUE(sugestoes.startsWith("https://forum."));
  EXPECT_EQ(pagina(d.Picture6), sugestoes);
  EXPECT_EQ(pagina(i.Label15), sugestoes);
}

// The keyboard alone: keys go where the focus is, as the user's do.
QString nome_do_foco() {
  QWidget *w = QApplication::focusWidget();
  QAccessibleInterface *a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
  return a ? a->text(QAccessible::Name) : QString();
}

void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget *w = QApplication::focusWidget();
  ASSERT_NE(w, nullptr) << "nothing has the keyboard focus";
  QTest::keyClick(w, Qt::Key(k), m);
}

// Tab until the control named `nome` has the focus; false when a whole round of the window's
// Tab order passes without it.
bool tab_ate(const QString &nome) {
  QWidget *inicio = nullptr;
  for (int i = 0; i < 400; ++i) {
    if (nome_do_foco() == nome) return true;
    QWidget *w = QApplication::focusWidget();
    if (!w) return false;
    if (w == inicio) return false;
    if (!inicio) inicio = w;
    QTest::keyClick(w, Qt::Key_Tab);
  }
  return false;
}

void esperar_ativa(plat::Form &f) { EXPECT_TRUE(QTest::qWaitForWindowActive(&f)) << f.nome().toStdString(); }

// Shows window j as the program shows it (the start window on its own, the others modal) and
// runs `ver` on it while it shows.
void mostrar_como_o_programa(const Janela &j, plat::Form &f, const std::function<void(plat::Form &)> &ver) {
  if (QString::fromUtf8(j.nome) == "lumevanta_inicio") {
    f.show_form();
    ver(f);
  } else {
    harness::ao_abrir(f.nome(), ver);
    f.show_modal();
  }
}

// Shown as the program shows it (the start window on its own, the others modal), each window
// puts the keyboard focus first on its first text box or list (or box), never on a clickable
// label: the user types or picks at once.
TEST(Keyboard, EachWindowsFirstFocusIsItsFirstBoxOrList) {
  // A window with no box or list starts on its first clickable label.
  const std::map<QString, QString> primeiro = {
      {"lumevanta_inicio", "Check1"},  {"EMform1", "List1"},         {"SaidasConjuntas", "List1"},
      {"desdobramentos", "Label14"},   {"sistemas", "List1"},        {"Corrigir_Boletins", "List1"},
      {"Brincar", "Combo1"},           {"Alertas", "List1"},         {"internet_em", "Label1"},
      {"Sociedades", "Label4"},        {"pub_end_lumevanta", "Label1"}, {"Maximo_Repetidos", "File1"},
      {"filtrar_por_grupos", "List2"}, {"filtro_avancado", "Combo1"}, {"repeticoes", "List2"},
      {"simular_sorteios", "Text1"},   {"fazendo_chaves", "Label4"}, {"probabilidades", "Text1"},
      {"SearchingFirstPrize", "Check2"}, {"Filtros", "Combo1"},
  };
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = j.abrir();
    QString com_o_foco;
    auto ver = [&com_o_foco](plat::Form &g) {
      esperar_ativa(g);
      // The key filter and the repeat filter open on a read of a key file, fenced off until
      // their timer's tick has read it: the focus is looked at once the window is free.
      plat::Timer *leitura = nullptr;
      if (auto *filtros = dynamic_cast<Filtros *>(&g)) leitura = &filtros->Timer1;
      if (auto *repetidos = dynamic_cast<Maximo_Repetidos *>(&g)) leitura = &repetidos->Timer1;
      if (leitura) {
        ASSERT_TRUE(leitura->enabled());
        leitura->disparar();
        ASSERT_FALSE(leitura->enabled());
      }
      QWidget *w = QApplication::focusWidget();
      for (plat::Control *c : g.controlos())
        if (w && c->widget() == w) com_o_foco = c->nome();
      if (w && com_o_foco.isEmpty()) com_o_foco = QStringLiteral("<") + w->objectName() + QStringLiteral(">");
    };
    mostrar_como_o_programa(j, f, ver);
    const auto esperado = primeiro.find(QString::fromUtf8(j.nome));
    ASSERT_NE(esperado, primeiro.end());
    EXPECT_EQ(com_o_foco, esperado->second);
    plat::Control *c = f.controlo(com_o_foco);
    ASSERT_NE(c, nullptr) << "the focus is on no control of the window";
    auto caixa = [](plat::Control *x) {
      return dynamic_cast<plat::TextBox *>(x) || dynamic_cast<plat::ListBox *>(x) ||
             dynamic_cast<plat::ComboBox *>(x) || dynamic_cast<plat::CheckBox *>(x) ||
             dynamic_cast<plat::OptionButton *>(x);
    };
    if (!caixa(c)) {
      // Only a window without any box or list the user can reach starts on a clickable label.
      for (plat::Control *x : f.controlos())
        EXPECT_FALSE(caixa(x) && widget_a_vista(f, x) && x->enabled())
            << com_o_foco.toStdString() << " has the focus before " << x->nome().toStdString();
    }
    plat::descarregar_todos();
  }
}

TEST(Keyboard, FromTheStartWindowThroughTheSystemsMenuToAGeneratedSystemAndBack) {
  harness::lancador().programas_existentes.insert(QStringLiteral("notepad.exe"));
  auto &inicio = lumevanta_inicio::get();
  inicio.show_form();
  esperar_ativa(inicio);
  // Space ticks the terms (so "Sistemas" asks nothing); Enter on "Sistemas" opens the menu.
  ASSERT_TRUE(tab_ate(QString::fromUtf8("Concordo com as Condições de Utilização!")));
  tecla(Qt::Key_Space);
  EXPECT_EQ(inicio.Check1.value(), 1);
  bool gerado = false, fechado = false;
  harness::ao_abrir("desdobramentos", [&](plat::Form &d) {
    esperar_ativa(d);
    ASSERT_TRUE(tab_ate("Chaves Condicionadas"));
    tecla(Qt::Key_Space);
  });
  harness::ao_abrir("sistemas", [&](plat::Form &f) {
    auto &s = static_cast<sistemas &>(f);
    esperar_ativa(s);
    // Five keys, typed over the proposed count; then "Começar!" with Space.
    ASSERT_TRUE(tab_ate(QString::fromUtf8("Número de chaves")));
    tecla(Qt::Key_A, Qt::ControlModifier);
    tecla(Qt::Key_5);
    EXPECT_EQ(s.Text8.text(), "5");
    ASSERT_TRUE(tab_ate(QString::fromUtf8("Começar!")));
    harness::responder({plat::mb::RespNo, plat::mb::RespOK});  // the first key's debug box, the end message
    tecla(Qt::Key_Space);
    gerado = QFile::exists("sistema-00001.txt") && s.Label9.caption() == "5";
    // Enter on "Fechar" closes the generator.
    ASSERT_TRUE(tab_ate("Fechar"));
    tecla(Qt::Key_Return);
    fechado = !plat::carregado<sistemas>();
  });
  ASSERT_TRUE(tab_ate("Sistemas"));
  tecla(Qt::Key_Return);
  EXPECT_EQ(harness::janelas_abertas(), (std::vector<QString>{"desdobramentos", "sistemas"}));
  EXPECT_TRUE(gerado);
  EXPECT_TRUE(fechado);
  ASSERT_EQ(harness::lancador().iniciados().size(), 1u);
  EXPECT_TRUE(harness::lancador().iniciados()[0].caminho.endsWith("sistema-00001.txt"));
}

TEST(Keyboard, TheExitWindowsLinksAreButtonsFoundByNameAndOpenTheirPages) {
  auto &f = pub_end_lumevanta::get();
  f.show_form();
  esperar_ativa(f);
  QAccessibleInterface *janela_a = QAccessible::queryAccessibleInterface(&f);
  EXPECT_EQ(janela_a->text(QAccessible::Name), "Lumevanta 5+2");
  std::map<QString, QAccessibleInterface *> botoes;
  QAccessibleInterface *cliente = QAccessible::queryAccessibleInterface(f.cliente());
  for (int i = 0; i < cliente->childCount(); ++i)
    if (cliente->child(i)->role() == QAccessible::Button) botoes[cliente->child(i)->text(QAccessible::Name)] = cliente->child(i);
  const QString teamviewer = "Apoio remoto com o TeamViewer";
  const QString facebook = "Siga-nos no Facebook: facebook.com/lumevanta";
  ASSERT_TRUE(botoes.count(teamviewer) && botoes.count(facebook) && botoes.count("Fechar"));
  // Pressed through the accessibility interface, or Space with the focus on it: the page of its
  // line, the same the mouse opens there.
  harness::lancador().enderecos.clear();
  botoes[teamviewer]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();  // the click comes on the loop's next turn
  ASSERT_TRUE(tab_ate(facebook));
  tecla(Qt::Key_Space);
  const QStringList pelo_teclado = harness::lancador().enderecos;
  harness::lancador().enderecos.clear();
  for (const auto &[x, y] : {std::pair{4000, 3200}, std::pair{2000, 3900}}) {
    f.mover_rato(x, y);
    f.Form_Click();
  }
  EXPECT_EQ(pelo_teclado, harness::lancador().enderecos);
  EXPECT_EQ(pelo_teclado.size(), 2);
  // Each link lies wholly inside its hot rectangle.
  for (const auto &[c, zona] : {std::pair{&f.ligacao_teamviewer, saida::teamviewer}, std::pair{&f.ligacao_facebook, saida::meu_facebook}}) {
    EXPECT_EQ(saida::zona(c->left(), c->top()), zona);
    EXPECT_EQ(saida::zona(c->left() + c->width(), c->top() + c->height()), zona);
  }
}

}  // namespace
namespace {

// A window's Tab ring from where it opens: the accessible names of its stops, once round.
std::vector<std::pair<QString, bool>> volta_tab() {
  std::vector<std::pair<QString, bool>> r;  // name, whether a clickable label or picture
  QWidget *inicio = QApplication::focusWidget();
  for (int i = 0; i < 300 && QApplication::focusWidget(); ++i) {
    QWidget *w = QApplication::focusWidget();
    if (i && w == inicio) break;
    r.emplace_back(nome_do_foco(), dynamic_cast<plat::WidgetControlo *>(w) != nullptr);
    QTest::keyClick(w, Qt::Key_Tab);
  }
  return r;
}

TEST(Keyboard, EachSystemsMenuEntryIsOneStopAndTheSimulatorOpensOnItsBoxes) {
  auto &d = desdobramentos::get();
  d.show_form();
  esperar_ativa(d);
  std::vector<QString> nomes;
  for (auto &[n, label] : volta_tab()) nomes.push_back(n);
  EXPECT_EQ(nomes, (std::vector<QString>{"Download aqui", "Simular Sorteios", "Probabilidades", "Chaves Condicionadas",
                                         "Filtrar por Condições", "Remover chaves com (x) a (y) números repetidos",
                                         "Filtrar por Grupos", "Garantia de x em 5",
                                         "Sugestões de Sistemas e Desdobramentos", "Fechar"}));
  plat::descarregar_todos();
  // Text boxes, lists and boxes first, then the clickable labels.
  auto &s = simular_sorteios::get();
  s.show_form();
  esperar_ativa(s);
  const auto volta = volta_tab();
  ASSERT_GT(volta.size(), 80u);
  EXPECT_EQ(volta.front().first, "Número de sorteios");
  const auto primeiro_label = std::find_if(volta.begin(), volta.end(), [](auto &p) { return p.second; });
  EXPECT_TRUE(std::all_of(primeiro_label, volta.end(), [](auto &p) { return p.second; }));
  EXPECT_EQ(volta.back().first, "Fechar o Simulador");
  plat::descarregar_todos();
}

// Buttons with the same caption, or a bare number, say what the eye reads around them: within
// a window no two controls the user works share a name.
// Controls named by what they do, with the role a reader announces their state by: names a
// person expects from what stands beside them, while the captions on screen stay as they are.
TEST(EveryWindow, ControlsAreNamedByWhatTheyDoWithRolesThatSayTheirState) {
  const struct {
    const char *janela, *controlo;
    QAccessible::Role papel;
    QString nome;  // empty: the legend of the look-back game's row, then " no sorteio selecionado"
  } casos[] = {
      {"simular_sorteios", "Combo1", QAccessible::ComboBox, "Avisar também o prémio"},
      {"simular_sorteios", "Option1", QAccessible::RadioButton, "Jogar sempre com estas apostas"},
      {"simular_sorteios", "Option2", QAccessible::RadioButton, "Usar apostas aleatórias em cada sorteio"},
      {"Brincar", "List3", QAccessible::List, "Números escolhidos"},
      {"Brincar", "List4", QAccessible::List, "Estrelas escolhidas"},
      {"Brincar", "Label24", QAccessible::CheckBox, ""},
      {"probabilidades", "Check1", QAccessible::CheckBox, "Alertar 5+2"},
      {"probabilidades", "Check13", QAccessible::CheckBox, "Alertar 2+0"},
      {"sistemas", "Label18", QAccessible::CheckBox, "Número 1"},
      {"sistemas", "Label78", QAccessible::CheckBox, "Estrela 11"},
      {"Filtros", "Label50", QAccessible::CheckBox, "Número 50"},
      {"EMform1", "Label67", QAccessible::CheckBox, "Linhas: 5   (1-1-1-1-1)"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(std::string(c.janela) + " " + c.controlo);
    plat::Form &f = janela(c.janela).abrir();
    plat::Control *ctl = f.controlo(c.controlo);
    ASSERT_NE(ctl, nullptr);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(ctl->garantir_widget());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), c.papel);
    const QString nome = c.nome.isEmpty() ? f.controlo("Label11")->caption() + " no sorteio selecionado" : c.nome;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), nome.toStdString());
    if (c.papel == QAccessible::CheckBox) {
      EXPECT_TRUE(a->state().checkable);
    }
    plat::descarregar_todos();
  }
  // The generator's conditions: each line a check box, checked while ticked.
  plat::Form &s = janela("sistemas").abrir();
  s.show();
  QAccessibleInterface *lista = QAccessible::queryAccessibleInterface(s.controlo("List1")->widget());
  ASSERT_GT(lista->childCount(), 0);
  auto *condicoes = dynamic_cast<plat::ListBox *>(s.controlo("List1"));
  for (int i = 0; i < lista->childCount(); ++i) {
    QAccessibleInterface *l = lista->child(i);
    EXPECT_EQ(l->role(), QAccessible::CheckBox) << i;
    EXPECT_EQ(l->state().checked, condicoes->selected(i)) << i;
  }
  plat::descarregar_todos();
}

TEST(EveryWindow, NoTwoControlsOfAWindowShareAName) {
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = j.abrir();
    f.show();
    std::map<QString, int> vezes;
    for (plat::Control *c : f.controlos()) {
      QWidget *w = widget_a_vista(f, c);
      if (!w || (c->rotulo_de() && c->clicavel())) continue;
      QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
      if (a && interativo(a->role())) ++vezes[a->text(QAccessible::Name)];
    }
    for (auto &[nome, n] : vezes) EXPECT_EQ(n, 1) << nome.toStdString();
    plat::descarregar_todos();
  }
}

}  // namespace

namespace {

// Where a stop of the Tab ring lies in its window, and which of the two runs of the ring it
// belongs to (the boxes and lists, then the clickable labels and pictures).
struct Paragem {
  QString nome;
  QRect lugar;
  bool label;
};

// Tab follows the eye: within each run of the ring, a stop that lies above another in the same
// column, or left of it in the same row, comes before it. A pair that shares neither a column nor
// a row says nothing of the order (a grid may be read row by row or column by column).
std::vector<std::string> fora_de_ordem(const std::vector<Paragem> &volta) {
  std::vector<std::string> r;
  for (size_t i = 0; i < volta.size(); ++i)
    for (size_t k = i + 1; k < volta.size(); ++k) {
      const Paragem &antes = volta[i], &depois = volta[k];
      if (antes.label != depois.label) continue;
      const QRect &a = antes.lugar, &d = depois.lugar;
      const bool acima = plat::mesma_coluna(a, d) && d.bottom() < a.top();
      const bool a_esquerda = plat::mesma_linha(a, d) && d.right() < a.left();
      if (acima || a_esquerda)
        r.push_back(depois.nome.toStdString() + (acima ? " (above " : " (left of ") + antes.nome.toStdString() +
                    ") comes after it");
    }
  return r;
}

TEST(Keyboard, EveryWindowsTabOrderFollowsTheScreen) {
  for (const Janela &j : janelas()) {
    SCOPED_TRACE(j.nome);
    plat::Form &f = j.abrir();
    std::vector<Paragem> volta;
    auto percorrer = [&volta](plat::Form &g) {
      esperar_ativa(g);
      if (auto *filtros = dynamic_cast<Filtros *>(&g)) filtros->Timer1.disparar();
      if (auto *repetidos = dynamic_cast<Maximo_Repetidos *>(&g)) repetidos->Timer1.disparar();
      QWidget *inicio = QApplication::focusWidget();
      for (int i = 0; i < 400 && QApplication::focusWidget(); ++i) {
        QWidget *w = QApplication::focusWidget();
        if (i && w == inicio) break;
        volta.push_back({nome_do_foco(), QRect(w->mapTo(g.cliente(), QPoint(0, 0)), w->size()),
                         dynamic_cast<plat::WidgetControlo *>(w) != nullptr});
        QTest::keyClick(w, Qt::Key_Tab);
      }
    };
    mostrar_como_o_programa(j, f, percorrer);
    ASSERT_FALSE(volta.empty());
    // The ring is read from its first box (from its first label when it has no box).
    const auto primeira = std::find_if(volta.begin(), volta.end(), [&volta](const Paragem &p) {
      const size_t i = size_t(&p - volta.data());
      return !p.label && volta[(i + volta.size() - 1) % volta.size()].label;
    });
    if (primeira != volta.end()) std::rotate(volta.begin(), primeira, volta.end());
    for (const std::string &e : fora_de_ordem(volta)) ADD_FAILURE() << e;
    plat::descarregar_todos();
  }
}

// The look-back game's class column reads on screen 0+2, 1+1, 1+0, 0+1, 0+0 below the prizes,
// and Tab goes down it in that order.
TEST(Keyboard, TheLookBackGamesClassColumnIsTabbedTopToBottom) {
  auto &b = Brincar::get();
  std::vector<QString> nomes;
  harness::ao_abrir(b.nome(), [&nomes](plat::Form &g) {
    esperar_ativa(g);
    auto &j = static_cast<Brincar &>(g);
    ASSERT_TRUE(tab_ate(j.legendas[12]->nome_acessivel()));
    for (int i = 0; i < 6; ++i) {
      nomes.push_back(nome_do_foco());
      tecla(Qt::Key_Tab);
    }
  });
  b.show_modal();
  std::vector<QString> esperado;
  for (size_t r = 12; r < 18; ++r) esperado.push_back(b.legendas[r]->nome_acessivel());
  EXPECT_EQ(nomes, esperado);
  EXPECT_EQ(esperado[1], "0+2");
  plat::descarregar_todos();
}

}  // namespace
