#!/usr/bin/env bash
# A game played through the installed program's menus and keys under a real X server: generate
# at "Leicht" from the menu by keyboard, type a digit, save it (a 99-byte file with the digit),
# undo it, save again (the generated puzzle), open the first file again, check the drawn grid
# (given and opened digits locked black, the selected empty cell blue), open the game saved
# after the undo (its redo brings the typed digit back), close answering Yes.
# Usage: test_spiel.sh CMAKE-COMMAND BUILD-DIR
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"

installiere "$1" "$2"
starte_x

# The first empty cell in row order and the smallest digit allowed there by its row, column and
# box: "SPALTE ZEILE ZIFFER" (0-based), read from a written puzzle file.
freie_zelle() { # file
    tr -d '\r' <"$1" | awk '
        { for (c = 1; c <= 9; c++) g[NR - 1, c - 1] = substr($0, c, 1) }
        END {
            for (r = 0; r < 9; r++) for (c = 0; c < 9; c++) {
                if (g[r, c] != ".") continue
                for (d = 1; d <= 9; d++) {
                    frei = 1
                    for (i = 0; i < 9; i++) if (g[r, i] == d || g[i, c] == d) frei = 0
                    br = int(r / 3) * 3; bc = int(c / 3) * 3
                    for (i = 0; i < 3; i++) for (j = 0; j < 3; j++) if (g[br + i, bc + j] == d) frei = 0
                    if (frei) { print c, r, d; exit }
                }
            }
        }'
}

# A written puzzle file: 9 lines of 9 cells, each ended by CR LF, 99 bytes.
pruefe_datei() { # file
    [ "$(wc -c <"$1")" -eq 99 ] && [ "$(grep -c $'^[1-9.]\\{9\\}\r$' "$1")" -eq 9 ]
}

# Runs a file dialog opened by `keys` on the main window: types the full path into its name
# field and confirms (again, if a completion list took the first Return).
datei_dialog() { # main-window title-pattern path keys...
    local haupt=$1 muster=$2 pfad=$3
    shift 3
    taste "$haupt" "$@"
    local d
    d=$(warte_fenster "$muster" 20) || abbruch "no file dialog '$muster'"
    sleep 0.5
    taste "$d" ctrl+a BackSpace
    tippe "$d" "$pfad"
    local versuch
    for versuch in 1 2 3; do
        taste "$d" Return
        warte_weg "$muster" 4 && return 0
    done
    abbruch "the file dialog '$muster' does not take $pfad"
}

starte_programm
w=$(warte_fenster '^Sudoku$' 40) || abbruch "the program shows no window 'Sudoku'"

# "&Options" / "&Leicht", then "&Start" on the menu bar.
taste "$w" alt+o l
warte_fenster '^Sudoku   Leicht000\.ss$' 15 >/dev/null || abbruch "choosing Leicht by keyboard did not name the puzzle"
taste "$w" alt+s
warte_fenster '^Sudoku   Leicht001\.ss$' 90 >/dev/null || abbruch "no generated puzzle Leicht001"
sleep 0.5

# Saved as generated: the written form, with the givens of an easy puzzle.
datei_dialog "$w" '^Dein Sudokur' "$tmp/erzeugt.ss" alt+d s
warte_fenster '^Sudoku   erzeugt\.ss$' 10 >/dev/null || abbruch "the caption does not name the saved file"
pruefe_datei "$tmp/erzeugt.ss"
pruefe "the saved file has 9 lines of 9 cells with CR LF, 99 bytes" $?
gegeben=$(tr -cd '1-9' <"$tmp/erzeugt.ss" | wc -c)
[ "$gegeben" -ge 17 ] && [ "$gegeben" -lt 81 ]
pruefe "the generated puzzle has givens and empty cells ($gegeben givens)" $?

# A digit typed into the first empty cell, reached with the arrow keys from the top-left cell.
read -r spalte zeile ziffer < <(freie_zelle "$tmp/erzeugt.ss")
[ -n "${ziffer:-}" ] || abbruch "no empty cell with an allowed digit in the generated puzzle"
wege=(ctrl+Home)
for ((i = 0; i < spalte; i++)); do wege+=(Right); done
for ((i = 0; i < zeile; i++)); do wege+=(Down); done
taste "$w" "${wege[@]}" "$ziffer"
datei_dialog "$w" '^Dein Sudokur' "$tmp/getippt.ss" alt+d s
pruefe_datei "$tmp/getippt.ss"
pruefe "the file with the typed digit is 99 bytes" $?
pos=$((zeile * 11 + spalte + 1))
erwartet=$(head -c $((pos - 1)) "$tmp/erzeugt.ss"; printf '%s' "$ziffer"; tail -c +$((pos + 1)) "$tmp/erzeugt.ss")
[ "$(cat "$tmp/getippt.ss")" = "$erwartet" ]
pruefe "the saved grid is the generated one plus digit $ziffer at ($spalte, $zeile)" $?

# Undo needs the candidate display ("zeige Möglichkeiten", Ctrl+W); then "rückgängig" (Ctrl+Z).
taste "$w" ctrl+w ctrl+z
datei_dialog "$w" '^Dein Sudokur' "$tmp/zurueck.ss" alt+d s
cmp -s "$tmp/zurueck.ss" "$tmp/erzeugt.ss"
pruefe "undo took the typed digit back" $?

# The game as it stands now, with the undone digit still to redo.
datei_dialog "$w" '^Spielstand speichern$' "$tmp/partie.zks" alt+d p
[ "$(head -n 1 "$tmp/partie.zks")" = 'Ziffernkunst-Spielstand 1' ]
pruefe "the saved game starts with its format line" $?

# Opened again: the typed digit is a locked given now; the centre cell is selected.
datei_dialog "$w" '^Sudoku .*ffnen$' "$tmp/getippt.ss" alt+d odiaeresis
warte_fenster '^Sudoku   getippt\.ss$' 10 >/dev/null || abbruch "the caption does not name the opened file"
# Select the first empty cell of the opened puzzle and look at the drawing.
read -r leer_s leer_z _ < <(freie_zelle "$tmp/getippt.ss")
wege=(ctrl+Home)
for ((i = 0; i < leer_s; i++)); do wege+=(Right); done
for ((i = 0; i < leer_z; i++)); do wege+=(Down); done
taste "$w" "${wege[@]}"
sleep 0.5
bildschirmfoto "$w"
[ "$(zellfarbe "$w" "$spalte" "$zeile")" = 000000 ]
pruefe "the typed digit, opened again, is drawn locked (black)" $?
[ "$(zellfarbe "$w" "$leer_s" "$leer_z")" = 0000FF ]
pruefe "the selected empty cell ($leer_s, $leer_z) is drawn blue" $?
gesperrt=0
for ((z = 0; z < 9; z++)); do
    zeile_text=$(sed -n "$((z + 1))p" "$tmp/getippt.ss")
    for ((s = 0; s < 9; s++)); do
        if [ "${zeile_text:s:1}" != . ] && [ "$(zellfarbe "$w" $s $z)" = 000000 ]; then
            gesperrt=$((gesperrt + 1))
        fi
    done
done
[ "$gesperrt" -eq $((gegeben + 1)) ]
pruefe "every digit of the opened file is drawn locked ($gesperrt of $((gegeben + 1)))" $?

# The saved game opened: redo (the tool button's Ctrl+Y) brings the typed digit back.
datei_dialog "$w" '^Spielstand .*ffnen$' "$tmp/partie.zks" alt+d f
warte_fenster '^Sudoku   partie\.zks$' 10 >/dev/null || abbruch "the caption does not name the opened game"
taste "$w" ctrl+y
datei_dialog "$w" '^Dein Sudokur' "$tmp/wieder.ss" alt+d s
cmp -s "$tmp/wieder.ss" "$tmp/getippt.ss"
pruefe "redo after opening the saved game brought the typed digit back" $?

beende "$w"
[ $fehler -eq 0 ] && echo "all end-to-end game checks passed"
exit $fehler
