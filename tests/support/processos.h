#pragma once
// Limits that hold for root too, for tests of full disks, memory-hungry reads and unreadable
// files: a file-size limit (writes past it fail with EFBIG instead of raising SIGXFSZ), an
// address-space cap, file permissions that bind root, and a forked child to run code under them
// without touching the test process.
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace harness {

// Runs f in a forked child that ends with f's result; gives that result, or 128 + the signal
// that ended the child. The child is killed after `segundos` (a read that hangs, say).
inline int em_processo_filho(const std::function<int()> &f, unsigned segundos = 20) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::alarm(segundos);
    const int r = f();
    ::_exit(r);
  }
  int estado = 0;
  while (::waitpid(pid, &estado, 0) < 0) {}
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

// While it lives, no file of this process can grow past `bytes`: a write beyond fails with
// EFBIG, as on a full disk.
class LimiteTamanhoFicheiros {
 public:
  explicit LimiteTamanhoFicheiros(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &antigo_);
    sinal_antigo_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit novo = antigo_;
    novo.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &novo);
  }
  ~LimiteTamanhoFicheiros() {
    ::setrlimit(RLIMIT_FSIZE, &antigo_);
    std::signal(SIGXFSZ, sinal_antigo_);
  }
  LimiteTamanhoFicheiros(const LimiteTamanhoFicheiros &) = delete;
  LimiteTamanhoFicheiros &operator=(const LimiteTamanhoFicheiros &) = delete;

 private:
  rlimit antigo_{};
  void (*sinal_antigo_)(int) = SIG_DFL;
};

// Caps the address space at what the process maps now plus `extra` bytes (for a child: the
// sanitizers map a lot up front, so a fixed cap would not do).
inline void limitar_memoria(unsigned long long extra) {
  std::ifstream status("/proc/self/status");
  std::string chave;
  unsigned long long kb = 0;
  while (status >> chave) {
    if (chave == "VmSize:") {
      status >> kb;
      break;
    }
  }
  rlimit r{};
  r.rlim_cur = r.rlim_max = static_cast<rlim_t>(kb * 1024ULL + extra);
  ::setrlimit(RLIMIT_AS, &r);
}

// While it lives, file permissions bind the calling thread even for root: the thread gives up,
// from its effective set, the capabilities that read and search past them, and takes them back
// at the end (a mode-000 file is then unreadable for root too). Without them it changes nothing.
class SemPassarPermissoes {
 public:
  SemPassarPermissoes() {
    cabecalho_.version = _LINUX_CAPABILITY_VERSION_3;
    cabecalho_.pid = 0;
    if (::syscall(SYS_capget, &cabecalho_, antigo_) != 0) return;
    __user_cap_data_struct novo[2] = {antigo_[0], antigo_[1]};
    for (int c : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) novo[c / 32].effective &= ~(1u << (c % 32));
    ativo_ = ::syscall(SYS_capset, &cabecalho_, novo) == 0;
  }
  ~SemPassarPermissoes() {
    if (ativo_) ::syscall(SYS_capset, &cabecalho_, antigo_);
  }
  SemPassarPermissoes(const SemPassarPermissoes &) = delete;
  SemPassarPermissoes &operator=(const SemPassarPermissoes &) = delete;

 private:
  __user_cap_header_struct cabecalho_{};
  __user_cap_data_struct antigo_[2]{};
  bool ativo_ = false;
};

}  // namespace harness
