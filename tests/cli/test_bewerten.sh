#!/usr/bin/env bash
# ziffernkunst-cli bewerten: the solving ladder's rating of one file with its steps per technique;
# --liste rates one puzzle per line and prints the distribution over the bands on stderr;
# erzeugen --bewertung keeps generating until the rating lies in the range or band, and says so
# in German when it cannot. Bad input exits 1, wrong arguments 2.
# Usage: test_bewerten.sh PATH-TO-ziffernkunst-cli
source "$(dirname "$0")/gemeinsam.sh" "$1"

leicht='5.6.8.1.4...7.6....8...2.......3....3..17...542......7....2..8..64.5...1.1.......'
rechteck='1.........4..59....653....42..6...47.7..4...6.....58.......3.2...2..7..5......61.'
hart='..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..'
loesung=534678912672195348198342567859761423426853791713924856961537284287419635345286179
einzel=$leicht

# One file: the rating line as loesungsweg ends with it, then the steps per technique in the
# order of the technique table.
echo "$rechteck" >"$tmp/rechteck.ss"
lauf bewerten "$tmp/rechteck.ss"
[ $rc -eq 0 ] && [ "$aus" = "Bewertung: Schwierigkeit 4,5 – Eindeutigkeits-Rechteck Typ 1 (Unique Rectangle Type 1), knifflig
69 Schritte:
  Letzte Ziffer einer Einheit (Full House): 20
  Verstecktes Einzelfeld im Block (Hidden Single): 34
  Verstecktes Einzelfeld in Zeile oder Spalte (Hidden Single): 2
  Sichtbares Einzelfeld (Naked Single): 1
  Blockierte Möglichkeiten im Block (Pointing): 2
  Blockierte Möglichkeiten in Zeile oder Spalte (Claiming): 1
  Sichtbares Pärchen (Naked Pair): 1
  X-Flügel (X-Wing): 1
  Unsichtbares Pärchen (Hidden Pair): 3
  Zweistrang-Drachen (2-String Kite): 1
  Leeres Rechteck (Empty Rectangle): 2
  Eindeutigkeits-Rechteck Typ 1 (Unique Rectangle Type 1): 1" ]
pruefe "one file" $?
# The last line of loesungsweg is the same rating.
lauf loesungsweg "$tmp/rechteck.ss"
weg=$(tail -n 1 <<<"$aus")
lauf bewerten "$tmp/rechteck.ss"
[ "Bewertung: $weg" = "$(head -n 1 <<<"$aus")" ]
pruefe "same rating as loesungsweg" $?

# Grids without a value: the verdict alone; a full grid has no steps.
printf '%081d\n' 0 >"$tmp/leer.ss"
lauf bewerten "$tmp/leer.ss"
[ $rc -eq 0 ] && [ "$aus" = "Bewertung: mehrere Lösungen" ]
pruefe "several solutions" $?
lauf bewerten - <<<"$loesung"
[ $rc -eq 0 ] && [ "$aus" = "Bewertung: schon gelöst
0 Schritte" ]
pruefe "full grid" $?

# A list: one line RÄTSEL WERT TEXT per puzzle (comments and empty lines skipped), the
# distribution over the bands on stderr.
printf '# Liste\n%s\n\n%s\r\n%s\n%081d\n' "$leicht" "$rechteck" "$hart" 0 >"$tmp/liste.txt"
lauf bewerten --liste "$tmp/liste.txt"
[ $rc -eq 0 ] && [ "$(echo "$aus" | wc -l)" -eq 4 ] &&
    [ "$(echo "$aus" | sed -n 1p)" = "$leicht 1,5 Schwierigkeit 1,5 – Verstecktes Einzelfeld in Zeile oder Spalte (Hidden Single), einfach" ] &&
    [ "$(echo "$aus" | sed -n 2p | cut -d' ' -f1,2)" = "$rechteck 4,5" ] &&
    [ "$(echo "$aus" | sed -n 3p)" = "$hart 10,7 Schwierigkeit 10,7 – Verschachtelte Zwangskette (Nested Forcing Chain), unmenschlich" ] &&
    [ "$(echo "$aus" | sed -n 4p)" = "$(printf '%081d' 0) - mehrere Lösungen" ] &&
    [ "$err" = "4 Rätsel bewertet in $(grep -oE '[0-9]+\.[0-9]+ s' <<<"$err"):
  einfach: 1 ( 25.0 %)
  knifflig: 1 ( 25.0 %)
  unmenschlich: 1 ( 25.0 %)
  mehrere Lösungen: 1 ( 25.0 %)" ]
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

# erzeugen --bewertung: every puzzle printed rates in the range when rated again, with a comma
# or a point alike (the same seed gives the same puzzles).
# Prints the values of the rated list $aus in tenths, one per line ("-" stays "-").
zehntel() { cut -d' ' -f2 <<<"$aus" | tr -d ',' ; }
lauf erzeugen --stufe Wahnsinn --anzahl 3 --saat 7 --bewertung 2,6-4,0
[ $rc -eq 0 ] && [ "$(echo "$aus" | wc -l)" -eq 3 ]
pruefe "generate in range" $?
komma=$aus
echo "$aus" >"$tmp/erzeugt.txt"
lauf bewerten --liste "$tmp/erzeugt.txt"
[ $rc -eq 0 ] && [ "$(zehntel | awk '$1 >= 26 && $1 <= 40' | wc -l)" -eq 3 ]
pruefe "generated puzzles rate in range" $?
lauf erzeugen --stufe Wahnsinn --anzahl 3 --saat 7 --bewertung 2.6-4.0
[ $rc -eq 0 ] && [ "$aus" = "$komma" ]
pruefe "point and comma give the same range" $?

# A single value: that value and everything harder; a band's name (any case): its values.
lauf erzeugen --stufe Extrem --anzahl 2 --saat 3 --bewertung 6
echo "$aus" >"$tmp/ab6.txt"
lauf bewerten --liste "$tmp/ab6.txt"
[ $rc -eq 0 ] && [ "$(zehntel | awk '$1 >= 60' | wc -l)" -eq 2 ]
pruefe "single value is a lower bound" $?
lauf erzeugen --stufe Wahnsinn --anzahl 3 --saat 11 --bewertung KNIFFLIG
echo "$aus" >"$tmp/band.txt"
lauf bewerten --liste "$tmp/band.txt"
[ $rc -eq 0 ] && [ "$(grep -c ', knifflig$' <<<"$aus")" -eq 3 ] &&
    [ "$(zehntel | awk '$1 >= 40 && $1 <= 59' | wc -l)" -eq 3 ]
pruefe "band name" $?

# A range the level cannot give within the attempts: a German message, exit 1. A puzzle with
# several solutions has no rating and fits no range.
lauf erzeugen --stufe Leicht --saat 1 --bewertung unmenschlich --versuche 3
[ $rc -eq 1 ] && [ -z "$aus" ] &&
    [ "$err" = "Auf der Stufe Leicht ergab sich in 3 Versuchen kein Rätsel mit der Bewertung unmenschlich; eine andere Stufe, ein anderer Bereich oder mehr Versuche (--versuche) können helfen." ]
pruefe "range not reached" $?
lauf erzeugen --stufe Wahnsinn --mehrdeutig --saat 1 --bewertung 1 --versuche 3
[ $rc -eq 1 ] && [ -z "$aus" ] && grep -q '^Auf der Stufe Wahnsinn ergab sich in 3 Versuchen kein Rätsel' <<<"$err"
pruefe "several solutions never fit" $?

# Malformed ranges and --versuche without --bewertung are usage errors, refused in German.
for falsch in "5-3" "x" "4,25" "4,2,1" "2,6-" "-3" "100" "4;5" "2,6–4,0" "mitte" ""; do
    lauf erzeugen --stufe Leicht --bewertung "$falsch"
    [ $rc -eq 2 ] && [ -z "$aus" ] && [ "$(head -n 1 <<<"$err")" = "Fehler: Der Aufruf passt nicht." ]
    pruefe "usage: --bewertung '$falsch'" $?
done
lauf erzeugen --stufe Leicht --versuche 5
[ $rc -eq 2 ] && [ -z "$aus" ]
pruefe "usage: --versuche without --bewertung" $?

exit $fehler
