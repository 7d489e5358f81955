#pragma once

// Shared plumbing of the command-line tool: command registry, exit codes, input files.

#include "core/feld.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Exit codes: 0 success, 1 a file that does not fit (one German line on stderr), 2 usage.
constexpr int ExitOk = 0;
constexpr int ExitDatei = 1;
constexpr int ExitAufruf = 2;

// A command adds its subcommand to the parser and returns the code to run once it was chosen.
using TBefehlAusfuehren = std::function<int()>;
using TBefehlAnmelden = std::function<TBefehlAusfuehren(CLI::App&)>;

struct TBefehlRegistrierung
{
    TBefehlRegistrierung(int reihenfolge, TBefehlAnmelden anmelden);
};

struct TBefehlEintrag
{
    int Reihenfolge;
    TBefehlAnmelden Anmelden;
};
std::vector<TBefehlEintrag>& Befehle();

// Adds the required argument DATEI to `befehl`: the puzzle file, "-" for standard input.
void DateiArgument(CLI::App& befehl, std::string& pfad);

// Adds the required argument DATEI and the flag --liste to `befehl`: a puzzle file, or with
// --liste a file with one puzzle a line, "-" for standard input. `listenText` is the help of
// --liste: how the list is read and what the command writes for it.
void DateiOderListe(CLI::App& befehl,
                    std::string& pfad,
                    bool& liste,
                    const std::string& listenText);

// Adds the required option --stufe NAME to `befehl`: one of the seven levels' names, in any case.
void StufenOption(CLI::App& befehl, std::string& stufe);

// Adds the option --saat S to `befehl`: the seed of the random generator, a number from 0 to
// 2^64 - 1. A larger number is refused as a wrong call, not cut down to the largest seed.
void SaatOption(CLI::App& befehl, std::optional<std::uint64_t>& saat);

// Writes `text` to standard output at once, bypassing std::cout and stdio, for commands that
// write one result after another. Each call is one unit: SIGINT and SIGTERM wait until it is
// written whole, and what a failed write left of it in a regular file is cut off again, so an
// interrupted or failed run leaves whole results only. On a failed write it returns false, and
// so does every later call, without writing: the caller stops at once and ends with ExitDatei;
// main reports the reason (AusgabeFehlernummer). Anything written through std::cout must be
// flushed before.
bool SchreibeAusgabe(std::string_view text);

// The error number of the write in SchreibeAusgabe that failed, or 0 while none did.
int AusgabeFehlernummer();

// Reads a whole file, or standard input for "-". Refuses files over `grenze` bytes and folders.
// On failure returns false and sets a German message naming the file (safely escaped, see
// ZeigbarerName) and saying why it cannot be read.
bool LeseEingabe(const std::string& pfad,
                 std::string& inhalt,
                 std::string& fehler,
                 std::size_t grenze = 64 * 1024);

// The longest line of a puzzle list, remarks included. A line is refused as soon as it grows past
// this, so that an endless line (a device, a file without line ends) is never read to its end.
constexpr std::size_t MaxListenzeile = std::size_t{1} << 20;

// Reads a list of puzzles, one per line, as it streams in: 81 characters read row by row
// ("1".."9", "." or "0" for an empty cell); empty lines and lines starting with "#" are skipped,
// a CR before the LF is dropped. Each puzzle goes to `jeRaetsel` (its 81 characters) as soon as
// its line is complete; the reader itself holds no more than one buffer and the start of one
// line, whatever the list holds. It stops at the first line that is no puzzle, at the first line
// longer than MaxListenzeile (a remark too), at a read error, and past `grenze` bytes when
// `grenze` is not 0; then `fehler` holds one German line (without line end) naming the file and
// why, and the result is false. It also stops, with the result true, as soon as `jeRaetsel`
// returns false (its output could not be written, say). "-" reads standard input.
bool LeseRaetselListe(const std::string& pfad,
                      const std::function<bool(std::string_view)>& jeRaetsel,
                      std::string& fehler,
                      std::size_t grenze = 0);

// Reads the puzzle file `pfad` ("-" for standard input) into `feld` as opening it in the window
// does: digits, locked givens, fresh candidates; of a collection, its first puzzle. On failure
// prints the one-line German reason to standard error and returns false.
bool LeseRaetsel(const std::string& pfad, TFeld& feld);

// The grid in the written form, with the LF line ends of standard output: 9 lines of 9
// characters, digit or ".".
void SchreibeGitter(std::ostream& aus, const TFeld& feld);
