#pragma once

// Writing a file so that a failure never costs the file that was there.
//
// The bytes go to a hidden companion file beside the target (TSpeicherDatei), which replaces the
// target only when every byte is written. The temporary file is written unbuffered: Qt's QSaveFile
// ignores an error (a full disk, say) that only shows when its buffer is flushed inside commit(),
// and would then rename the incomplete file over the target and report success. And every write is
// checked for its full count, also where the writer (an image or PDF writer) does not check it.

#include <QString>

#include <functional>

class QIODevice;

// Writes the file `pfad` with `schreibe`, which gets an open, write-only, sequential device and
// returns false when it could not write everything. Returns an empty string on success, else the
// platform's reason (the target is then unchanged, and no temporary file is left).
QString SpeichereDatei(const QString& pfad, const std::function<bool(QIODevice&)>& schreibe);
