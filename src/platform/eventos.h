#pragma once
// The event loop as the windows see it: yielding, ending the program, and the
// hooks through which the test harness stands in for real time and real users.
#include <QString>
#include <functional>

namespace plat {

class Form;

// Lets pending events run, but only when 10-20 ms have passed since the last time;
// otherwise it returns at once, so a loop may call it on every pass.
void do_events();
// Runs pending events now, whatever the time slice says. A screen reader's questions among them
// (see pergunta_do_leitor) are answered together: while it keeps asking, the yield keeps
// answering, for a tenth of a second at most, so that a reader walking a window during a long
// task is answered at once, not one question a yield.
void do_events_ja();
// Notes a question a screen reader asked of the program (a role, a name, a child of a window).
void pergunta_do_leitor();
// True while a yield runs pending events: a long task is under way beneath them.
bool a_ceder();
// True when the next do_events will run pending events, so
// that a long loop moves what the user sees only when it is about to be painted.
bool ceder_devido();

// Thrown by a test environment's end of the program (see ambiente.h), so that no caller resumes.
struct ProgramaTerminado {};

// Ends the program at once; nothing after the call runs.
[[noreturn]] void terminar_programa();

// Number of window loads under way: while it is not zero a yield takes no user input.
int &cargas_em_curso();

// Older hooks, kept for callers that set them one by one; the program's own code no longer
// asks whether it runs under a test: it goes through ambiente() (platform/ambiente.h).
}  // namespace plat
