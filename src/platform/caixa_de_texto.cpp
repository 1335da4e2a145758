#include "platform/caixa_de_texto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "platform/controlo_interno.h"

namespace plat {

namespace {
class LinhaTexto : public QLineEdit {
 public:
  LinhaTexto(TextBox *d, QWidget *pai) : QLineEdit(pai), dono(d) {}
  TextBox *dono;

  // Where character i is drawn, in screen coordinates: measured from the caret, which Qt
  // places with the box's alignment and scrolling.
  QRect caixa_do_caracter(int i) const {
    const QString t = text();
    if (i < 0 || i >= t.size()) return QRect();
    const QFontMetrics fm(font());
    const QRect caret = cursorRect();
    const int x = caret.center().x() + fm.horizontalAdvance(t.left(i)) -
                  fm.horizontalAdvance(t.left(cursorPosition()));
    const QRect r(x, caret.center().y() - fm.height() / 2, fm.horizontalAdvance(t.mid(i, 1)), fm.height());
    return QRect(mapToGlobal(r.topLeft()), r.size());
  }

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

// What a screen reader reads of a one-line box: its text, caret and selection as Qt's own
// description of a line edit gives them, with three faults of this Qt mended.
// - A reader splits the text it speaks by runs of text attributes; Qt's line edit answers
//   every offset with an empty run (offset, offset), and the reader drops the last character
//   ("10 selected" for a box holding 100). The whole text is one run here.
// - The text at the end offset by word or sentence (where the caret stands after typing)
//   sends Qt's boundary search into an endless loop when the text ends in a word character:
//   the program would hang on a reader's question. It is the word the caret stands after.
// - A text set or edited through the accessibility interface goes through the box, so that
//   the box's text and its change handler follow it as they follow typing.
class AcessivelLinhaTexto : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit AcessivelLinhaTexto(LinhaTexto *l) : QAccessibleWidget(l, QAccessible::EditableText) {}
  LinhaTexto *caixa() const { return static_cast<LinhaTexto *>(widget()); }
  bool legivel() const { return caixa()->echoMode() == QLineEdit::Normal; }

  void *interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      if (legivel()) return caixa()->text();
      return caixa()->echoMode() == QLineEdit::NoEcho ? QString() : QString(caixa()->text().size(), u'*');
    }
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString &texto) override {
    if (t == QAccessible::Value)
      mudar(texto);
    else
      QAccessibleWidget::setText(t, texto);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = caixa()->isReadOnly();
    s.passwordEdit = !legivel();
    s.selectableText = true;
    return s;
  }

  // The text interface.
  void selection(int indice, int *inicio, int *fim) const override {
    *inicio = *fim = 0;
    if (indice != 0 || !caixa()->hasSelectedText()) return;
    *inicio = caixa()->selectionStart();
    *fim = *inicio + caixa()->selectionLength();
  }
  int selectionCount() const override { return caixa()->hasSelectedText() ? 1 : 0; }
  void addSelection(int inicio, int fim) override { setSelection(0, inicio, fim); }
  void removeSelection(int indice) override {
    if (indice == 0) caixa()->deselect();
  }
  void setSelection(int indice, int inicio, int fim) override {
    if (indice == 0) caixa()->setSelection(inicio, fim - inicio);
  }
  int cursorPosition() const override { return caixa()->cursorPosition(); }
  void setCursorPosition(int p) override { caixa()->setCursorPosition(p); }
  QString text(int inicio, int fim) const override {
    if (inicio > fim || !legivel()) return QString();
    return caixa()->text().mid(inicio, fim - inicio);
  }
  int characterCount() const override { return int(caixa()->text().size()); }
  QRect characterRect(int offset) const override { return caixa()->caixa_do_caracter(offset); }
  int offsetAtPoint(const QPoint &p) const override { return caixa()->cursorPositionAt(caixa()->mapFromGlobal(p)); }
  void scrollToSubstring(int inicio, int fim) override {
    caixa()->setCursorPosition(fim);
    caixa()->setCursorPosition(inicio);
  }
  QString attributes(int offset, int *inicio, int *fim) const override {
    const int n = characterCount();
    if (offset < 0 || offset >= n) {
      *inicio = *fim = offset;
    } else {
      *inicio = 0;
      *fim = n;
    }
    return QString();
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType b, int *inicio, int *fim) const override {
    if (!legivel()) return nada(inicio, fim);
    return QAccessibleTextInterface::textBeforeOffset(no_texto(offset), b, inicio, fim);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType b, int *inicio, int *fim) const override {
    if (!legivel()) return nada(inicio, fim);
    return QAccessibleTextInterface::textAfterOffset(no_texto(offset), b, inicio, fim);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType b, int *inicio, int *fim) const override {
    if (!legivel()) return nada(inicio, fim);
    offset = no_texto(offset);
    const int n = characterCount();
    if (offset == n && n > 0 && (b == QAccessible::WordBoundary || b == QAccessible::SentenceBoundary)) --offset;
    return QAccessibleTextInterface::textAtOffset(offset, b, inicio, fim);
  }

  // The editable text interface.
  void deleteText(int inicio, int fim) override { replaceText(inicio, fim, QString()); }
  void insertText(int offset, const QString &texto) override { replaceText(offset, offset, texto); }
  void replaceText(int inicio, int fim, const QString &texto) override {
    const QString t = caixa()->text();
    if (0 <= inicio && inicio <= fim && fim <= t.size()) mudar(t.left(inicio) + texto + t.mid(fim));
  }

 private:
  static QString nada(int *inicio, int *fim) {
    *inicio = *fim = -1;
    return QString();
  }
  // The offset a reader asks about: -2 stands for the caret's.
  int no_texto(int offset) const { return offset == -2 ? cursorPosition() : offset; }
  // A change from outside is the box's own, within its length and only while the user could type.
  void mudar(const QString &t) const {
    LinhaTexto *l = caixa();
    if (!l->isEnabled() || l->isReadOnly()) return;
    const int m = l->dono->max_length();
    l->dono->set_text(m > 0 ? t.left(m) : t);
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
  // On the widget the key edits as a typed key does: a reader is told the selection or the
  // character removed, then the one inserted. Setting the whole text would first tell it the
  // selection is gone ("text unselected") and then the whole text replaced.
  if (le && w && le->text() == texto_) {
    a_sincronizar_ = true;
    if (k == 8)
      le->backspace();
    else
      le->insert(QString(QChar(k)));
    a_sincronizar_ = false;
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
namespace interno {
QAccessibleInterface *acessivel_linha_texto(QObject *o) {
  auto *l = dynamic_cast<LinhaTexto *>(o);
  return l ? new AcessivelLinhaTexto(l) : nullptr;
}
}  // namespace interno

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
