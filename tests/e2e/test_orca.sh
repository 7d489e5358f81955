#!/usr/bin/env bash
# A short game as the screen reader Orca speaks it: the installed program in a private X server
# with its own D-Bus session and accessibility bus, and Orca without sound (tests/e2e/orca: its
# speech server names none, so it only writes what it would say to its debug file, as lines
# containing "SPEECH OUTPUT:"). Played by keys on a puzzle four cells from solved, every step
# must be heard in its exact words: the window becoming active, a digit taken and one refused
# with its reason, the three levels of a hint (F9), a step (F11) and its explanation (Ctrl+E),
# undo (Ctrl+Z), and the last digits up to "Rätsel gelöst!". Skipped (status 77) only where Orca
# is not installed or does not start.
# Usage: test_orca.sh CMAKE-COMMAND BUILD-DIR
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"

ueberspringe() {
    echo "SKIPPED: $*"
    exit 77
}

command -v orca >/dev/null || ueberspringe "orca is not installed (scripts/install-deps.sh installs it)"
for werkzeug in dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$werkzeug" >/dev/null ||
        abbruch "$werkzeug is missing: scripts/install-deps.sh installs dbus-daemon and at-spi2-core"
done

installiere "$1" "$2"
starte_x
quelle=$(cd "$(dirname "$0")/../.." && pwd)

# An own session bus; the accessibility bus and Orca run on it and end with it.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$tmp/bus.adresse" 4>"$tmp/bus.pid" || abbruch "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus.adresse")
buspid=$(head -n1 "$tmp/bus.pid")
orcapid=
atspipid=
beende_orca() {
    [ -n "$orcapid" ] && kill "$orcapid" 2>/dev/null
    [ -n "$atspipid" ] && kill "$atspipid" 2>/dev/null
    [ -n "$buspid" ] && kill "$buspid" 2>/dev/null
    raeume_auf
}
trap beende_orca EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/atspi.log" 2>&1 &
atspipid=$!

einstellungen="$tmp/orca-einstellungen"
mkdir -p "$einstellungen"
cp "$quelle/tests/e2e/orca/user-settings.conf" "$einstellungen/"
protokoll="$tmp/orca.log"
LANG=de_DE.UTF-8 orca -u "$einstellungen" --debug-file "$protokoll" >"$tmp/orca.aus" 2>&1 &
orcapid=$!

# What Orca said, one utterance a line, in order: the text between the quotes of each
# "SPEECH OUTPUT: '...'" line, without the voice Orca names after it.
gesagt() {
    sed -n "/SPEECH OUTPUT: '/{s/^.*SPEECH OUTPUT: '//;s/ *{.*} *\$//;s/ voice=[a-z]*\$//
        s/'\$//;p}" "$protokoll" 2>/dev/null
}
# Waits until Orca has said something matching the pattern (extended regex) since line $1 of
# its speech; status 1 when not within the time. Orca writes its debug file in blocks, so what
# it said may wait in its buffer: a Shift key now and then (which the program ignores and Orca
# logs at length) pushes it out.
warte_gesagt() { # from-line pattern [sekunden]
    local ende=$((SECONDS + ${3:-20}))
    local runde=0
    while [ $SECONDS -lt $ende ]; do
        runde=$((runde + 1))
        [ $((runde % 3)) -eq 0 ] && xdotool key shift 2>/dev/null
        # Through a file: grep -q ending early would fail the pipe.
        gesagt | tail -n "+$(($1 + 1))" >"$tmp/gesagt.neu"
        grep -Eq "$2" "$tmp/gesagt.neu" && return 0
        kill -0 "$orcapid" 2>/dev/null || return 1
        sleep 0.3
    done
    return 1
}
# The text as an extended regex that matches it literally.
woertlich() { # text
    printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'
}
# Checks that Orca said exactly `text`, a whole utterance, since line `von` of its speech.
hoert() { # name von text [sekunden]
    warte_gesagt "$2" "^$(woertlich "$3")\$" "${4:-20}"
    pruefe "$1 (Orca says \"$3\")" $?
}
# The same for an announcement (TSG::Melde, the status line): Orca names its role first, in
# German as it runs here, in English where that locale is missing.
hoert_ansage() { # name von text [sekunden]
    warte_gesagt "$2" "^(Benachrichtigung|notification) $(woertlich "$3")\$" "${4:-20}"
    pruefe "$1 (Orca announces \"$3\")" $?
}
bisher() { gesagt | wc -l; }

# Orca is up once it has said its greeting.
ende=$((SECONDS + 40))
while [ $SECONDS -lt $ende ] && [ "$(bisher)" -eq 0 ]; do
    kill -0 "$orcapid" 2>/dev/null || break
    sleep 0.3
done
if [ "$(bisher)" -eq 0 ]; then
    sed 's/^/  orca: /' "$tmp/orca.aus" | tail -n 20
    ueberspringe "orca does not start here (it said nothing within 40 s)"
fi

# Four cells from solved (tests/e2e/orca/fast_geloest.ss): row 4, column 5 (3), row 5, columns
# 5 and 6 (6, 4) and row 6, column 5 (9) are empty; the selection starts in the centre.
cp "$quelle/tests/e2e/orca/fast_geloest.ss" "$tmp/orca.ss"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=de_DE.UTF-8 starte_programm "$tmp/orca.ss"
w=$(warte_fenster '^Sudoku   orca\.ss$' 40) || abbruch "no main window"

# Orca presents only the application whose window it saw become active: the window takes the
# focus, and Orca names it with its role.
fokus "$w"
warte_gesagt 0 '^Sudoku   orca\.ss (Rahmen|frame)\.$' 20 ||
    abbruch "Orca did not present the main window when it became active"

# The candidates shown (Ctrl+W), so that the cells are read with them. Orca closes a sentence
# that ends in a letter or digit with a full stop, so the status line's count is heard with one.
taste "$w" ctrl+w
von=$(bisher)
taste "$w" 6
hoert_ansage "the 6 in the centre is taken" "$von" \
    "78 Felder ausgefüllt, noch 3 Felder zu lösen."

# A refused digit in the empty cell to the right: the reason is heard (the beep stays).
von=$(bisher)
taste "$w" Right
hoert "the cell to the right is read" "$von" "Zeile 5, Spalte 6: leer, Kandidaten 4."
von=$(bisher)
taste "$w" 7
hoert_ansage "the 7 is refused" "$von" "Die 7 steht schon in Zeile 5."

# The hint (F9) in its three levels: the unit, then the cell, then the digit.
einheit="Tipp: Letzte Ziffer einer Einheit (Full House) in Zeile 4."
kaestchen="$einheit Kästchen: Zeile 4, Spalte 5."
for tipp in "$einheit" "$kaestchen" "$kaestchen Ziffer: 3."; do
    von=$(bisher)
    taste "$w" F9
    hoert_ansage "F9 gives the next level of the hint" "$von" "$tipp"
done

# A step (F11): the technique, then, after its pause, the count with the digit it placed.
von=$(bisher)
taste "$w" F11
hoert_ansage "F11 takes a step" "$von" "sichtbares Einzelfeld (Naked Single)" 30
hoert_ansage "the step placed a digit" "$von" "79 Felder ausgefüllt, noch 2 Felder zu lösen." 30

# "Schritt erklären" (Ctrl+E): the window opens with the focus, Orca presents it and reads the
# explanation of that step once: the heading that labels the view, the view's role (in German
# as it runs here, in English where that locale is missing) and its text. Escape closes it.
von=$(bisher)
taste "$w" ctrl+e
warte_gesagt "$von" '^Schritt erklären (Rahmen|frame)\.$' 20
pruefe "Orca presents the explanation window opened with Ctrl+E" $?
erklaerung="Sichtbares Einzelfeld (Naked Single) in Zeile 4. Im Kästchen Zeile 4, Spalte 5 ist nur \
noch die 3 möglich. Die 1, 2, 4, 5, 6, 7, 8 und 9 stehen schon in Zeile 4. Also gehört die 3 in \
dieses Kästchen."
warte_gesagt "$von" "^Letzter Schritt (nur lesbar Dokumenten-Rahmen|read only document frame) \
$(woertlich "$erklaerung")\$" 20
pruefe "Orca reads the explanation (\"Letzter Schritt … $erklaerung\")" $?
e=$(warte_fenster '^Schritt erkl' 20) || abbruch "no explanation window"
taste "$e" Escape
warte_weg '^Schritt erkl' 20 || abbruch "Escape did not close the explanation window"
erklaert_von=$von

# Undo (Ctrl+Z) in the main window, active again: the step is taken back and the count is back.
von=$(bisher)
taste "$w" ctrl+z
hoert_ansage "Ctrl+Z takes the step back" "$von" "78 Felder ausgefüllt, noch 3 Felder zu lösen."
# Everything Orca said from Ctrl+E to here is out now: the explanation was read once.
gesagt | tail -n "+$((erklaert_von + 1))" >"$tmp/erklaert"
[ "$(grep -cF "Im Kästchen Zeile 4, Spalte 5 ist nur noch die 3 möglich." "$tmp/erklaert")" -eq 1 ]
pruefe "Orca reads the explanation once, not a second time" $?

# The last three digits from the centre, each typed once its cell has been read; the last one
# solves the puzzle. A move into another row has the whole row read: its last cell, heard, ends
# what the move made Orca say.
zug() { # keys cell-text row-end-text|"" digit|"" announcement
    von=$(bisher)
    # shellcheck disable=SC2086
    taste "$w" $1
    hoert "$1 reaches the cell" "$von" "$2"
    [ -z "$3" ] || hoert "$1 reads the new row" "$von" "$3"
    [ -n "$4" ] || return 0
    von=$(bisher)
    taste "$w" "$4"
    hoert_ansage "the $4 is taken" "$von" "$5"
}
zug Up "Zeile 4, Spalte 5: leer, Kandidaten 3." "Zeile 4, Spalte 9: 6, vorgegeben." \
    3 "79 Felder ausgefüllt, noch 2 Felder zu lösen."
zug "Down Down" "Zeile 6, Spalte 5: leer, Kandidaten 9." "Zeile 6, Spalte 9: 5, vorgegeben." \
    9 "80 Felder ausgefüllt, noch 1 Felder zu lösen."
zug Up "Zeile 5, Spalte 5: 6." "Zeile 5, Spalte 9: 8, vorgegeben." "" ""
zug Right "Zeile 5, Spalte 6: leer, Kandidaten 4." "" 4 "Rätsel gelöst!"

echo "Orca said:"
gesagt | sed 's/^/  /'
[ $fehler -eq 0 ] || abbruch "Orca did not speak all of the game"
echo "Orca spoke the whole game, from the first digit to the solved puzzle"
