#!/usr/bin/env bash
# Start-up benchmark: Ziffernkunst against a bare Qt 6 window (bench/start/leeres_fenster.cpp),
# and against the same window with a menu and a status line (any window with text first sets up
# the system's fonts, which the bare window never does), each timed from exec to the first paint of its mapped main window by bench/start/erstes_bild,
# in a private Xvfb without a window manager. Runs alternate between the two programs (after one
# unmeasured warm-up run of each), so a busy machine slows both alike; prints every time, the
# medians and their ratio.
# Usage: bench/startzeit.sh [RUNS] [BUILD-DIR]     (default 21 runs each, build dir "build")
set -euo pipefail
runden=${1:-21}
hier=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${2:-$hier/build}" && pwd)
programm="$bau/bin/ziffernkunst"
leer="$bau/bin/leeres_fenster"
sonde="$bau/bin/erstes_bild"
for p in "$programm" "$leer" "$sonde"; do
    [ -x "$p" ] || { echo "startzeit.sh: $p fehlt (cmake --build --preset ci)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startzeit.sh: Xvfb fehlt (scripts/install-deps.sh)" >&2; exit 1; }

tmp=$(mktemp -d)
xpid=
aufraeumen() {
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap aufraeumen EXIT

# Black root (-br): the probe sees a window as painted once its centre is no longer black.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$tmp/anzeige" >"$tmp/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do
    [ -s "$tmp/anzeige" ] && break
    sleep 0.1
done
[ -s "$tmp/anzeige" ] || { cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/anzeige")"
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=
export HOME="$tmp/heim" XDG_RUNTIME_DIR="$tmp/laufzeit"
mkdir -p "$HOME"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

miss() { # name program [arguments]
    "$sonde" "$@" 2>>"$tmp/sonde.log" || { cat "$tmp/sonde.log" >&2; exit 1; }
}

miss "Sudoku" "$programm" >/dev/null
miss "Leeres Fenster" "$leer" >/dev/null
miss "Leeres Fenster" "$leer" --text >/dev/null
: >"$tmp/z" && : >"$tmp/l" && : >"$tmp/t"
for i in $(seq "$runden"); do
    case $((i % 3)) in
    1)
        miss "Sudoku" "$programm" >>"$tmp/z"
        miss "Leeres Fenster" "$leer" >>"$tmp/l"
        miss "Leeres Fenster" "$leer" --text >>"$tmp/t"
        ;;
    2)
        miss "Leeres Fenster" "$leer" >>"$tmp/l"
        miss "Leeres Fenster" "$leer" --text >>"$tmp/t"
        miss "Sudoku" "$programm" >>"$tmp/z"
        ;;
    *)
        miss "Leeres Fenster" "$leer" --text >>"$tmp/t"
        miss "Sudoku" "$programm" >>"$tmp/z"
        miss "Leeres Fenster" "$leer" >>"$tmp/l"
        ;;
    esac
done

median() { sort -n "$1" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
mz=$(median "$tmp/z")
ml=$(median "$tmp/l")
mt=$(median "$tmp/t")
verhaeltnis() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "Ziffernkunst (ms):        $(tr '\n' ' ' <"$tmp/z")"
echo "leeres Fenster (ms):      $(tr '\n' ' ' <"$tmp/l")"
echo "Fenster mit Text (ms):    $(tr '\n' ' ' <"$tmp/t")"
echo "Mediane: Ziffernkunst $mz ms, leeres Fenster $ml ms, Fenster mit Text $mt ms"
echo "Verhältnis zum leeren Fenster $(verhaeltnis "$mz" "$ml"), zum Fenster mit Text $(verhaeltnis "$mz" "$mt")"
