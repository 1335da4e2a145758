#include "platform/lista_ficheiros.h"

#include <QStringList>
#include <algorithm>

#include "platform/ficheiros.h"

namespace plat {

FileListBox::FileListBox(Form *f, const char *n, Control *c) : ListBox(f, n, c, false) {}
void FileListBox::set_path(const QString &p) {
  pasta_ = p;
  refresh();
}
void FileListBox::set_pattern(const QString &p) {
  padrao_ = p;
  refresh();
}
void FileListBox::refresh() {
  const QStringList filtros = padrao_.split(';', Qt::SkipEmptyParts);
  std::vector<QString> nomes = nomes_na_pasta(pasta_, filtros);
  std::sort(nomes.begin(), nomes.end(), [](const QString &a, const QString &b) {
    const int r = QString::compare(a, b, Qt::CaseInsensitive);
    return r != 0 ? r < 0 : a < b;
  });
  const QString antes = item(indice_);
  definir_itens(std::move(nomes));
  // Keep the selection on the same name, as the original list did; no click.
  for (int i = 0; i < list_count(); ++i)
    if (item(i) == antes && !antes.isEmpty()) {
      indice_ = i;
      selecao_vista();
    }
}

}  // namespace plat
