#!/usr/bin/env bash
# The installed program: its files in the freedesktop places, the usage text for a wrong call,
# and under a real X server the puzzle named on the command line opened at start-up (caption,
# locked givens drawn black, the selected empty cell blue), a file that does not fit reported,
# a named pipe refused at once, a file name that is no UTF-8 opened, and the close question
# answered Yes ending the program.
# Usage: test_start.sh CMAKE-COMMAND BUILD-DIR
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"

installiere "$1" "$2"

# The desktop pieces lie where menus, file managers and icon themes look for them, the programs
# where Debian puts games (their validity: test_einbindung.sh).
for datei in share/applications/ziffernkunst.desktop share/mime/packages/ziffernkunst.xml \
    share/metainfo/example.ziffernkunst.Ziffernkunst.metainfo.xml \
    share/icons/hicolor/scalable/apps/ziffernkunst.svg games/ziffernkunst-cli \
    share/ziffernkunst/Sudoku.rtf share/ziffernkunst/knobelhilfe.hlp \
    share/man/man6/ziffernkunst.6.gz share/man/man6/ziffernkunst-cli.6.gz \
    share/doc/ziffernkunst/copyright share/doc/ziffernkunst/changelog.gz; do
    [ -e "$prefix/$datei" ]
    pruefe "installed $datei" $?
done
brauche identify
for n in 16 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${n}x${n}/apps/ziffernkunst.png" 2>/dev/null)" = "${n}x${n}" ]
    pruefe "icon ${n}x${n} has its size" $?
done

# --help and --version answer on standard output with status 0, without a display.
env -u DISPLAY "$programm" --version >"$tmp/aus" 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] && [ ! -s "$tmp/err" ] && grep -Eqx 'ziffernkunst [0-9]+\.[0-9]+\.[0-9]+' "$tmp/aus" &&
    [ "$(cut -d' ' -f2 "$tmp/aus")" = "$("$prefix/games/ziffernkunst-cli" --version | cut -d' ' -f2)" ]
pruefe "--version (rc=$rc): $(cat "$tmp/aus")" $?
for hilfe in --help -h; do
    env -u DISPLAY "$programm" "$hilfe" >"$tmp/aus" 2>"$tmp/err"
    rc=$?
    [ $rc -eq 0 ] && [ ! -s "$tmp/err" ] && grep -q '^Aufruf: ziffernkunst \[DATEI.ss\]' "$tmp/aus" &&
        grep -q -- '--version' "$tmp/aus" && grep -q -- '-style' "$tmp/aus"
    pruefe "$hilfe (rc=$rc)" $?
done

# A wrong call prints the usage on standard error and ends with 2, even without a display.
for aufruf in "--hilfe" "-" "a.ss b.ss" "" "-style" "-reverse a.ss b.ss" "-platform=xcb"; do
    if [ -z "$aufruf" ]; then
        env -u DISPLAY "$programm" "" >"$tmp/aus" 2>"$tmp/err"
    else
        # shellcheck disable=SC2086
        env -u DISPLAY "$programm" $aufruf >"$tmp/aus" 2>"$tmp/err"
    fi
    rc=$?
    [ $rc -eq 2 ] && grep -q '^Aufruf: ziffernkunst \[DATEI.ss\]' "$tmp/err" && [ ! -s "$tmp/aus" ]
    pruefe "usage for '$aufruf' (rc=$rc)" $?
done
[ $fehler -eq 0 ] || exit 1

starte_x

# Givens in the top-left corner and around the centre; the centre itself is empty.
printf '5.3..7...\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n7...2...6\r\n.6....28.\r\n...419..5\r\n....8..79\r\n' \
    >"$tmp/start.ss"
starte_programm "$tmp/start.ss"
w=$(warte_fenster '^Sudoku   start\.ss$' 40) || abbruch "no window 'Sudoku   start.ss' after starting with a file"
sleep 0.5
bildschirmfoto "$w"
[ "$(zellfarbe "$w" 0 0)" = 000000 ]
pruefe "given (0,0) drawn locked (black): $(zellfarbe "$w" 0 0)" $?
[ "$(zellfarbe "$w" 2 0)" = 000000 ]
pruefe "given (2,0) drawn locked (black): $(zellfarbe "$w" 2 0)" $?
[ "$(zellfarbe "$w" 4 4)" = 0000FF ]
pruefe "selected empty centre cell drawn blue: $(zellfarbe "$w" 4 4)" $?
[ "$(zellfarbe "$w" 1 0)" = FFFF00 ]
pruefe "empty cell (1,0) drawn yellow: $(zellfarbe "$w" 1 0)" $?
beende "$w"

# Qt's standard options still reach Qt, next to the file: a style, right-to-left layout (the
# grid's column 0 moves to the right edge) and the platform, in both spellings.
starte_programm -style=Windows --reverse -platform xcb "$tmp/start.ss"
w=$(warte_fenster '^Sudoku   start\.ss$' 40) || abbruch "no window with -style=Windows, --reverse and -platform xcb"
sleep 0.5
bildschirmfoto "$w"
[ "$(zellfarbe "$w" 2 0)" = FFFF00 ] && [ "$(zellfarbe "$w" 6 0)" = 000000 ]
pruefe "-reverse mirrors the grid: $(zellfarbe "$w" 2 0) $(zellfarbe "$w" 6 0)" $?
beende "$w"

# A file that does not fit: an error message names it, and the window keeps its empty puzzle.
printf '12x\r\n' >"$tmp/kaputt.ss"
starte_programm "$tmp/kaputt.ss"
meldung=$(warte_fenster '^Fehler$' 40) || abbruch "no error message for a file that does not fit"
taste "$meldung" Return
warte_weg '^Fehler$' || abbruch "the error message stays"
w=$(warte_fenster '^Sudoku$' 10) || abbruch "the caption changed after a refused file"
bildschirmfoto "$w"
[ "$(zellfarbe "$w" 0 0)" = FFFF00 ] && [ "$(zellfarbe "$w" 4 4)" = 0000FF ]
pruefe "the refused file left the grid empty" $?
beende "$w"

# A named pipe: refused at once with a message, instead of a window that never appears because
# opening the pipe waits for a writer.
mkfifo "$tmp/pipe.ss"
starte_programm "$tmp/pipe.ss"
meldung=$(warte_fenster '^Fehler$' 40) || abbruch "no error message for a named pipe"
taste "$meldung" Return
warte_weg '^Fehler$' || abbruch "the error message stays"
w=$(warte_fenster '^Sudoku$' 10) || abbruch "the caption changed after a named pipe"
beende "$w"

# A file name that is no valid UTF-8 (Latin-1 "ä") opens like any other.
cp "$tmp/start.ss" "$tmp/r"$'\xe4'"tsel.ss"
starte_programm "$tmp/r"$'\xe4'"tsel.ss"
w=$(warte_fenster '^Sudoku   r.+tsel\.ss$' 40) || abbruch "a file whose name is no UTF-8 was not opened"
bildschirmfoto "$w"
[ "$(zellfarbe "$w" 0 0)" = 000000 ]
pruefe "the puzzle of the file with a Latin-1 name is shown" $?
beende "$w"

[ $fehler -eq 0 ] && echo "all end-to-end start checks passed"
exit $fehler
