#!/usr/bin/env bash
# ziffernkunst-cli zeigen: every layout prints the same grid with LF ends (exit 0), a file that
# does not fit gives one German line naming the line on stderr (exit 1), wrong arguments give the
# usage (exit 2).
# Usage: test_zeigen.sh PATH-TO-ziffernkunst-cli
source "$(dirname "$0")/gemeinsam.sh" "$1"

erwartet=$'53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79'

# The four layouts and the three line-end forms all show the same grid.
printf '53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n7...2...6\r\n.6....28.\r\n...419..5\r\n....8..79\r\n' >"$tmp/einfach.ss"
tr -d '\r' <"$tmp/einfach.ss" >"$tmp/lf.ss"
tr -d '\n' <"$tmp/einfach.ss" >"$tmp/cr.ss"
printf '530070000600195000098000060800060003400803001700020006060000280000419005000080079' >"$tmp/einzeilig.ss"
printf '53.|.7.|...\n6..|195|...\n.98|...|.6.\n---+---+---\n8..|.6.|..3\n4..|8.3|..1\n7..|.2.|..6\n---+---+---\n.6.|...|28.\n...|419|..5\n...|.8.|.79\n' >"$tmp/trennlinien.ss"
printf '*-----------*\n|53X|X7X|XXX|\n|6..|195|...|\n|.98|...|.6.|\n|---+---+---|\n|8..|.6.|..3|\n|4..|8.3|..1|\n|7..|.2.|..6|\n|---+---+---|\n|.6.|...|28.|\n|...|419|..5|\n|...|.8.|.79|\n*-----------*\n' >"$tmp/gerahmt.ss"
for f in einfach lf cr einzeilig trennlinien gerahmt; do
    lauf zeigen "$tmp/$f.ss"
    [ $rc -eq 0 ] && [ "$aus" = "$erwartet" ] && [ -z "$err" ]
    pruefe "layout $f" $?
done

# The output has LF line ends only: 9 lines of 9 characters, 90 bytes.
lauf zeigen "$tmp/einfach.ss"
[ "$(wc -c <"$tmp/aus")" -eq 90 ] && ! grep -q $'\r' "$tmp/aus"
pruefe "LF line ends, 90 bytes" $?

# "-" reads standard input.
lauf zeigen - <"$tmp/gerahmt.ss"
[ $rc -eq 0 ] && [ "$aus" = "$erwartet" ]
pruefe "standard input" $?

# A file that does not fit: exit 1, nothing on stdout, one line on stderr naming line and fault.
printf '53..7....\n6..195...\n.98.x..6.\n' >"$tmp/kaputt.ss"
printf '53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..x9\n' >"$tmp/klein.ss"
: >"$tmp/leer.ss"
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR' >"$tmp/bild.ss"
for fall in "kaputt.ss:Zeile 4 fehlt" "klein.ss:Zeile 9, Zeichen 8" "leer.ss:ist leer" \
    "bild.ss:keine Textdatei" "fehlt.ss:kann nicht gelesen werden"; do
    datei=${fall%%:*}
    text=${fall#*:}
    lauf zeigen "$tmp/$datei"
    [ $rc -eq 1 ] && [ -z "$aus" ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] &&
        grep -q "$text" "$tmp/err" && grep -q "$datei" "$tmp/err"
    pruefe "refused $datei" $?
done
head -c 70000 /dev/zero | tr '\0' '\n' >"$tmp/gross.ss"
lauf zeigen "$tmp/gross.ss"
[ $rc -eq 1 ] && grep -q "zu groß" "$tmp/err"
pruefe "over 64 KiB" $?

# The exchange formats: a SudoCue file behind a byte-order mark, and a collection larger than
# 64 KiB, of which the first puzzle is shown.
{ printf '\xef\xbb\xbf#AAnna\r\n#LEasy\r\n'; cat "$tmp/einfach.ss"; } >"$tmp/sudocue.sdk"
{
    printf '# Sammlung\n'
    tr -d '\r\n' <"$tmp/einfach.ss"
    printf '\n'
    for _ in $(seq 1000); do printf '%081d\n' 0; done
} >"$tmp/sammlung.sdm"
for f in sudocue.sdk sammlung.sdm; do
    lauf zeigen "$tmp/$f"
    [ $rc -eq 0 ] && [ "$aus" = "$erwartet" ] && [ -z "$err" ]
    pruefe "exchange format $f" $?
done

# Wrong arguments: exit 2 with the usage on stderr; --help: exit 0 with the usage on stdout.
for args in "zeigen" "zeigen a b" "zeigen --gibtsnicht x"; do
    # shellcheck disable=SC2086
    lauf $args
    [ $rc -eq 2 ] && [ -z "$aus" ] && grep -q "^Aufruf: ziffernkunst-cli zeigen" "$tmp/err"
    pruefe "usage: $args" $?
done
lauf zeigen --help
[ $rc -eq 0 ] && grep -q "DATEI" "$tmp/aus"
pruefe "--help" $?

exit $fehler
