#!/usr/bin/env bash
# The installed command-line tool: it loads no Qt library (its start-up stays that of a plain
# C++ program), and its booklet command finds the installed helper program that draws the PDF,
# also when the installed tree has been moved elsewhere as a whole.
# Usage: test_kommandozeile.sh CMAKE-COMMAND BUILD-DIR
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"

installiere "$1" "$2"
brauche ldd pdfinfo
cli="$prefix/games/ziffernkunst-cli"
helfer="$prefix/libexec/ziffernkunst/ziffernkunst-heft"
[ -x "$helfer" ]
pruefe "the booklet helper is installed at libexec/ziffernkunst/ziffernkunst-heft" $?

bibliotheken=$(ldd "$cli" 2>&1)
pruefe "ldd lists the libraries of ziffernkunst-cli" $?
qt=$(printf '%s\n' "$bibliotheken" | grep -i 'libQt' | head -n 3)
[ -z "$qt" ]
pruefe "ziffernkunst-cli loads no Qt library (found: ${qt//$'\n'/; })" $?
# Read whole before grep -q looks at it: an early match would otherwise break ldd's pipe.
helfer_bibliotheken=$(ldd "$helfer" 2>&1)
grep -q 'libQt6Gui' <<<"$helfer_bibliotheken"
pruefe "the helper is the part that loads Qt" $?

# A booklet from the installed tree, and from the same tree under another name.
heft_pruefen() { # cli pdf label
    rm -f "$2"
    "$1" heft --stufe leicht --anzahl 2 --pro-seite 1 --saat 3 --pdf "$2" >"$tmp/heft.out" 2>"$tmp/heft.err"
    pruefe "$3: heft exits with 0 ($(cat "$tmp/heft.err"))" $?
    seiten=$(pdfinfo "$2" 2>/dev/null | sed -n 's/^Pages: *//p')
    [ "$seiten" = 2 ]
    pruefe "$3: the PDF has 2 pages (pdfinfo: '$seiten')" $?
    grep -q '2 Rätsel (Leicht) auf 2 Seiten' "$tmp/heft.err"
    pruefe "$3: the summary names puzzles and pages ($(cat "$tmp/heft.err"))" $?
    [ ! -s "$tmp/heft.out" ]
    pruefe "$3: nothing on standard output" $?
}
heft_pruefen "$cli" "$tmp/heft.pdf" "installed"
mv "$prefix" "$tmp/verschoben"
heft_pruefen "$tmp/verschoben/games/ziffernkunst-cli" "$tmp/heft2.pdf" "moved"

# Without its helper the command says so and fails instead of claiming a booklet.
rm "$tmp/verschoben/libexec/ziffernkunst/ziffernkunst-heft"
rm -f "$tmp/heft3.pdf"
"$tmp/verschoben/games/ziffernkunst-cli" heft --stufe leicht --anzahl 1 --pro-seite 1 \
    --pdf "$tmp/heft3.pdf" 2>"$tmp/heft.err"
status=$?
[ $status -eq 1 ] && [ ! -e "$tmp/heft3.pdf" ] &&
    grep -q 'ziffernkunst-heft) kann nicht gestartet werden' "$tmp/heft.err"
pruefe "a missing helper: status 1 (got $status) and a message ($(cat "$tmp/heft.err"))" $?

exit $fehler
