#include "files/eingabe.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

namespace
{
namespace fs = std::filesystem;

// A fresh scratch folder per test, removed afterwards.
class EingabeTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "eingabe-XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        Ordner = muster;
    }
    void TearDown() override { fs::remove_all(Ordner); }

    std::string Datei(const std::string& name, const std::string& inhalt)
    {
        const std::string pfad = (Ordner / name).string();
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }

    fs::path Ordner;
};

// Every name is shown on one line without control characters; valid UTF-8 stays as it is.
TEST(ZeigbarerName, EscapesEverythingThatCouldReachTheTerminalRaw)
{
    struct Fall
    {
        std::string Name;
        std::string Erwartet;
    };
    const Fall faelle[] = {
        {"rätsel.ss", "rätsel.ss"},
        {"a\nb.ss", "a\\nb.ss"},
        {"a\rb\tc", "a\\rb\\tc"},
        {"\x1b]0;pwned\x07.ss", "\\x1B]0;pwned\\x07.ss"},
        {"del\x7f", "del\\x7F"},
        {"bad\xff\xfe.ss", "bad\\xFF\\xFE.ss"},
        {"over\xc0\xaflong", "over\\xC0\\xAFlong"}, // overlong "/"
        {"half\xe2\x82", "half\\xE2\\x82"},         // cut-off sequence
        {"c1\xc2\x9b"
         "31m",
         "c1\\u009B31m"},                              // 8-bit CSI
        {"rtl\xe2\x80\xaegnp.ss", "rtl\\u202Egnp.ss"}, // right-to-left override
        {"zeile\xe2\x80\xa8zwei", "zeile\\u2028zwei"},
        {"back\\slash \"quote\"", "back\\\\slash \\\"quote\\\""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ZeigbarerName(f.Name), f.Erwartet) << f.Erwartet;
    }
}

// A refusal names the file safely and says why; a read gives every byte.
TEST_F(EingabeTest, SaysWhyAFileCannotBeRead)
{
    const std::string datei = Datei("da.ss", "123");
    const TEingabe gelesen = LeseEingabeDatei(datei, 64, true);
    ASSERT_TRUE(gelesen.Gelesen());
    EXPECT_EQ(gelesen.Inhalt, "123");

    fs::create_symlink(Ordner / "kreis2", Ordner / "kreis1");
    fs::create_symlink(Ordner / "kreis1", Ordner / "kreis2");
    struct Fall
    {
        std::string Pfad;
        TEingabeStatus Status;
        std::string Grund;
    };
    const Fall faelle[] = {
        {(Ordner / "fehlt\n.ss").string(), TEingabeStatus::NichtGefunden, "sie existiert nicht"},
        {Ordner.string(), TEingabeStatus::Ordner, "das ist ein Ordner"},
        {(Ordner / "kreis1").string(),
         TEingabeStatus::Schleife,
         "ihre symbolischen Verweise führen im Kreis"},
        {datei + "/innen", TEingabeStatus::KeinOrdner, "ein Teil des Pfads ist kein Ordner"},
        {(Ordner / std::string(300, 'n')).string(),
         TEingabeStatus::NameZuLang,
         "der Name ist zu lang"},
    };
    for (const Fall& f : faelle) {
        for (const bool nurDateien : {true, false}) {
            const TEingabe e = LeseEingabeDatei(f.Pfad, 64, nurDateien);
            EXPECT_EQ(e.Status, f.Status) << f.Pfad;
            const std::string text = EingabeFehlerText(e, f.Pfad, 64);
            EXPECT_NE(text.find(" kann nicht gelesen werden: " + f.Grund), std::string::npos)
                << text;
            EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        }
    }
}

// Without permission: the read is refused as such. Root reads everything, so the check runs the
// reader in a child process that has given up root.
TEST_F(EingabeTest, SaysWhenPermissionIsMissing)
{
    const std::string datei = Datei("geheim.ss", "123");
    ASSERT_EQ(chmod(datei.c_str(), 0), 0);
    ASSERT_EQ(chmod(Ordner.c_str(), 0755), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(3);
        }
        const TEingabe e = LeseEingabeDatei(datei, 64, true);
        const std::string text = EingabeFehlerText(e, "geheim.ss", 64);
        _exit(e.Status == TEingabeStatus::KeinZugriff &&
                      text == "Die Datei \"geheim.ss\" kann nicht gelesen werden: die "
                              "Berechtigung fehlt."
                  ? 0
                  : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: could not give up root; 1: wrong status or text";
}

// Only regular files for the window: a named pipe without a writer is refused at once instead
// of holding the reader in the kernel, and so are devices and sockets.
TEST_F(EingabeTest, RefusesPipesDevicesAndSocketsWithoutWaiting)
{
    const std::string pipe = (Ordner / "pipe.ss").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // When the reader blocks in open, this writer releases it after a while, so that a fault
    // shows as a failed check rather than a hanging test.
    std::atomic<bool> fertig{false};
    std::atomic<bool> freigegeben{false};
    auto waechter = std::async(std::launch::async, [&] {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!fertig && std::chrono::steady_clock::now() < ende) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!fertig) {
            const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                freigegeben = true;
                close(fd);
            }
        }
    });
    const TEingabe e = LeseEingabeDatei(pipe, 64, true);
    fertig = true;
    waechter.get();
    EXPECT_FALSE(freigegeben) << "opening the named pipe blocked until a writer came";
    EXPECT_EQ(e.Status, TEingabeStatus::Pipe);
    EXPECT_EQ(EingabeFehlerText(e, "pipe.ss", 64),
              "Die Datei \"pipe.ss\" kann nicht gelesen werden: das ist eine benannte Pipe, "
              "keine gewöhnliche Datei.");

    EXPECT_EQ(LeseEingabeDatei("/dev/zero", 64, true).Status, TEingabeStatus::Geraet);

    const std::string steckdose = (Ordner / "sock").string();
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    steckdose.copy(adresse.sun_path, sizeof adresse.sun_path - 1);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    EXPECT_EQ(LeseEingabeDatei(steckdose, 64, true).Status, TEingabeStatus::Socket);
    close(s);
}

// The command-line tool reads devices as streams, but never more than the limit.
TEST_F(EingabeTest, StreamsStopAtTheLimit)
{
    const TEingabe e = LeseEingabeDatei("/dev/zero", 1000, false);
    EXPECT_EQ(e.Status, TEingabeStatus::ZuGross);
    EXPECT_EQ(EingabeFehlerText(e, "/dev/zero", 1000),
              "Die Datei \"/dev/zero\" ist zu groß (mehr als 1000 Bytes).");
    EXPECT_EQ(LeseEingabeDatei(Ordner.string(), 1000, false).Status, TEingabeStatus::Ordner);
}

// A regular file over the limit is refused with its real size, not the bytes read so far.
TEST_F(EingabeTest, TooLargeFileIsRefusedWithItsRealSize)
{
    const std::string gross = Datei("gross.ss", std::string(100000, '.'));
    const TEingabe e = LeseEingabeDatei(gross, 64 * 1024, true);
    EXPECT_EQ(e.Status, TEingabeStatus::ZuGross);
    EXPECT_EQ(e.Groesse, 100000u);
    EXPECT_EQ(EingabeFehlerText(e, "gross.ss", 64 * 1024),
              "Die Datei \"gross.ss\" ist zu groß (100000 Bytes, höchstens 64 KiB).");
    const std::string genau = Datei("genau.ss", std::string(64 * 1024, '.'));
    EXPECT_TRUE(LeseEingabeDatei(genau, 64 * 1024, true).Gelesen());
}

} // namespace
