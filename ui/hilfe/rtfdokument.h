#pragma once

// Shows what the RTF reader (rtfleser.h) found in a QTextDocument.

#include "files/rtfleser.h"

class QTextDocument;

// Replaces the contents of `dokument` with the paragraphs and runs of `rtf`. Runs without a
// colour keep the document's text colour; sizes are points.
void FuelleDokument(QTextDocument& dokument, const TRtfDokument& rtf);
