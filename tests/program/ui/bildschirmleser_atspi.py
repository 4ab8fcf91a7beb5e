#!/usr/bin/python3
"""The main window as a screen reader hears it over the desktop's accessibility bus (AT-SPI).

Starts the program given as argument with accessibility on, walks every result tab and checks
that each field, list, button, grid and chart has a name of its own (not empty, not "...", not
just the value it shows), that the fields are tied to their caption (labelled-by) and carry their
unit as description, that lists and the size spinner carry the entry and size they show, and that
every name follows a language switch made through the menu.
Then it works the window as voice control and a screen reader user do: fields set, lists picked
and option buttons toggled through the bus must give the result typing and clicking give; the
events recorded while typing, stepping the size and searching must tell the new entry, size and
result, with no name or description sent again unchanged. The options window's fields are each
named after their own caption.
Run it in a session of its own: dbus-run-session -- xvfb-run -a bildschirmleser_atspi.py PROGRAM
Exit 77 when AT-SPI cannot be reached (skipped), 1 on a finding."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    from gi.repository import GLib
    import pyatspi
except ImportError:
    print("python3-gi or python3-pyatspi is not installed")
    sys.exit(77)

checked = [0]
NEEDS_NAME = {"text", "combo box", "push button", "spin button", "table", "list"}
SHOWS_VALUE = {"text", "combo box", "spin button"}


def has_window(app):
    """Under GTK's platform theme the program's process holds GTK too, which registers an
    application of its own (for GTK's native dialogs) under the same name, with no window: the
    window's controls are in Qt's."""
    try:
        return app.childCount > 0
    except Exception:  # an application that is going away
        return False


def find_app(name, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and name in (app.name or "") and has_window(app):
                return app
        time.sleep(0.3)
    return None


def walk(node, out, depth=0):
    if node is None or depth > 40:
        return
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    out.append(node)
    for child in node:
        walk(child, out, depth + 1)


def value_of(node):
    """What a screen reader reads as the value: the text, else a list's selected entry, else the
    value interface's number."""
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        pass
    if node.getRoleName() == "combo box":
        lists = [c for c in node if c is not None and c.getRoleName() == "list"] or [node]
        for holder in lists:
            try:
                sel = holder.querySelection()
                if sel.nSelectedChildren:
                    return sel.getSelectedChild(0).name
            except NotImplementedError:
                pass
            for item in holder:
                if item is not None and item.getState().contains(pyatspi.STATE_SELECTED):
                    return item.name
    try:
        return "%g" % node.queryValue().currentValue
    except NotImplementedError:
        return ""


def entries_of(combo):
    """The entries of a list box, from its (closed) list."""
    out = []
    for child in combo:
        if child is None:
            continue
        if child.getRoleName() in ("list item", "menu item"):
            out.append(child)
        out.extend(c for c in child if c is not None and c.getRoleName() in ("list item", "menu item"))
    return out


def labelled_by(node):
    for rel in node.getRelationSet():
        if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY and rel.getNTargets():
            return rel.getTarget(0).name
    return None


def check_tree(app, state, findings):
    """Checks every showing control on every result tab; returns the names by role and caption."""
    names = {}
    # The result tabs: the page tabs of the shown tab list (a tab list of a window not shown, or
    # one a platform theme adds, is not the window's).
    tab_list = shown_tab_list(app)
    count = len(page_tabs(tab_list)) if tab_list is not None else 1
    for index in range(count):
        if tab_list is not None:
            select_tab(tab_list, index)
        shown = collect(app)
        # A chart or drawing is announced under its tab's caption.
        tab_name = page_tabs(tab_list)[index].name if tab_list is not None else ""
        if index in (2, 3) and not any(n.name == tab_name and n.getRoleName() not in ("page tab", "page tab list")
                                          for n in shown):
            findings.append("%s, tab %d: nothing named %r" % (state, index, tab_name))
        for node in shown:
            role = node.getRoleName()
            name = (node.name or "").strip()
            if role == "page tab list" or role not in NEEDS_NAME and not (role == "filler" and name):
                continue
            where = "%s, tab %d: %s %r" % (state, index, role, name)
            if role in NEEDS_NAME:
                value = value_of(node).strip()
                if not name or name == "..." or (role in SHOWS_VALUE and value and name == value):
                    findings.append(where + " has no name of its own (value %r)" % value)
                # A list is read with its entry, the size spinner with the size shown.
                if role == "combo box" and value not in [e.name for e in entries_of(node)]:
                    findings.append(where + " does not carry its entry (value %r)" % value)
                if role == "spin button" and not value:
                    findings.append(where + " carries no value")
            caption = labelled_by(node)
            if caption is not None and role in {"text", "combo box", "spin button"}:
                if name != caption.strip().rstrip(":").strip():
                    findings.append(where + " is not named after its caption %r" % caption)
            names[(index, len(names))] = name
            checked[0] += 1
    if tab_list is not None:
        select_tab(tab_list, 0)
    return names


def shown_tab_list(app):
    return next((n for n in collect(app) if n.getRoleName() == "page tab list"), None)


def page_tabs(tab_list):
    return [n for n in tab_list if n is not None and n.getRoleName() == "page tab"]


def select_tab(tab_list, index):
    """Opens a result tab as a screen reader user does: the tab's own action."""
    page_tabs(tab_list)[index].queryAction().doAction(0)
    time.sleep(0.6)


def collect(app):
    out = []
    walk(app, out)
    return out


def fields_with_units(app):
    return [n for n in collect(app) if n.getRoleName() == "text" and n.description]


def pump(seconds):
    """Lets the events of the bus arrive for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


class Recorder:
    """The events a screen reader receives, each with what its source says at that moment."""
    KINDS = ("object:property-change:accessible-name", "object:property-change:accessible-description",
             "object:text-changed:insert", "object:state-changed:showing", "object:state-changed:focused")

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.KINDS)

    def on_event(self, event):
        try:
            source = event.source
            try:
                source.clear_cache()
            except Exception:
                pass
            data = event.any_data if isinstance(event.any_data, str) else ""
            self.events.append((event.type, source.getRoleName(), source.name or "", source.description or "",
                                data, event.detail1, hash(source)))
        except Exception:  # a source gone meanwhile
            pass

    def take(self, seconds=2.5):
        pump(seconds)
        out, self.events = self.events, []
        return out


def node(app, role, name):
    for n in collect_all(app):
        if n is not None and n.getRoleName() == role and (n.name or "") == name:
            return n
    return None


def text_of(n):
    return n.queryText().getText(0, -1) if n is not None else None


def act(n, *names):
    """Runs the first of the named actions the node offers."""
    action = n.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in offered:
            action.doAction(offered.index(name))
            return True
    return False


def names_now(app):
    return {hash(n): (n.name or "", n.description or "") for n in collect_all(app) if n is not None}


def unchanged(events, known):
    """Name and description events that carry the value the control had already."""
    repeats = []
    for kind, role, name, description, _, _, key in events:
        before = known.get(key, (None, None))
        if kind.endswith("accessible-name"):
            if name == before[0]:
                repeats.append("%s %r: name" % (role, name))
            known[key] = (name, before[1])
        elif kind.endswith("accessible-description"):
            if description == before[1]:
                repeats.append("%s %r: description %r" % (role, name, description))
            known[key] = (before[0], description)
    return repeats


def told(events, role, text):
    """Whether a text change of a control of this role told `text`."""
    return any(e[0].startswith("object:text-changed:insert") and e[1] == role and text in e[4] for e in events)


def notices(events):
    return [e[2] for e in events if e[0].startswith("object:state-changed:showing") and e[1] == "notification" and e[5]]


def keys(window, *names):
    """Real key presses to the focused control of the window."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "--delay", "80"] + list(names),
                   timeout=30, check=False)


def main_window_id(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                           text=True, timeout=30).stdout.split()
    return found[0] if found else None


RESULTS = ("Outlet temperature", "Rejected heat", "Reserve capacity", "Pressure drop")


def results(app):
    return {name: text_of(node(app, "text", name)) for name in RESULTS}


def check_work(app, pid, findings):
    """Works the window through the bus and the keyboard; checks the result and what is told."""
    rec = Recorder()
    pump(0.5)
    rec.take(0.2)
    grades = [n for n in collect_all(app) if n is not None and n.getRoleName() == "combo box"
              and "ISO VG46" in [e.name for e in entries_of(n)]]
    if not grades:
        findings.append("no oil grade list with ISO VG46")
        return
    grade = grades[0]
    # A grade picked in the closed list through the bus is the list's entry, and its handler runs.
    act([e for e in entries_of(grade) if e.name == "ISO VG46"][0], "Toggle", "Press", "Click")
    events = rec.take()
    if value_of(grade) != "ISO VG46":
        findings.append("grade picked through the bus: the list reads %r" % value_of(grade))
    if not told(events, "combo box", "ISO VG46"):
        findings.append("the grade picked through the bus was not told")

    # The operating point set through the bus, as voice control enters it from outside the
    # fields: a field with the focus takes a value as typing does, complete only on Enter or when
    # left. Whether the window is active when a field is set must not decide that, so the focus
    # rests on the grade list.
    grade.queryComponent().grabFocus()
    pump(0.3)
    for name, value in (("Flow", "50"), ("Inlet temperature", "60"), ("Ambient temperature", "30")):
        node(app, "text", name).queryEditableText().setTextContents(value)
        pump(0.3)
    heat = node(app, "text", "Required heat rejection")
    end = time.time() + 15  # a loaded machine
    while not heat.getState().contains(pyatspi.STATE_ENABLED) and time.time() < end:
        pump(0.2)
    if not heat.getState().contains(pyatspi.STATE_ENABLED):
        findings.append("three fields set through the bus leave the heat-load field disabled")
        return
    rec.take(0.5)
    heat.queryEditableText().setTextContents("3")
    events = rec.take(3.5)
    # DC 12 V, sucking, Europe, ISO VG46, 60 °C, 30 °C, 50 l/min, 3 kW.
    want = {"Outlet temperature": "55.6", "Rejected heat": "6.2", "Reserve capacity": "107.0", "Pressure drop": "585"}
    if results(app) != want:
        findings.append("search through the bus: %r, not %r" % (results(app), want))
    said = notices(events)
    if not said or "Rejected heat 6.2 kW" not in said[-1] or "Pressure drop 585 mbar" not in said[-1]:
        findings.append("the search's result was not told: %r" % said)

    # A flow changed through the bus is the flow the next search uses.
    node(app, "text", "Flow").queryEditableText().setTextContents("60")
    rec.take(3.5)
    drop = results(app)["Pressure drop"]
    if not drop or not drop.isdigit() or int(drop) <= 585:
        findings.append("flow 60 set through the bus: pressure drop %r, not above the 585 mbar of 50 l/min" % drop)

    window = main_window_id(pid)
    if window is None:
        findings.append("the main window is not on the X display")
        return
    # One Enter in the flow field: no name or description sent again unchanged.
    flow = node(app, "text", "Flow")
    flow.queryComponent().grabFocus()
    rec.take(0.5)
    known = names_now(app)
    keys(window, "Return")
    repeats = unchanged(rec.take(3.5), known)
    if repeats:
        findings.append("one Enter in the flow field sent %d unchanged names or descriptions: %s"
                        % (len(repeats), ", ".join(repeats[:5])))

    # The size spinner: a spin button whose value is the size shown, told when stepped, with the result.
    spinner = node(app, "spin button", "cooler data")
    if spinner is None:
        findings.append("no spin button for the size")
        return
    spinner.queryComponent().grabFocus()
    rec.take(0.5)
    known = names_now(app)
    for key in ("Up", "Down"):
        before = value_of(spinner)
        keys(window, key)
        events = rec.take(3.5)
        after = value_of(spinner)
        if after == before or after != text_of(node(app, "text", "cooler data")):
            findings.append("%s on the size spinner: its value %r, the size shown %r"
                            % (key, after, text_of(node(app, "text", "cooler data"))))
        elif not told(events, "spin button", after):
            findings.append("%s on the size spinner: the new size %r was not told" % (key, after))
        said = notices(events)
        if not said or not said[-1].startswith("cooler data " + after) or "Rejected heat" not in said[-1]:
            findings.append("%s on the size spinner: the result was not told: %r" % (key, said))
        repeats = unchanged(events, known)
        if repeats:
            findings.append("%s on the size spinner sent %d unchanged names or descriptions: %s"
                            % (key, len(repeats), ", ".join(repeats[:5])))
    # The results are reached by Tab from the spinner.
    keys(window, "Tab")
    focused = [e for e in rec.take(1) if e[0].startswith("object:state-changed:focused") and e[5]]
    if not focused or focused[-1][1:3] != ("text", "Outlet temperature"):
        findings.append("Tab from the size spinner reaches %r, not the outlet temperature"
                        % (focused[-1][1:3] if focused else None,))

    # The grade list by arrow keys: the new entry is told and its handler runs.
    drop = results(app)["Pressure drop"]
    grade.queryComponent().grabFocus()
    rec.take(0.5)
    keys(window, "Down")
    events = rec.take(3.5)
    if value_of(grade) != "ISO VG68" or not told(events, "combo box", "ISO VG68"):
        findings.append("Down on the grade list: it reads %r, told %r" % (value_of(grade), [e[4] for e in events if e[4]]))
    if results(app)["Pressure drop"] == drop:
        findings.append("Down on the grade list: the pressure drop stayed %r" % drop)

    # An option button toggled through the bus is clicked: its options frame shows.
    drive = node(app, "panel", "Fan motor type")

    def frames():
        """The titled option frames shown beside the drive's."""
        return {n.name for n in collect(app) if n.getRoleName() == "panel" and n.name and n != drive
                and any(c is not None and c.getRoleName() in ("radio button", "check box") for c in n)}
    if frames() != {"D-Options"}:
        findings.append("DC drive shows the option frames %r" % frames())
    act(node(app, "radio button", "3 phase AC (A)"), "Toggle")
    rec.take(2.5)
    shown = frames()
    if "D-Options" in shown or len(shown) != 1:
        findings.append("3 phase AC toggled through the bus: the option frames shown are %r" % shown)
    act(node(app, "radio button", "DC (D)"), "Press")
    rec.take(2.5)
    if frames() != {"D-Options"}:
        findings.append("DC pressed through the bus: the option frames shown are %r" % frames())
    pyatspi.Registry.deregisterEventListener(rec.on_event, *Recorder.KINDS)


OPEN_OPTIONS = """
import sys, pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and sys.argv[1] in (app.name or ""):
        def walk(n, d=0):
            if n is None or d > 40:
                return None
            if n.getRoleName() == "menu item" and (n.name or "").startswith("Options"):
                return n
            for c in n:
                found = walk(c, d + 1)
                if found is not None:
                    return found
        item = walk(app)
        if item is not None:
            item.queryAction().doAction(0)
"""


def check_options(app, name, pid, findings):
    """The options window: every address field named after its own caption, the dealer list read
    with its entry. Opened with its key where xdotool is there, else through its menu item, whose
    action returns only when the window closes (so from a process of its own)."""
    window = main_window_id(pid) if shutil.which("xdotool") else None
    if window is not None:
        keys(window, "ctrl+o")
        opener = None
    else:
        opener = subprocess.Popen([sys.executable, "-c", OPEN_OPTIONS, name])
    try:
        dialog = None
        end = time.time() + 20
        while dialog is None and time.time() < end:
            dialogs = [n for n in collect(app) if n.getRoleName() == "dialog"]
            dialog = dialogs[0] if dialogs else None
            time.sleep(0.3)
        if dialog is None:
            findings.append("the options window did not open")
            return
        time.sleep(1)
        fields = [n for n in collect(dialog) if n.getRoleName() == "text"
                  and n.getState().contains(pyatspi.STATE_EDITABLE)]
        names = [n.name for n in fields]
        twice = sorted({n for n in names if names.count(n) > 1})
        if twice:
            findings.append("options: fields sharing a name: %r" % twice)
        if "Town" not in names or "Surname" not in names:
            findings.append("options: no field named Town or Surname among %r" % names)
        for combo in [n for n in collect_all(dialog) if n is not None and n.getRoleName() == "combo box"]:
            if value_of(combo) not in [e.name for e in entries_of(combo)]:
                findings.append("options: list %r does not carry its entry (%r)" % (combo.name, value_of(combo)))
        close = [n for n in collect(dialog) if n.getRoleName() == "push button" and n.name in ("Close", "Schließen")]
        if close:
            act(close[0], "Press")
        time.sleep(1)
    finally:
        try:
            if opener is not None:
                opener.wait(10)
        except subprocess.TimeoutExpired:
            opener.kill()
            opener.wait()


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    home = tempfile.mkdtemp(prefix="atspi-home-")
    run = os.path.join(home, "run")
    os.makedirs(run, mode=0o700)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=run,
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env)
    findings = []
    try:
        try:
            app = find_app(os.path.basename(sys.argv[1]))
        except Exception as e:  # no accessibility bus in this session
            print("AT-SPI not reachable: %s" % e)
            return 77
        if app is None:
            # The bus answers, so a program that does not show on it is a fault, not a missing tool.
            ended = program.poll()
            print("the program did not appear on the accessibility bus"
                  + ("" if ended is None else " (it ended with status %d)" % ended))
            return 1
        time.sleep(2)
        first = check_tree(app, "first language", findings)
        check_options(app, os.path.basename(sys.argv[1]), program.pid, findings)
        if shutil.which("xdotool"):
            check_work(app, program.pid, findings)
        else:
            print("xdotool not installed: the keyboard and the events are not checked")
        units = fields_with_units(app)
        if len(units) < 4:
            findings.append("only %d fields carry their unit as description" % len(units))
        # Another language through the menu, as a user picks it.
        items = [n for n in collect_all(app) if n.getRoleName() in ("check menu item", "radio menu item", "menu item")]
        languages = [n for n in items if n.name in ("Deutsch", "English", "Français")]
        current = [n for n in languages if n.getState().contains(pyatspi.STATE_CHECKED)]
        other = [n for n in languages if n not in current]
        if not other:
            findings.append("no language item found in the menu")
        else:
            other[0].queryAction().doAction(0)
            time.sleep(2)
            second = check_tree(app, "after the switch to " + other[0].name, findings)
            changed = sum(1 for k, v in second.items() if k in first and first[k] != v)
            if changed < 5:
                findings.append("only %d names changed with the language" % changed)
    finally:
        stop_program(program, home)
    for f in findings:
        print(f)
    print("%d controls checked, %d findings" % (checked[0], len(findings)))
    return 1 if findings else 0


def stop_program(program, home):
    """Ends the program (by force when it does not end in time) and removes its home folder."""
    program.terminate()
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
    shutil.rmtree(home, ignore_errors=True)


def collect_all(node, depth=0):
    """Every node, shown or not (menu items are not showing while their menu is closed)."""
    out = []
    if node is None or depth > 40:
        return out
    out.append(node)
    for child in node:
        out.extend(collect_all(child, depth + 1))
    return out


if __name__ == "__main__":
    sys.exit(main())
