#!/usr/bin/python3
"""The keyboard road as a screen reader follows it over the accessibility bus (AT-SPI).

Starts the program given as argument with accessibility on and drives it with real keys
(xdotool): after a dialog closes and after a project is saved and loaded through its dialogs, a
focus event names a control of the main window; the charts are charts on the bus that tell their
title, axes and plots; the Menu key on a chart opens its popup menu, whose items are in the tree;
with the cursor read-out on, the read-out is the chart's text.
Run it in a session of its own: dbus-run-session -- xvfb-run -a tastatur_atspi.py PROGRAM
Exit 77 when AT-SPI or xdotool cannot be reached (skipped), 1 on a finding."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bildschirmleser_atspi import collect, collect_all, find_app, select_tab, shown_tab_list, stop_program  # noqa: E402

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("python3-pyatspi is not installed")
    sys.exit(77)

XDOTOOL = shutil.which("xdotool")
focus_events = []


def on_focus(event):
    if event.detail1 == 1:
        try:
            focus_events.append((event.source.name or "", event.source.getRoleName()))
        except Exception:  # the object may be gone already
            pass


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.05)


def main_window():
    out = subprocess.run([XDOTOOL, "search", "--onlyvisible", "--name", "^Kelto-Line"], capture_output=True, text=True)
    ids = out.stdout.split()
    return ids[0] if ids else None


def keys(*names, text=None):
    """Types into the window that has the keyboard, as a keyboard does."""
    ok = True
    # "type" takes every word after it as text: the keys go in a call of their own.
    if text is not None:
        ok = subprocess.run([XDOTOOL, "type", "--delay", "30", text]).returncode == 0
        pump(0.3)
    if names:
        ok = ok and subprocess.run([XDOTOOL, "key", "--delay", "80"] + list(names)).returncode == 0
    pump(1.0)
    return ok


def wait_for(condition, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.2)
        if condition():
            return True
    return False


def window_count(pid):
    out = subprocess.run([XDOTOOL, "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    return len(out.stdout.split())


def charts(app):
    return [n for n in collect(app) if n.getRoleName() == "chart"]


def menu_items(chart):
    """The showing items of the chart's popup menu, found under the chart as a reader walks it."""
    return [n for n in collect(chart) if n.getRoleName().endswith("menu item")]


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def focus_after(pid, findings, what, action):
    """Runs `action` (which opens and closes a window) and checks that the last focus event after
    it names the control of the main window that had the focus before."""
    before = focus_events[-1] if focus_events else None
    windows = window_count(pid)
    del focus_events[:]
    action()
    if not wait_for(lambda: window_count(pid) == windows, 15):
        findings.append("%s: the dialog did not close" % what)
        return
    pump(1)
    if not focus_events:
        findings.append("%s: no focus event reached the bus" % what)
    elif before is not None and focus_events[-1] != before:
        findings.append("%s: the focus went to %r, not back to %r" % (what, focus_events[-1], before))
    elif len(focus_events) < 2:
        findings.append("%s: the focus never left the main window (%r)" % (what, focus_events))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if XDOTOOL is None:
        print("xdotool is not installed")
        return 77
    home = tempfile.mkdtemp(prefix="atspi-keys-")
    run = os.path.join(home, "run")
    os.makedirs(run, mode=0o700)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=run,
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    env.pop("QT_QPA_PLATFORMTHEME", None)  # the program's own file dialog, typed into below
    program = subprocess.Popen([sys.argv[1]], env=env)
    findings = []
    try:
        try:
            app = find_app(os.path.basename(sys.argv[1]))
        except Exception as e:  # no accessibility bus in this session
            print("AT-SPI not reachable: %s" % e)
            return 77
        if app is None:
            print("the program did not appear on the accessibility bus")
            return 1
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        pump(2)
        pid = program.pid
        window = main_window()
        if window is None:
            findings.append("no main window on the X server")
            return 1
        subprocess.run([XDOTOOL, "windowfocus", "--sync", window])

        # An operating point typed in, so that the charts have plots: flow, inlet and ambient
        # temperature, heat load; Enter in each field goes on to the next.
        fields = [n for n in collect(app) if n.getRoleName() == "text"
                  and n.getState().contains(pyatspi.STATE_EDITABLE)
                  and n.getState().contains(pyatspi.STATE_FOCUSABLE)]
        if not fields:
            findings.append("no input field on the bus")
        else:
            fields[0].queryComponent().grabFocus()
            pump(0.5)
            for value in ("50", "60", "30", "3"):
                keys("ctrl+a", "BackSpace")
                keys("Return", text=value)

        # A dialog closed with Escape: the focus comes back to the main window.
        focus_after(pid, findings, "Options closed with Escape",
                    lambda: (keys("ctrl+o"), pump(1.5), keys("Escape")))

        # Save under a name, then load it back through the file dialog ("No" at the question
        # whether to save first): focus after each. The dialogs open in the data folder; a
        # completion list may take the first Enter.
        project = os.path.join(home, "Kelto-Line", "Data", "Pumpe.tpj")
        windows = window_count(pid)

        def into_file_dialog(name):
            # Typed only once the file dialog has its name field focused, and Enter pressed a
            # second time only while the dialog stays open: on a loaded machine it may still be
            # closing, and a second Enter would go to the main window's field and move its focus.
            if not wait_for(lambda: focus_events and focus_events[-1] == ("File name:", "text"), 15):
                findings.append("no file dialog with its name field focused: %r" % focus_events[-3:])
                return
            keys("ctrl+a")
            keys("Return", text=name)
            if not wait_for(lambda: window_count(pid) == windows, 5):
                keys("Return")

        focus_after(pid, findings, "save as",
                    lambda: (keys("ctrl+u"), pump(1.5), keys("ctrl+a"), keys("Return", text="Pumpe"),
                             pump(1.5), into_file_dialog("Pumpe.tpj"), pump(1.5)))
        if not os.path.exists(project):
            findings.append("the project was not saved to %s" % project)
        else:
            focus_after(pid, findings, "load",
                        lambda: (keys("ctrl+l"), pump(1.5), keys("alt+n"), pump(1.5), into_file_dialog("Pumpe.tpj"),
                                 pump(1.5)))

        # The charts: named, described, a Tab stop, with a popup menu from the keyboard.
        for tab in (2, 3):
            select_tab(shown_tab_list(app), tab)
            shown = charts(app)
            if len(shown) != 1:
                findings.append("tab %d: %d charts on the bus" % (tab, len(shown)))
                continue
            chart = shown[0]
            description = chart.description or ""
            for part in ("X axis", "Y axis", "Plots: "):
                if part not in description:
                    findings.append("tab %d: the chart's description %r tells no %r" % (tab, description, part))
            if not chart.getState().contains(pyatspi.STATE_FOCUSABLE):
                findings.append("tab %d: the chart takes no focus" % tab)
                continue
            chart.queryComponent().grabFocus()
            if not wait_for(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED), 5):
                findings.append("tab %d: the chart did not take the focus" % tab)
                continue
            if tab != 2:
                continue  # the performance chart offers no menu item, so no menu opens on it
            keys("Menu")
            items = []
            wait_for(lambda: items.extend(menu_items(chart)) or items, 5)
            if not items:
                findings.append("tab %d: the Menu key opened no menu with its items in the tree" % tab)
                continue
            cursor = [n for n in items if n.name == "Show Cursor"]
            if not cursor:
                findings.append("tab %d: the menu has no read-out item (%r)" % (tab, [n.name for n in items]))
                continue
            cursor[0].queryAction().doAction(0)
            pump(1)
            # The pointer over the plot area: the read-out becomes the chart's text.
            extents = chart.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            for dx in (0.45, 0.5, 0.55):
                subprocess.run([XDOTOOL, "mousemove", str(int(extents.x + extents.width * dx)),
                                str(int(extents.y + extents.height * 0.5))])
                pump(0.5)
            if not wait_for(lambda: "x =" in text_of(chart) and "y =" in text_of(chart), 5):
                findings.append("tab %d: the read-out is not the chart's text (%r)" % (tab, text_of(chart)))
            keys("shift+F10")
            off = []
            wait_for(lambda: off.extend(n for n in menu_items(chart) if n.name == "Show Cursor") or off, 5)
            if not off:
                findings.append("tab %d: Shift+F10 opened no menu with its items in the tree" % tab)
            else:
                off[0].queryAction().doAction(0)
                pump(1)
                if text_of(chart):
                    findings.append("tab %d: the read-out stays the chart's text with the cursor off" % tab)
    finally:
        stop_program(program, home)
    for f in findings:
        print(f)
    print("%d findings" % len(findings))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
