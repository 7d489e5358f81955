#pragma once

// The one way the window sends accessibility events of its own (grid cells, status line,
// announcements).

#include <functional>

class QAccessibleEvent;
class QObject;
class QString;
class QWidget;

// Hands `ereignis` to assistive technology; the toolkit drops it while none is listening.
// The observer, when set, sees every event first, listening or not: tests record with it.
// A name change of an object that reads aloud (LiesNamenVor) is announced as well.
void SendeZugangsereignis(QAccessibleEvent& ereignis);

extern std::function<void(QAccessibleEvent&)> Zugangsbeobachter;

// Makes `satz` heard at once. `ansage` is the window's announcement object: hidden, and seen by
// assistive technology as a notification whose name is the sentence (zugang.cpp). Screen
// readers read a notification out when it appears, so it takes the sentence and appears anew,
// a repeated sentence too. A name change alone is not read: Orca speaks those only for the
// object that has the focus.
void SendeAnsage(QWidget* ansage, const QString& satz);

// From now on every name change of `quelle` sent through SendeZugangsereignis also goes to
// `vorleser` with the new name. Ends with `quelle`.
void LiesNamenVor(QObject* quelle, std::function<void(const QString&)> vorleser);
