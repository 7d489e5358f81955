#!/usr/bin/env bash
# The game as the screen reader Orca speaks it: the installed program in a private X server with
# its own D-Bus session and accessibility bus, and Orca without sound (tests/e2e/orca: its speech
# server names none, so it only writes what it would say to its debug file, as lines containing
# "SPEECH OUTPUT:"). A hint (F9), a refused digit and a step (F11) must be heard: the hint's text,
# the reason for the refusal, the technique of the step. Skipped (status 77) only where Orca is
# not installed or does not start.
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

# What Orca said, one sentence a line, in order.
gesagt() {
    sed -n 's/^.*SPEECH OUTPUT: *//p' "$protokoll" 2>/dev/null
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

# The first puzzle of the public "easy50" set. Its centre cell (row 5, column 5) is empty and
# row 5 holds a 7, so a 7 typed there is refused for that row.
head -n1 "$quelle/tests/data/puzzles/easy50.txt" | fold -w9 | sed 's/$/\r/' >"$tmp/orca.ss"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=de_DE.UTF-8 starte_programm "$tmp/orca.ss"
w=$(warte_fenster '^Sudoku   orca\.ss$' 40) || abbruch "no main window"
fokus "$w"
# Orca presents only the application whose window it saw become active.
warte_gesagt 0 'Sudoku' 20 || abbruch "Orca did not present the main window"

# Hints and steps need the candidates shown (Ctrl+W). A hint: its text is heard.
taste "$w" ctrl+w
von=$(bisher)
taste "$w" F9
warte_gesagt "$von" "Tipp: " 20
pruefe "Orca speaks the hint after F9" $?

# A refused digit: the reason is heard (the beep stays).
von=$(bisher)
taste "$w" 7
warte_gesagt "$von" 'Die 7 steht schon in Zeile 5\.' 20
pruefe "Orca speaks why the 7 is refused" $?

# A step: the technique is heard.
von=$(bisher)
taste "$w" F11
warte_gesagt "$von" '(Naked Single|Hidden Single|Ausschluss m.glich)' 30
pruefe "Orca speaks the technique of the step" $?

# "Schritt erklären" (Ctrl+E): the window opens with the focus, and its text is read.
von=$(bisher)
taste "$w" ctrl+e
warte_gesagt "$von" 'Letzter Schritt' 20
pruefe "Orca reads the explanation window opened with Ctrl+E" $?

echo "Orca said:"
gesagt | sed 's/^/  /'
[ $fehler -eq 0 ] || abbruch "Orca did not speak all of the game"
echo "Orca spoke the hint, the refusal and the step"
