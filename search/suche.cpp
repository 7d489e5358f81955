// Deduction sweep, fixpoint, counting and solving searches.
#include "core/feld.h"
