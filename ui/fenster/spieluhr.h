#pragma once

// The playing clock: how long the player has worked on the puzzle now shown.
//
// It starts at 0 with every new puzzle and stops for good when the puzzle is solved. The
// player's pause holds it and lifting the pause lets it go on; a stopped clock stays stopped
// through a pause. Time spent in one of the program's own dialogs (a message, the rules, a
// print dialog) still counts: the puzzle stays in front of the player meanwhile. The window
// holds the clock while a generation or a solve runs, which is the computer's time.
//
// The clock counts on a monotonic time source, so a change of the system time does not move it.

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <functional>

class TSpieluhr
{
  public:
    // Milliseconds since some fixed moment, never going back.
    using TZeitquelle = std::function<std::int64_t()>;

    // Stopped at 0. Without a source the clock reads a QElapsedTimer of its own.
    explicit TSpieluhr(TZeitquelle quelle = {});

    // From 0, running (a pause in force stays in force).
    void Starte();
    // Stopped where it stands; only Starte or LaufeWeiter move it again.
    void Stoppe();
    // A stopped clock goes on from where it stands.
    void LaufeWeiter();
    // The player's pause and its end; neither starts a stopped clock.
    void Pausiere();
    void SetzeFort();

    // Started and not stopped, whether paused or not.
    bool Laeuft() const { return laeuft; }
    bool Pausiert() const { return pausiert; }
    // Running and not paused: the time counts now.
    bool Zaehlt() const { return laeuft && !pausiert; }

    std::int64_t Millisekunden() const;
    // Puts the clock to `millisekunden` (a saved game's time), keeping whether it counts.
    void SetzeMillisekunden(std::int64_t millisekunden);

  private:
    std::int64_t Jetzt() const;
    // Takes the time counted since `seit` into `bisher`.
    void Sammle();

    TZeitquelle Quelle;
    QElapsedTimer Takt;
    std::int64_t bisher = 0; // counted up to `seit`
    std::int64_t seit = 0;   // the source's reading when the time last began to count
    bool laeuft = false;
    bool pausiert = false;
};

// The clock's reading in whole seconds as "m:ss", from an hour on as "h:mm:ss": 0 -> "0:00",
// 59 999 -> "0:59", 3 600 000 -> "1:00:00". A negative time reads as 0.
QString Spielzeittext(std::int64_t millisekunden);
