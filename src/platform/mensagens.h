#pragma once
// Message boxes with the button codes the windows test against.
#include <QString>
#include <functional>

namespace plat {

namespace mb {
// Buttons.
constexpr int OK = 0;
constexpr int OKCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
// Icons.
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
// Default button.
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
// Answers.
constexpr int RespOK = 1;
constexpr int RespCancel = 2;
constexpr int RespYes = 6;
constexpr int RespNo = 7;
}  // namespace mb

struct Caixa {
  QString texto;   // a carriage return inside is a line break
  int estilo = 0;  // buttons + icon + default
  QString titulo;
};

// Shows the box and returns the answer (mb::RespOK ... mb::RespNo).
int msgbox(const QString &texto, int estilo = mb::OK, const QString &titulo = QString());

}  // namespace plat
