"""The program's accessible tree as AT-SPI (pyatspi) gives it, for the checks that read it: one
line per check, bounded waits, the walk below a node, the program's windows found by its process.
Imported by atspi_check.py and by tests/e2e/languages_check.py; not run on its own.
"""

import sys
import time

import pyatspi

PATIENCE = 30  # seconds for anything the program should do at once, on a loaded machine
checks = 0  # checks passed so far


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    global checks
    if not condition:
        fail(message)
    checks += 1
    print("ok: " + message)


def wait_for(find, what):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    fail("not found within %d s: %s" % (PATIENCE, what))


def descendants(node):
    """Every accessible below node, depth first; a child that cannot be read is skipped."""
    for index in range(node.childCount):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def frame(app, title):
    for child in app:
        if child is not None and child.getRoleName() == "frame" and child.name == title:
            return child
    return None


def named(root, name, role=None):
    for node in descendants(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("press" in names or "Press" in names, "%r offers the press action" % node.name)
    action.doAction(names.index("press" if "press" in names else "Press"))
