// The shared values are defined in the header.
#include "common/partilhados.h"
