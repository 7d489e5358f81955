#pragma once

// A small reader for the rich text the rules file uses. Plain C++ so that it can be fuzzed
// without Qt; rtfdokument.h turns its result into a QTextDocument.
//
// Understood: groups, \par and \line, \pard and \plain, \b \i \ul (and \ul0, \ulnone), \fs,
// \cf with the colours of \colortbl, \ql \qc \qr \qj, \tab, the typographic symbols (\emdash,
// \bullet, quotes ...), \'hh in code page 1252, \uN with \ucN replacement skipping, and the
// escaped \\ \{ \}. Everything else is skipped: unknown control words, \* destinations, font and
// style tables, pictures, objects, headers and footers, \bin data.
//
// Contract: any byte sequence gives a document, possibly empty. Nesting is bounded (deeper
// groups are read as skipped), the work is linear in the input, and nothing recurses. The
// document is bounded too, because a view spends far more on each paragraph and run than the
// reader does: reading stops at RtfMaxAbsaetze paragraphs, RtfMaxLaeufe runs or RtfMaxText bytes
// of text, and the document says it was cut short. Input that does not start with "{\rtf" is
// taken as plain text, one paragraph per line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TRtfFormat
{
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    int Halbpunkte = 24;     // font size in half points, 2..400
    std::int32_t Farbe = -1; // 0xRRGGBB, or -1 for the view's own text colour
    bool operator==(const TRtfFormat&) const = default;
};

enum class TRtfAusrichtung
{
    Links,
    Mitte,
    Rechts,
    Block,
};

// A stretch of text in one format; Text is UTF-8.
struct TRtfLauf
{
    std::string Text;
    TRtfFormat Format;
    bool operator==(const TRtfLauf&) const = default;
};

struct TRtfAbsatz
{
    std::vector<TRtfLauf> Laeufe;
    TRtfAusrichtung Ausrichtung = TRtfAusrichtung::Links;
};

struct TRtfDokument
{
    std::vector<TRtfAbsatz> Absaetze;
    // The input went on past a limit below; only the document up to there was read.
    bool Gekuerzt = false;
};

// Groups deeper than this are read as skipped destinations.
inline constexpr int RtfMaxTiefe = 200;
// Limits of a document; a rules text holds a small fraction of each.
inline constexpr std::size_t RtfMaxAbsaetze = 10000;
inline constexpr std::size_t RtfMaxLaeufe = 20000;
inline constexpr std::size_t RtfMaxText = 512 * 1024; // bytes of UTF-8

TRtfDokument LiesRtf(std::string_view daten);

// All text of the document, paragraphs joined by '\n'. For tests and plain-text uses.
std::string RtfAlsText(const TRtfDokument& dokument);
