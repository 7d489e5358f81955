// Times a program from exec to the first paint of its main window.
//
//     erstes_bild NAME PROGRAM [ARGS...]
//
// Watches the X server's root window for top-level windows being mapped, starts PROGRAM, and
// once a window whose name starts with NAME is mapped, follows what is drawn into it through the
// X DAMAGE extension: after each drawing it reads the window's centre pixel, and the first time
// that is no longer the root background (black: run the server with -br) is the moment the
// program has painted the window.
// The probe only waits for events from the X server, so it takes no processor time from the
// program it measures while that starts.
// Prints the milliseconds from exec to then, ends the program and exits 0; exits 1 when no such
// window is painted within 30 seconds or the program ends first.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
double Jetzt()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::string Name(Display* anzeige, Window fenster)
{
    XTextProperty text{};
    std::string name;
    if (XGetWMName(anzeige, fenster, &text) != 0 && text.value != nullptr) {
        name.assign(reinterpret_cast<const char*>(text.value), text.nitems);
        XFree(text.value);
    }
    return name;
}

int Ende(pid_t kind, int status)
{
    kill(kind, SIGTERM);
    waitpid(kind, nullptr, 0);
    return status;
}

// Waits until the X connection has something to read, at most 20 ms, so that the time limit and
// the program's end are noticed.
void WarteAufAnzeige(Display* anzeige)
{
    if (XPending(anzeige) > 0) {
        return;
    }
    fd_set lesen;
    FD_ZERO(&lesen);
    FD_SET(ConnectionNumber(anzeige), &lesen);
    timeval frist{0, 20000};
    select(ConnectionNumber(anzeige) + 1, &lesen, nullptr, nullptr, &frist);
}

unsigned long Mittelpunkt(Display* anzeige, Window fenster, const XWindowAttributes& attr)
{
    XImage* bild =
        XGetImage(anzeige, fenster, attr.width / 2, attr.height / 2, 1, 1, AllPlanes, ZPixmap);
    const unsigned long punkt = bild != nullptr ? XGetPixel(bild, 0, 0) : 0;
    if (bild != nullptr) {
        XDestroyImage(bild);
    }
    return punkt;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("Aufruf: erstes_bild NAME PROGRAMM [ARGUMENTE...]\n", stderr);
        return 2;
    }
    const std::string gesucht = argv[1];
    Display* anzeige = XOpenDisplay(nullptr);
    if (anzeige == nullptr) {
        std::fputs("erstes_bild: keine Anzeige\n", stderr);
        return 1;
    }
    int damageEreignis = 0;
    int damageFehler = 0;
    if (XDamageQueryExtension(anzeige, &damageEreignis, &damageFehler) == 0) {
        std::fputs("erstes_bild: der X-Server kennt DAMAGE nicht\n", stderr);
        return 1;
    }
    const Window wurzel = DefaultRootWindow(anzeige);
    XSelectInput(anzeige, wurzel, SubstructureNotifyMask);
    XSync(anzeige, False);

    const double start = Jetzt();
    const pid_t kind = fork();
    if (kind == 0) {
        execvp(argv[2], argv + 2);
        std::perror("erstes_bild: exec");
        _exit(127);
    }
    const auto abgelaufen = [&] {
        return Jetzt() - start > 30000 || waitpid(kind, nullptr, WNOHANG) != 0;
    };

    Window fenster = 0;
    while (fenster == 0) {
        if (abgelaufen()) {
            std::fputs("erstes_bild: kein Fenster\n", stderr);
            return Ende(kind, 1);
        }
        WarteAufAnzeige(anzeige);
        while (fenster == 0 && XPending(anzeige) > 0) {
            XEvent e;
            XNextEvent(anzeige, &e);
            if (e.type == MapNotify && Name(anzeige, e.xmap.window).rfind(gesucht, 0) == 0) {
                fenster = e.xmap.window;
            }
        }
    }
    // From here on every drawing into the window is reported; what was drawn before the
    // damage object existed is caught by the first look at the pixel.
    const Damage schaden = XDamageCreate(anzeige, fenster, XDamageReportNonEmpty);
    XWindowAttributes attr{};
    XGetWindowAttributes(anzeige, fenster, &attr);
    while (Mittelpunkt(anzeige, fenster, attr) == 0) {
        bool gezeichnet = false;
        while (!gezeichnet) {
            if (abgelaufen()) {
                std::fputs("erstes_bild: Fenster nie gemalt\n", stderr);
                return Ende(kind, 1);
            }
            WarteAufAnzeige(anzeige);
            while (XPending(anzeige) > 0) {
                XEvent e;
                XNextEvent(anzeige, &e);
                gezeichnet = gezeichnet || e.type == damageEreignis + XDamageNotify;
            }
        }
        // Clears the reported area, so that the next drawing is reported again.
        XDamageSubtract(anzeige, schaden, None, None);
    }
    std::printf("%.1f\n", Jetzt() - start);
    XDamageDestroy(anzeige, schaden);
    XCloseDisplay(anzeige);
    return Ende(kind, 0);
}
