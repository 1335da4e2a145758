#pragma once
// Readable QString values in test failures.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    QString t = s;
    t.replace(QChar('\r'), QStringLiteral("\\r"));
    *os << '"' << t.toStdString() << '"';
}
