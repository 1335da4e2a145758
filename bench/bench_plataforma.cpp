// Speed of the window layer's hot paths: the time-sliced yield, and the start of the program a
// user runs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "comum_bench.h"

#include <xcb/xcb.h>

namespace {

// A yield when no time slice is due returns at once.
void BM_DoEventsSemFatia(benchmark::State &state) {
  plat::do_events_ja();
  for (auto _ : state) plat::do_events();
}
BENCHMARK(BM_DoEventsSemFatia);

// The program itself, untouched: the release build of the `lumevanta` target (this build's own
// copy, or the one LUMEVANTA_PROGRAMA names in the environment, such as build/lumevanta).
const char *programa() {
  const char *p = std::getenv("LUMEVANTA_PROGRAMA");
  return p && *p ? p : LUMEVANTA_PROGRAMA;
}

// A private virtual X server (Xvfb), started once and watched through xcb: its screen shows
// only what the program under test puts there.
class ServidorX {
 public:
  static ServidorX &get() {
    static ServidorX s;
    return s;
  }
  bool pronto() const { return ligacao_ != nullptr; }
  const std::string &erro() const { return erro_; }
  const std::string &ecra() const { return ecra_; }

  // Waits up to `limite_ms` for a top-level window to be mapped (put on the screen).
  bool esperar_janela_mapeada(int limite_ms) {
    pollfd p{xcb_get_file_descriptor(ligacao_), POLLIN, 0};
    QElapsedTimer t;
    t.start();
    for (;;) {
      while (xcb_generic_event_t *e = xcb_poll_for_event(ligacao_)) {
        const bool mapeada = (e->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                             !reinterpret_cast<xcb_map_notify_event_t *>(e)->override_redirect;
        std::free(e);
        if (mapeada) return true;
      }
      const qint64 resta = limite_ms - t.elapsed();
      if (resta <= 0 || xcb_connection_has_error(ligacao_)) return false;
      poll(&p, 1, int(resta));
    }
  }

  // Drops events left over from an earlier start.
  void esvaziar() {
    while (xcb_generic_event_t *e = xcb_poll_for_event(ligacao_)) std::free(e);
  }

  ~ServidorX() {
    if (ligacao_) xcb_disconnect(ligacao_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  ServidorX() {
    // Xvfb picks a free display and writes its number to the pipe once it accepts clients.
    int canal[2];
    if (pipe(canal) != 0) {
      erro_ = "no pipe";
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(canal[0]);
      const int nulo = open("/dev/null", O_RDWR);
      dup2(nulo, 1);
      dup2(nulo, 2);
      const std::string fd = std::to_string(canal[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
             static_cast<char *>(nullptr));
      _exit(127);
    }
    close(canal[1]);
    std::string numero;
    char c;
    while (read(canal[0], &c, 1) == 1 && c != '\n') numero += c;
    close(canal[0]);
    if (numero.empty()) {
      erro_ = "Xvfb did not start (is it installed?)";
      return;
    }
    ecra_ = ":" + numero;
    ligacao_ = xcb_connect(ecra_.c_str(), nullptr);
    if (xcb_connection_has_error(ligacao_)) {
      xcb_disconnect(ligacao_);
      ligacao_ = nullptr;
      erro_ = "no connection to Xvfb";
      return;
    }
    // Every window mapped on the root (every top-level window) is reported to us.
    xcb_screen_t *ecra = xcb_setup_roots_iterator(xcb_get_setup(ligacao_)).data;
    const std::uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(ligacao_, ecra->root, XCB_CW_EVENT_MASK, &mascara);
    xcb_flush(ligacao_);
  }

  pid_t pid_ = -1;
  xcb_connection_t *ligacao_ = nullptr;
  std::string ecra_, erro_;
};

// From process start to the start window on the screen, as a user starts the program: the
// release program is run in a fresh folder on a private virtual X server with Qt's usual xcb
// platform, and the clock stops when the X server maps the program's first top-level window,
// the moment it appears to the user (Qt paints it on the expose that follows). The program
// carries no hook for this: the window system alone tells when the window is shown. The
// program is then ended.
void BM_ArranqueAteJanela(benchmark::State &state) {
  ServidorX &x = ServidorX::get();
  if (!x.pronto()) {
    state.SkipWithError(x.erro().c_str());
    return;
  }
  for (auto _ : state) {
    QTemporaryDir pasta;
    const QByteArray caminho = pasta.path().toLocal8Bit();
    x.esvaziar();
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(caminho.constData()) != 0) _exit(2);
      setenv("DISPLAY", x.ecra().c_str(), 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      const int nulo = open("/dev/null", O_RDWR);
      dup2(nulo, 1);
      dup2(nulo, 2);
      execl(programa(), programa(), static_cast<char *>(nullptr));
      _exit(3);
    }
    const bool mostrada = x.esperar_janela_mapeada(20000);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    int estado = 0;
    const bool ainda_corre = waitpid(pid, &estado, WNOHANG) == 0;
    if (ainda_corre) {
      kill(pid, SIGTERM);
      waitpid(pid, &estado, 0);
    }
    if (!mostrada || !ainda_corre) {
      state.SkipWithError("the program showed no window");
      break;
    }
  }
}

BENCHMARK(BM_ArranqueAteJanela)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char **argv) { return bench::executar(argc, argv); }
