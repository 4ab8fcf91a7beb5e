#!/usr/bin/python3
"""The main window as a screen reader hears it over the desktop's accessibility bus (AT-SPI).

Starts the program given as argument with accessibility on, walks every result tab and checks
that each field, list, button, grid and chart has a name of its own (not empty, not "...", not
just the value it shows), that the fields are tied to their caption (labelled-by) and carry their
unit as description, and that every name follows a language switch made through the menu.
Run it in a session of its own: dbus-run-session -- xvfb-run -a bildschirmleser_atspi.py PROGRAM
Exit 77 when AT-SPI cannot be reached (skipped), 1 on a finding."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi is not installed")
    sys.exit(77)

checked = [0]
NEEDS_NAME = {"text", "combo box", "push button", "spin button", "table", "list"}
SHOWS_VALUE = {"text", "combo box", "spin button"}


def find_app(name, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and name in (app.name or ""):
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
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        pass
    if node.getRoleName() == "combo box":
        for child in node:
            if child.getRoleName() == "list":
                try:
                    sel = child.querySelection()
                    if sel.nSelectedChildren:
                        return sel.getSelectedChild(0).name
                except NotImplementedError:
                    pass
    return ""


def labelled_by(node):
    for rel in node.getRelationSet():
        if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY and rel.getNTargets():
            return rel.getTarget(0).name
    return None


def check_tree(app, state, findings):
    """Checks every showing control on every result tab; returns the names by role and caption."""
    names = {}
    tabs = [n for n in collect_all(app) if n.getRoleName() == "page tab list"]
    tab_list = tabs[0] if tabs else None
    count = len([n for n in collect_all(app) if n.getRoleName() == "page tab"]) if tab_list is not None else 1
    for index in range(count):
        if tab_list is not None:
            select_tab(app, index)
        shown = collect(app)
        # A chart or drawing is announced under its tab's caption.
        tab_name = [n for n in collect_all(app) if n.getRoleName() == "page tab"][index].name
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
            caption = labelled_by(node)
            if caption is not None and role in {"text", "combo box", "spin button"}:
                if name != caption.strip().rstrip(":").strip():
                    findings.append(where + " is not named after its caption %r" % caption)
            names[(index, len(names))] = name
            checked[0] += 1
    if tab_list is not None:
        select_tab(app, 0)
    return names


def select_tab(app, index):
    """Opens a result tab as a screen reader user does: the tab's own action."""
    tabs = [n for n in collect_all(app) if n.getRoleName() == "page tab"]
    tabs[index].queryAction().doAction(0)
    time.sleep(0.6)


def collect(app):
    out = []
    walk(app, out)
    return out


def fields_with_units(app):
    return [n for n in collect(app) if n.getRoleName() == "text" and n.description]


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
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
        shutil.rmtree(home, ignore_errors=True)
    for f in findings:
        print(f)
    print("%d controls checked, %d findings" % (checked[0], len(findings)))
    return 1 if findings else 0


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
