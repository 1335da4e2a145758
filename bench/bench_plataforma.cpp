// Speed of the window layer's hot paths: the time-sliced yield and the program's start.
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>

#include "comum_bench.h"
#include "start/lumevanta_inicio.h"

namespace {

char *g_programa = nullptr;

// A yield when no time slice is due returns at once.
void BM_DoEventsSemFatia(benchmark::State &state) {
  plat::do_events_ja();
  for (auto _ : state) plat::do_events();
}
BENCHMARK(BM_DoEventsSemFatia);

// From process start to the start window shown, in a fresh process and folder.
void BM_ArranqueAteJanela(benchmark::State &state) {
  for (auto _ : state) {
    QTemporaryDir pasta;
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(pasta.path().toLocal8Bit().constData()) != 0) _exit(2);
      execl(g_programa, g_programa, "--arranque", static_cast<char *>(nullptr));
      _exit(3);
    }
    int estado = 0;
    waitpid(pid, &estado, 0);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) state.SkipWithError("the child failed");
  }
}
BENCHMARK(BM_ArranqueAteJanela)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The child: start as the program does and quit once the start window is on screen.
int arranque(int argc, char **argv) {
  QApplication app(argc, argv);
  auto &j = lumevanta_inicio::get();
  j.show_form();
  QTimer::singleShot(0, &app, [] { std::_Exit(0); });
  return app.exec();
}

}  // namespace

int main(int argc, char **argv) {
  static char caminho[4096];
  g_programa = realpath(argv[0], caminho) ? caminho : argv[0];
  if (argc > 1 && std::strcmp(argv[1], "--arranque") == 0) return arranque(argc, argv);
  return bench::executar(argc, argv);
}
