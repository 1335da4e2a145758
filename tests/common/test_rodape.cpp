/*
 * Checks the footer that rodape_ficheiro appends to a text file. A fixed clock is installed
 * through plat::definir_relogio so that the written time stamp is known, then the file is saved
 * and the earlier clock is put back. The saved bytes are split on LF, so each CR LF line keeps its
 * CR.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/enderecos.h"
#include "common/rodape.h"
#include "platform/ficheiros.h"
#include "platform/relogio.h"

TEST(Rodape, FiveLinesEndingWithTheDateAndTime) {
  plat::RelogioFixo r(QDateTime(QDate(2015, 4, 17), QTime(21, 5, 9)));
  // The clock in use is kept so it can be restored once the file has been saved with the fixed
  // one.
  plat::Relogio *antes = &plat::relogio();
  plat::definir_relogio(&r);
  plat::FicheiroTexto f("r.txt");
  f.escrever_linha("chave");
  rodape_ficheiro(f);
  ASSERT_TRUE(f.gravar());
  plat::definir_relogio(antes);

  QFile g("r.txt");
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QList<QByteArray> linhas = g.readAll().split('\n');
  ASSERT_EQ(linhas.size(), 7);  // six lines and nothing after the last CR LF
  EXPECT_EQ(linhas[0], "chave\r");
  EXPECT_EQ(linhas[1], "\r");
  EXPECT_TRUE(linhas[2].startsWith("Lumevanta 5+2")) << linhas[2].constData();
  EXPECT_TRUE(linhas[2].contains(enderecos::dominio.toLatin1()));
  EXPECT_TRUE(linhas[2].endsWith(", 17-04-2015 21:05:09\r")) << linhas[2].constData();
  EXPECT_EQ(linhas[3], "\r");
  EXPECT_EQ(linhas[4], "www.lumevanta.pt/euromilhoes\r");
  EXPECT_EQ(linhas[5], "suporte@lumevanta.pt\r");
  EXPECT_EQ(linhas[6], "");
}
