# Shared steps of the end-to-end tests: a private X server, the installed program, keys, waits
# and pixels. Sourced by the test_*.sh scripts; they call starte_x and installiere first.
#
# Every wait has a deadline, so a program that does not start or does not react fails the test
# instead of hanging it.

tmp=$(mktemp -d)
xpid=
ppid_programm=
fehler=0

# X servers of tests running side by side start and end one at a time: a server that ends removes
# its socket file after giving up its display number, and one starting in that moment on the same
# number would lose its own socket, so that later clients cannot connect.
x_sperre="${TMPDIR:-/tmp}/ziffernkunst-e2e-x.sperre"

raeume_auf() {
    [ -n "$ppid_programm" ] && kill "$ppid_programm" 2>/dev/null
    if [ -n "$xpid" ]; then
        {
            flock -w 60 9
            kill "$xpid" 2>/dev/null
            wait "$xpid" 2>/dev/null
        } 9>>"$x_sperre"
    fi
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap raeume_auf EXIT

abbruch() {
    echo "FAILED: $*"
    if [ -n "${DISPLAY:-}" ]; then
        local foto
        foto="$PWD/$(basename "$0" .sh)-abbruch.png"
        xwd -root -silent 2>/dev/null | convert xwd:- "$foto" 2>/dev/null &&
            echo "  screen at the failure: $foto"
        echo "  visible windows:"
        xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
            echo "    $w '$(xdotool getwindowname "$w" 2>/dev/null)'"
        done
    fi
    [ -s "$tmp/programm.log" ] && sed 's/^/  program: /' "$tmp/programm.log" | tail -n 20
    exit 1
}

# A tool the test calls that is not installed fails the test with a clear message.
brauche() { # tool...
    local t
    for t; do
        command -v "$t" >/dev/null 2>&1 ||
            abbruch "the tool '$t' is missing; scripts/install-deps.sh installs it"
    done
}

pruefe() { # name, condition result (0 = ok)
    if [ "$2" -ne 0 ]; then
        echo "FAILED: $1"
        fehler=1
    fi
}

# Installs the built tree into a fresh prefix: the program under test is the installed one.
installiere() { # cmake-command build-dir
    prefix="$tmp/prefix"
    "$1" --install "$2" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
        { cat "$tmp/install.log"; abbruch "cmake --install"; }
    programm="$prefix/games/ziffernkunst"
    [ -x "$programm" ] || abbruch "no installed program at games/ziffernkunst"
}

# A private X server on a free display number; no window manager.
starte_x() {
    brauche Xvfb xdotool xwd convert
    local fd="$tmp/anzeige"
    exec 9>>"$x_sperre"
    flock -w 60 9
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd" >"$tmp/xvfb.log" 2>&1 &
    xpid=$!
    local i
    for i in $(seq 100); do
        [ -s "$fd" ] && break
        sleep 0.1
    done
    flock -u 9
    exec 9>&-
    [ -s "$fd" ] || abbruch "Xvfb did not start: $(cat "$tmp/xvfb.log")"
    export DISPLAY=":$(head -n1 "$fd")"
    # Qt's own file dialog and no desktop theme, so the dialogs behave the same everywhere.
    export QT_QPA_PLATFORM=xcb
    export QT_QPA_PLATFORMTHEME=
    unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION
    export HOME="$tmp/heim" XDG_RUNTIME_DIR="$tmp/laufzeit"
    mkdir -p "$HOME"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

# Starts the installed program with the given arguments in the background.
starte_programm() {
    "$programm" "$@" >"$tmp/programm.log" 2>&1 &
    ppid_programm=$!
}

# The id of the visible window whose name matches the pattern (extended regex), waiting up to
# `sekunden`; empty output and status 1 when none appears.
warte_fenster() { # pattern [sekunden]
    local ende=$((SECONDS + ${2:-30}))
    local w
    while [ $SECONDS -lt $ende ]; do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        if [ -n "$w" ]; then
            echo "$w"
            return 0
        fi
        if [ -n "$ppid_programm" ] && ! kill -0 "$ppid_programm" 2>/dev/null; then
            return 1
        fi
        sleep 0.2
    done
    return 1
}

# Waits until no visible window matches the pattern.
warte_weg() { # pattern [sekunden]
    local ende=$((SECONDS + ${2:-20}))
    while [ $SECONDS -lt $ende ]; do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# Gives the window the keyboard focus (no window manager: set it directly, and keep the pointer
# over it), retrying until the server reports it focused.
fokus() { # window
    local i
    for i in $(seq 20); do
        xdotool mousemove --window "$1" 5 5 2>/dev/null
        xdotool windowraise "$1" 2>/dev/null
        xdotool windowfocus --sync "$1" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.2
    done
    abbruch "window $1 does not take the focus"
}

# Keys to a window, e.g. taste "$w" alt+d b
taste() { # window key...
    local w=$1
    shift
    fokus "$w"
    xdotool key --delay 80 "$@"
    sleep 0.3
}

tippe() { # window text
    fokus "$1"
    xdotool type --delay 40 "$2"
    sleep 0.3
}

# Captures the window's content into $tmp/bild.png.
bildschirmfoto() { # window
    xwd -id "$1" -silent >"$tmp/bild.xwd" || abbruch "xwd"
    convert "xwd:$tmp/bild.xwd" "$tmp/bild.png" || abbruch "convert"
}

# The colour at (x, y) of the last capture as six hex digits, e.g. 0000FF.
pixel() { # x y
    convert "$tmp/bild.png" -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F'
}

# Grid geometry inside the main window: the client area below the menu bar is 602 high and the
# grid's first cell starts at (16, 91) in it; cells are 50 wide with 3-pixel lines.
zellpixel() { # window column row -> "x y" a few pixels inside the cell's top-left corner
    local hoehe
    hoehe=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    local oben=$((hoehe - 602 + 91))
    echo "$((16 + $2 * 53 + 4)) $((oben + $3 * 53 + 4))"
}

zellfarbe() { # window column row
    # shellcheck disable=SC2046
    pixel $(zellpixel "$1" "$2" "$3")
}

# Ends the program through "&Datei" / "&Beenden", answering "Beenden?" with Yes and the
# farewell with OK; the process must then end with status 0.
beende() { # window
    taste "$1" alt+d b
    local frage
    frage=$(warte_fenster '^Best.*tigen$' 15) || abbruch "no close question"
    taste "$frage" Return
    local gruss
    gruss=$(warte_fenster '^Information$' 15) || abbruch "no farewell message"
    taste "$gruss" Return
    local i
    for i in $(seq 100); do
        kill -0 "$ppid_programm" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$ppid_programm" 2>/dev/null && abbruch "the program did not end after Yes"
    wait "$ppid_programm"
    local rc=$?
    ppid_programm=
    [ "$rc" -eq 0 ] || abbruch "the program ended with status $rc"
}
