#pragma once
// The links of the links window and of the syndicate window: which control opens which page.
#include <QString>
#include <vector>

struct Ligacao {
  const char *nome;  // the control's name
  QString caption;   // its caption ("" where the window sets it otherwise)
  QString endereco;  // the page it opens
};

// The menu items of the links window that open a page, in menu order.
const std::vector<Ligacao> &ligacoes_menus_internet();
// The link labels of the links window (all but the update label and Label27).
const std::vector<Ligacao> &ligacoes_labels_internet();
// The eleven links of the syndicate window.
const std::vector<Ligacao> &ligacoes_sociedades();
