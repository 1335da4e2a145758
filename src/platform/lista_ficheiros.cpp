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
bool FileListBox::refresh() {
  const QStringList filtros = padrao_.split(';', Qt::SkipEmptyParts);
  std::vector<EntradaPasta> entradas = entradas_na_pasta(pasta_, filtros, false, &erro_);
  // Two names that read the same keep the order of their bytes.
  std::sort(entradas.begin(), entradas.end(), [](const EntradaPasta &a, const EntradaPasta &b) {
    const int r = QString::compare(a.nome, b.nome, Qt::CaseInsensitive);
    if (r != 0) return r < 0;
    if (a.nome != b.nome) return a.nome < b.nome;
    return caminho_em_bytes(a.exato) < caminho_em_bytes(b.exato);
  });
  if (entradas.size() > size_t(LIMITE)) entradas.resize(size_t(LIMITE));
  const QString antes = exact_name(indice_);
  std::vector<QString> nomes;
  nomes.reserve(entradas.size());
  exatos_.clear();
  exatos_.reserve(entradas.size());
  for (EntradaPasta &e : entradas) {
    nomes.push_back(std::move(e.nome));
    exatos_.push_back(std::move(e.exato));
  }
  definir_itens(std::move(nomes));
  // Keep the selection on the same file, as the original list did; no click.
  for (int i = 0; i < list_count(); ++i)
    if (!antes.isEmpty() && exact_name(i) == antes) {
      indice_ = i;
      selecao_vista();
    }
  return erro_.isEmpty();
}

QString FileListBox::exact_name(int i) const {
  if (i == -1) i = list_index();
  const QString nome = item(i);
  // An entry changed through the plain list's calls has no bytes of its own: its text stands.
  if (nome.isEmpty() || exatos_.size() != itens_.size() || nome_visivel(exatos_[size_t(i)]) != nome) return nome;
  return exatos_[size_t(i)];
}

QString FileListBox::exact_name(int i, const QString &mostrado) const {
  if (i >= 0 && item(i) == mostrado) return exact_name(i);
  return mostrado;
}

}  // namespace plat
