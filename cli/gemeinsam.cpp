#include "cli/gemeinsam.h"

#include "files/eingabe.h"
#include "files/ssdatei.h"
#include "generator/schwierigkeit.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>

std::vector<TBefehlEintrag>& Befehle()
{
    static std::vector<TBefehlEintrag> liste;
    return liste;
}

TBefehlRegistrierung::TBefehlRegistrierung(int reihenfolge, TBefehlAnmelden anmelden)
{
    Befehle().push_back({reihenfolge, std::move(anmelden)});
}

bool LeseEingabe(const std::string& pfad,
                 std::string& inhalt,
                 std::string& fehler,
                 std::size_t grenze)
{
    TEingabe eingabe = pfad == "-" ? LeseEingabeStrom(STDIN_FILENO, grenze)
                                   : LeseEingabeDatei(pfad, grenze, false);
    if (!eingabe.Gelesen()) {
        fehler = EingabeFehlerText(eingabe, pfad == "-" ? std::string_view() : pfad, grenze);
        return false;
    }
    inhalt = std::move(eingabe.Inhalt);
    return true;
}

namespace
{
// Of a list line longer than this only the length is kept; it cannot be a puzzle.
constexpr std::size_t MaxZeilenSpeicher = 128;

std::string Dateiname(const std::string& pfad)
{
    return pfad == "-" ? std::string("Die Eingabe") : "Die Datei \"" + ZeigbarerName(pfad) + "\"";
}
} // namespace

std::string PruefeListenzeile(std::string_view zeile, std::size_t laenge)
{
    if (laenge != 81) {
        return std::to_string(laenge) + " Zeichen statt 81";
    }
    // A whole line at once, without a branch per character (lists run to millions of lines);
    // only a bad line is searched for its first bad character.
    unsigned schlecht = 0;
    for (const char c : zeile) {
        const auto z = static_cast<unsigned char>(c);
        schlecht |= static_cast<unsigned>(z != '.') &
                    static_cast<unsigned>(static_cast<unsigned char>(z - '0') > 9);
    }
    if (schlecht == 0) {
        return {};
    }
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const unsigned char z = static_cast<unsigned char>(zeile[i]);
        if (z == '.' || (z >= '0' && z <= '9')) {
            continue;
        }
        std::string zeichen = z >= 0x20 && z < 0x7F
                                  ? "\"" + std::string(1, static_cast<char>(z)) + "\""
                                  : "Byte " + std::to_string(z);
        return "Zeichen " + std::to_string(i + 1) + ": " + zeichen +
               " ist kein Zellzeichen (1..9, \".\" oder \"0\")";
    }
    return {};
}

void DateiArgument(CLI::App& befehl, std::string& pfad)
{
    befehl.add_option("DATEI", pfad, "Sudokudatei; \"-\" liest die Standardeingabe")->required();
}

void DateiOderListe(CLI::App& befehl, std::string& pfad, bool& liste, const std::string& listenText)
{
    befehl
        .add_option("DATEI",
                    pfad,
                    "Sudokudatei (.ss), mit --liste eine Datei mit einem Rätsel je Zeile; \"-\" "
                    "liest die Standardeingabe")
        ->required();
    befehl.add_flag("--liste", liste, listenText);
}

void StufenOption(CLI::App& befehl, std::string& stufe)
{
    std::vector<std::string> namen;
    for (const TGradAngaben& angaben : Schwierigkeitsgrade) {
        namen.emplace_back(angaben.Name);
    }
    befehl.add_option("--stufe", stufe, "Schwierigkeitsgrad")
        ->required()
        ->check(CLI::IsMember(namen, CLI::ignore_case));
}

void SaatOption(CLI::App& befehl, std::optional<std::uint64_t>& saat)
{
    // CLI11 takes a number beyond 64 bits as the largest one there is. This check refuses it
    // before, in the words of CLI11's own range check, which the German messages translate
    // (aufruftexte.cpp).
    const CLI::Validator in64Bit(
        [](std::string& text) {
            errno = 0;
            char* ende = nullptr;
            static_cast<void>(std::strtoull(text.c_str(), &ende, 0));
            if (errno != ERANGE) {
                return std::string();
            }
            return "Value " + text + " not in range 0 to " +
                   std::to_string(std::numeric_limits<std::uint64_t>::max());
        },
        std::string());
    befehl.add_option("--saat", saat, "Startwert des Zufalls (Vorgabe: die Uhr)")
        ->check(CLI::NonNegativeNumber)
        ->check(in64Bit);
}

namespace
{
int ausgabeFehler = 0;

// Cuts off the `geschrieben` bytes a failed unit left at the end of standard output, when that
// is a regular file; a pipe or a device cannot take them back.
void NimmZurueck(std::size_t geschrieben)
{
    struct stat info = {};
    if (geschrieben == 0 || fstat(STDOUT_FILENO, &info) != 0 || !S_ISREG(info.st_mode)) {
        return;
    }
    const off_t ende = lseek(STDOUT_FILENO, 0, SEEK_CUR);
    const off_t anfang = ende - static_cast<off_t>(geschrieben);
    if (ende < 0 || anfang < 0 || ftruncate(STDOUT_FILENO, anfang) != 0) {
        return;
    }
    static_cast<void>(lseek(STDOUT_FILENO, anfang, SEEK_SET));
}
} // namespace

bool SchreibeAusgabe(std::string_view text)
{
    if (ausgabeFehler != 0) {
        return false;
    }
    sigset_t halten;
    sigset_t vorher;
    sigemptyset(&halten);
    sigaddset(&halten, SIGINT);
    sigaddset(&halten, SIGTERM);
    sigprocmask(SIG_BLOCK, &halten, &vorher);
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n =
            write(STDOUT_FILENO, text.data() + geschrieben, text.size() - geschrieben);
        if (n > 0) {
            geschrieben += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            ausgabeFehler = n < 0 ? errno : EIO;
            NimmZurueck(geschrieben);
            break;
        }
    }
    // A signal that came meanwhile takes effect here, after the whole unit.
    sigprocmask(SIG_SETMASK, &vorher, nullptr);
    return ausgabeFehler == 0;
}

int AusgabeFehlernummer()
{
    return ausgabeFehler;
}

bool LeseRaetselListe(const std::string& pfad,
                      const std::function<bool(std::string_view)>& jeRaetsel,
                      std::string& fehler,
                      std::size_t grenze)
{
    const std::string_view name = pfad == "-" ? std::string_view() : std::string_view(pfad);
    int ein = STDIN_FILENO;
    if (pfad != "-") {
        TEingabe oeffnen;
        ein = OeffneEingabeDatei(pfad, oeffnen);
        if (ein < 0) {
            fehler = EingabeFehlerText(oeffnen, name, grenze);
            return false;
        }
    }
    // Closes the file on every way out; standard input stays open.
    const std::unique_ptr<int, void (*)(int*)> schliesse(pfad != "-" ? &ein : nullptr,
                                                         [](int* f) { close(*f); });
    // A regular file over the limit is refused by its size, unread.
    struct stat status
    {
    };
    if (grenze > 0 && fstat(ein, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uint64_t>(status.st_size) > grenze) {
        TEingabe gross;
        gross.Status = TEingabeStatus::ZuGross;
        gross.Groesse = static_cast<std::uint64_t>(status.st_size);
        fehler = EingabeFehlerText(gross, name, grenze);
        return false;
    }

    std::string zeile;         // the current line, at most MaxZeilenSpeicher characters
    std::size_t laenge = 0;    // its full length so far
    bool zeilenEndeCr = false; // its last character so far was a carriage return
    std::uint64_t nummer = 0;  // of the last complete line
    std::uint64_t gesamt = 0;  // bytes read
    bool angehalten = false;   // the caller asked to stop
    const auto keinRaetsel = [&](std::uint64_t zeilennummer, const std::string& grund) {
        fehler = Dateiname(pfad) + " passt nicht: Zeile " + std::to_string(zeilennummer) +
                 " ist kein Rätsel: " + grund + ".";
        return false;
    };
    // Checks one complete line and hands it on when it is a puzzle; false when it is none.
    const auto bearbeite = [&]() {
        ++nummer;
        if (zeilenEndeCr) {
            --laenge;
            if (zeile.size() > laenge) {
                zeile.pop_back();
            }
        }
        if (laenge > 0 && zeile.front() != '#') {
            const std::string grund = PruefeListenzeile(zeile, laenge);
            if (!grund.empty()) {
                return keinRaetsel(nummer, grund);
            }
            if (!jeRaetsel(zeile)) {
                angehalten = true;
                return false;
            }
        }
        zeile.clear();
        laenge = 0;
        zeilenEndeCr = false;
        return true;
    };
    // Plain reads hand over what is there, so a list typed or piped in slowly is worked through
    // line by line, not once a whole buffer has filled.
    std::vector<char> puffer(std::size_t{1} << 16);
    for (;;) {
        const ssize_t gelesen = read(ein, puffer.data(), puffer.size());
        if (gelesen == 0) {
            break;
        }
        if (gelesen < 0) {
            if (errno == EINTR) {
                continue;
            }
            fehler = EingabeFehlerText(EingabeFehler(errno), name, grenze);
            return false;
        }
        gesamt += static_cast<std::uint64_t>(gelesen);
        if (grenze > 0 && gesamt > grenze) {
            TEingabe gross;
            gross.Status = TEingabeStatus::ZuGross;
            fehler = EingabeFehlerText(gross, name, grenze);
            return false;
        }
        // Line by line: the piece up to the next line end joins the current line.
        const char* p = puffer.data();
        const char* const ende = p + gelesen;
        while (p < ende) {
            const char* const zeilenEnde =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)));
            const std::size_t n = static_cast<std::size_t>((zeilenEnde ? zeilenEnde : ende) - p);
            if (n > 0) {
                if (zeile.size() < MaxZeilenSpeicher) {
                    zeile.append(p, std::min(n, MaxZeilenSpeicher - zeile.size()));
                }
                laenge += n;
                zeilenEndeCr = p[n - 1] == '\r';
                // Refused the moment it is longer than any list line can be, a remark as much
                // as a puzzle: an endless line would otherwise be read for ever.
                if (laenge - (zeilenEndeCr ? 1 : 0) > MaxListenzeile) {
                    return keinRaetsel(nummer + 1,
                                       "mehr als " + std::to_string(MaxListenzeile) +
                                           " Zeichen statt 81");
                }
            }
            if (zeilenEnde == nullptr) {
                break;
            }
            if (!bearbeite()) {
                return angehalten;
            }
            p = zeilenEnde + 1;
        }
    }
    return laenge == 0 || bearbeite() || angehalten;
}

bool LeseRaetsel(const std::string& pfad, TFeld& feld)
{
    std::string inhalt;
    std::string fehler;
    // The reader itself refuses what is too large for its layout.
    if (!LeseEingabe(pfad, inhalt, fehler, MaxSammlungGroesse)) {
        std::cerr << fehler << '\n';
        return false;
    }
    // Standard input is read like a ".ss" file, as it always was.
    const TLeseErgebnis ergebnis =
        LeseSudokuText(inhalt, pfad == "-" ? TLeseArt::SsDatei : LeseArtFuer(pfad));
    if (!ergebnis.Gelesen()) {
        std::cerr << LeseFehlerText(ergebnis, pfad == "-" ? std::string() : pfad) << '\n';
        return false;
    }
    UebernimmGelesenes(ergebnis, feld);
    return true;
}

void SchreibeGitter(std::ostream& aus, const TFeld& feld)
{
    const std::string text = FeldAlsText(feld);
    for (int r = 0; r < Groesse; ++r) {
        aus << std::string_view(text).substr(static_cast<std::size_t>(r * Groesse), Groesse)
            << '\n';
    }
}
