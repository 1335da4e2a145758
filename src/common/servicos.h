#pragma once
// Helpers that the windows share: reading a file into a list, opening files in the
// text editor and addresses in the browser, writing a file with the user told of a
// failure, the history export and the combinations calculator.
#include <QString>
#include <QStringList>
#include <vector>

#include "common/historico_dados.h"
#include "common/leitura.h"
#include "platform/controlos.h"

namespace plat {
class FicheiroTexto;
}  // namespace plat

// Clears the list, adds the header lines, then the lines of the file at `caminho`
// (a full path or a name of the current folder). Stops at 32767 items with the
// critical box "Atingido o limite das 32767 linhas na ListBox !" (plus
// `segunda_linha_limite` on its own line when given). When `ceder` is true the
// event loop runs while the file is taken in. Only a regular file is read (a pipe or a
// device is refused at once), piece by piece, each line cut to kLarguraLinha characters,
// and the rest of the file is not read once the list is full. Returns false when the
// reading was broken off (empty path, missing, unreadable or not a regular file): the list
// then holds what was read so far, the user has been shown the critical box naming the file
// and the reason (not for an empty path), and the caller skips its closing steps.
bool ler_linhas_ficheiro(plat::ListBox &lista, const QString &caminho, const QStringList &cabecalho = {},
                         bool ceder = false, const QString &segunda_linha_limite = QString());

// As ler_linhas_ficheiro, telling how the reading went: whether it was broken off and why,
// whether the limit cut it short, whether a line was cut to `largura` characters. Only
// regular files are read (a pipe or a device is refused at once), piece by piece, and the
// reading stops at the limit.
LeituraFicheiro ler_linhas_ficheiro_com_resultado(plat::ListBox &lista, const QString &caminho,
                                                  const QStringList &cabecalho = {}, bool ceder = false,
                                                  const QString &segunda_linha_limite = QString(),
                                                  int largura = kLarguraLinha);

// The critical box for a file that could not be read: its name and the reason.
void avisar_leitura_falhada(const QString &caminho, const QString &erro);

// Lists the current folder's files in `lista` afresh. When the folder cannot be listed (it is
// gone: removed, or moved to another disk) the list is left empty and, with `avisar`, the
// critical box of a failed reading names the folder and the reason ("Pasta inexistente");
// false then.
bool listar_ficheiros(plat::FileListBox &lista, bool avisar = true);

// For an action that needs the current folder: true while it is there (moved or renamed
// included); when it is gone, that same box, and false.
bool pasta_ou_avisar();

// Starts the text editor on ficheiro_a_abrir (a bare name is one of the current folder), handed
// as an absolute path in its own bytes: "metapad.exe", then "notepad.exe", then "wordpad.exe",
// each file of each name on PATH in turn (one that cannot start is passed over); when none
// starts, the box "Não tem nenhum Notepad disponível??" with the first refusal below it, and
// the relative PATH entries that were skipped, if any.
// A name that does not stand for a regular file (gone, a dangling link, a folder, a pipe) gets
// the box "Erro ao abrir" with the reason, and no editor. An empty name opens nothing.
void abrir_no_editor();

// A key file read that holds no valid key: the box "O ficheiro <nome> não contém chaves
// válidas!", which names the file as the list draws it, on one line, and asks to open it; on
// "Sim" the editor opens `exato` (the listed entry's own file). True when it was opened.
bool abrir_ficheiro_sem_chaves(const QString &nome, const QString &exato);

// Stores the address in endereco_a_abrir and hands it to the desktop's browser.
void abrir_endereco(const QString &endereco);

// Writes the file; on failure shows a critical box naming it and giving the reason, and
// returns false (the old file is left as it was).
bool gravar_ou_avisar(plat::FicheiroTexto &f);

// The critical box of a failed write: the file's name, the reason and what became of the
// file (by default, that the old one was left as it was).
void avisar_gravacao_falhada(const QString &caminho, const QString &erro, const QString &consequencia = {});

// Replaces "chaves.txt" in the current folder by the lines and the file trailer.
// Returns false (after telling the user) when the file could not be written.
bool exportar_sorteios(const std::vector<QString> &linhas);

// "790 (100,00%)": the count and its share of total_sorteios.
QString texto_contagem_chaves(int contagem, double total);

// Shows "Combinações diferentes possíveis: " and the number of combinations of
// combinacoes_k out of combinacoes_n.
void calcular_combinacoes();
