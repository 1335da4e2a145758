// Both filter windows over a key file that cannot be read: the read-error box alone, nothing
// handed to the editor, and no run offered.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <functional>

#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "support/harness.h"
#include "support/processos.h"

namespace {

TEST(FicheirosIlegiveis, OnlyTheReadErrorBoxShows) {
  const struct {
    const char *tipo;
    std::function<bool(const char *)> criar;
  } tipos[] = {
      {"pipe", [](const char *nome) { return ::mkfifo(nome, 0600) == 0; }},
      {"link to /dev/zero", [](const char *nome) { return QFile::link("/dev/zero", nome); }},
      {"dangling link", [](const char *nome) { return QFile::link("nao-existe.txt", nome); }},
      {"mode 000",
       [](const char *nome) {
         harness::escrever_linhas(nome, {"01-02-03-04-05 + 01+02"});
         return ::chmod(nome, 0) == 0;
       }},
  };
  // Root reads a mode-000 file unless it gives up passing permissions.
  const harness::SemPassarPermissoes sem_passar;
  harness::lancador().programas_existentes.insert("notepad.exe");
  for (const auto &t : tipos) {
    SCOPED_TRACE(t.tipo);
    for (const char *nome : {"a.txt", "b.txt", "chaves.txt"}) QFile::remove(nome);
    const size_t antes = harness::caixas().size();

    // The repeat filter loads the second file by name.
    harness::escrever_linhas("a.txt", {"01-02-03-04-05 + 01+02"});
    ASSERT_TRUE(t.criar("b.txt"));
    harness::responder(plat::mb::RespOK);
    auto &r = Maximo_Repetidos::get();
    r.Timer1.disparar();
    ASSERT_EQ(harness::caixas().size(), antes + 1);
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().titulo, "Erro ao ler b.txt");
    EXPECT_EQ(r.Label6.caption(), "0");
    EXPECT_FALSE(r.Label5.enabled());
    EXPECT_FALSE(r.Label18.enabled());
    EXPECT_TRUE(r.File1.enabled());
    EXPECT_TRUE(r.unload());

    // The group filter loads "chaves.txt".
    ASSERT_TRUE(t.criar("chaves.txt"));
    harness::responder(plat::mb::RespOK);
    auto &g = filtrar_por_grupos::get();
    ASSERT_EQ(g.Combo6.text(), "chaves.txt");
    g.Timer1.disparar();
    ASSERT_EQ(harness::caixas().size(), antes + 2);
    EXPECT_EQ(harness::caixas().back().titulo, "Erro ao ler chaves.txt");
    EXPECT_EQ(g.List8.list_count(), 0);
    EXPECT_FALSE(g.Label13.enabled());
    EXPECT_FALSE(g.Label16.enabled());
    EXPECT_TRUE(g.unload());

    EXPECT_TRUE(harness::lancador().chamadas.empty());
  }
}

}  // namespace
