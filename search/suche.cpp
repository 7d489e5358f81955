#include "search/suche.h"
