/*
 * Holds the start window's fixed texts: six tour slides, each a title with two or three lines, the
 * credit placed in the window caption, and the terms-of-use question. The question is built as one
 * string on each call, with two carriage returns between paragraphs.
 */
#include "start/inicio_textos.h"

#include "platform/formatos.h"

namespace textos_inicio {

using plat::CR;

// Six slides, matching the 0..5 range that mostrar_diapositivo wraps its index into. The fifth
// slide has two lines and the others three. Adding a slide means changing the array size here and
// in the header, and the upper bound checked in mostrar_diapositivo.
const std::array<Diapositivo, 6> diapositivos = {{
    {QStringLiteral("Analisar Sorteios..."),
     {QStringLiteral("> Veja à lupa todas as chaves sorteadas desde o primeiro concurso!"),
      QStringLiteral("> Saiba que tipo de chaves (figuras) tem dado mais prémios..."),
      QStringLiteral("> Sabe qual foi o número que saiu mais vezes? E pares? E ternos? E quadras?")}},
    {QStringLiteral("Verificar Apostas..."),
     {QStringLiteral("> Verifique rapidamente as suas apostas de forma automática..."),
      QStringLiteral("> Veja que prémios teria tido no passado com as suas apostas ou desdobramentos!"),
      QStringLiteral("> Faça as simulações que quiser para avaliar e entender as probabilidades...")}},
    {QStringLiteral("Sistemas e Desdobramentos..."),
     {QStringLiteral("> Faça os seus próprios sistemas com as condições que quiser..."),
      QStringLiteral("> Faça simulações... faça experiências... troque ideias no nosso fórum..."),
      QStringLiteral("> Estude as suas chances de ganhar antes de jogar a sério!")}},
    {QStringLiteral("Agenda..."),
     {QStringLiteral("> Crie Alertas e Lembretes para não se esquecer de nada..."),
      QStringLiteral("> Seja lembrado dos seus compromissos sempre que entra ou sai do Lumevanta..."),
      QStringLiteral("> Anote tudo o que é importante: tarefas, aniversários, pagamentos periódicos...")}},
    {QStringLiteral("A nossa Sociedade Online..."),
     {QStringLiteral("> Nenhum de nós é tão bom como NÓS TODOS JUNTOS!"),
      QStringLiteral("> Jogue na nossa Sociedade: é mais barato, joga mais apostas, acerta mais vezes!")}},
    {QStringLiteral("Internet..."),
     {QStringLiteral("> Baixe e instale a última versão do Lumevanta 5+2..."),
      QStringLiteral("> Participe no nosso fórum, faça sugestões e partilhe as suas ideias connosco..."),
      QStringLiteral("> Click 'Internet' e veja os temas interessantes que tem ali à mão...")}},
}};

// The trailing space separates the credit from the date and time that construir_historico appends
// after it in the window caption.
const QString credito_caption = QStringLiteral("Lumevanta Software, Lisboa ");

// Joins the pieces with QString + and puts two CR between paragraphs. Only the paragraph about the
// lack of any link to the lottery operator is upper-cased, through toUpper on that piece alone.
// The closing sentence is the same question that perguntar_condicoes uses as the message box
// title, so the question shows in both places.
QString texto_condicoes() {
  return QStringLiteral(
             "Este programa é fornecido 'AS IS' ('COMO ESTÁ') e nenhuma garantia, de nenhum tipo, é dada "
             "relativamente ao correto funcionamento ") +
         QStringLiteral("no seu computador ou à exatidão da informação aqui disponibilizada.") + CR + CR +
         QStringLiteral(
             "O Lumevanta 5+2 é constantemente testado, quer pelos autores quer pelos seus utilizadores, "
             "mas não ") +
         QStringLiteral("podemos garantir a inexistência de bugs ou erros de programação.") + CR + CR +
         QStringLiteral("Incentivamos os utilizadores ") +
         QStringLiteral(
             "a fornecerem feedback da sua experiência pessoal, a relatar todos os erros encontrados, "
             "diretamente por email ou através do ") +
         QStringLiteral(
             "fórum público da aplicação, para que possamos manter todos os interessados devidamente "
             "informados e realizar as correções necessárias ") +
         QStringLiteral("tão rapidamente quanto possível.") + CR + CR +
         QStringLiteral(
             "Aconselhamos vivamente que confira sempre as chaves sorteadas através dos canais oficiais. "
             "O botão 'Internet' dispõe de um atalho.") +
         CR + CR +
         QStringLiteral(
             "Esta aplicação, tal como o site associado, não tem qualquer ligação à Santa Casa da "
             "Misericória de Lisboa.")
             .toUpper() +
         CR + CR + QStringLiteral("Concorda com estas Condições de Utilização?");
}

}  // namespace textos_inicio
