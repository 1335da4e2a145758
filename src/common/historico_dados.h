#pragma once
// The built-in draw history (790 draws, 13-02-2004 to 17-04-2015, oldest first), the prize
// values paid in its last draw and the price of one bet. The program reads no file for these.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

inline constexpr int kTotalSorteios = 790;

// One draw line of 53 characters per draw, "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09".
extern const std::array<const char *, kTotalSorteios> linhas_historico;

// The 790 draw lines as texts, oldest first.
QStringList historico_sorteios();
// The same, made once and kept.
const std::vector<QString> &historico();

// Price in euros of one simple bet.
inline constexpr int kPrecoAposta = 2;
// The draw whose prizes are the reference values.
inline const QString kSorteioReferencia = QStringLiteral("2015/031 de 17-04-2015");

// The prize texts of the reference draw, in the order of tabela_premios, as first written
// ("€ 495.368,14  ", trailing blanks included).
extern const std::array<QString, 13> textos_premios_referencia;

// Keeps the digits of a prize text alone and puts "." before the last two:
// "€ 495.368,14  " gives "495368.14".
QString normalizar_premio(const QString &texto);

// The 13 reference prize values in euros, read from their normalized texts.
std::array<double, 13> valores_premios_referencia();
