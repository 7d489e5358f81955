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
# The lines of one .SH section. Read into a variable before grep -q looks at it: grep -q ends at
# the first match, which would break a pipe that awk still writes to (pipefail).
abschnitt() { # name
    awk -v name="$1" '/^\.SH /{an = ($0 == ".SH " name)} an' <<<"$text"
}
befehle_text=$(abschnitt BEFEHLE)
optionen_text=$(abschnitt OPTIONEN)
status_text=$(abschnitt RÜCKGABEWERT)
beispiele_text=$(abschnitt BEISPIELE)
for name in NAME ÜBERSICHT BESCHREIBUNG BEFEHLE OPTIONEN RÜCKGABEWERT DATEIEN BEISPIELE; do
    grep -qx "\.SH $name" <<<"$text"
    pruefe "section $name" $?
done

lauf --help
befehle=$(sed -n '/^Befehle:/,$p' "$tmp/aus" | awk 'NR > 1 && /^  [a-z]/ {print $1}')
[ -n "$befehle" ]
pruefe "the help lists commands" $?
for befehl in $befehle; do
    grep -Eq "^\.BI? \"?$befehl( |\"|$)" <<<"$befehle_text"
    pruefe "command $befehl has an entry under BEFEHLE" $?
    lauf "$befehl" --help
    for option in $(grep -Eo '^  (-[a-z],)?--[a-z-]+' "$tmp/aus" | sed 's/^ *//; s/.*,//'); do
        [ "$option" = --help ] && continue
        grep -q -- "$option" <<<"$befehle_text"
        pruefe "option $befehl $option described" $?
    done
done
lauf --help
for option in $(grep -Eo '^  (-[a-z],)?--[a-z-]+' "$tmp/aus" | sed 's/^ *//; s/.*,//'); do
    grep -q -- "$option" <<<"$optionen_text"
    pruefe "general option $option described" $?
done
for status in 0 1 2; do
    grep -A1 -x '\.TP' <<<"$status_text" | grep -cx "\.B $status" >/dev/null
    pruefe "exit status $status described" $?
done
grep -q '^ziffernkunst-cli ' <<<"$beispiele_text"
pruefe "an example" $?

exit $fehler
