#!/usr/bin/env bash
# ziffernkunst-cli schritte: one line "SPALTE ZEILE ZIFFER TEXT" per step, then "Rätsel gelöst!"
# or "Kein Hinweis möglich"; a full grid gives only "Es gibt nicht mehr zu lösen!". Bad files
# exit 1, wrong arguments 2.
# Usage: test_schritte.sh PATH-TO-ziffernkunst-cli
source "$(dirname "$0")/gemeinsam.sh" "$1"

loesung=534678912672195348198342567859761423426853791713924856961537284287419635345286179
zeile='^[0-8] [0-8] ([1-9] (sichtbares Einzelfeld \(Naked Single\)|verstecktes Einzelfeld \(Hidden Single\))|- Ausschluss möglich: .*)$'

# One empty cell: its naked single, then the solved line.
echo "${loesung:0:40}.${loesung:41}" >"$tmp/eins.ss"
lauf schritte "$tmp/eins.ss"
[ $rc -eq 0 ] && [ "$aus" = $'4 4 5 sichtbares Einzelfeld (Naked Single)\nRätsel gelöst!' ]
pruefe "one naked single" $?

# A full grid: only the message, no step.
echo "$loesung" >"$tmp/voll.ss"
lauf schritte "$tmp/voll.ss"
[ $rc -eq 0 ] && [ "$aus" = "Es gibt nicht mehr zu lösen!" ]
pruefe "full grid" $?

# An empty grid: no stage applies.
printf '%081d\n' 0 >"$tmp/leer.ss"
lauf schritte "$tmp/leer.ss"
[ $rc -eq 0 ] && [ "$aus" = "Kein Hinweis möglich" ]
pruefe "empty grid" $?

# A puzzle solved by singles: one placement line per empty cell, every line well formed.
printf '53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n' >"$tmp/w.ss"
lauf schritte "$tmp/w.ss"
[ $rc -eq 0 ] && [ "$(echo "$aus" | tail -n 1)" = "Rätsel gelöst!" ] &&
    [ "$(echo "$aus" | head -n -1 | grep -cE "$zeile")" -eq 51 ] &&
    [ "$(echo "$aus" | wc -l)" -eq 52 ]
pruefe "singles to the end" $?

# A hard puzzle read from standard input: eliminations appear, and it ends stalled.
echo '48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5....' >"$tmp/hart.ss"
lauf schritte - <"$tmp/hart.ss"
[ $rc -eq 0 ] && [ "$(echo "$aus" | tail -n 1)" = "Kein Hinweis möglich" ] &&
    echo "$aus" | grep -qE '^[0-8] [0-8] - Ausschluss möglich: ' &&
    ! echo "$aus" | head -n -1 | grep -vqE "$zeile"
pruefe "eliminations, then no hint" $?

# A file that does not fit: exit 1 with one line on stderr; wrong arguments: exit 2.
printf '53..7....\n' >"$tmp/kaputt.ss"
lauf schritte "$tmp/kaputt.ss"
[ $rc -eq 1 ] && [ -z "$aus" ] && [ "$(wc -l <"$tmp/err")" -eq 1 ]
pruefe "refused file" $?
lauf schritte
[ $rc -eq 2 ] && [ -z "$aus" ]
pruefe "usage" $?

exit $fehler
