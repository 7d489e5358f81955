"""A game played blind: only what the accessibility bus (AT-SPI) tells is read.

Run inside its own D-Bus session (dbus-run-session) with DISPLAY set to a private X server.
It turns the screen-reader switch of the accessibility bus on, as a screen reader does, starts
the program with a puzzle, walks to the first empty cell with the arrow keys and reads the
cell's name from the focus event, types an allowed digit and reads the new name and value,
shows the candidates, runs "nächsten Schritt lösen" (F11) and reads the technique the status
line announces. Any of that not exposed fails the run (exit status 1).

Usage: blindspiel.py PROGRAM PUZZLE-LINE-FILE WORK-DIR
"""

import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The per-interface getters are marked deprecated in the bindings but are the ones that work.
warnings.filterwarnings("ignore", category=DeprecationWarning)

TECHNIKEN = (
    "sichtbares Einzelfeld (Naked Single)",
    "verstecktes Einzelfeld (Hidden Single)",
    "Ausschluss möglich:",
)

fehler = []
ereignisse = []  # (type, name of the source, role name of the source)


def scheitere(text):
    print("FAILED: " + text, flush=True)
    fehler.append(text)


def abbruch(text):
    scheitere(text)
    raise SystemExit(1)


def pumpe(sekunden):
    """Lets events arrive for the given time."""
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        time.sleep(0.02)


def warte_auf(bedingung, sekunden, was):
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        time.sleep(0.05)
    abbruch("timed out waiting for " + was)


def bei_ereignis(ereignis):
    try:
        quelle = ereignis.source
        ereignisse.append((ereignis.type, quelle.get_name() or "", quelle.get_role_name()))
    except GLib.Error:
        pass


def schalte_bildschirmleser_ein():
    """Sets org.a11y.Status.ScreenReaderEnabled, which starts the accessibility bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync(
        "org.a11y.Bus",
        "/org/a11y/bus",
        "org.freedesktop.DBus.Properties",
        "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
        None,
        Gio.DBusCallFlags.NONE,
        10000,
        None,
    )


def kinder(obj):
    for i in range(obj.get_child_count()):
        kind = obj.get_child_at_index(i)
        if kind is not None:
            yield kind


def finde(obj, passt, tiefe=0):
    if passt(obj):
        return obj
    if tiefe > 12:
        return None
    for kind in kinder(obj):
        gefunden = finde(kind, passt, tiefe + 1)
        if gefunden is not None:
            return gefunden
    return None


def zustaende(obj):
    menge = obj.get_state_set()
    namen = []
    for zustand in (
        Atspi.StateType.FOCUSABLE,
        Atspi.StateType.FOCUSED,
        Atspi.StateType.SELECTABLE,
        Atspi.StateType.SELECTED,
        Atspi.StateType.READ_ONLY,
        Atspi.StateType.SHOWING,
    ):
        if menge.contains(zustand):
            namen.append(zustand.value_nick)
    return namen


def baum(obj, titel):
    """The cell's accessibility node as a screen reader reaches it, printed for the record."""
    wert = obj.get_value_iface()
    zelle = obj.get_table_cell()
    zeile = []
    zeile.append("%s:" % titel)
    zeile.append("  role:        %s" % obj.get_role_name())
    zeile.append("  name:        %s" % obj.get_name())
    zeile.append("  states:      %s" % ", ".join(zustaende(obj)))
    if wert is not None:
        zeile.append(
            "  value:       %g (%g..%g)"
            % (wert.get_current_value(), wert.get_minimum_value(), wert.get_maximum_value())
        )
    eltern = obj.get_parent()
    zeile.append(
        "  parent:      %s \"%s\", child %d"
        % (eltern.get_role_name(), eltern.get_name(), obj.get_index_in_parent())
    )
    print("\n".join(zeile), flush=True)


def fenster_id(muster, sekunden=30):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        aus = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", muster],
            capture_output=True,
            text=True,
        ).stdout.split()
        if aus:
            return aus[0]
        time.sleep(0.2)
    abbruch("no window matching " + muster)


def tasten(fenster, *namen):
    """Keys to the window: focused directly (there is no window manager), pointer over it."""
    for _ in range(20):
        subprocess.run(["xdotool", "mousemove", "--window", fenster, "5", "5"], check=False)
        subprocess.run(["xdotool", "windowraise", fenster], check=False)
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster], check=False)
        fokus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True)
        if fokus.stdout.strip() == fenster:
            break
        time.sleep(0.2)
    else:
        abbruch("the main window does not take the focus")
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(namen), check=True)


def erste_freie_zelle(gitter):
    """(column, row, digit): the first empty cell in row order and the smallest digit that
    no given of its row, column or box holds."""
    for r in range(9):
        for c in range(9):
            if gitter[r][c] != ".":
                continue
            for d in "123456789":
                zeile = gitter[r]
                spalte = [gitter[i][c] for i in range(9)]
                block = [
                    gitter[r // 3 * 3 + i][c // 3 * 3 + j] for i in range(3) for j in range(3)
                ]
                if d not in zeile and d not in spalte and d not in block:
                    return c, r, int(d)
    abbruch("the puzzle has no empty cell with an allowed digit")


def main():
    programm, raetselzeile, arbeit = sys.argv[1:4]
    with open(raetselzeile, encoding="ascii") as f:
        text = f.readline().strip()
    if len(text) != 81:
        abbruch("the puzzle line is not 81 characters")
    gitter = [text[9 * r : 9 * r + 9] for r in range(9)]
    datei = os.path.join(arbeit, "blind.ss")
    with open(datei, "w", encoding="ascii", newline="") as f:
        f.write("".join(z + "\r\n" for z in gitter))

    schalte_bildschirmleser_ein()
    Atspi.init()
    zuhoerer = Atspi.EventListener.new(bei_ereignis)
    for art in ("focus:", "object:property-change:accessible-name",
                "object:property-change:accessible-value", "object:state-changed:focused"):
        zuhoerer.register(art)

    env = dict(os.environ)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # exposed because a reader is on
    log = open(os.path.join(arbeit, "programm.log"), "w")
    prozess = subprocess.Popen([programm, datei], stdout=log, stderr=subprocess.STDOUT, env=env)
    try:
        spiele(prozess, gitter)
    finally:
        prozess.terminate()
        try:
            prozess.wait(10)
        except subprocess.TimeoutExpired:
            prozess.kill()
    return 1 if fehler else 0


def spiele(prozess, gitter):
    fenster = fenster_id("^Sudoku   blind\\.ss$", 40)
    desktop = Atspi.get_desktop(0)

    def anwendung():
        for app in kinder(desktop):
            if app.get_name().lower() == "ziffernkunst":
                return app
        return None

    app = warte_auf(anwendung, 20, "the program on the accessibility bus")
    tabelle = warte_auf(
        lambda: finde(app, lambda o: o.get_role() == Atspi.Role.TABLE), 20, "a table in the window"
    )
    if tabelle.get_name() != "Spielfeld":
        scheitere("the grid table is named '%s', not 'Spielfeld'" % tabelle.get_name())
    t = tabelle.get_table_iface()
    if t is None:
        abbruch("the grid exposes no table interface (%s)" % ", ".join(tabelle.get_interfaces()))
    if t.get_n_rows() != 9 or t.get_n_columns() != 9:
        abbruch("the grid table is %d x %d, not 9 x 9" % (t.get_n_rows(), t.get_n_columns()))
    if tabelle.get_child_count() != 81:
        scheitere("the grid has %d children, not 81" % tabelle.get_child_count())
    status = finde(app, lambda o: o.get_role() == Atspi.Role.STATUS_BAR)
    if status is None:
        abbruch("no status bar in the accessibility tree")

    # Walk from the selected centre cell to the first empty cell with the arrow keys only.
    spalte, zeile, ziffer = erste_freie_zelle(gitter)
    wege = []
    wege += ["Left"] * (4 - spalte) if spalte < 4 else ["Right"] * (spalte - 4)
    wege += ["Up"] * (4 - zeile) if zeile < 4 else ["Down"] * (zeile - 4)
    if not wege:
        wege = ["Right", "Left"]
    erwartet = "Zeile %d, Spalte %d: leer" % (zeile + 1, spalte + 1)
    ereignisse.clear()
    tasten(fenster, *wege)

    def fokus_auf_zelle():
        for art, name, rolle in reversed(ereignisse):
            if art.startswith("focus") or art == "object:state-changed:focused":
                return name if name.startswith("Zeile") else None
        return None

    gemeldet = warte_auf(fokus_auf_zelle, 15, "a focus event for a cell after the arrow keys")
    print("focus event after %s: %s" % (" ".join(wege), gemeldet), flush=True)
    if gemeldet != erwartet:
        scheitere("the focused cell is announced as '%s', expected '%s'" % (gemeldet, erwartet))
    zelle = t.get_accessible_at(zeile, spalte)
    if zelle.get_name() != erwartet:
        scheitere("the cell reads '%s', expected '%s'" % (zelle.get_name(), erwartet))
    if not zelle.get_state_set().contains(Atspi.StateType.FOCUSED):
        scheitere("the walked-to cell is not in the focused state")
    baum(zelle, "cell before typing")

    # Type the digit; the cell's name and value follow.
    ereignisse.clear()
    tasten(fenster, str(ziffer))
    neu = "Zeile %d, Spalte %d: %d" % (zeile + 1, spalte + 1, ziffer)
    warte_auf(
        lambda: any(a.endswith("accessible-name") and n == neu for a, n, _ in ereignisse),
        15,
        "a name-change event '%s'" % neu,
    )
    if not any(a.endswith("accessible-value") for a, _, _ in ereignisse):
        scheitere("no value-change event for the typed digit")
    if zelle.get_name() != neu:
        scheitere("after typing the cell reads '%s', expected '%s'" % (zelle.get_name(), neu))
    wert = zelle.get_value_iface()
    if wert is None or wert.get_current_value() != ziffer:
        scheitere("the cell's value is not %d after typing" % ziffer)
    baum(zelle, "cell after typing %d" % ziffer)
    if "Felder ausgefüllt" not in (status.get_child_at_index(0).get_name() or ""):
        scheitere("the status line does not read the fill count after typing")

    # Candidates on (Ctrl+W), then one step (F11): the status line announces the technique.
    ereignisse.clear()
    tasten(fenster, "ctrl+w")
    naechste_leere = t.get_accessible_at(*next(
        (r, c) for r in range(9) for c in range(9)
        if gitter[r][c] == "." and (r, c) != (zeile, spalte)))
    warte_auf(lambda: "Kandidaten" in naechste_leere.get_name(), 10,
              "candidates in an empty cell's name while they are shown")
    print("an empty cell with candidates shown: %s" % naechste_leere.get_name(), flush=True)
    ereignisse.clear()
    tasten(fenster, "F11")

    def technik():
        for art, name, rolle in ereignisse:
            if art.endswith("accessible-name") and rolle == "label":
                if any(name.startswith(t) for t in TECHNIKEN):
                    return name
        return None

    angesagt = warte_auf(technik, 15, "the status line announcing a technique")
    print("announced by the status line: %s" % angesagt, flush=True)
    geaendert = [n for a, n, r in ereignisse if a.endswith("accessible-name") and r == "table cell"]
    if not geaendert:
        scheitere("the step changed no cell that a screen reader was told about")
    else:
        print("cells announced by the step: %s" % "; ".join(geaendert), flush=True)
    if prozess.poll() is not None:
        scheitere("the program ended during the game")


if __name__ == "__main__":
    try:
        sys.exit(main())
    except SystemExit:
        raise
