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

# The desktop pieces lie where menus, file managers and icon themes look for them.
for datei in share/applications/ziffernkunst.desktop share/mime/packages/ziffernkunst.xml \
    share/icons/hicolor/scalable/apps/ziffernkunst.svg bin/ziffernkunst-cli \
    share/ziffernkunst/Sudoku.rtf share/ziffernkunst/knobelhilfe.hlp; do
    [ -e "$prefix/$datei" ]
    pruefe "installed $datei" $?
done
for n in 16 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${n}x${n}/apps/ziffernkunst.png" 2>/dev/null)" = "${n}x${n}" ]
    pruefe "icon ${n}x${n} has its size" $?
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/ziffernkunst.desktop"
    pruefe "the desktop entry is valid" $?
fi
grep -qx 'Exec=ziffernkunst %f' "$prefix/share/applications/ziffernkunst.desktop" &&
    grep -qx 'MimeType=application/x-ziffernkunst-sudoku;' "$prefix/share/applications/ziffernkunst.desktop"
pruefe "the desktop entry passes the file and names the puzzle type" $?
# The type definition compiles into a MIME database that maps "*.ss" to the puzzle type.
if command -v update-mime-database >/dev/null; then
    update-mime-database "$prefix/share/mime" >/dev/null 2>&1 &&
        grep -q '^60:application/x-ziffernkunst-sudoku:\*\.ss$' "$prefix/share/mime/globs2"
    pruefe "the MIME database maps *.ss to the puzzle type" $?
fi

# A wrong call prints the usage on standard error and ends with 2, even without a display.
for aufruf in "--hilfe" "-" "a.ss b.ss" ""; do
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
