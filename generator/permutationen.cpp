// Permutation table and full grids.
#include "core/feld.h"
