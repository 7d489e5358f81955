#!/usr/bin/env bash
# The manual pages: man renders both without a warning, and ziffernkunst-cli(6) describes every
# command and every option that the tool's own help lists, and its exit statuses.
# Usage: test_handbuch.sh PATH-TO-ziffernkunst-cli
source "$(dirname "$0")/gemeinsam.sh" "$1"
seiten="$(cd "$(dirname "$0")/../../data/man" && pwd)"

command -v man >/dev/null || { echo "FAILED: man is missing (package man-db; scripts/install-deps.sh)"; exit 1; }

for seite in ziffernkunst.6 ziffernkunst-cli.6; do
    # What lintian runs on an installed page; any output is a warning of groff or man.
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
        "$seiten/$seite" >/dev/null 2>"$tmp/warnungen"
    rc=$?
    err=$(cat "$tmp/warnungen")
    aus=
    [ $rc -eq 0 ] && [ ! -s "$tmp/warnungen" ]
    pruefe "man renders $seite without warnings" $?
done

# The page as text, with roff's escaped hyphens plain, so that options read as on the screen.
text=$(sed 's/\\-/-/g' "$seiten/ziffernkunst-cli.6")
abschnitt() { # the lines of one .SH section
    awk -v name="$1" '/^\.SH /{an = ($0 == ".SH " name)} an' <<<"$text"
}
for name in NAME ÜBERSICHT BESCHREIBUNG BEFEHLE OPTIONEN RÜCKGABEWERT DATEIEN BEISPIELE; do
    grep -qx "\.SH $name" <<<"$text"
    pruefe "section $name" $?
done

lauf --help
befehle=$(sed -n '/^Befehle:/,$p' "$tmp/aus" | awk 'NR > 1 && /^  [a-z]/ {print $1}')
[ -n "$befehle" ]
pruefe "the help lists commands" $?
for befehl in $befehle; do
    abschnitt BEFEHLE | grep -Eq "^\.BI? \"?$befehl( |\"|$)"
    pruefe "command $befehl has an entry under BEFEHLE" $?
    lauf "$befehl" --help
    for option in $(grep -Eo '^  (-[a-z],)?--[a-z-]+' "$tmp/aus" | sed 's/^ *//; s/.*,//'); do
        [ "$option" = --help ] && continue
        abschnitt BEFEHLE | grep -q -- "$option"
        pruefe "option $befehl $option described" $?
    done
done
lauf --help
for option in $(grep -Eo '^  (-[a-z],)?--[a-z-]+' "$tmp/aus" | sed 's/^ *//; s/.*,//'); do
    abschnitt OPTIONEN | grep -q -- "$option"
    pruefe "general option $option described" $?
done
for status in 0 1 2; do
    abschnitt RÜCKGABEWERT | grep -A1 -x '\.TP' | grep -qx "\.B $status"
    pruefe "exit status $status described" $?
done
abschnitt BEISPIELE | grep -q '^ziffernkunst-cli '
pruefe "an example" $?

exit $fehler
