/*
 * Holds three link tables as function-local statics, each built on its first call and returned by
 * reference, so every caller shares one copy. An entry pairs a control name with a caption and an
 * address. The windows look up each name and skip any that is absent, so a misspelt name leaves
 * that control with no caption or click and gives no error. The order of entries does not affect
 * the lookup.
 */
#include "agenda_links/ligacoes.h"

#include "agenda_links/enderecos_links.h"

namespace el = enderecos_links;

// Short for QStringLiteral; it is never undefined, so it applies to everything after it in this
// file.
#define L QStringLiteral

// The static local is initialised once even if first calls overlap, as the language guarantees for
// function-local statics.
const std::vector<Ligacao> &ligacoes_menus_internet() {
  // Addresses used by two entries each: gastronomias by gastronomias and mais_receitas, and gmail
  // by gmail and google_mail.
  static const QString gastronomias = L("https://www.gastronomias.com/");
  static const QString gmail = L("https://mail.google.com/");
  // Category menus and separators are absent on purpose, since the constructor captions them
  // itself and they open nothing.
  static const std::vector<Ligacao> t = {
      {"homepage", el::nome_site, el::pagina_inicial},
      // Notícias
      {"correiodamanha", L("Correio da Manhã"), L("https://www.cmjornal.pt/")},
      {"googlenews", L("Google Notícias"), L("https://news.google.com/home?hl=pt-PT&gl=PT&ceid=PT:pt-150")},
      {"ionline", L("i Online"), L("https://ionline.sapo.pt/")},
      {"noticiasaominuto", L("Notícias ao Minuto"), L("https://www.noticiasaominuto.com/")},
      {"publico", L("Público"), L("https://www.publico.pt/")},
      {"sapo_noticias", L("Sapo Notícias"), L("https://www.sapo.pt/")},
      {"vidaeconomica", L("Vida Económica"), L("https://www.vidaeconomica.pt/")},
      {"cv_noticias", L("Ver todos os sites de Notícias"), el::diretorio_noticias},
      // Desporto
      {"abola", L("A Bola"), L("https://www.abola.pt/")},
      {"maisfutebol", L("Mais Futebol"), L("https://maisfutebol.iol.pt/")},
      {"portalremate", L("Portal Remate"), L("https://www.portalremate.pt/")},
      {"record", L("Record"), L("https://www.record.pt/")},
      {"resultados_ao_vivo", L("Resultados ao Vivo"), L("https://www.flashscore.pt/")},
      {"zerozero", L("Zero Zero"), L("https://www.zerozero.pt/")},
      {"cv_desporto", L("Ver todos os sites de Desporto"), el::diretorio_desporto},
      // Bancos
      {"bpi", L("BPI"), L("https://www.bancobpi.pt/")},
      {"cgd", L("CGD"), L("https://www.cgd.pt/")},
      {"montepio", L("Montepio"), L("https://www.bancomontepio.pt/")},
      {"mbnet", L("MB net"), L("https://www.mbnet.pt/")},
      {"paypal", L("Paypal"), L("https://www.paypal.com/pt/")},
      {"bst", L("Santander Totta"), L("https://www.santander.pt/")},
      {"cv_bancos", L("Ver todos os sites de Bancos e Finanças"), el::diretorio_bancos},
      // Sites Úteis
      {"edp", L("EDP Online"), L("https://www.edp.pt/")},
      {"meo", L("MEO"), L("https://www.meo.pt/")},
      {"tempo", L("O Tempo"), L("https://www.ipma.pt/pt/otempo/prev.localidade.hora/")},
      {"páginas_amarelas", L("Páginas Amarelas"), L("https://www.pai.pt/")},
      {"portal_finanças", L("Portal das Finanças"), L("https://www.portaldasfinancas.gov.pt/")},
      {"wikipédia", L("Wikipédia"), L("https://pt.wikipedia.org/")},
      {"cv_úteis", L("Ver todos os Sites Úteis"), el::diretorio_uteis},
      // Comunidades Online
      {"facebook", L("Facebook"), L("https://www.facebook.com/")},
      {"forum_comunidade", L("Fórum ") + el::nome_forum, enderecos::forum},
      {"twitter", L("Twitter"), L("https://twitter.com/")},
      {"youtube", L("Youtube"), L("https://www.youtube.com/")},
      {"cv_comunidades", L("Ver todos os sites de Comunidades"), el::diretorio_comunidades},
      // Culinária
      {"culinária_no_sapo", L("Culinária no Sapo"), L("https://lifestyle.sapo.pt/sabores")},
      {"gastronomias", L("Gastronomias.com"), gastronomias},
      {"mais_receitas", L("Mais Receitas"), gastronomias},
      {"petiscos", L("Petiscos.com"), L("https://www.petiscos.com/")},
      {"cv_culinária", L("Ver todos os sites de Culinária"), el::diretorio_culinaria},
      // Email
      {"gmail", L("Gmail"), gmail},
      {"outlook", L("Outlook"), L("https://outlook.live.com/")},
      {"sapo_mail", L("Sapo Mail"), L("https://mail.sapo.pt/")},
      {"cv_email", L("Ver todos os sites de Email"), el::diretorio_email},
      // Compras Online
      {"fnac", L("Fnac"), L("https://www.fnac.pt/")},
      {"kuantokusta", L("Kuanto Kusta"), L("https://www.kuantokusta.pt/")},
      {"olx", L("OLX"), L("https://www.olx.pt/")},
      {"worten", L("Worten"), L("https://www.worten.pt/")},
      {"cv_lojas", L("Ver todos os sites de Lojas Online"), el::diretorio_lojas},
      // Emprego
      {"bep", L("BEP - Bolsa de Emprego Público"), L("https://www.bep.gov.pt/")},
      {"clickemprego", L("Clickemprego"), L("https://www.clickemprego.pt/")},
      {"corvintala_emprego", L("Os melhores sites de 'Emprego' (Corvintala)"), el::diretorio_emprego},
      {"cv_emprego", L("Ver todos os sites de Emprego"), el::diretorio_emprego},
      {"sugerir_site", L("Sugerir Site"), el::forum_sugerir_site},
      // Sites Google
      {"googlept", L("Google.pt"), L("https://www.google.pt/")},
      {"googlecalendar", L("Google Agenda"), el::google_agenda},
      {"googledrive", L("Google Drive"), L("https://drive.google.com/")},
      {"google_mail", L("Google Mail -> Gmal"), gmail},
      {"google_maps", L("Google Mapas"), L("https://www.google.pt/maps")},
      {"google_news", L("Google Notícias"), L("https://news.google.com/")},
      {"google_tradutor", L("Google Tradutor"), L("https://translate.google.pt/")},
  };
  return t;
}

// Label11's entry supplies its caption; the window then replaces its click with Label11_Click,
// which opens the same page.
const std::vector<Ligacao> &ligacoes_labels_internet() {
  static const std::vector<Ligacao> t = {
      {"Label20", L("Google Agenda"), el::google_agenda},
      {"Label2", L("Jogos Santa Casa (Site Oficial)"), el::jogos_santa_casa},
      {"Label3", L("Fórum Euromilhões"), enderecos::forum_euromilhoes},
      {"Label7", L("Tudo sobre o Lumevanta 5+2"), el::forum_lumevanta},
      {"Label5", L("Técnicas para jogar no Euromilhões"), el::forum_tecnicas},
      {"Label6", L("Sistemas ou Desdobramentos? Qual a diferença?"), el::forum_sistemas_diferenca},
      {"Label15", L("Sugestões de Sistemas e Desdobramentos"), el::forum_sugestoes_sistemas},
      {"Label8", L("Algumas Estatísticas do Euromilhões..."), el::forum_estatisticas_topico},
      {"Label4", L("Os melhores links dedicados ao Euromilhões"), el::forum_links_euromilhoes},
      {"Label9", L("A nossa Sociedade de Apostas do Euromilhões"), enderecos::forum_sociedades},
      {"Label11", el::nome_site, el::pagina_inicial},
  };
  return t;
}

// These names belong to another window, so Label3, Label4 and the others here open different pages
// from the same names in the table above; each list applies only to its own form.
const std::vector<Ligacao> &ligacoes_sociedades() {
  static const std::vector<Ligacao> t = {
      {"Label4", L("Ver os saldos e a Conta Corrente"), enderecos::forum_saldos},
      {"Label3", L("Ver as Apostas registadas"), enderecos::forum_sociedades},
      {"Label5", L("Fórum sobre o Euromilhões"), enderecos::forum_euromilhoes},
      {"Label17", L("Tudo sobre o Lumevanta 5+2"), el::forum_lumevanta},
      {"Label21", L("Jogar sozinho ou em Sociedade?"), el::forum_sozinho_ou_sociedade},
      {"Label2", L("A nossa Sociedade no Euromilhões..."), el::forum_apresentacao_sociedade},
      {"Label11", L("Como participar na nossa Sociedade?"), el::forum_como_participar},
      {"Label8", L("Os Termos Gerais e de Funcionamento"), el::termos_sociedade},
      {"Label7", L("A Matemática do Euromilhões"), el::forum_matematica},
      {"Label14", L("As Percentagens de Sucesso..."), enderecos::forum_probabilidades},
      {"Label20", L("Vamos Brincar ao Euromilhões?"), el::forum_brincar},
  };
  return t;
}
