#!/usr/bin/env bash
# Qt's own texts appear in German whatever the locale: under LANG=C and under a German locale the
# open dialog's buttons and labels ("Abbrechen", "Dateiname") and the shortcut names in the menus
# ("Strg+W") are German. The words are read off the screen with OCR (tesseract).
# Usage: test_deutsch.sh CMAKE-COMMAND BUILD-DIR
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
brauche tesseract locale
tesseract --list-langs 2>/dev/null | grep -cx deu >/dev/null ||
    abbruch "tesseract has no German data (package tesseract-ocr-deu; scripts/install-deps.sh)"
locale -a 2>/dev/null | grep -Ecix 'de_DE\.utf-?8' >/dev/null ||
    abbruch "the locale de_DE.UTF-8 is not generated (scripts/install-deps.sh generates it)"

installiere "$1" "$2"
starte_x

# The text in a picture of the whole screen: enlarged and grey, which tesseract reads best.
lies_bildschirm() { # -> text on stdout
    xwd -root -silent >"$tmp/schirm.xwd" || abbruch "xwd"
    convert "xwd:$tmp/schirm.xwd" -crop 1000x750+0+0 -resize 300% -colorspace Gray \
        "$tmp/schirm.png" || abbruch "convert"
    tesseract "$tmp/schirm.png" stdout -l deu 2>/dev/null
}

for sprache in C de_DE.UTF-8; do
    LANG=$sprache LC_ALL=$sprache starte_programm
    w=$(warte_fenster '^Sudoku$' 40) || abbruch "no window under LANG=$sprache"
    # xdotool puts the window at the top-left corner, where the picture is cut.
    xdotool windowmove "$w" 0 0
    taste "$w" ctrl+o
    dialog=$(warte_fenster 'ffnen$' 20) || abbruch "no open dialog under LANG=$sprache"
    xdotool windowmove "$dialog" 0 0
    sleep 1
    text=$(lies_bildschirm)
    grep -q 'Abbrechen' <<<"$text" && grep -q 'Dateiname' <<<"$text" &&
        ! grep -Eq 'Cancel|File name|Look in' <<<"$text"
    pruefe "LANG=$sprache: the open dialog speaks German (read: $(tr '\n' ' ' <<<"$text"))" $?
    taste "$dialog" Escape
    warte_weg 'ffnen$' || abbruch "the open dialog stays"
    meldung=$(warte_fenster '^Fehler$' 10) || abbruch "no message after cancelling the dialog"
    taste "$meldung" Return
    warte_weg '^Fehler$' || abbruch "the message stays"

    # The options menu names its shortcuts the German way.
    taste "$w" alt+o
    sleep 1
    text=$(lies_bildschirm)
    grep -q 'Strg+W' <<<"$text" && ! grep -q 'Ctrl+W' <<<"$text"
    pruefe "LANG=$sprache: menu shortcut Strg+W (read: $(tr '\n' ' ' <<<"$text"))" $?
    taste "$w" Escape
    beende "$w"
done

[ $fehler -eq 0 ] && echo "all German text checks passed"
exit $fehler
