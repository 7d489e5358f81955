#pragma once

// The tool-bar pictures as painted when the program was built (written by the bildtafel tool
// from bildzeichnung.cpp): premultiplied ARGB, one 32-bit pixel per entry, row by row.

#include "ui/bilder/bildzeichnung.h"

#include <cstdint>

extern const std::uint32_t BefehlsbildPixel[Befehlsbilder][Befehlsbildgroesse * Befehlsbildgroesse];
extern const std::uint32_t FilterbildPixel[Filterbilder][Filterbildgroesse * Filterbildgroesse];
