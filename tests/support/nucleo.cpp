#include "support/nucleo.h"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <memory>

#include "common/aleatorio_texto.h"
#include "common/historico_dados.h"
#include "common/partilhados.h"
#include "platform/cp1252.h"
#include "platform/ficheiros.h"
#include "platform/processador.h"

namespace harness {

namespace {
struct Nucleo {
  std::unique_ptr<QTemporaryDir> pasta;
  QString pasta_original;
  plat::RelogioFixo relogio;
  LancadorGravador lancador;
  plat::Aleatorio aleatorio{20150417};
};
Nucleo *n = nullptr;

// No test may hang CI: a test that has used a minute of processor time (a loop that never
// ends), or that has waited four minutes (a dialog nobody answers), is stopped with a message.
// The minute is counted in processor time, not on the wall, so that a test on a busy machine,
// sharing its cores with the rest of the suite, is not stopped for the others' work.
constexpr int kVigiaCpuS = 60, kVigiaParedeS = 240;
void vigia(int sinal) {
  const char cpu[] = "\n*** test watchdog: the test used more than 60 s of processor time ***\n";
  const char parede[] = "\n*** test watchdog: the test ran for more than 240 s ***\n";
  if (sinal == SIGPROF)
    (void)!write(2, cpu, sizeof cpu - 1);
  else
    (void)!write(2, parede, sizeof parede - 1);
  std::_Exit(3);
}
void armar_vigia(int cpu_s, int parede_s) {
  itimerval v{};
  v.it_value.tv_sec = cpu_s;
  setitimer(ITIMER_PROF, &v, nullptr);
  alarm(static_cast<unsigned>(parede_s));
}

// Puts every shared value back as the program holds it once it has started: texts and
// counters empty, the reference prize values (in valores_por_premio too), the bet price and
// the reference draw as the start window sets them, the two-digit draw's call count at 0.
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

void mensagens_qt(QtMsgType tipo, const QMessageLogContext &ctx, const QString &m) {
  if (tipo == QtWarningMsg && m.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, ctx, m)));
}
}  // namespace

void iniciar_nucleo() {
  std::signal(SIGALRM, vigia);
  std::signal(SIGPROF, vigia);
  armar_vigia(kVigiaCpuS, kVigiaParedeS);
  n = new Nucleo;
  n->pasta_original = QDir::currentPath();
  n->pasta = std::make_unique<QTemporaryDir>();
  QDir::setCurrent(n->pasta->path());
  plat::definir_relogio(&n->relogio);
  plat::definir_aleatorio(&n->aleatorio);
  plat::definir_lancador(&n->lancador);
  repor_valores_partilhados();
}

void terminar_nucleo() {
  armar_vigia(0, 0);
  QDir::setCurrent(n->pasta_original);
  plat::definir_relogio(nullptr);
  plat::definir_aleatorio(nullptr);
  plat::definir_lancador(nullptr);
  plat::processador::desligar(0);
  delete n;
  n = nullptr;
}

std::uint64_t chamadas_dois_digitos() {
  EstadoDoisDigitos &e = estado_dois_digitos;
  if (e.lote) e.lote->devolver();
  return e.chamadas;
}

void definir_chamadas_dois_digitos(std::uint64_t n) {
  EstadoDoisDigitos &e = estado_dois_digitos;
  if (e.lote) e.lote->devolver();
  e.chamadas = n;
}

void instalar_mensagens_qt() { qInstallMessageHandler(mensagens_qt); }

plat::RelogioFixo &relogio() { return n->relogio; }
LancadorGravador &lancador() { return n->lancador; }
QString pasta() { return n->pasta->path(); }

void escrever_ficheiro(const QString &nome, const QByteArray &bytes) {
  QFile f(QDir(pasta()).filePath(nome));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray ler_ficheiro(const QString &nome) {
  QFile f(QDir(pasta()).filePath(nome));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool ler_bytes(const QString &caminho, QByteArray &out) {
  out.clear();
  plat::LeitorFicheiro f;
  if (!f.abrir(caminho)) return false;
  char bloco[65536];
  for (;;) {
    const std::int64_t n = f.ler(bloco, sizeof bloco);
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(bloco, static_cast<qsizetype>(n));
  }
}

QByteArray conteudo_por_bytes(const QByteArray &nome) {
  const int fd = ::open(nome.constData(), O_RDONLY);
  if (fd < 0) return "<missing>";
  QByteArray r;
  char b[4096];
  for (ssize_t n; (n = ::read(fd, b, sizeof b)) > 0;) r.append(b, qsizetype(n));
  ::close(fd);
  return r;
}

void criar_ficheiros_vazios(int n) {
  const QByteArray raiz = QFile::encodeName(pasta());
  for (int i = 0; i < n; ++i) {
    const QByteArray nome = raiz + "/a" + QByteArray::number(i) + ".txt";
    const int fd = ::open(nome.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
}

void escrever_linhas(const QString &nome, const QStringList &linhas) {
  escrever_ficheiro(nome, plat::para_cp1252(linhas.join("\r\n") + "\r\n"));
}

void escrever_nomes_gemeos(const QStringList &em_utf8, const QStringList &em_cp1252) {
  escrever_linhas(QString::fromUtf8("d\xC3\xA9.txt"), em_utf8);
  const QByteArray nome = QFile::encodeName(pasta()) + "/d\xE9.txt";
  const QByteArray bytes = plat::para_cp1252(em_cp1252.join("\r\n") + "\r\n");
  const int fd = ::open(nome.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
  ::close(fd);
}

QStringList ler_linhas(const QString &nome) {
  QStringList l = plat::de_cp1252(ler_ficheiro(nome)).split("\r\n");
  if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
  return l;
}

}  // namespace harness
