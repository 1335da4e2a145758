/*
 * Declares the links window as a plat::Form whose controls are members, each registered with the
 * form under its string name. The menus form a tree through their third argument: two top-level
 * menus, category submenus and leaf items, with one category holding a further submenu. The leaf
 * and link-label names must match the nome fields in ligacoes.cpp, because the constructor finds
 * those controls by these strings. The handler methods at the end are the ones the constructor
 * attaches.
 */
#pragma once
// The links window: menus and labels that open web pages, and the program's update.
#include "platform/forms.h"

class internet_em : public plat::Form {
 public:
  internet_em();
  static internet_em &get() { return plat::instancia<internet_em>(); }

  // Menu "Tudo ao pé. Tudo à mão!".
  plat::Menu best_sites{this, "best_sites"};
  // Its caption and page come from the first entry of the menu table; like every leaf, its name
  // string must equal the table's for the lookup to reach it.
  plat::Menu homepage{this, "homepage", &best_sites};
  // Separators have no table entry; the constructor's list of twelve gives each one its "-"
  // caption, so a new separator must be added to that list.
  plat::Menu separador6{this, "separador6", &best_sites};
  plat::Menu noticias{this, "noticias", &best_sites};
  plat::Menu correiodamanha{this, "correiodamanha", &noticias};
  plat::Menu googlenews{this, "googlenews", &noticias};
  plat::Menu ionline{this, "ionline", &noticias};
  plat::Menu noticiasaominuto{this, "noticiasaominuto", &noticias};
  plat::Menu publico{this, "publico", &noticias};
  plat::Menu sapo_noticias{this, "sapo_noticias", &noticias};
  plat::Menu vidaeconomica{this, "vidaeconomica", &noticias};
  plat::Menu separador2{this, "separador2", &noticias};
  plat::Menu cv_noticias{this, "cv_noticias", &noticias};
  plat::Menu desporto{this, "desporto", &best_sites};
  plat::Menu abola{this, "abola", &desporto};
  plat::Menu maisfutebol{this, "maisfutebol", &desporto};
  plat::Menu portalremate{this, "portalremate", &desporto};
  plat::Menu record{this, "record", &desporto};
  plat::Menu resultados_ao_vivo{this, "resultados_ao_vivo", &desporto};
  plat::Menu zerozero{this, "zerozero", &desporto};
  plat::Menu separador3{this, "separador3", &desporto};
  plat::Menu cv_desporto{this, "cv_desporto", &desporto};
  plat::Menu bancos{this, "bancos", &best_sites};
  plat::Menu bpi{this, "bpi", &bancos};
  plat::Menu cgd{this, "cgd", &bancos};
  plat::Menu montepio{this, "montepio", &bancos};
  // A category nested inside bancos, which gives this branch a third level; its own caption is set
  // in the constructor, and its two items come from the table.
  plat::Menu pagamentos_online{this, "pagamentos_online", &bancos};
  plat::Menu mbnet{this, "mbnet", &pagamentos_online};
  plat::Menu paypal{this, "paypal", &pagamentos_online};
  plat::Menu bst{this, "bst", &bancos};
  plat::Menu separador4{this, "separador4", &bancos};
  plat::Menu cv_bancos{this, "cv_bancos", &bancos};
  // Names with accents are matched as UTF-8, since the table's char strings pass through
  // QString::fromUtf8, so the spelling must agree exactly.
  plat::Menu úteis{this, "úteis", &best_sites};
  plat::Menu edp{this, "edp", &úteis};
  plat::Menu meo{this, "meo", &úteis};
  plat::Menu tempo{this, "tempo", &úteis};
  plat::Menu páginas_amarelas{this, "páginas_amarelas", &úteis};
  plat::Menu portal_finanças{this, "portal_finanças", &úteis};
  plat::Menu wikipédia{this, "wikipédia", &úteis};
  plat::Menu separador7{this, "separador7", &úteis};
  plat::Menu cv_úteis{this, "cv_úteis", &úteis};
  plat::Menu comunidades{this, "comunidades", &best_sites};
  plat::Menu facebook{this, "facebook", &comunidades};
  plat::Menu forum_comunidade{this, "forum_comunidade", &comunidades};
  plat::Menu twitter{this, "twitter", &comunidades};
  plat::Menu youtube{this, "youtube", &comunidades};
  plat::Menu separador8{this, "separador8", &comunidades};
  plat::Menu cv_comunidades{this, "cv_comunidades", &comunidades};
  plat::Menu culinária{this, "culinária", &best_sites};
  plat::Menu culinária_no_sapo{this, "culinária_no_sapo", &culinária};
  plat::Menu gastronomias{this, "gastronomias", &culinária};
  plat::Menu mais_receitas{this, "mais_receitas", &culinária};
  plat::Menu petiscos{this, "petiscos", &culinária};
  plat::Menu separador9{this, "separador9", &culinária};
  plat::Menu cv_culinária{this, "cv_culinária", &culinária};
  plat::Menu email{this, "email", &best_sites};
  plat::Menu gmail{this, "gmail", &email};
  plat::Menu outlook{this, "outlook", &email};
  plat::Menu sapo_mail{this, "sapo_mail", &email};
  plat::Menu separador10{this, "separador10", &email};
  plat::Menu cv_email{this, "cv_email", &email};
  plat::Menu compras_online{this, "compras_online", &best_sites};
  plat::Menu fnac{this, "fnac", &compras_online};
  plat::Menu kuantokusta{this, "kuantokusta", &compras_online};
  plat::Menu olx{this, "olx", &compras_online};
  plat::Menu worten{this, "worten", &compras_online};
  plat::Menu separador11{this, "separador11", &compras_online};
  plat::Menu cv_lojas{this, "cv_lojas", &compras_online};
  plat::Menu emprego{this, "emprego", &best_sites};
  plat::Menu bep{this, "bep", &emprego};
  plat::Menu clickemprego{this, "clickemprego", &emprego};
  // Its table entry opens the same address as cv_emprego.
  plat::Menu corvintala_emprego{this, "corvintala_emprego", &emprego};
  plat::Menu separador12{this, "separador12", &emprego};
  plat::Menu cv_emprego{this, "cv_emprego", &emprego};
  plat::Menu separador{this, "separador", &best_sites};
  // Last item of the first top menu, after the plain separador.
  plat::Menu sugerir_site{this, "sugerir_site", &best_sites};
  // Menu "Sites Google".
  plat::Menu googlesites{this, "googlesites"};
  plat::Menu googlept{this, "googlept", &googlesites};
  plat::Menu separador5{this, "separador5", &googlesites};
  plat::Menu googlecalendar{this, "googlecalendar", &googlesites};
  plat::Menu googledrive{this, "googledrive", &googlesites};
  // Its table entry shares the address used by gmail in the first menu.
  plat::Menu google_mail{this, "google_mail", &googlesites};
  plat::Menu google_maps{this, "google_maps", &googlesites};
  plat::Menu google_news{this, "google_news", &googlesites};
  plat::Menu google_tradutor{this, "google_tradutor", &googlesites};

  // Panels first, so the labels lie over them.
  plat::Shape Shape2{this, "Shape2"};
  plat::Shape Shape1{this, "Shape1"};
  // The panel Timer1 blinks between painel_escuro and painel_claro.
  plat::Shape Shape3{this, "Shape3"};
  plat::Shape Shape7{this, "Shape7"};
  // The update link, set up by hand rather than from the label table; its click runs
  // Label1_Click's question box.
  plat::Label Label1{this, "Label1"};
  // Label20 through Label9 form the link column, declared in the order they stand on screen from
  // top to bottom.
  plat::Label Label20{this, "Label20"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label15{this, "Label15"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label9{this, "Label9"};
  plat::Label Label11{this, "Label11"};
  // A tagline whose click runs Label11_Click.
  plat::Label Label27{this, "Label27"};
  plat::Label Label10{this, "Label10"};
  plat::Label Label19{this, "Label19"};
  // Caption only; no click handler is attached.
  plat::Label Label21{this, "Label21"};
  // Footer text, empty until Form_Load.
  plat::Label Label14{this, "Label14"};
  // Flips Shape3's colour every 3000 ms from construction on.
  plat::Timer Timer1{this, "Timer1"};

  // Only fills Label14's caption.
  void Form_Load() override;
  void Label1_Click();   // the update box
  void Label11_Click();  // the maker's home page
  void Label27_Click();
  void Label19_Click();  // Fechar
  void Timer1_Timer();
};
