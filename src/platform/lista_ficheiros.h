#pragma once
// A list of the files of a folder.
#include <QString>

#include "platform/lista.h"
#include "platform/controlo.h"

namespace plat {

// The files of a folder that match one or more patterns ("*.txt;*.chv", any case),
// names as stored, in name order. Each entry shows its name as it reads and keeps the bytes it
// was listed under: two names that read the same are two entries, each reaching its own file.
class FileListBox : public ListBox {
 public:
  FileListBox(Form *f, const char *n, Control *c = nullptr);
  const QString &path() const { return pasta_; }
  void set_path(const QString &p);
  const QString &pattern() const { return padrao_; }
  void set_pattern(const QString &p);
  // Lists the folder afresh. False when it cannot be listed (it is gone, say): the list is then
  // empty and erro() tells why.
  bool refresh();
  // The reason the last listing failed; "" when it did not.
  const QString &erro() const { return erro_; }
  QString file_name() const { return item(list_index()); }
  // The name of entry i (the selected one by default) as it stands on the disk, as text that
  // keeps its bytes (plat::caminho_de_bytes): what opens, reads and deletes that very file.
  // "" outside the list.
  QString exact_name(int i = -1) const;
  // What a box that lists these entries in this order hands back (its index and the text it
  // shows): the exact name of that entry while it still shows that text, else the text itself.
  QString exact_name(int i, const QString &mostrado) const;

 private:
  QString pasta_ = QStringLiteral(".");
  QString padrao_ = QStringLiteral("*.*");
  std::vector<QString> exatos_;  // beside the items, in their order
  QString erro_;
};

}  // namespace plat
