#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/aleatorio_texto.h"
#include "common/partilhados.h"
#include "platform/aleatorio.h"
#include "platform/relogio.h"

TEST(Combinacoes, Table) {
    const struct {
        double n, k, esperado;
    } casos[] = {
        {50, 5, 2118760}, {11, 2, 55}, {50, 0, 1},  {50, 50, 1}, {50, 1, 50}, {5, 7, 0}, {0, 1, 0},
        {50, -3, 1},      {0, 5, 0},   {0, 0, 1},   {12, 2, 66}, {99, 49, 5.044567227278209e+28},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(combinacoes(c.n, c.k), c.esperado) << c.n << " " << c.k;
    EXPECT_TRUE(std::isfinite(combinacoes(1e9, 3)) || std::isnan(combinacoes(1e9, 3)));  // ends, whatever it gives
}

TEST(SortearDoisDigitos, AlwaysTwoDigits) {
    RelogioFixo relogio_teste(QDateTime(QDate(2015, 4, 17), QTime(0, 0, 0)));
    relogio_teste.definir_passo(0.015625);
    Aleatorio gerador(1);
    Relogio* relogio_antes = &relogio();
    Aleatorio* aleatorio_antes = &aleatorio();
    definir_relogio(&relogio_teste);
    definir_aleatorio(&gerador);

    std::set<QString> vistos;
    for (double contador : {0.0, 5.0, 1e6, 1e18}) {
        contador_partilhado = contador;
        for (int i = 0; i < 2000; ++i) {
            const QString t = sortear_dois_digitos();
            ASSERT_EQ(t.size(), 2);
            ASSERT_TRUE(t[0].isDigit() && t[1].isDigit()) << t.toStdString();
            ASSERT_EQ(t, aleatorio_dois_digitos);
            vistos.insert(t);
        }
    }
    EXPECT_EQ(vistos.size(), 100u);  // leading zeros kept: "00".."09" come up too
    contador_partilhado = 0;
    definir_relogio(relogio_antes);
    definir_aleatorio(aleatorio_antes);
}

TEST(SortearDoisDigitos, SameClockStillVaries) {
    RelogioFixo parado;  // never moves
    Aleatorio gerador(3);
    Relogio* relogio_antes = &relogio();
    Aleatorio* aleatorio_antes = &aleatorio();
    definir_relogio(&parado);
    definir_aleatorio(&gerador);
    std::set<QString> vistos;
    for (int i = 0; i < 200; ++i) vistos.insert(sortear_dois_digitos());
    EXPECT_GT(vistos.size(), 50u);
    definir_relogio(relogio_antes);
    definir_aleatorio(aleatorio_antes);
}
