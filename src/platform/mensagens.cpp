#include "platform/mensagens.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ambiente.h"
#include "platform/formatos.h"
#include "platform/forms.h"

namespace plat {

namespace {
// The window a box stands over. A window opened modal is the one the program works in from
// the moment it is shown, though the window manager may make it the active one only later: a
// box that its opening shows (a file read from its timer at once) belongs over it, not over
// the window beneath that is still active, or the box may fall behind the new window, which
// then takes no click until the hidden box is answered. Without a modal window, the active one;
// with none active (the program is in the background), the last one shown.
QWidget *dono_da_caixa() {
  if (QWidget *modal = QApplication::activeModalWidget()) return modal;
  if (QWidget *ativa = QApplication::activeWindow()) return ativa;
  return form_ativo();
}
}  // namespace

int msgbox(const QString &texto, int estilo, const QString &titulo) {
  return ambiente().caixa(Caixa{texto, estilo, titulo});
}

int Ambiente::caixa(const Caixa &c) {
  const QString &texto = c.texto;
  const int estilo = c.estilo;
  const QString &titulo = c.titulo;
  QMessageBox box(dono_da_caixa());
  box.setWindowTitle(titulo.isEmpty() ? QStringLiteral("Lumevanta 5+2") : titulo);
  QString t = texto;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(plat::CR, QChar('\n'));
  box.setText(t);
  switch (estilo & 0x70) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  struct Botao {
    QString texto;
    int resposta;
    QMessageBox::ButtonRole papel;
  };
  std::vector<Botao> botoes;
  switch (estilo & 0x7) {
    case mb::OKCancel:
      botoes = {{"OK", mb::RespOK, QMessageBox::AcceptRole}, {"Cancelar", mb::RespCancel, QMessageBox::RejectRole}};
      break;
    case mb::YesNoCancel:
      botoes = {{"Sim", mb::RespYes, QMessageBox::YesRole},
                {"Não", mb::RespNo, QMessageBox::NoRole},
                {"Cancelar", mb::RespCancel, QMessageBox::RejectRole}};
      break;
    case mb::YesNo:
      botoes = {{"Sim", mb::RespYes, QMessageBox::YesRole}, {"Não", mb::RespNo, QMessageBox::NoRole}};
      break;
    default: botoes = {{"OK", mb::RespOK, QMessageBox::AcceptRole}}; break;
  }
  std::vector<QPushButton *> qb;
  for (const auto &b : botoes) qb.push_back(box.addButton(b.texto, b.papel));
  int def = (estilo & mb::DefaultButton3) ? 2 : (estilo & mb::DefaultButton2) ? 1 : 0;
  if (def >= int(qb.size())) def = 0;
  box.setDefaultButton(qb[size_t(def)]);
  // Esc answers Cancel where there is one, else the only button (OK) or No.
  for (size_t i = 0; i < botoes.size(); ++i)
    if (botoes[i].resposta == mb::RespCancel) box.setEscapeButton(qb[i]);
  if (!box.escapeButton() && botoes.size() == 1) box.setEscapeButton(qb[0]);
  box.exec();
  for (size_t i = 0; i < qb.size(); ++i)
    if (box.clickedButton() == qb[i]) return botoes[i].resposta;
  // Closed without a button (only possible without an escape button): No.
  return (estilo & 0x7) == mb::YesNo ? mb::RespNo : mb::RespCancel;
}

}  // namespace plat
