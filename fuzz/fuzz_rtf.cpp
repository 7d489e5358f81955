// Feeds arbitrary bytes to the RTF reader of the rules text: it must end, without a crash or
// undefined behaviour, for every input, and give well-formed UTF-8.

#include "files/rtfleser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{

bool IstGueltigesUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (b >= 0x80 && b < 0xC2) {
            return false;
        }
        if (i + laenge > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < laenge; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += laenge;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    const TRtfDokument dokument = LiesRtf(eingabe);
    for (const TRtfAbsatz& absatz : dokument.Absaetze) {
        for (const TRtfLauf& lauf : absatz.Laeufe) {
            // The reader encodes RTF text itself and passes plain text on only when it is
            // valid UTF-8, so every run must be.
            if (!IstGueltigesUtf8(lauf.Text)) {
                std::abort();
            }
            if (lauf.Format.Halbpunkte < 2 || lauf.Format.Halbpunkte > 400) {
                std::abort();
            }
        }
    }
    return 0;
}
