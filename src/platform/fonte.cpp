#include "platform/fonte.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace plat {

Fonte fonte(const QString &nome, double tamanho, bool negrito, bool italico, bool sublinhado) {
  Fonte f;
  f.nome = nome;
  f.tamanho = tamanho;
  f.negrito = negrito;
  f.italico = italico;
  f.sublinhado = sublinhado;
  return f;
}

QFont Fonte::qfont() const {
  QFont f(nome);
  f.setPointSizeF(tamanho);
  f.setBold(negrito);
  f.setItalic(italico);
  f.setUnderline(sublinhado);
  return f;
}

namespace {

// How many pixels above the baseline the accented capitals are drawn: rows a quarter inked
// or more (the faint edge of smoothing above them is no accent a reader sees).
int alcance_dos_acentos(const QFont &f) {
  const QString acentos = QStringLiteral("ÁÀÂÃÉÊÍÓÔÕÚÇ");
  const QFontMetrics fm(f);
  const int alto = 3 * std::max(fm.height(), 1);
  QImage im(fm.horizontalAdvance(acentos) + 2 * alto, 2 * alto, QImage::Format_RGB32);
  im.fill(Qt::white);
  {
    QPainter p(&im);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(alto, alto, acentos);
  }
  for (int y = 0; y < alto; ++y) {
    const auto *linha = reinterpret_cast<const QRgb *>(im.constScanLine(y));
    for (int x = 0; x < im.width(); ++x)
      if (qRed(linha[x]) <= 191) return alto - y;
  }
  return 0;
}

}  // namespace

Celula celula(const QFont &f) {
  static QHash<QString, Celula> lidas;
  const QString chave = f.key();
  if (const auto it = lidas.constFind(chave); it != lidas.constEnd()) return *it;
  const QFontMetrics fm(f);
  Celula c{fm.ascent(), fm.descent()};
  const QRawFont bruta = QRawFont::fromFont(f);
  const QByteArray os2 = bruta.isValid() ? bruta.fontTable("OS/2") : QByteArray();
  // usWinAscent and usWinDescent lie at bytes 74 and 76 of every version of the table.
  if (os2.size() >= 78 && bruta.unitsPerEm() > 0) {
    const qreal escala = bruta.pixelSize() / bruta.unitsPerEm();
    c.ascendente = int(std::lround(qFromBigEndian<quint16>(os2.constData() + 74) * escala));
    c.descendente = int(std::lround(qFromBigEndian<quint16>(os2.constData() + 76) * escala));
  }
  const int acentos = alcance_dos_acentos(f);
  if (acentos > c.ascendente) {
    c.acentos = acentos - c.ascendente;
    c.ascendente = acentos;
  }
  lidas.insert(chave, c);
  return c;
}

}  // namespace plat
