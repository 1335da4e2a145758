#pragma once
// What the program tells assistive tools, counted as a screen reader connected to it would
// receive it: while a ContadorAcessivel lives, the accessibility interface is active (as it is
// when a reader runs) and every event it sends is counted by kind and by the widget it names.
// The program that includes it links Qt's private Gui interface (the offscreen platform's
// accessibility is switched on there).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <map>
#include <utility>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>
#include <vector>

#include "platform/forms.h"

namespace harness {

class ContadorAcessivel {
 public:
  struct Evento {
    QAccessible::Event tipo;
    QString objeto;  // object name of the widget (a control's given name), or its class
    QString valor;   // for value changes, the new value; for a text box, what changed in its
                     // text: "-100@0" removed, "+2@0" inserted, "-100+2@0" replaced,
                     // "sel 0-3" selected, "caret 3" (text() in this form)
    int filho = -1;  // the child it names (a list's line), -1 for the object itself
    bool marca = false;  // a change of state that includes the checked state
  };

  ContadorAcessivel() {
    atual() = this;
    anterior_ = QAccessible::installUpdateHandler(&ContadorAcessivel::receber);
    if (QPlatformAccessibility *p = plataforma()) p->setActive(true);
  }
  ~ContadorAcessivel() {
    if (QPlatformAccessibility *p = plataforma()) p->setActive(false);
    QAccessible::installUpdateHandler(anterior_);
    atual() = nullptr;
  }
  ContadorAcessivel(const ContadorAcessivel &) = delete;
  ContadorAcessivel &operator=(const ContadorAcessivel &) = delete;

  static bool ativo() { return QAccessible::isActive(); }
  int total() const { return int(eventos_.size()); }
  int de(QAccessible::Event t) const {
    int n = 0;
    for (const Evento &e : eventos_) n += e.tipo == t;
    return n;
  }
  int de(const QString &objeto) const {
    int n = 0;
    for (const Evento &e : eventos_) n += e.objeto == objeto;
    return n;
  }
  // Changes of a checked state (a reader says "checked" or "not checked" for each).
  int marcas() const {
    int n = 0;
    for (const Evento &e : eventos_) n += e.marca;
    return n;
  }
  int de(const QString &objeto, QAccessible::Event t) const {
    int n = 0;
    for (const Evento &e : eventos_) n += e.objeto == objeto && e.tipo == t;
    return n;
  }
  const std::vector<Evento> &eventos() const { return eventos_; }
  // What the program announced (plat::anunciar): the text of the last announcement, as a reader
  // reads the notification that shows it, and the number of announcements told.
  std::pair<QString, int> anuncios() const {
    std::pair<QString, int> r{QString(), 0};
    for (const Evento &e : eventos_)
      if (e.tipo == QAccessible::ObjectShow && e.objeto == "aviso") ++r.second;
    for (QWidget *w : QApplication::allWidgets())
      if (w->objectName() == "aviso") {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        EXPECT_EQ(a->role(), QAccessible::Notification);
        r.first = a->text(QAccessible::Name);
      }
    return r;
  }
  void zerar() { eventos_.clear(); }
  // The controls told as the focus, in order ("File1 List1 ").
  QString focos() const {
    QString r;
    for (const Evento &e : eventos_)
      if (e.tipo == QAccessible::Focus) r += e.objeto + " ";
    return r;
  }
  // "total (kind: n, ...)" with the kinds in hexadecimal, for a failure message or a log.
  QString resumo() const {
    std::map<int, int> n;
    for (const Evento &e : eventos_) ++n[int(e.tipo)];
    QString r = QString::number(total()) + " (";
    for (auto [t, c] : n) r += "0x" + QString::number(t, 16) + ": " + QString::number(c) + ", ";
    return r + ")";
  }

 private:
  static ContadorAcessivel *&atual() {
    static ContadorAcessivel *c = nullptr;
    return c;
  }
  static QPlatformAccessibility *plataforma() {
    QPlatformIntegration *i = QGuiApplicationPrivate::platformIntegration();
    return i ? i->accessibility() : nullptr;
  }
  // Counted as the desktop's bridge gets it from the program (which may make a focus more
  // precise, or keep an event that is none of a reader's).
  static void receber(QAccessibleEvent *e) {
    ContadorAcessivel *c = atual();
    if (!c || !plat::ajustar_para_leitor(e)) return;
    Evento ev{e->type(), QString(), QString(), e->child()};
    if (QObject *o = e->object()) ev.objeto = o->objectName().isEmpty() ? o->metaObject()->className() : o->objectName();
    if (e->type() == QAccessible::ValueChanged)
      ev.valor = static_cast<QAccessibleValueChangeEvent *>(e)->value().toString();
    ev.valor += texto(e);
    if (e->type() == QAccessible::StateChanged)
      ev.marca = static_cast<QAccessibleStateChangeEvent *>(e)->changedStates().checked;
    c->eventos_.push_back(ev);
  }
  static QString texto(QAccessibleEvent *e) {
    const QString em = QStringLiteral("@%1");
    if (auto *i = dynamic_cast<QAccessibleTextInsertEvent *>(e)) return "+" + i->textInserted() + em.arg(i->changePosition());
    if (auto *r = dynamic_cast<QAccessibleTextRemoveEvent *>(e)) return "-" + r->textRemoved() + em.arg(r->changePosition());
    if (auto *u = dynamic_cast<QAccessibleTextUpdateEvent *>(e))
      return "-" + u->textRemoved() + "+" + u->textInserted() + em.arg(u->changePosition());
    if (auto *s = dynamic_cast<QAccessibleTextSelectionEvent *>(e))
      return QStringLiteral("sel %1-%2").arg(s->selectionStart()).arg(s->selectionEnd());
    if (auto *c = dynamic_cast<QAccessibleTextCursorEvent *>(e)) return QStringLiteral("caret %1").arg(c->cursorPosition());
    return QString();
  }
  QAccessible::UpdateHandler anterior_ = nullptr;
  std::vector<Evento> eventos_;
};

// The first window a program shows wakes the desktop's accessibility interface, and what it
// sends while waking is not counted: a test that listens to a window's opening shows one first
// (window `f`, unloaded with every other afterwards).
inline void acordar_interface(plat::Form &f) {
  ContadorAcessivel primeiro;
  f.show_form();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
  plat::descarregar_todos();
}

}  // namespace harness
