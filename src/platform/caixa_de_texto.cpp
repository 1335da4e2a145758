#include "platform/caixa_de_texto.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace plat {

namespace {
class LinhaTexto : public QLineEdit {
 public:
  LinhaTexto(TextBox *d, QWidget *pai) : QLineEdit(pai), dono(d) {}
  TextBox *dono;

 protected:
  void keyPressEvent(QKeyEvent *e) override {
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      dono->teclar(t[0]);
      return;
    }
    if (t.size() == 1 && (t[0] == QChar(8) || t[0] == QChar(13)) && dono->on_key_press) {
      int k = t[0].unicode();
      dono->on_key_press(k);
      if (k == 0) return;
    }
    QLineEdit::keyPressEvent(e);
  }
  void showEvent(QShowEvent *e) override {
    dono->levar_texto_a_vista();
    QLineEdit::showEvent(e);
  }
  void focusInEvent(QFocusEvent *e) override {
    QLineEdit::focusInEvent(e);
    if (dono->on_got_focus) dono->on_got_focus();
  }
  void focusOutEvent(QFocusEvent *e) override {
    QLineEdit::focusOutEvent(e);
    if (dono->on_lost_focus) dono->on_lost_focus();
  }
};

// The multi-line box edits as the desktop's does, but each typed character (Enter and
// Backspace included) goes first through the key press handler, which may change it or
// cancel it (0).
class CaixaTexto : public QPlainTextEdit {
 public:
  CaixaTexto(TextBox *d, QWidget *pai) : QPlainTextEdit(pai), dono(d) {}
  TextBox *dono;

 protected:
  void keyPressEvent(QKeyEvent *e) override {
    QString t = e->text();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) t = QString(QChar(13));
    const bool tecla = t.size() == 1 && (t[0].isPrint() || t[0] == QChar(8) || t[0] == QChar(13)) &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (tecla && dono->on_key_press && dono->enabled()) {
      QPointer<CaixaTexto> eu(this);
      int k = t[0].unicode();
      dono->on_key_press(k);
      if (!eu || k == 0) return;
      if (k != t[0].unicode()) {
        if (k == 13)
          insertPlainText(QStringLiteral("\n"));
        else if (k >= 32)
          insertPlainText(QString(QChar(k)));
        else if (k == 8)
          textCursor().deletePreviousChar();
        return;
      }
    }
    QPlainTextEdit::keyPressEvent(e);
  }
  void showEvent(QShowEvent *e) override {
    dono->levar_texto_a_vista();
    QPlainTextEdit::showEvent(e);
  }
  void focusInEvent(QFocusEvent *e) override {
    QPlainTextEdit::focusInEvent(e);
    if (dono->on_got_focus) dono->on_got_focus();
  }
  void focusOutEvent(QFocusEvent *e) override {
    QPlainTextEdit::focusOutEvent(e);
    if (dono->on_lost_focus) dono->on_lost_focus();
  }
};
}  // namespace

TextBox::TextBox(Form *f, const char *n, Control *c, bool multilinha) : Control(f, n, c), multilinha_(multilinha) {
  back_ = cores::sistema_fundo_janela;
  fore_ = cores::sistema_texto_janela;
}
void TextBox::mudar_texto(const QString &t) {
  const bool mudou = t != texto_;
  texto_ = t;
  if (widget_ && widget_->isVisible()) levar_texto_a_vista();
  if (mudou && on_change) on_change();
}
void TextBox::levar_texto_a_vista() {
  if (!widget_ || a_sincronizar_) return;
  a_sincronizar_ = true;
  if (auto *le = qobject_cast<QLineEdit *>(widget_.data())) {
    if (le->text() != texto_) le->setText(texto_);
  } else if (auto *pe = qobject_cast<QPlainTextEdit *>(widget_.data())) {
    QString s = texto_;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (pe->toPlainText() != s) pe->setPlainText(s);
  }
  a_sincronizar_ = false;
}
void TextBox::set_text(const QString &t) { mudar_texto(max_ > 0 ? t : t); }
void TextBox::set_max_length(int m) {
  max_ = m;
  aplicar_estado();
}
void TextBox::set_alignment(int a) {
  alinhamento_ = a;
  aplicar_estado();
}
void TextBox::set_border_style(int b) {
  borda_ = b;
  aplicar_estado();
}
void TextBox::teclar(QChar ch) {
  if (!enabled_) return;
  int k = ch.unicode();
  QPointer<QWidget> w(widget_);
  if (on_key_press) on_key_press(k);
  if (k == 0) return;
  // Where the typing lands: the selection, or the caret (the end when there is no widget).
  int ini = int(texto_.size()), fim = ini;
  auto *le = qobject_cast<QLineEdit *>(w.data());
  if (le && le->text() == texto_) {
    if (le->hasSelectedText()) {
      ini = le->selectionStart();
      fim = ini + int(le->selectedText().size());
    } else {
      ini = fim = le->cursorPosition();
    }
  }
  QString novo;
  int caret;
  if (k == 8) {
    if (ini == fim) {
      if (ini == 0) return;
      --ini;
    }
    novo = texto_.left(ini) + texto_.mid(fim);
    caret = ini;
  } else {
    if (k < 32) return;
    if (max_ > 0 && texto_.size() - (fim - ini) >= max_) return;
    novo = texto_.left(ini) + QChar(k) + texto_.mid(fim);
    caret = ini + 1;
  }
  mudar_texto(novo);
  if (le && w && texto_ == novo) le->setCursorPosition(caret);
}
void TextBox::escrever(const QString &t) {
  for (QChar c : t) teclar(c);
}
QWidget *TextBox::criar_widget(QWidget *pai) {
  if (multilinha_) {
    auto *pe = new CaixaTexto(this, pai);
    pe->setTabChangesFocus(true);
    QObject::connect(pe, &QPlainTextEdit::textChanged, pe, [this, pe] {
      if (a_sincronizar_) return;
      QString t = pe->toPlainText();
      if (max_ > 0 && t.size() > max_) {
        t = t.left(max_);
        a_sincronizar_ = true;
        pe->setPlainText(t);
        a_sincronizar_ = false;
      }
      const bool mudou = t != texto_;
      texto_ = t;
      if (mudou && on_change) on_change();
    });
    return pe;
  }
  auto *le = new LinhaTexto(this, pai);
  QObject::connect(le, &QLineEdit::textEdited, le, [this, le](const QString &t) {
    if (a_sincronizar_) return;
    QString s = t;
    if (max_ > 0 && s.size() > max_) {
      s = s.left(max_);
      a_sincronizar_ = true;
      le->setText(s);
      a_sincronizar_ = false;
    }
    const bool mudou = s != texto_;
    texto_ = s;
    if (mudou && on_change) on_change();
  });
  return le;
}
void TextBox::aplicar_estado() {
  Control::aplicar_estado();
  a_sincronizar_ = true;
  if (auto *le = qobject_cast<QLineEdit *>(widget_.data())) {
    le->setMaxLength(max_ > 0 ? max_ : 32767);
    le->setFrame(borda_ != borda::nenhuma);
    le->setAlignment(alinhamento_ == 1 ? Qt::AlignRight : alinhamento_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    if (le->text() != texto_) le->setText(texto_);
  } else if (auto *pe = qobject_cast<QPlainTextEdit *>(widget_.data())) {
    pe->setFrameShape(borda_ == borda::nenhuma ? QFrame::NoFrame : QFrame::StyledPanel);
    if (pe->toPlainText() != texto_) pe->setPlainText(texto_);
  }
  a_sincronizar_ = false;
}

}  // namespace plat
