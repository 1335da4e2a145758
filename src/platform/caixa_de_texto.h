#pragma once
// A text box: one line or several.
#include <QString>

#include "platform/controlo.h"

namespace plat {

// A text box with change and key-press events and a maximum length (0: none).
class TextBox : public Control {
 public:
  TextBox(Form *f, const char *n, Control *c = nullptr, bool multilinha = false);
  const QString &text() const { return texto_; }
  void set_text(const QString &t);  // runs on_change when the text differs
  int max_length() const { return max_; }
  void set_max_length(int m);
  int alignment() const { return alinhamento_; }
  void set_alignment(int a);
  // borda::simples (the default: a sunken frame) or borda::nenhuma (the text on the back colour alone).
  int border_style() const { return borda_; }
  void set_border_style(int b);
  // The user types one character at the caret: on_key_press may change it or cancel it (0).
  // A character typed over a selection replaces it (within the maximum length); 8 deletes
  // the selection or the character before the caret.
  void teclar(QChar ch);
  // The user types a whole text, one character at a time.
  void escrever(const QString &t);
  std::function<void()> on_change;
  std::function<void(int &key_ascii)> on_key_press;
  std::function<void()> on_got_focus;
  std::function<void()> on_lost_focus;
  // The Qt box shows the text as it is now. A box out of view (hidden, parked, or in a window
  // not shown yet) is brought up to date when it is shown, so that a hidden box a run rewrites
  // thousands of times tells assistive tools nothing.
  void levar_texto_a_vista();

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void mudar_texto(const QString &t);
  QString texto_;
  int max_ = 0;
  bool multilinha_;
  int alinhamento_ = 0;
  int borda_ = 1;
  bool a_sincronizar_ = false;
};

}  // namespace plat
