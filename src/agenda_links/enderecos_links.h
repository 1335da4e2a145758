#pragma once
// Addresses opened by the agenda, the links window, the syndicate window and the exit
// window. Outside services use their public addresses; the maker's own pages lie on its
// site and forum (see common/enderecos.h for the shared ones). Built in, never read from
// a file; every one is http(s) or mailto.
#include <QString>

#include "common/enderecos.h"

namespace enderecos_links {

// Outside services.
inline const QString google_agenda = QStringLiteral("https://calendar.google.com/");
inline const QString jogos_santa_casa = QStringLiteral("https://www.jogossantacasa.pt/");
inline const QString teamviewer = QStringLiteral("https://www.teamviewer.com/");

// The maker's pages.
inline const QString pagina_inicial = QStringLiteral("https://www.lumevanta.pt/");
// The site's name as the links window shows it.
inline const QString nome_site = QStringLiteral("www.lumevanta.pt");
// The program's support and download page.
inline const QString transferencia = enderecos::pagina_suporte;
// The author's page on Facebook.
inline const QString facebook_autor = QStringLiteral("https://www.facebook.com/lumevanta");
// The syndicate's terms of operation (a PDF document).
inline const QString termos_sociedade = QStringLiteral("https://www.lumevanta.pt/sociedade/termos-gerais.pdf");

// The maker's directory pages of links by theme.
inline const QString diretorio_noticias = QStringLiteral("https://www.lumevanta.pt/links/noticias");
inline const QString diretorio_desporto = QStringLiteral("https://www.lumevanta.pt/links/desporto");
inline const QString diretorio_bancos = QStringLiteral("https://www.lumevanta.pt/links/bancos-e-financas");
inline const QString diretorio_uteis = QStringLiteral("https://www.lumevanta.pt/links/sites-uteis");
inline const QString diretorio_comunidades = QStringLiteral("https://www.lumevanta.pt/links/comunidades");
inline const QString diretorio_culinaria = QStringLiteral("https://www.lumevanta.pt/links/culinaria");
inline const QString diretorio_email = QStringLiteral("https://www.lumevanta.pt/links/email");
inline const QString diretorio_lojas = QStringLiteral("https://www.lumevanta.pt/links/lojas-online");
inline const QString diretorio_emprego = QStringLiteral("https://www.lumevanta.pt/links/emprego");

// The maker's forum.
inline const QString nome_forum = QStringLiteral("Lumevanta");
inline const QString forum_sugerir_site = QStringLiteral("https://forum.lumevanta.pt/internet/sugerir-site");
inline const QString forum_lumevanta = QStringLiteral("https://forum.lumevanta.pt/lumevanta/tudo-sobre-o-lumevanta");
inline const QString forum_tecnicas = QStringLiteral("https://forum.lumevanta.pt/euromilhoes/tecnicas-de-jogo");
inline const QString forum_sistemas_diferenca =
    QStringLiteral("https://forum.lumevanta.pt/euromilhoes/sistemas-ou-desdobramentos");
inline const QString forum_sugestoes_sistemas = enderecos::forum_sugestoes_sistemas;
inline const QString forum_estatisticas_topico =
    QStringLiteral("https://forum.lumevanta.pt/euromilhoes/algumas-estatisticas");
inline const QString forum_links_euromilhoes =
    QStringLiteral("https://forum.lumevanta.pt/euromilhoes/os-melhores-links");
inline const QString forum_sozinho_ou_sociedade =
    QStringLiteral("https://forum.lumevanta.pt/sociedade/jogar-sozinho-ou-em-sociedade");
inline const QString forum_apresentacao_sociedade = QStringLiteral("https://forum.lumevanta.pt/sociedade/apresentacao");
inline const QString forum_como_participar = QStringLiteral("https://forum.lumevanta.pt/sociedade/como-participar");
inline const QString forum_matematica =
    QStringLiteral("https://forum.lumevanta.pt/euromilhoes/a-matematica-do-euromilhoes");
inline const QString forum_brincar = enderecos::forum_brincar;

}  // namespace enderecos_links
