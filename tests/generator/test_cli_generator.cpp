#include "generator/permutationen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace
{
struct TLauf
{
    int Status = -1;
    std::string Ausgabe; // standard output only
};

// Runs the command-line tool with `argumente` (shell words), standard error discarded.
TLauf Starte(const std::string& argumente)
{
    TLauf lauf;
    const std::string befehl = std::string(SUDOKU_CLI) + " " + argumente + " 2>/dev/null";
    FILE* rohr = popen(befehl.c_str(), "r");
    if (rohr == nullptr) {
        return lauf;
    }
    char puffer[4096];
    std::size_t n = 0;
    while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0) {
        lauf.Ausgabe.append(puffer, n);
    }
    const int status = pclose(rohr);
    lauf.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lauf;
}

// Nine lines of nine characters, each ended by LF, joined to 81 characters.
std::string ZeilenAlsText(const std::string& ausgabe)
{
    std::string text;
    for (std::size_t z = 0; z < 9; ++z) {
        if (ausgabe.size() < (z + 1) * 10 || ausgabe[z * 10 + 9] != '\n') {
            return {};
        }
        text += ausgabe.substr(z * 10, 9);
    }
    return ausgabe.size() == 90 ? text : std::string{};
}
} // namespace

// "vollgitter 1" prints the grid grown from 123456789 in column 0: nine LF-ended lines.
TEST(CliVollgitter, EntryOnePrintsAValidGridWithOneToNineDownColumnZero)
{
    const TLauf lauf = Starte("vollgitter 1");
    ASSERT_EQ(lauf.Status, 0);
    const std::string text = ZeilenAlsText(lauf.Ausgabe);
    ASSERT_EQ(text.size(), 81U) << lauf.Ausgabe;
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(text[static_cast<std::size_t>(r * 9)], '1' + r);
    }
    TGitterbau bau;
    bau.BauePermutationen();
    for (std::int32_t eintrag : {1, 4711, 362880}) {
        TFeld feld;
        bau.ErzeugeLoesung(feld, eintrag);
        EXPECT_EQ(ZeilenAlsText(Starte("vollgitter " + std::to_string(eintrag)).Ausgabe),
                  FeldAlsText(feld))
            << "entry " << eintrag;
    }
}

// Anything but one entry number in 1..362880 is a usage error: exit 2, nothing on stdout.
TEST(CliVollgitter, WrongArgumentsExitWithTwo)
{
    for (const char* argumente : {"", "0", "362881", "-5", "abc", "1 2", "12x", "--gibtsnicht 1"}) {
        const TLauf lauf = Starte(std::string("vollgitter ") + argumente);
        EXPECT_EQ(lauf.Status, 2) << argumente;
        EXPECT_EQ(lauf.Ausgabe, "") << argumente;
    }
}
