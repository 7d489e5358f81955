#!/usr/bin/env bash
# ziffernkunst-cli loesen: the count, the 9 rows of the grid afterwards, then the messages; a
# full or empty grid only its warning; --max N stops as Escape would at the N-th solution.
# Usage: test_loesen.sh PATH-TO-ziffernkunst-cli
source "$(dirname "$0")/gemeinsam.sh" "$1"

zeilen() { # 81 characters -> 9 lines
    echo "$1" | fold -w 9
}

loesung=123456789456789123789123456214365897365897214897214365531642978642978531978531642
zweite="21${loesung:2:25}12${loesung:29}"

# One solution: count 1, the solution, no message.
echo "${loesung:0:40}.${loesung:41}" >"$tmp/eins.ss"
lauf loesen "$tmp/eins.ss"
[ $rc -eq 0 ] && [ "$aus" = "1"$'\n'"$(zeilen "$loesung")" ]
pruefe "one solution" $?

# Two solutions: the second in reading order stays; the message names the count.
echo "..${loesung:2:25}..${loesung:29}" >"$tmp/zwei.ss"
lauf loesen "$tmp/zwei.ss"
[ $rc -eq 0 ] && [ "$aus" = "2"$'\n'"$(zeilen "$zweite")"$'\n'"Keine eindeutige Lösung, 2 Möglichkeiten!" ]
pruefe "two solutions" $?

# Stopped at the first: that one stays, no message.
lauf loesen "$tmp/zwei.ss" --max 1
[ $rc -eq 0 ] && [ "$aus" = "1"$'\n'"$(zeilen "$loesung")" ]
pruefe "--max 1" $?

# No solution: the puzzle as it was, the error.
unloesbar='...............6.1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...'
echo "$unloesbar" >"$tmp/keine.ss"
lauf loesen "$tmp/keine.ss"
[ $rc -eq 0 ] && [ "$aus" = "0"$'\n'"$(zeilen "$unloesbar")"$'\n'"Keine Lösung gefunden!" ]
pruefe "no solution" $?

# Givens that break a rule: no solution, and the clash is named.
echo "11${loesung:2:38}.${loesung:41}" >"$tmp/konflikt.ss"
lauf loesen "$tmp/konflikt.ss"
[ $rc -eq 0 ] && [ "$(echo "$aus" | head -n 1)" = "0" ] &&
    [ "$(echo "$aus" | tail -n 2)" = $'Keine Lösung gefunden!\nDie Ziffer 1 steht zweimal in Zeile 1.' ]
pruefe "conflict" $?

# Many solutions: --max N finds at least N, the first N in reading order.
printf '%s\n' '1........' '.........' '.........' '.........' '.........' '.........' \
    '.........' '.........' '.........' >"$tmp/viele.ss"
lauf loesen "$tmp/viele.ss" --max 30
n=$(echo "$aus" | head -n 1)
[ $rc -eq 0 ] && [ "$n" -ge 30 ] && [ "$n" -lt 100 ] &&
    [ "$(echo "$aus" | tail -n 1)" = "Keine eindeutige Lösung, $n Möglichkeiten!" ] &&
    [ "$(echo "$aus" | sed -n 2p)" = "123456789" ]
pruefe "--max 30" $?

# Full and empty grids: only the warning.
echo "$loesung" >"$tmp/voll.ss"
lauf loesen "$tmp/voll.ss"
[ $rc -eq 0 ] && [ "$aus" = "Das Rätsel ist schon gelöst!" ]
pruefe "full grid" $?
printf '%081d\n' 0 >"$tmp/leer.ss"
lauf loesen "$tmp/leer.ss"
[ $rc -eq 0 ] && [ "$aus" = "Es gibt NICHTS zu lösen!" ]
pruefe "empty grid" $?

# Wrong arguments and bad files.
lauf loesen "$tmp/zwei.ss" --max 0
[ $rc -eq 2 ]
pruefe "--max 0" $?
lauf loesen "$tmp/fehlt.ss"
[ $rc -eq 1 ] && [ -n "$err" ]
pruefe "missing file" $?

exit $fehler
