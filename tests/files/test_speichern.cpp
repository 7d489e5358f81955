// Saving a file: whole or not at all, with the replaced file's rights, only onto regular files,
// through symbolic links only as the kernel's protected-links rule allows, with any name the
// system takes, also twice at once, in place where the folder takes no new file (puzzles only),
// and with a German reason for every failure.

#include "files/eingabe.h"
#include "files/speichern.h"
#include "files/systemgrund.h"
#include "tests/hilfen/dateigrenze.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The unprivileged user the root-only tests hand files to or run as.
constexpr uid_t Niemand = 65534;

bool IstRoot()
{
    return geteuid() == 0;
}

std::string Lies(const std::string& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        return "<fehlt>";
    }
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void Schreibe(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

struct stat Status(const std::string& pfad)
{
    struct stat status
    {
    };
    if (lstat(pfad.c_str(), &status) != 0) {
        status.st_mode = 0;
    }
    return status;
}

// Runs `arbeit` as the user `uid` (in a child process, when root; as oneself otherwise) and
// returns the text it made.
std::string AlsBenutzer(uid_t uid, const std::function<std::string()>& arbeit)
{
    if (!IstRoot()) {
        return arbeit();
    }
    int rohr[2];
    if (pipe(rohr) != 0) {
        return "<keine Pipe>";
    }
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        if (setgroups(0, nullptr) != 0 || setresgid(uid, uid, uid) != 0 ||
            setresuid(uid, uid, uid) != 0) {
            _exit(2);
        }
        const std::string text = arbeit();
        const ssize_t geschrieben = write(rohr[1], text.data(), text.size());
        _exit(geschrieben == static_cast<ssize_t>(text.size()) ? 0 : 3);
    }
    close(rohr[1]);
    std::string text;
    char puffer[4096];
    ssize_t n = 0;
    while ((n = read(rohr[0], puffer, sizeof puffer)) > 0) {
        text.append(puffer, static_cast<std::size_t>(n));
    }
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "<Kindprozess gescheitert>";
    }
    return text;
}

// A fresh scratch folder per test, removed afterwards.
class SpeichernTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "speichern-XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        Ordner = muster;
        // Others (the unprivileged user of some tests) may pass through it.
        chmod(Ordner.c_str(), 0755);
    }
    void TearDown() override
    {
        // Folders a test locked must be opened again to be removed.
        for (const auto& eintrag : fs::recursive_directory_iterator(Ordner)) {
            if (!eintrag.is_symlink() && eintrag.is_directory()) {
                chmod(eintrag.path().c_str(), 0755);
            }
        }
        fs::remove_all(Ordner);
    }

    std::string Pfad(const std::string& name) const { return (Ordner / name).string(); }

    // Every entry of `ordner` (the scratch folder by default), hidden ones included, sorted.
    std::vector<std::string> Eintraege(const std::string& unter = {}) const
    {
        std::vector<std::string> namen;
        for (const auto& eintrag :
             fs::directory_iterator(unter.empty() ? Ordner : Ordner / unter)) {
            namen.push_back(eintrag.path().filename().string());
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    fs::path Ordner;
};

// Rule: a save creates or replaces exactly the target, with every byte, and leaves nothing
// else in the folder; a new file gets the usual rights (0666 less the umask).
TEST_F(SpeichernTest, ReplacesTheTargetWholeAndLeavesNothingElse)
{
    const std::string ziel = Pfad("alt.ss");
    const TSpeicherErgebnis neu = SpeichereInhalt(ziel, "neu angelegt");
    ASSERT_TRUE(neu.Gespeichert) << neu.Grund;
    EXPECT_EQ(Lies(ziel), "neu angelegt");
    const mode_t maske = umask(0);
    umask(maske);
    EXPECT_EQ(Status(ziel).st_mode & 07777, static_cast<mode_t>(0666 & ~maske));

    // Larger than one write of most pipes and buffers, with every byte value.
    std::string gross;
    for (int i = 0; i < 3 * 1024 * 1024; ++i) {
        gross += static_cast<char>(i * 7 % 256);
    }
    const TSpeicherErgebnis ersetzt = SpeichereInhalt(ziel, gross);
    ASSERT_TRUE(ersetzt.Gespeichert) << ersetzt.Grund;
    EXPECT_FALSE(ersetzt.ImOrt);
    EXPECT_EQ(Lies(ziel), gross);
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"alt.ss"});
}

// Rule: the replaced file's permission bits stay, also when they forbid writing.
TEST_F(SpeichernTest, KeepsThePermissionBitsOfTheFileItReplaces)
{
    for (const mode_t rechte : {0600, 0640, 0604, 0444}) {
        const std::string ziel = Pfad("rechte.ss");
        Schreibe(ziel, "alt");
        ASSERT_EQ(chmod(ziel.c_str(), rechte), 0);
        const TSpeicherErgebnis ergebnis = SpeichereInhalt(ziel, "neu");
        ASSERT_TRUE(ergebnis.Gespeichert) << ergebnis.Grund;
        EXPECT_EQ(Lies(ziel), "neu");
        EXPECT_EQ(Status(ziel).st_mode & 07777, rechte) << std::oct << rechte;
        fs::remove(ziel);
    }
}

// Rule: the replaced file's owner and group stay where the user may give them (root may).
TEST_F(SpeichernTest, KeepsOwnerAndGroupOfTheFileItReplaces)
{
    if (!IstRoot()) {
        GTEST_SKIP() << "needs root: only root may give a file to another owner";
    }
    const std::string ziel = Pfad("fremd.ss");
    Schreibe(ziel, "alt");
    ASSERT_EQ(chown(ziel.c_str(), Niemand, Niemand), 0);
    ASSERT_EQ(chmod(ziel.c_str(), 0640), 0);
    const TSpeicherErgebnis ergebnis = SpeichereInhalt(ziel, "neu");
    ASSERT_TRUE(ergebnis.Gespeichert) << ergebnis.Grund;
    const struct stat status = Status(ziel);
    EXPECT_EQ(Lies(ziel), "neu");
    EXPECT_EQ(status.st_uid, Niemand);
    EXPECT_EQ(status.st_gid, Niemand);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// Something at the target's name that is no regular file.
struct TFremdesZiel
{
    const char* Name;
    bool NurRoot;
    // Makes it at `pfad` in `ordner`; false when it could not.
    bool (*Lege)(const std::string& ordner, const std::string& pfad);
    const char* Grund;
};

void PrintTo(const TFremdesZiel& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class FremdesZielTest : public SpeichernTest, public ::testing::WithParamInterface<TFremdesZiel>
{
};

const TFremdesZiel FremdeZiele[] = {
    {"Pipe",
     false,
     [](const std::string&, const std::string& pfad) { return mkfifo(pfad.c_str(), 0644) == 0; },
     "das ist eine benannte Pipe, keine gewöhnliche Datei"},
    {"Geraet",
     true,
     [](const std::string&, const std::string& pfad) {
         // Like /dev/null, but in the test's own folder.
         return mknod(pfad.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     },
     "das ist ein Gerät, keine gewöhnliche Datei"},
    {"Ordner",
     false,
     [](const std::string&, const std::string& pfad) {
         return mkdir(pfad.c_str(), 0755) == 0 && (Schreibe(pfad + "/drin", "bleibt"), true);
     },
     "das ist ein Ordner"},
    {"Socket",
     false,
     [](const std::string&, const std::string& pfad) {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un adresse{};
         adresse.sun_family = AF_UNIX;
         if (fd < 0 || pfad.size() >= sizeof adresse.sun_path) {
             return false;
         }
         pfad.copy(adresse.sun_path, pfad.size());
         const bool gebunden =
             bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
         close(fd);
         return gebunden;
     },
     "das ist ein Socket, keine gewöhnliche Datei"},
    {"VerweisAufPipe",
     false,
     [](const std::string& ordner, const std::string& pfad) {
         return mkfifo((ordner + "/rohr").c_str(), 0644) == 0 && symlink("rohr", pfad.c_str()) == 0;
     },
     "das ist eine benannte Pipe, keine gewöhnliche Datei"},
};

// Rule: a save onto a named pipe, a device, a folder or a socket (also through a link) is
// refused before anything is written: the thing stays what it was, nothing new appears, and
// the check the dialogs make beforehand gives the same reason.
TEST_P(FremdesZielTest, IsRefusedBeforeAnythingIsWritten)
{
    const TFremdesZiel& fall = GetParam();
    if (fall.NurRoot && !IstRoot()) {
        GTEST_SKIP() << "needs root: only root may make a device node";
    }
    const std::string ziel = Pfad("ziel");
    ASSERT_TRUE(fall.Lege(Ordner.string(), ziel));
    const struct stat vorher = Status(ziel);
    const std::vector<std::string> eintraege = Eintraege();

    EXPECT_EQ(PruefeSpeicherziel(ziel), fall.Grund);
    const TSpeicherErgebnis ergebnis = SpeichereInhalt(ziel, "neu", TSpeicherArt::AuchImOrt);
    EXPECT_FALSE(ergebnis.Gespeichert);
    EXPECT_EQ(ergebnis.Grund, fall.Grund);

    const struct stat nachher = Status(ziel);
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(nachher.st_rdev, vorher.st_rdev);
    EXPECT_EQ(Eintraege(), eintraege);
}

INSTANTIATE_TEST_SUITE_P(Alle,
                         FremdesZielTest,
                         ::testing::ValuesIn(FremdeZiele),
                         [](const auto& fall) { return std::string(fall.param.Name); });

// Rule: the user's own symbolic links are followed, relative ones from the link's folder, in
// chains of up to 40 links; the link stays a link. A longer chain, or a circle, is refused.
TEST_F(SpeichernTest, FollowsOwnLinksUpToFortyAndRefusesMore)
{
    fs::create_directory(Ordner / "sub");
    const std::string echt = Pfad("sub/echt.ss");
    Schreibe(echt, "alt");
    // verweis0 -> sub/echt.ss, verweis1 -> verweis0, ... each relative.
    ASSERT_EQ(symlink("sub/../sub/echt.ss", Pfad("verweis0").c_str()), 0);
    for (int i = 1; i <= 40; ++i) {
        ASSERT_EQ(symlink(("verweis" + std::to_string(i - 1)).c_str(),
                          Pfad("verweis" + std::to_string(i)).c_str()),
                  0);
    }
    const TSpeicherErgebnis vierzig = SpeichereInhalt(Pfad("verweis39"), "durch 40 Verweise");
    ASSERT_TRUE(vierzig.Gespeichert) << vierzig.Grund;
    EXPECT_EQ(Lies(echt), "durch 40 Verweise");
    EXPECT_TRUE(fs::is_symlink(Pfad("verweis39")));

    const std::string zuViele = "ihre symbolischen Verweise führen im Kreis";
    EXPECT_EQ(PruefeSpeicherziel(Pfad("verweis40")), zuViele);
    EXPECT_EQ(SpeichereInhalt(Pfad("verweis40"), "zu weit").Grund, zuViele);
    ASSERT_EQ(symlink("kreis2", Pfad("kreis1").c_str()), 0);
    ASSERT_EQ(symlink("kreis1", Pfad("kreis2").c_str()), 0);
    EXPECT_EQ(SpeichereInhalt(Pfad("kreis1"), "rund").Grund, zuViele);
    EXPECT_EQ(Lies(echt), "durch 40 Verweise");

    // A dangling link of one's own makes the file it names, as writing through it would.
    ASSERT_EQ(symlink("sub/neu.ss", Pfad("zeigt-ins-leere").c_str()), 0);
    ASSERT_TRUE(SpeichereInhalt(Pfad("zeigt-ins-leere"), "angelegt").Gespeichert);
    EXPECT_EQ(Lies(Pfad("sub/neu.ss")), "angelegt");
    EXPECT_EQ(Eintraege("sub"), (std::vector<std::string>{"echt.ss", "neu.ss"}));
}

// A symbolic link in a folder, by their modes and owners (root makes them).
struct TVerweisfall
{
    const char* Name;
    mode_t OrdnerRechte;
    uid_t OrdnerBesitzer;
    uid_t VerweisBesitzer;
    bool ZielVorhanden;
    bool Gefolgt;
};

void PrintTo(const TVerweisfall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class VerweisTest : public SpeichernTest, public ::testing::WithParamInterface<TVerweisfall>
{
};

// Root (uid 0) follows; Niemand plants links.
const TVerweisfall Verweisfaelle[] = {
    {"FremderVerweisImOffenenOrdner", 01777, 0, Niemand, true, false},
    {"FremderVerweisInsLeereImOffenenOrdner", 01777, 0, Niemand, false, false},
    {"FremderVerweisOhneStickyBit", 0777, 0, Niemand, true, true},
    {"FremderVerweisImNurEigenenOrdner", 01755, 0, Niemand, true, true},
    {"VerweisDesOrdnerbesitzers", 01777, Niemand, Niemand, true, true},
    {"EigenerVerweisImFremdenOffenenOrdner", 01777, Niemand, 0, false, true},
};

// Rule: a symbolic link is followed only as the kernel's protected_symlinks rule allows: not
// when it lies in a sticky folder writable by all and belongs neither to the user nor to the
// folder's owner. Refused, the file it names stays as it was, or is not made.
TEST_P(VerweisTest, FollowsALinkOnlyAsTheKernelRuleAllows)
{
    const TVerweisfall& fall = GetParam();
    if (!IstRoot()) {
        GTEST_SKIP() << "needs root: only root may make links that belong to another user";
    }
    fs::create_directory(Ordner / "privat");
    const std::string geheim = Pfad("privat/geheim.txt");
    if (fall.ZielVorhanden) {
        Schreibe(geheim, "geheim");
    }
    const std::string offen = Pfad("offen");
    ASSERT_EQ(mkdir(offen.c_str(), 0700), 0);
    ASSERT_EQ(chown(offen.c_str(), fall.OrdnerBesitzer, fall.OrdnerBesitzer), 0);
    ASSERT_EQ(chmod(offen.c_str(), fall.OrdnerRechte), 0);
    const std::string verweis = offen + "/c3.pdf";
    ASSERT_EQ(symlink(geheim.c_str(), verweis.c_str()), 0);
    ASSERT_EQ(lchown(verweis.c_str(), fall.VerweisBesitzer, fall.VerweisBesitzer), 0);

    const TSpeicherErgebnis ergebnis = SpeichereInhalt(verweis, "%PDF neu");
    EXPECT_EQ(ergebnis.Gespeichert, fall.Gefolgt) << ergebnis.Grund;
    EXPECT_TRUE(fs::is_symlink(verweis));
    EXPECT_EQ(Eintraege("offen"), std::vector<std::string>{"c3.pdf"});
    if (fall.Gefolgt) {
        EXPECT_EQ(Lies(geheim), "%PDF neu");
        EXPECT_EQ(PruefeSpeicherziel(verweis), "");
    } else {
        const std::string grund = "sie ist ein symbolischer Verweis eines anderen Benutzers in "
                                  "einem für alle beschreibbaren Ordner; dem wird nicht gefolgt";
        EXPECT_EQ(ergebnis.Grund, grund);
        EXPECT_EQ(PruefeSpeicherziel(verweis), grund);
        EXPECT_EQ(Lies(geheim), fall.ZielVorhanden ? "geheim" : "<fehlt>");
    }
}

INSTANTIATE_TEST_SUITE_P(Alle,
                         VerweisTest,
                         ::testing::ValuesIn(Verweisfaelle),
                         [](const auto& fall) { return std::string(fall.param.Name); });

// Rule: any name the system takes can be saved, also one of 255 bytes: the temporary file's
// name does not grow with the target's.
TEST_F(SpeichernTest, SavesANameOf255Bytes)
{
    const std::string name = std::string(252, 'a') + ".ss";
    ASSERT_EQ(name.size(), 255u);
    ASSERT_TRUE(SpeichereInhalt(Pfad(name), "erst").Gespeichert);
    const TSpeicherErgebnis ersetzt = SpeichereInhalt(Pfad(name), "dann");
    ASSERT_TRUE(ersetzt.Gespeichert) << ersetzt.Grund;
    EXPECT_EQ(Lies(Pfad(name)), "dann");
    EXPECT_EQ(Eintraege(), std::vector<std::string>{name});
}

// Rule: two saves of one name at the same time both succeed; the file is whole afterwards,
// one of the two, and nothing else is left.
TEST_F(SpeichernTest, TwoSavesOfOneNameAtOnceBothSucceed)
{
    const std::string ziel = Pfad("beide.ss");
    const std::string a(20000, 'a');
    const std::string b(30000, 'b');
    std::vector<std::string> fehler[2];
    auto speichere = [&](const std::string& inhalt, std::vector<std::string>& gruende) {
        for (int i = 0; i < 60; ++i) {
            const TSpeicherErgebnis ergebnis = SpeichereInhalt(ziel, inhalt);
            if (!ergebnis.Gespeichert) {
                gruende.push_back(ergebnis.Grund);
            }
        }
    };
    std::thread erster(speichere, std::cref(a), std::ref(fehler[0]));
    std::thread zweiter(speichere, std::cref(b), std::ref(fehler[1]));
    erster.join();
    zweiter.join();
    EXPECT_TRUE(fehler[0].empty()) << fehler[0].front();
    EXPECT_TRUE(fehler[1].empty()) << fehler[1].front();
    const std::string ende = Lies(ziel);
    EXPECT_TRUE(ende == a || ende == b) << ende.size();
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"beide.ss"});
}

// Rule: where the folder takes no new file but the file may be written, a puzzle file is
// rewritten in place (same inode, shorter content cut to length); any other file is refused
// with the reason and stays as it was. A rewrite that would pass the size limit is refused
// before the file changes.
TEST_F(SpeichernTest, RewritesAPuzzleInPlaceWhereTheFolderTakesNoNewFile)
{
    const std::string gesperrt = Pfad("gesperrt");
    ASSERT_EQ(mkdir(gesperrt.c_str(), 0755), 0);
    const std::string ziel = gesperrt + "/raetsel.ss";
    const std::string alt(150, 'x');
    const std::string neu(99, '.');
    Schreibe(ziel, alt);
    ASSERT_EQ(chmod(ziel.c_str(), 0644), 0);
    const ino_t knoten = Status(ziel).st_ino;
    if (IstRoot()) {
        // Root ignores the folder's rights; the file's owner, who does not own the folder, runs.
        ASSERT_EQ(chown(ziel.c_str(), Niemand, Niemand), 0);
    } else {
        ASSERT_EQ(chmod(gesperrt.c_str(), 0555), 0);
    }

    const std::string bericht = AlsBenutzer(Niemand, [&] {
        std::ostringstream aus;
        const TSpeicherErgebnis ersetzen = SpeichereInhalt(ziel, neu, TSpeicherArt::NurErsetzen);
        aus << ersetzen.Gespeichert << '|' << ersetzen.Grund << '|' << Lies(ziel).size() << '\n';
        const TSpeicherErgebnis imOrt = SpeichereInhalt(ziel, neu, TSpeicherArt::AuchImOrt);
        aus << imOrt.Gespeichert << '|' << imOrt.ImOrt << '|' << imOrt.Grund << '\n';
        const TDateiGrenze grenze(120);
        const TSpeicherErgebnis zuGross =
            SpeichereInhalt(ziel, std::string(200, '1'), TSpeicherArt::AuchImOrt);
        aus << grenze.Gesetzt << zuGross.Gespeichert << '|' << zuGross.Grund;
        return aus.str();
    });
    EXPECT_EQ(bericht,
              "0|der Ordner erlaubt keine neue Datei (die Berechtigung fehlt), und nur über eine "
              "neue Datei wird die vorhandene sicher ersetzt|150\n"
              "1|1|\n"
              "10|die Datei wird zu groß");
    EXPECT_EQ(Lies(ziel), neu);
    EXPECT_EQ(Status(ziel).st_ino, knoten);
    EXPECT_EQ(Eintraege("gesperrt"), std::vector<std::string>{"raetsel.ss"});
}

// Rule: a file larger than the size limit is refused with the German reason and leaves the
// old file, and no other, behind.
TEST_F(SpeichernTest, AFileOverTheSizeLimitIsRefusedAndTheOldOneStays)
{
    const std::string ziel = Pfad("gross.pdf");
    Schreibe(ziel, "alt");
    TSpeicherErgebnis ergebnis;
    {
        const TDateiGrenze grenze(1000);
        ASSERT_TRUE(grenze.Gesetzt);
        ergebnis = SpeichereInhalt(ziel, std::string(5000, 'n'), TSpeicherArt::AuchImOrt);
    }
    EXPECT_FALSE(ergebnis.Gespeichert);
    EXPECT_EQ(ergebnis.Fehlernummer, EFBIG);
    EXPECT_EQ(ergebnis.Grund, "die Datei wird zu groß");
    EXPECT_EQ(Lies(ziel), "alt");
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"gross.pdf"});
}

// Rule: replacing makes a new file; another hard link to the old one keeps the old content.
TEST_F(SpeichernTest, OtherHardLinksKeepTheOldContent)
{
    const std::string ziel = Pfad("ziel.ss");
    Schreibe(ziel, "alt");
    ASSERT_EQ(link(ziel.c_str(), Pfad("zweitname.ss").c_str()), 0);
    ASSERT_TRUE(SpeichereInhalt(ziel, "neu").Gespeichert);
    EXPECT_EQ(Lies(ziel), "neu");
    EXPECT_EQ(Lies(Pfad("zweitname.ss")), "alt");
}

// Rule: a name that cannot be saved says why in German: an empty one, one in a missing folder,
// one below a file.
TEST_F(SpeichernTest, SaysWhyANameCannotBeSaved)
{
    Schreibe(Pfad("datei"), "x");
    const struct
    {
        std::string Pfad;
        int Fehlernummer;
        const char* Grund;
    } faelle[] = {
        {"", 0, "der Name ist leer"},
        {Pfad("fehlt/neu.ss"), ENOENT, "der Ordner existiert nicht"},
        {Pfad("datei/neu.ss"), ENOTDIR, "ein Teil des Pfads ist kein Ordner"},
        {Pfad(std::string(256, 'l')), ENAMETOOLONG, "der Name ist zu lang"},
    };
    for (const auto& fall : faelle) {
        const TSpeicherErgebnis ergebnis = SpeichereInhalt(fall.Pfad, "neu");
        EXPECT_FALSE(ergebnis.Gespeichert) << fall.Grund;
        EXPECT_EQ(ergebnis.Fehlernummer, fall.Fehlernummer) << fall.Grund;
        EXPECT_EQ(ergebnis.Grund, fall.Grund);
    }
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"datei"});
}

// Rule: a failed save's message names the file escaped, on one line, in German.
TEST(SchreibFehlerText, NamesTheFileEscapedAndSaysWhy)
{
    EXPECT_EQ(SchreibFehlerText("a\n\x1b[31mb.pdf", "die Datei wird zu groß"),
              "Die Datei \"a\\n\\x1B[31mb.pdf\" kann nicht geschrieben werden: die Datei wird zu "
              "groß.");
}

// Rule: reading and writing word the system's errors from one German table; a number without
// words is "Systemfehler N", never the system's English text.
TEST(SystemGrund, WordsErrorsInGermanForReadingAndWriting)
{
    const struct
    {
        int Nummer;
        TZugriff Zugriff;
        const char* Grund;
    } faelle[] = {
        {ENOENT, TZugriff::Lesen, "sie existiert nicht"},
        {ENOENT, TZugriff::Schreiben, "der Ordner existiert nicht"},
        {EACCES, TZugriff::Schreiben, "die Berechtigung fehlt"},
        {EPERM, TZugriff::Schreiben, "die Berechtigung fehlt"},
        {ENOSPC, TZugriff::Schreiben, "kein Platz mehr auf dem Datenträger"},
        {EDQUOT, TZugriff::Schreiben, "das Kontingent ist erschöpft"},
        {EROFS, TZugriff::Schreiben, "der Datenträger ist schreibgeschützt"},
        {EISDIR, TZugriff::Schreiben, "das ist ein Ordner"},
        {ENOTDIR, TZugriff::Schreiben, "ein Teil des Pfads ist kein Ordner"},
        {ENAMETOOLONG, TZugriff::Schreiben, "der Name ist zu lang"},
        {ELOOP, TZugriff::Schreiben, "ihre symbolischen Verweise führen im Kreis"},
        {EFBIG, TZugriff::Schreiben, "die Datei wird zu groß"},
        {EIO, TZugriff::Lesen, "Ein-/Ausgabefehler"},
        {EXDEV,
         TZugriff::Schreiben,
         "die Datei liegt auf einem anderen Dateisystem als ihr Ordner"},
        {EMLINK, TZugriff::Schreiben, "zu viele Verweise auf die Datei oder den Ordner"},
        {ETXTBSY, TZugriff::Schreiben, "die Datei ist ein laufendes Programm"},
        {EBUSY, TZugriff::Schreiben, "die Datei ist belegt"},
        {4711, TZugriff::Schreiben, "Systemfehler 4711"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(SystemGrund(fall.Nummer, fall.Zugriff), fall.Grund) << fall.Nummer;
    }
    // The reader's messages take their reasons from the same table.
    EXPECT_EQ(EingabeFehlerText(EingabeFehler(EIO), "a.ss", 64),
              "Die Datei \"a.ss\" kann nicht gelesen werden: Ein-/Ausgabefehler.");
}

} // namespace
