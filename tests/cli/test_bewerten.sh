#!/usr/bin/env bash
# ziffernkunst-cli bewerten: the rating of one file with its steps per stage; --liste rates one
# puzzle per line and prints the distribution on stderr; erzeugen --bewertung keeps generating
# until the rating lies in the range, and says so in German when it cannot. Bad input exits 1,
# wrong arguments 2.
# Usage: test_bewerten.sh PATH-TO-ziffernkunst-cli
source "$(dirname "$0")/gemeinsam.sh" "$1"

einzel='..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..'
paar='.................1....23..........2...14....536.....7....8.......415.....7....36.'
hart='48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....'

# One file: the verdict, the number of steps and the steps per stage.
echo "$paar" >"$tmp/paar.ss"
lauf bewerten "$tmp/paar.ss"
[ $rc -eq 0 ] && [ "$aus" = "Bewertung: ohne Probieren lösbar, schwerste Stufe: sichtbares Pärchen in Zeilen (4 von 8)
77 Schritte:
  sichtbares Einzelfeld: 46
  verstecktes Einzelfeld: 18
  blockierte Möglichkeiten: 11
  sichtbares Pärchen in Zeilen: 2" ]
pruefe "one file" $?

# A list: one line per puzzle (comments and empty lines skipped), the distribution on stderr.
printf '# Liste\n%s\n\n%s\r\n%s\n' "$einzel" "$paar" "$hart" >"$tmp/liste.txt"
lauf bewerten --liste "$tmp/liste.txt"
[ $rc -eq 0 ] && [ "$(echo "$aus" | wc -l)" -eq 3 ] &&
    [ "$(echo "$aus" | sed -n 1p)" = "$einzel 1 ohne Probieren lösbar, schwerste Stufe: sichtbares Einzelfeld (1 von 8)" ] &&
    [ "$(echo "$aus" | sed -n 2p | cut -d' ' -f1,2)" = "$paar 4" ] &&
    echo "$aus" | sed -n 3p | grep -qE "^$hart 9 braucht Probieren \([0-9]+ Probierzweige?\)$" &&
    echo "$err" | grep -q '^3 Rätsel bewertet in [0-9.]* s:$' &&
    echo "$err" | grep -q '^  1 sichtbares Einzelfeld: 1 ( 33.3 %)$' &&
    echo "$err" | grep -q '^  9 braucht Probieren: 1 ( 33.3 %)$'
pruefe "list with distribution" $?

# A bad line is named on stderr before anything is rated, and the exit code is 1.
printf '%s\n123\n' "$einzel" >"$tmp/kaputt.txt"
lauf bewerten --liste "$tmp/kaputt.txt"
[ $rc -eq 1 ] && [ -z "$aus" ] &&
    [ "$err" = "Die Datei \"$tmp/kaputt.txt\" passt nicht: Zeile 2 ist kein Rätsel: 3 Zeichen statt 81." ]
pruefe "bad line in a list" $?

lauf bewerten "$tmp/fehlt.ss"
[ $rc -eq 1 ] && [ -z "$aus" ]
pruefe "missing file" $?
lauf bewerten
[ $rc -eq 2 ]
pruefe "usage" $?

# erzeugen --bewertung: every puzzle printed lies in the range.
lauf erzeugen --stufe Schwierig --anzahl 3 --saat 7 --bewertung 2-3
[ $rc -eq 0 ] && [ "$(echo "$aus" | wc -l)" -eq 3 ]
pruefe "generate in range" $?
echo "$aus" >"$tmp/erzeugt.txt"
lauf bewerten --liste "$tmp/erzeugt.txt"
[ $rc -eq 0 ] && [ "$(echo "$aus" | cut -d' ' -f2 | grep -cE '^[23]$')" -eq 3 ]
pruefe "generated puzzles rate in range" $?

# A range the level cannot give within the attempts: a German message, exit 1.
lauf erzeugen --stufe Leicht --saat 1 --bewertung 9 --versuche 3
[ $rc -eq 1 ] && [ -z "$aus" ] &&
    [ "$err" = "Auf der Stufe Leicht ergab sich in 3 Versuchen kein Rätsel mit der Bewertung 9; eine andere Stufe, ein anderer Bereich oder mehr Versuche (--versuche) können helfen." ]
pruefe "range not reached" $?

# Bad ranges and --versuche without --bewertung are usage errors.
for falsch in "--bewertung 5-3" "--bewertung x" "--bewertung 10" "--versuche 5"; do
    # shellcheck disable=SC2086
    lauf erzeugen --stufe Leicht $falsch
    [ $rc -eq 2 ] && [ -z "$aus" ]
    pruefe "usage: $falsch" $?
done

exit $fehler
