#!/usr/bin/env bash
# The installed programs carry nothing of the machine they were built on: neither the source
# folder nor the build folder appears in them, as 8-bit text or as UTF-16 (Qt string literals),
# once they are stripped as the Debian package strips them. Such a path would make a program
# look for files on every user's machine where only the build machine has them.
# Usage: test_pfade.sh CMAKE-COMMAND BUILD-DIR
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"

installiere "$1" "$2"
quelle=$(cd "$(dirname "$0")/../.." && pwd -P)
bau=$(cd "$2" && pwd -P)
command -v strip >/dev/null && command -v strings >/dev/null ||
    abbruch "strip and strings (binutils) are needed"

for installiert in games/ziffernkunst games/ziffernkunst-cli libexec/ziffernkunst/ziffernkunst-heft; do
    programm_name=$(basename "$installiert")
    kopie="$tmp/$programm_name"
    strip -o "$kopie" "$prefix/$installiert" || abbruch "strip $programm_name"
    for pfad in "$quelle" "$bau"; do
        funde=$( (strings -a "$kopie"; strings -a -e l "$kopie") | grep -F "$pfad" | head -n 3)
        [ -z "$funde" ]
        pruefe "$programm_name contains no $pfad (found: ${funde//$'\n'/; })" $?
    done
done

# The check itself finds such a path: a stripped program with a UTF-16 string literal naming
# the source folder, as the former fallback data folder was compiled in.
probe="$tmp/probe"
printf '%s' "$quelle/data" | iconv -f UTF-8 -t UTF-16LE >"$probe"
(strings -a -e l "$probe") | grep -qF "$quelle"
pruefe "a UTF-16 path is seen by the check" $?

exit $fehler
