#!/usr/bin/env bash
# ziffernkunst-cli zaehlen: prints the count 0, 1 or 2 (none, one, several); --liste prints one
# count per puzzle line and refuses a line that is no puzzle with its number (exit 1).
# Usage: test_zaehlen.sh PATH-TO-ziffernkunst-cli
source "$(dirname "$0")/gemeinsam.sh" "$1"

loesung=123456789456789123789123456214365897365897214897214365531642978642978531978531642
eindeutig='4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......'
# Cells 0, 1, 27, 28 hold 1 2 / 2 1: emptied, two solutions.
zwei="..${loesung:2:25}..${loesung:29}"
unloesbar='...............6.1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...'
konflikt="55${loesung:2}"
konflikt="${konflikt:0:40}.${konflikt:41}"

for fall in "eindeutig:$eindeutig:1" "zwei:$zwei:2" "unloesbar:$unloesbar:0" \
    "konflikt:$konflikt:0" "voll:$loesung:0"; do
    IFS=: read -r name text erwartet <<<"$fall"
    echo "$text" >"$tmp/$name.ss"
    lauf zaehlen "$tmp/$name.ss"
    [ $rc -eq 0 ] && [ "$aus" = "$erwartet" ]
    pruefe "zaehlen $name" $?
done

# A collection: comments and empty lines skipped, "0" as empty, CR LF accepted.
{
    echo "# drei Rätsel"
    echo "$eindeutig"
    echo
    printf '%s\r\n' "${zwei//./0}"
    echo "$unloesbar"
} >"$tmp/liste.txt"
lauf zaehlen --liste "$tmp/liste.txt"
[ $rc -eq 0 ] && [ "$aus" = $'1\n2\n0' ]
pruefe "liste" $?
lauf zaehlen --liste - <"$tmp/liste.txt"
[ $rc -eq 0 ] && [ "$aus" = $'1\n2\n0' ]
pruefe "liste from standard input" $?

# A line that is no puzzle: its number, nothing counted.
{
    echo "$eindeutig"
    echo "$eindeutig"
    echo "${eindeutig:0:80}x"
} >"$tmp/falsch.txt"
lauf zaehlen --liste "$tmp/falsch.txt"
[ $rc -eq 1 ] && [ -z "$aus" ] && [[ "$err" == *"Zeile 3"*"Zeichen 81"* ]]
pruefe "bad character" $?
echo "${eindeutig:0:80}" >"$tmp/kurz.txt"
lauf zaehlen --liste "$tmp/kurz.txt"
[ $rc -eq 1 ] && [[ "$err" == *"Zeile 1"*"80 Zeichen"* ]]
pruefe "short line" $?

# A file that is no puzzle, a missing file, no file at all.
echo "kein Rätsel" >"$tmp/kaputt.ss"
lauf zaehlen "$tmp/kaputt.ss"
[ $rc -eq 1 ] && [ -z "$aus" ] && [ -n "$err" ]
pruefe "bad file" $?
lauf zaehlen "$tmp/fehlt.ss"
[ $rc -eq 1 ] && [ -n "$err" ]
pruefe "missing file" $?
lauf zaehlen
[ $rc -eq 2 ]
pruefe "no argument" $?

exit $fehler
