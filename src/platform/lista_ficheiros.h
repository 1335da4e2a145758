#pragma once
// A list of the files of a folder.
#include <QString>

#include "platform/lista.h"
#include "platform/controlo.h"

namespace plat {

// The files of a folder that match one or more patterns ("*.txt;*.chv", any case),
// names as stored, in name order.
class FileListBox : public ListBox {
 public:
  FileListBox(Form *f, const char *n, Control *c = nullptr);
  const QString &path() const { return pasta_; }
  void set_path(const QString &p);
  const QString &pattern() const { return padrao_; }
  void set_pattern(const QString &p);
  void refresh();
  QString file_name() const { return item(list_index()); }

 private:
  QString pasta_ = QStringLiteral(".");
  QString padrao_ = QStringLiteral("*.*");
};

}  // namespace plat
