// The shared services reach the built-in draw history, which lives with the start window,
// a library these tests do not link. The agenda never reads the history; this empty one
// stands in only while no real definition is linked (a weak symbol gives way to it).
#include <QStringList>

__attribute__((weak)) QStringList historico_sorteios() { return {}; }
