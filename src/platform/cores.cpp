/*
 * Turns a stored colour value into a QColor: with the top bit set, its low byte picks a role of
 * the application's current palette; otherwise its three low bytes are red, green and blue.
 */
#include "platform/cores.h"

#include <QApplication>
#include <QPalette>

namespace plat {

QColor cor_qt(Cor c) {
  if (c & 0x80000000u) {
    const QPalette pal = QApplication::palette();
    switch (c & 0xFFu) {
      case 0x05: return pal.color(QPalette::Base);
      case 0x08: return pal.color(QPalette::Text);
      case 0x0F: return pal.color(QPalette::Button);
      case 0x12: return pal.color(QPalette::ButtonText);
      case 0x10: return pal.color(QPalette::Dark);
      case 0x11: return pal.color(QPalette::Mid);
      case 0x0D: return pal.color(QPalette::Highlight);
      case 0x0E: return pal.color(QPalette::HighlightedText);
      case 0x18: return pal.color(QPalette::ToolTipBase);
      case 0x17: return pal.color(QPalette::ToolTipText);
      // Any low byte not listed falls back to the window colour.
      default: return pal.color(QPalette::Window);
    }
  }
  // The top byte is ignored, so 0x00336699 gives red 0x99, green 0x66, blue 0x33.
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

}  // namespace plat
