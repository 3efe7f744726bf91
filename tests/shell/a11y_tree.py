#!/usr/bin/python3
"""Reads the window over the accessibility bus, as a screen reader does.

Starts the tool (a copy in a folder of its own, with its catalogues and an
INI file choosing the language) with accessibility on, then over AT-SPI:
every focusable control of the main window, the configuration page, the
WLAN page and the device connection dialog has a name that is not empty and
not its value; the address fields are named by their label and part in the
language chosen; a toggle sent to SERIAL switches the port list to the
serial lines. Runs under a session bus with the AT-SPI bus (dbus-run-session)
and an X display (tests/support/run-with-window-manager).

    a11y_tree.py CORVANE LANGUAGE_INDEX EXPECTED_FIRST_ADDRESS_PART
"""

import faulthandler
import os
import pty
import shutil
import subprocess
import sys
import tempfile
import time

# Generous: the machine may be busy with other builds and tests.
TIMEOUT = 60.0

# A call that never returns (the accessibility bus, its registry or the tool
# stuck; connecting to the bus already happens at import) ends the run with
# the stack it is stuck in, well before the test's own time limit.
faulthandler.dump_traceback_later(TIMEOUT * 4, exit=True)

import pyatspi  # noqa: E402  (after the watchdog: importing connects to the bus)

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something true; that value."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # objects come and go while the window builds
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise SystemExit("timed out waiting for " + what)
        time.sleep(0.1)


def children(obj):
    try:
        return [c for c in obj if c is not None]
    except Exception:
        return []


def walk(obj):
    yield obj
    for child in children(obj):
        yield from walk(child)


def role(obj):
    return obj.getRole()


def has_state(obj, state):
    return obj.getState().contains(state)


def text_of(obj):
    try:
        text = obj.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


CELL_HOLDERS = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST}


def focusable_controls(root):
    """Focusable objects under root, not the cells of tables and lists
    (named by their content, as they should be)."""
    found = []

    def visit(obj):
        if has_state(obj, pyatspi.STATE_FOCUSABLE):
            found.append(obj)
        if role(obj) in CELL_HOLDERS or role(obj) == pyatspi.ROLE_COMBO_BOX:
            return
        for child in children(obj):
            visit(child)

    visit(root)
    return found


def labelled_by(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return [n for n in names if n]


def spoken_name(obj):
    """The name a screen reader speaks. Qt names a combo box on Linux by its
    current entry, deliberately, and gives its label by the labelled-by
    relation instead, which Orca speaks first."""
    if role(obj) == pyatspi.ROLE_COMBO_BOX:
        labels = labelled_by(obj)
        return labels[0] if labels else ""
    return obj.name or ""


def check_named(where, root):
    controls = focusable_controls(root)
    if not controls:
        fail(where + ": no focusable control found")
    for obj in controls:
        name = spoken_name(obj)
        value = text_of(obj) if role(obj) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) else None
        if role(obj) == pyatspi.ROLE_COMBO_BOX and name in entries(obj):
            value = name
        label = "%s: %s %r" % (where, obj.getRoleName(), name)
        if not name.strip():
            fail(label + " has no name")
        elif value and name == value:
            fail(label + " is named by its value")
    return controls


def entries(combo):
    return [o.name for o in walk(combo) if role(o) == pyatspi.ROLE_LIST_ITEM]


def do_action(obj, *names):
    action = obj.queryAction()
    available = [action.getName(i) for i in range(action.nActions)]
    for i, n in enumerate(available):
        if n.lower() in names:
            action.doAction(i)
            return
    raise SystemExit("%s %r offers no %s action (only %s)" % (obj.getRoleName(), obj.name, names, available))


def find_app(name):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app.name == name and children(app):
            return app
    return None


def main():
    exe, language, first_part = sys.argv[1], sys.argv[2], sys.argv[3]
    work = tempfile.mkdtemp(prefix="corvane-a11y-")
    sim_master = None
    proc = None
    try:
        # A copy of the tool with its catalogues and a preferences file of
        # its own, so the language is this run's.
        shutil.copy(exe, os.path.join(work, "corvane"))
        os.symlink(os.path.join(os.path.dirname(os.path.abspath(exe)), "Languages"), os.path.join(work, "Languages"))
        with open(os.path.join(work, "corvane.INI"), "w") as ini:
            ini.write("[corvane]\nPREFERENCE[1]=%s\n" % language)
        # A pseudo-terminal stands for a serial line: it is offered, never
        # opened (nothing is connected here).
        sim_master, slave = pty.openpty()
        serial_port = os.ttyname(slave)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1", CORVANE_EXTRA_SERIAL_PORTS=serial_port, HOME=work)
        proc = subprocess.Popen([os.path.join(work, "corvane")], cwd=work, env=env)
        print("started the tool, pid %d" % proc.pid, flush=True)

        app = wait_for("the tool on the accessibility bus", lambda: find_app("corvane"))
        window = wait_for("the main window", lambda: next(
            (c for c in children(app) if role(c) in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)), None))

        # The tab lists of both sheets: the LAN sheet (LAN, WLAN pages) and
        # the configuration sheet. Their pages exist, hidden or not, so the
        # whole tree can be read without a printer.
        tab_lists = wait_for("both sheets", lambda: (lambda t: t if len(t) >= 2 else None)(
            [o for o in walk(window) if role(o) == pyatspi.ROLE_PAGE_TAB_LIST]))
        controls = check_named("main window", window)
        print("main window: %d focusable controls named" % len(controls), flush=True)

        address_parts = [o for o in walk(window) if role(o) == pyatspi.ROLE_TEXT and "4" in (o.name or "")]
        names = [o.name for o in address_parts]
        if first_part not in names:
            fail("no address field named %r (address fields: %r)" % (first_part, names))
        if len(address_parts) < 12:
            fail("%d address fields named by label and part, not the twelve of the configuration page"
                 % len(address_parts))

        # The WLAN page, then its Connect button opens the device dialog.
        wlan_tab = [o for o in children(tab_lists[0]) if role(o) == pyatspi.ROLE_PAGE_TAB][1]
        do_action(wlan_tab, "press", "switch", "click")
        wlan_page = wait_for("the WLAN page shown", lambda: next(
            (o for o in walk(window) if role(o) == pyatspi.ROLE_PANEL and has_state(o, pyatspi.STATE_SHOWING)
             and any(role(c) == pyatspi.ROLE_TREE or role(c) == pyatspi.ROLE_TREE_TABLE for c in children(o))),
            None))
        check_named("WLAN page", wlan_page)
        buttons = [o for o in children(wlan_page) if role(o) == pyatspi.ROLE_PUSH_BUTTON]
        # The two grid selectors come first, then Connect.
        connect = wait_for("Connect enabled", lambda: buttons[2] if has_state(buttons[2], pyatspi.STATE_ENABLED)
                           else None)
        do_action(connect, "press", "click")

        dialog = wait_for("the device connection dialog", lambda: next(
            (c for c in children(app) if c is not window and has_state(c, pyatspi.STATE_SHOWING)
             and any(role(o) == pyatspi.ROLE_RADIO_BUTTON for o in walk(c))), None))
        radios = [o for o in walk(dialog) if role(o) == pyatspi.ROLE_RADIO_BUTTON]
        combos = wait_for("the port list", lambda: [o for o in walk(dialog) if role(o) == pyatspi.ROLE_COMBO_BOX])
        port_list = combos[0]
        controls = check_named("device dialog", dialog)
        print("device dialog: %d focusable controls named: %r"
              % (len(controls), [spoken_name(o) for o in controls]), flush=True)
        if serial_port in entries(port_list):
            fail("the USB port list offers the serial line already")

        # A toggle, as assistive technology sends it (no click).
        serial = radios[1]
        print("toggling %r" % serial.name, flush=True)
        do_action(serial, "toggle")
        wait_for("SERIAL checked", lambda: has_state(serial, pyatspi.STATE_CHECKED))
        try:
            wait_for("the serial lines in the port list", lambda: serial_port in entries(port_list), timeout=TIMEOUT)
        except SystemExit as e:
            fail("%s (port list: %r)" % (e, entries(port_list)))
        controls = check_named("device dialog, serial", dialog)
        print("device dialog, serial: %d focusable controls named: %r"
              % (len(controls), [spoken_name(o) for o in controls]), flush=True)
    finally:
        if proc is not None:
            proc.terminate()
            try:
                proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        if sim_master is not None:
            os.close(sim_master)
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("all controls named")
    return 0


if __name__ == "__main__":
    sys.exit(main())
