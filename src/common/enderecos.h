#pragma once
// The maker's addresses, in one place for every window.

#include <QString>

namespace enderecos {

// The product's web page, host and path without scheme (as written in file trailers).
inline const QString pagina_produto = QStringLiteral("www.lumevanta.pt/euromilhoes");
// The same page as a link.
inline const QString pagina_produto_url = QStringLiteral("https://www.lumevanta.pt/euromilhoes");
// The maker's web domain.
inline const QString dominio = QStringLiteral("www.lumevanta.pt");
// The contact e-mail address.
inline const QString email = QStringLiteral("suporte@lumevanta.pt");
inline const QString email_url = QStringLiteral("mailto:suporte@lumevanta.pt");
// The support page.
inline const QString pagina_suporte = QStringLiteral("https://www.lumevanta.pt/suporte");

// Forum topics.
inline const QString forum = QStringLiteral("https://forum.lumevanta.pt/");
inline const QString forum_euromilhoes = QStringLiteral("https://forum.lumevanta.pt/euromilhoes");
inline const QString forum_estatisticas = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/estatisticas");
inline const QString forum_repeticoes =
    QStringLiteral("https://forum.lumevanta.pt/euromilhoes/estatisticas/repeticoes");
inline const QString forum_sistemas = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/sistemas");
inline const QString forum_filtros = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/filtros");
inline const QString forum_apostas = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/verificar-apostas");
inline const QString forum_simuladores = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/simuladores");
inline const QString forum_probabilidades = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/probabilidades");
inline const QString forum_sociedades = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/sociedades");
inline const QString forum_agenda = QStringLiteral("https://forum.lumevanta.pt/lumevanta/agenda");
inline const QString forum_ajuda = QStringLiteral("https://forum.lumevanta.pt/lumevanta/ajuda");

// The topic of system suggestions (the systems menu and the links window).
inline const QString forum_sugestoes_sistemas = forum_sistemas + QStringLiteral("/sugestoes");
// The topic of the look-back game "Vamos Brincar ao Euromilhões?" (the game's window and the
// syndicate window).
inline const QString forum_brincar = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/vamos-brincar");

// The syndicate's page of balances and current account.
inline const QString forum_saldos = QStringLiteral("https://forum.lumevanta.pt/sociedade/saldos-e-conta-corrente");
// The topic on the formatting and compatibility of keys.
inline const QString forum_formato_chaves = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/formato-das-chaves");

}  // namespace enderecos
