// The shared values are defined in the header.
#include "common/partilhados.h"

#include "common/aleatorio_texto.h"
#include "common/historico_dados.h"

void repor_valores_partilhados() {
  chave_atual = {};
  chave_atual_valores = {};
  chave_comparada = {};
  modo_operacao.clear();
  figuras_chave = {};
  contagem_figuras = {};
  limites_condicoes = {};
  total_sorteios = 0.0;
  premios_referencia = valores_premios_referencia();
  valores_por_premio = premios_referencia;
  preco_aposta = kPrecoAposta;
  sorteio_referencia = kSorteioReferencia;
  ficheiro_a_abrir.clear();
  endereco_a_abrir.clear();
  texto_auxiliar.clear();
  aleatorio_dois_digitos.clear();
  contador_partilhado = 0.0;
  combinacoes_n = 0.0;
  combinacoes_k = 0.0;
  valores_aleatorios = {};
  texto_chave.clear();
  texto_chave_comparada.clear();
  total_ganho_probabilidades = 0.0;
  definir_chamadas_dois_digitos(0);
}
