// The .ss puzzle file reader and writer.
#include "core/feld.h"
