#pragma once

// Reading a whole input file under a size limit, and naming a file in a message.
//
// Both front ends read through this: the window opens only regular files, and never waits in the
// kernel for a named pipe or a device; the command-line tool also reads pipes and devices (a
// shell's process substitution is a pipe) but stops at the limit. A refusal says why in German,
// and every file name in a message is shown with its control characters escaped, so that a name
// can neither split a message line nor send escape sequences to a terminal.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TEingabeStatus
{
    Gelesen,       // Inhalt holds every byte
    NichtGefunden, // no such file, or a folder on the way is missing
    KeinZugriff,   // no permission to read it or to pass a folder on the way
    Ordner,        // a folder
    Schleife,      // symbolic links that lead round in a circle (or too many of them)
    KeinOrdner,    // a part of the path that should be a folder is a file
    NameZuLang,    // the name or one of its parts is too long for the system
    Pipe,          // a named pipe, where only regular files are taken
    Geraet,        // a device, where only regular files are taken
    Socket,        // a socket, where only regular files are taken
    ZuGross,       // more bytes than the limit; Groesse = the file's size when it is known
    Systemfehler,  // anything else; Fehlernummer says what
};

// Which file, in which version: equal as long as the file was neither changed nor replaced.
struct TDateiStand
{
    std::uint64_t Geraet = 0;
    std::uint64_t Knoten = 0;
    std::int64_t Groesse = 0;
    std::int64_t ZeitSekunden = 0; // last change
    std::int64_t ZeitNanosekunden = 0;
    bool operator==(const TDateiStand&) const = default;
};

// The version of the file `pfad` (symbolic links followed), or nothing when it cannot be
// looked at.
std::optional<TDateiStand> DateiStand(const std::string& pfad);

struct TEingabe
{
    TEingabeStatus Status = TEingabeStatus::Systemfehler;
    std::string Inhalt;        // the bytes, when Status is Gelesen
    std::uint64_t Groesse = 0; // ZuGross: size in bytes when known (a regular file), else 0
    int Fehlernummer = 0;      // the system's error number (errno) when one was reported
    TDateiStand Stand;         // of the file read, when Status is Gelesen and it is a file

    bool Gelesen() const { return Status == TEingabeStatus::Gelesen; }
};

// Reads the file `pfad` (a path as the system takes it, any bytes but NUL) when it holds at most
// `grenze` bytes. With `nurDateien` anything but a regular file (after following symbolic links)
// is refused without reading, and opening never blocks (a named pipe without a writer would
// otherwise hold the caller in the kernel); a regular file larger than `grenze` is refused by
// its size without reading. Without `nurDateien` pipes and devices are read as streams up to
// `grenze` + 1 bytes; only folders are refused.
TEingabe LeseEingabeDatei(const std::string& pfad, std::size_t grenze, bool nurDateien);

// Opens `pfad` for reading as LeseEingabeDatei does without `nurDateien` (pipes and devices
// are taken, folders are refused) and returns the descriptor for the caller to read and close;
// -1 with `fehler` set when it cannot be read.
int OeffneEingabeDatei(const std::string& pfad, TEingabe& fehler);

// The refusal for a read that failed with the system's error number `fehlernummer`.
TEingabe EingabeFehler(int fehlernummer);

// Reads the already open descriptor `fd` (standard input, say) to its end, at most `grenze`
// bytes. Does not close it.
TEingabe LeseEingabeStrom(int fd, std::size_t grenze);

// The German refusal for a failed read: 'Die Datei "NAME" kann nicht gelesen werden: GRUND.' or
// 'Die Datei "NAME" ist zu groß (N Bytes, höchstens G).', NAME shown by ZeigbarerName. With an
// empty `name`, "Die Eingabe" stands for the file. `grenze` is the limit that was applied. Empty
// for a successful read.
std::string EingabeFehlerText(const TEingabe& eingabe, std::string_view name, std::size_t grenze);

// A size limit in words: "64 KiB", "8 MiB", "100 Bytes".
std::string GrenzeText(std::size_t grenze);

// `name` made safe to print inside a one-line message: valid UTF-8 without control characters.
// Printable characters stay; a backslash and a double quote get a backslash in front; line end,
// carriage return and tab read \n, \r and \t; every other control character, the Unicode
// direction controls and each byte that is no valid UTF-8 read \xHH (per byte) or \uHHHH.
std::string ZeigbarerName(std::string_view name);
