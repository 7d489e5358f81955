#!/usr/bin/env bash
# The tool's conventions: --version and --help on standard output with exit 0, German help and
# German messages for wrong calls (exit 2, usage on standard error, none of CLI11's English
# words), and output that cannot be written (full disk, closed standard output) reported in
# German with exit 1.
# Usage: test_aufruf.sh PATH-TO-ziffernkunst-cli
source "$(dirname "$0")/gemeinsam.sh" "$1"

englisch='ERROR|Error|Usage|OPTIONS|Options|SUBCOMMAND|Subcommands|Positionals|REQUIRED|required|not expected|Print this|Display program|not in range|could not|Could not'

lauf --version
[ $rc -eq 0 ] && [[ "$aus" =~ ^ziffernkunst-cli\ [0-9]+\.[0-9]+\.[0-9]+$ ]] && [ -z "$err" ]
pruefe "--version" $?

for args in "--help" "-h" "erzeugen --help" "zaehlen --help" "loesen -h"; do
    # shellcheck disable=SC2086
    lauf $args
    [ $rc -eq 0 ] && [ -z "$err" ] && grep -q '^Aufruf: ziffernkunst-cli' "$tmp/aus" &&
        grep -q '^Optionen:' "$tmp/aus" && grep -q -- '-h,--help *Zeigt diese Hilfe' "$tmp/aus" &&
        ! grep -Eq "$englisch" "$tmp/aus"
    pruefe "help in German: $args" $?
done
lauf --help
for befehl in vollgitter erzeugen zeigen schritte zaehlen loesen; do
    grep -Eq "^  $befehl " "$tmp/aus"
    pruefe "--help lists $befehl" $?
done
grep -q '^Befehle:' "$tmp/aus" && grep -q -- '--version *Zeigt die Version' "$tmp/aus"
pruefe "--help: the command group and --version" $?
lauf erzeugen --help
grep -Eq -- '--anzahl ZAHL 1\.\.1000000' "$tmp/aus" && grep -Eq -- '--saat ZAHL ab 0' "$tmp/aus" &&
    grep -Eq -- '--stufe TEXT:\{Leicht,.*\} \(Pflicht\)' "$tmp/aus"
pruefe "option types in German" $?

# Wrong calls: the German reason first, then the usage of the command; nothing on stdout.
while IFS='|' read -r args meldung; do
    # shellcheck disable=SC2086
    lauf $args
    [ $rc -eq 2 ] && [ -z "$aus" ] && [ "$(head -n 1 "$tmp/err")" = "Fehler: $meldung" ] &&
        grep -q '^Aufruf: ziffernkunst-cli' "$tmp/err" && ! grep -Eq "$englisch" "$tmp/err"
    pruefe "wrong call '$args'" $?
done <<'FAELLE'
|Es fehlt der Befehl.
raten|Unbekannter Befehl: „raten“.
erzeugen|Die Option --stufe fehlt.
erzeugen --stufe|Nach --stufe fehlt der Wert.
erzeugen --stufe Riesig|--stufe: „Riesig“ ist keiner der Werte {Leicht,Standard,Schwierig,Experte,Extrem,Genie,Wahnsinn}.
erzeugen --stufe leicht --anzahl 0|--anzahl: „0“ ist keine Zahl von 1 bis 1000000.
erzeugen --stufe leicht --saat -1|--saat: „-1“ ist keine Zahl ab 0.
erzeugen --stufe leicht --anzahl zwei|--anzahl: „zwei“ ist keine Zahl von 1 bis 1000000.
erzeugen --stufe leicht --mehrdeutig=ja|--mehrdeutig: „ja“ ist kein gültiger Wert.
vollgitter|Das Argument I fehlt.
vollgitter 362881|I: „362881“ ist keine Zahl von 1 bis 362880.
zeigen a.ss b.ss|Unerwartet: b.ss.
zeigen --gibtsnicht a.ss|Unerwartet: --gibtsnicht.
FAELLE

# Output that never arrives is a failure, whichever command wrote it.
for args in "vollgitter 1" "erzeugen --stufe leicht --saat 1" "--help" "--version"; do
    # shellcheck disable=SC2086
    "$cli" $args >/dev/full 2>"$tmp/err"
    rc=$?
    err=$(cat "$tmp/err")
    aus=
    [ $rc -eq 1 ] &&
        grep -qx 'Die Ausgabe kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger.' \
            "$tmp/err"
    pruefe "'$args' into a full disk" $?
done
"$cli" vollgitter 1 >&- 2>"$tmp/err"
rc=$?
err=$(cat "$tmp/err")
[ $rc -eq 1 ] &&
    grep -qx 'Die Ausgabe kann nicht geschrieben werden: die Standardausgabe ist geschlossen.' \
        "$tmp/err"
pruefe "vollgitter 1 with standard output closed" $?
# A large output that fails in the middle, not only at the final flush.
"$cli" erzeugen --stufe leicht --anzahl 60 --saat 3 >/dev/full 2>"$tmp/err"
rc=$?
err=$(cat "$tmp/err")
[ $rc -eq 1 ] && grep -q '^Die Ausgabe kann nicht geschrieben werden' "$tmp/err"
pruefe "erzeugen --anzahl 60 into a full disk" $?

exit $fehler
