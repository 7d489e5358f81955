#!/usr/bin/env bash
# Desktop integration of the installed tree: the menu entry and the software-centre entry pass
# their validators and agree with the installed programs, and the puzzle file type recognises
# every layout the program reads by its content while a Scheme source named *.ss keeps its type,
# and a saved game is recognised by its first line and by its name, as gio, xdg-mime and Qt's
# MIME database see it once the types join the system's MIME data.
# Usage: test_einbindung.sh CMAKE-COMMAND BUILD-DIR
set -uo pipefail
. "$(dirname "$0")/hilfen.sh"
brauche desktop-file-validate appstreamcli update-mime-database gio xdg-mime mimetype identify

installiere "$1" "$2"
quelle="$(cd "$(dirname "$0")/../.." && pwd)"
mimetyp="$2/bin/e2e_mimetyp"
[ -x "$mimetyp" ] || abbruch "no $mimetyp (built with the tests)"

# The menu entry.
eintrag="$prefix/share/applications/ziffernkunst.desktop"
desktop-file-validate "$eintrag" >"$tmp/dfv" 2>&1 && [ ! -s "$tmp/dfv" ]
pruefe "desktop-file-validate: $(cat "$tmp/dfv")" $?
grep -qx 'Exec=ziffernkunst %f' "$eintrag" &&
    grep -qx 'MimeType=application/x-ziffernkunst-sudoku;application/x-ziffernkunst-spielstand;' "$eintrag"
pruefe "the desktop entry passes the file and names the puzzle and the saved-game type" $?

# The software-centre entry: valid without errors or warnings, and naming what is installed.
meta="$prefix/share/metainfo/example.ziffernkunst.Ziffernkunst.metainfo.xml"
appstreamcli validate --no-net --explain "$meta" >"$tmp/as" 2>&1
rc=$?
[ $rc -eq 0 ] && ! grep -Eq '^(E|W):' "$tmp/as"
pruefe "appstreamcli validate --no-net (rc=$rc):
$(cat "$tmp/as")" $?
starter=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$meta")
[ -n "$starter" ] && [ -f "$prefix/share/applications/$starter" ]
pruefe "the launchable '$starter' is the installed desktop entry" $?
for programm_name in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$meta"); do
    [ -x "$prefix/games/$programm_name" ]
    pruefe "the provided binary $programm_name is installed" $?
done
grep -q '<mediatype>application/x-ziffernkunst-sudoku</mediatype>' "$meta" &&
    grep -q '<mediatype>application/x-ziffernkunst-spielstand</mediatype>' "$meta"
pruefe "the metainfo provides the puzzle and the saved-game type" $?
version=$(env -u DISPLAY "$programm" --version | cut -d' ' -f2)
grep -q "<release version=\"$version\"" "$meta"
pruefe "the newest release in the metainfo is the program's version $version" $?
# The screenshot the software centre shows is the one kept in the repository.
bild=$(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$meta")
[ -n "$bild" ] && [ "$(identify -format '%m' "$quelle/data/screenshots/$bild" 2>/dev/null)" = PNG ]
pruefe "screenshot '$bild' lies in data/screenshots as a PNG" $?

# The file type joins a copy of the system's MIME data, as installing the package does.
daten="$tmp/daten"
mkdir -p "$daten/mime/packages" "$tmp/leer"
cp /usr/share/mime/packages/freedesktop.org.xml "$daten/mime/packages/" ||
    abbruch "no /usr/share/mime/packages/freedesktop.org.xml (package shared-mime-info)"
cp "$prefix/share/mime/packages/ziffernkunst.xml" "$daten/mime/packages/"
export XDG_DATA_DIRS="$daten" XDG_DATA_HOME="$tmp/leer"
update-mime-database "$daten/mime" >"$tmp/umd" 2>&1 && [ ! -s "$tmp/umd" ]
pruefe "update-mime-database without complaint: $(cat "$tmp/umd")" $?
grep -qx '40:application/x-ziffernkunst-sudoku:\*\.ss' "$daten/mime/globs2" &&
    grep -qx '50:text/x-scheme:\*\.ss' "$daten/mime/globs2"
pruefe "*.ss is the puzzle type at a lower weight than Scheme's" $?
grep -qx '50:application/x-ziffernkunst-spielstand:\*\.zks' "$daten/mime/globs2"
pruefe "*.zks is the saved-game type" $?

zeilen=('53..7....' '6..195...' '.98....6.' '8...6...3' '4..8.3..1' '7...2...6' '.6....28.'
    '...419..5' '....8..79')
mit_strichen() { # row index -> "53.|.7.|..."
    local z=${zeilen[$1]}
    echo "${z:0:3}|${z:3:3}|${z:6:3}"
}
mkdir -p "$tmp/f"
for ende in crlf lf cr; do
    case $ende in crlf) e=$'\r\n' ;; lf) e=$'\n' ;; cr) e=$'\r' ;; esac
    : >"$tmp/f/einfach-$ende.ss"
    : >"$tmp/f/trennlinien-$ende.ss"
    printf '%s%s' '*-----------*' "$e" >"$tmp/f/gerahmt-$ende.ss"
    for r in 0 1 2 3 4 5 6 7 8; do
        if [ "$r" = 3 ] || [ "$r" = 6 ]; then
            printf '%s%s' '---+---+---' "$e" >>"$tmp/f/trennlinien-$ende.ss"
            printf '%s%s' '|---+---+---|' "$e" >>"$tmp/f/gerahmt-$ende.ss"
        fi
        printf '%s%s' "${zeilen[$r]}" "$e" >>"$tmp/f/einfach-$ende.ss"
        printf '%s%s' "$(mit_strichen "$r")" "$e" >>"$tmp/f/trennlinien-$ende.ss"
        printf '|%s|%s' "$(mit_strichen "$r")" "$e" >>"$tmp/f/gerahmt-$ende.ss"
    done
    printf '%s%s' '*-----------*' "$e" >>"$tmp/f/gerahmt-$ende.ss"
done
printf '%s\n' "$(printf '%s' "${zeilen[@]}")" >"$tmp/f/einzeilig-lf.ss"
printf '%s\r\n' "$(printf '%s' "${zeilen[@]}" | tr . 0)" >"$tmp/f/einzeilig-crlf.ss"
# The program's own writer and the command-line tool's file form.
"$prefix/games/ziffernkunst-cli" erzeugen --stufe leicht --saat 5 --format ss >"$tmp/f/erzeugt.ss" 2>/dev/null ||
    abbruch "ziffernkunst-cli erzeugen"
# Every puzzle file must be one the program reads.
for f in "$tmp"/f/*.ss; do
    "$prefix/games/ziffernkunst-cli" zeigen "$f" >/dev/null 2>"$tmp/err"
    pruefe "the program reads $(basename "$f"): $(cat "$tmp/err")" $?
done
printf ';; Fakultät\n(define (fakultaet n)\n  (if (= n 0) 1 (* n (fakultaet (- n 1)))))\n' >"$tmp/f/x.ss"
printf '(display "Hallo")\n' >"$tmp/f/y.scm"
printf '123456789\n' >"$tmp/f/eine-zeile-zu-kurz.ss"
cp "$tmp/f/einfach-crlf.ss" "$tmp/f/raetsel-ohne-endung"
printf 'Eine Notiz ohne Endung.\n' >"$tmp/f/notiz"
# A saved game of the empty grid: by its name and its first line, by its first line alone, and
# by its name alone.
zellen=$(for i in $(seq 81); do printf '%s\n' '.0123456789000'; done | paste -sd' ')
printf '%s\n' 'Ziffernkunst-Spielstand 1' 'uhr: 0' 'stufe: ' 'filter: aus 0' 'kandidaten: aus' \
    'eindeutig: an' 'notizmodus: aus' 'auswahl: 4 4' "feld: $zellen" 'histpos: 0' 'neueste: 0' \
    "stand 0: 4 4 $zellen" >"$tmp/f/partie.zks"
cp "$tmp/f/partie.zks" "$tmp/f/partie-ohne-endung"
printf 'Ein Spielstand, der nicht mehr lesbar ist.\n' >"$tmp/f/alt.zks"

erwartet() { # file -> type
    case $(basename "$1") in
    x.ss | y.scm | eine-zeile-zu-kurz.ss) echo text/x-scheme ;;
    notiz) echo text/plain ;;
    partie.zks | partie-ohne-endung | alt.zks) echo application/x-ziffernkunst-spielstand ;;
    *) echo application/x-ziffernkunst-sudoku ;;
    esac
}
for f in "$tmp"/f/*; do
    soll=$(erwartet "$f")
    name=$(basename "$f")
    gio_typ=$(gio info "$f" 2>/dev/null | sed -n 's/^ *standard::content-type: //p')
    [ "$gio_typ" = "$soll" ]
    pruefe "gio info $name: '$gio_typ', expected $soll" $?
    gnome_typ=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$f" 2>/dev/null)
    [ "$gnome_typ" = "$soll" ]
    pruefe "xdg-mime query filetype $name (GNOME): '$gnome_typ', expected $soll" $?
    # Without a desktop xdg-mime asks File::MimeInfo (mimetype), a third reading of the rules.
    allgemein_typ=$(env -u XDG_CURRENT_DESKTOP xdg-mime query filetype "$f" 2>/dev/null)
    [ "$allgemein_typ" = "$soll" ]
    pruefe "xdg-mime query filetype $name (no desktop): '$allgemein_typ', expected $soll" $?
    qt_typ=$("$mimetyp" "$f" 2>/dev/null)
    [ "$qt_typ" = "$soll" ]
    pruefe "Qt's MIME database for $name: '$qt_typ', expected $soll" $?
done

[ $fehler -eq 0 ] && echo "all desktop integration checks passed"
exit $fehler
