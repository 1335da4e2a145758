// The systems menu: its texts, its doors and its links.
#include <gtest/gtest.h>

#include "generator/desdobramentos.h"
#include "generator/enderecos_sistemas.h"
#include "generator/sistemas.h"
#include "support/harness.h"

TEST(Desdobramentos, LoadSetsTheFourTexts) {
    auto &d = desdobramentos::get();
    EXPECT_EQ(d.caption(), "Lumevanta 5+2 - Módulo Sistemas e Desdobramentos ");
    EXPECT_EQ(d.Label4.caption(), "Desdobramentos e Sistemas GRÁTIS para si!");
    EXPECT_EQ(d.Label3.caption(),
              "-> Sistemas com: 15 números\r-> Sistemas com: 20 números\r-> Sistemas com: 25 números\r"
              "-> Sistemas com: 30 números\r-> Sistemas com: 35 números\r-> Sistemas com: 40 números\r"
              "-> Sistemas com: 45 números\r-> Sistemas com: 50 números\r");
    EXPECT_EQ(d.Label5.caption(),
              "-> Garantia de 1 em 5\r-> Garantia de 2 em 5\r-> Garantia de 3 em 5\r-> Garantia de 4 em 5\r");
    EXPECT_EQ(d.Label6.caption(),
              "Precisa de um sistema ou desdobramento diferente?\r\r-> Diga-nos os números e estrelas que deseja...\r"
              "-> Diga-nos as condições que pretende...\r-> Se for viável, nós faremos esse sistema para si...\r"
              "-> Por apenas 2,00€ cada sistema.");
    EXPECT_EQ(d.Label19.caption(), "Remover chaves com (x) a (y) números repetidos");
    EXPECT_EQ(d.Label12.back_color(), 0x0000FFu);  // red
}

TEST(Desdobramentos, DoorsAndLinks) {
    auto &d = desdobramentos::get();
    // "Chaves Condicionadas" and its box open the generator; the menu is usable again after.
    harness::ao_abrir("sistemas", [](plat::Form &f) {
        EXPECT_EQ(static_cast<sistemas &>(f).nome_proposto(), "sistema-00001");
        f.unload();
    });
    d.Label12.click();
    d.Picture3.click();
    EXPECT_EQ(harness::janelas_abertas(), (std::vector<QString>{"sistemas", "sistemas"}));

    // "Simular Sorteios" and its box open the draw simulator.
    d.Label10.click();
    d.Picture1.click();
    EXPECT_EQ(harness::janelas_abertas(),
              (std::vector<QString>{"sistemas", "sistemas", "simular_sorteios", "simular_sorteios"}));

    // Entries whose windows are not part of the program yet, and the placeholders, open nothing.
    for (plat::Label *l : {&d.Label8, &d.Picture2, &d.Label15, &d.Picture4, &d.Label19,
                           &d.Picture7, &d.Label20, &d.Picture8, &d.Label16, &d.Picture10, &d.Label18, &d.Picture11})
        l->click();
    EXPECT_EQ(harness::janelas_abertas().size(), 4u);
    EXPECT_FALSE(d.Label16.enabled());

    d.Label17.click();
    d.Picture5.click();
    d.Label14.click();
    d.Label11.click();
    d.Picture6.click();
    const QStringList esperado = {enderecos_sistemas::garantias, enderecos_sistemas::garantias,
                                  enderecos_sistemas::garantias, enderecos_sistemas::sugestoes,
                                  enderecos_sistemas::sugestoes};
    EXPECT_EQ(harness::lancador().enderecos, esperado);
    EXPECT_TRUE(harness::caixas().empty());

    d.Picture9.click();
    EXPECT_FALSE(plat::carregado<desdobramentos>());
    desdobramentos::get().Label1.click();
    EXPECT_FALSE(plat::carregado<desdobramentos>());
}
