// Deduction stages of the step solver.
#include "core/feld.h"
