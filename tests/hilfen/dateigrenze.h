#pragma once

// A file-size limit for the tests that make writes fail.

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process may grow past `bytes`: a write beyond fails with
// EFBIG, just as a write onto a full disk fails with ENOSPC, and through the same path. The
// signal such a write raises is ignored, as the programs ignore it, so that it comes back as an
// error. Gesetzt tells whether the limit could be set.
class TDateiGrenze
{
  public:
    explicit TDateiGrenze(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Alt);
        AltesSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = Alt;
        neu.rlim_cur = bytes;
        Gesetzt = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~TDateiGrenze()
    {
        setrlimit(RLIMIT_FSIZE, &Alt);
        std::signal(SIGXFSZ, AltesSignal);
    }
    TDateiGrenze(const TDateiGrenze&) = delete;
    TDateiGrenze& operator=(const TDateiGrenze&) = delete;

    bool Gesetzt = false;

  private:
    rlimit Alt{};
    void (*AltesSignal)(int) = SIG_DFL;
};
