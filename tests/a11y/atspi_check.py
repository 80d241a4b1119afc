#!/usr/bin/python3
"""What a screen reader finds in Tessaro, read through AT-SPI (pyatspi) on a real session bus.

    atspi_check.py PROGRAM

Starts PROGRAM with accessibility on, walks its tree from the AT-SPI registry and checks the
names and roles of the calculator's controls and of all 104 element buttons, reads the result
through the Text interface, compares where each character of the result and the formula is told
to be with the ink on the screen, counts the text events that one typed character raises in the
formula box, reads the formula details window (its fields, grams to moles, the composition table,
the isotope plot and peaks)
and follows the focus into the element menu opened by Shift+F10. Then starts PROGRAM
once more at QT_SCALE_FACTOR=2 and compares the characters with the ink again. Prints one line
per check; exits 0 when all passed, 1 at the first failure.
Needs DISPLAY (an X server with a window manager) and a session bus with the AT-SPI bus.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import atspi_tree
from atspi_tree import (PATIENCE, application, check, descendants, fail, frame, named, press,
                        showing, text_of, wait_for)


def ink_columns(box, scale):
    """Screen columns inside box's frame holding ink: pixels far from the box's commonest colour.
    scale is the screen pixels of one unit of the extents the bridge reports."""
    place = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = place.x * scale + 3, place.y * scale + 3
    width, height = place.width * scale - 6, place.height * scale - 6
    crop = "%dx%d+%d+%d" % (width, height, x, y)
    shot = subprocess.run(["import", "-window", "root", "-crop", crop, "-depth", "8", "rgb:-"],
                          capture_output=True, check=True, timeout=PATIENCE).stdout
    pixels = [tuple(shot[i:i + 3]) for i in range(0, width * height * 3, 3)]
    ground = max(set(pixels), key=pixels.count)
    return sorted({x + i % width for i, pixel in enumerate(pixels)
                   if sum(abs(a - b) for a, b in zip(pixel, ground)) > 3 * 96})


def check_character_extents(box, what, scale=1):
    """Each character of box is told where the box draws it: the first begins where the ink
    begins, the last ends where it ends, and every character's extents hold some of it. Within
    two units of the extents, which are scale screen pixels each."""
    text = box.queryText()
    ink = wait_for(lambda: ink_columns(box, scale), "the text of %s on the screen" % what)
    places = [text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)
              for i in range(text.characterCount)]
    begins, ends = ink[0] / scale, (ink[-1] + 1) / scale - 1
    print("%s: ink from x = %g to %g, characters told at %r" % (what, begins, ends,
                                                                [(p[0], p[2]) for p in places]))
    first, last = places[0], places[-1]
    check(abs(first[0] - begins) <= 2, "character 0 of %s is told at x = %d, where its ink "
          "begins (%g)" % (what, first[0], begins))
    check(abs(last[0] + last[2] - 1 - ends) <= 2, "the last character of %s ends at x = %d, "
          "where its ink ends (%g)" % (what, last[0] + last[2] - 1, ends))
    bare = [i for i, (left, _, width, _) in enumerate(places)
            if not any(left * scale <= column < (left + width) * scale for column in ink)]
    check(not bare, "every character of %s is told where some of its ink is (none at %r)"
          % (what, bare))


def screen_scale(window, title):
    """Screen pixels per unit of the extents the bridge reports: the window's width on the X
    screen over its width on the AT-SPI bus."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title,
                            "getwindowgeometry", "--shell"], capture_output=True, text=True,
                           timeout=PATIENCE).stdout
    width = int(re.search(r"^WIDTH=(\d+)$", found, re.M).group(1))
    return max(1, round(width / window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width))


def doubled_checks_on(pid):
    """At QT_SCALE_FACTOR=2: the characters of the result and the formula where the doubled
    boxes draw them, lowered counts among them."""
    app = wait_for(lambda: application(pid), "the doubled program on the AT-SPI bus")
    calculator = wait_for(lambda: frame(app, "Tessaro"), "the doubled calculator frame")
    formula = wait_for(lambda: named(calculator, "formula"), "the doubled formula box")
    result = named(calculator, "MW:", "text")
    formula.queryEditableText().setTextContents("CuSO4.5H2O")
    wait_for(lambda: text_of(formula) == "CuSO4.5H2O", "the formula CuSO4.5H2O in the box")
    press(named(calculator, "calculate", "push button"))
    wait_for(lambda: text_of(result) != "", "a result")
    scale = screen_scale(calculator, "Tessaro")
    print("the bridge reports extents in units of %d screen pixels" % scale)
    check_character_extents(result, "the doubled result", scale)
    check_character_extents(formula, "the doubled formula", scale)


def run(program, checks, **settings):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_FONT_DPI="96", **settings)
    log = open(os.path.join(os.environ.get("A11Y_WORK", "/tmp"), "tessaro.log"), "a")
    child = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                             stderr=subprocess.STDOUT)
    try:
        checks(child.pid)
    finally:
        child.terminate()
        try:
            child.wait(10)
        except subprocess.TimeoutExpired:
            child.kill()


def checks_on(pid):
    app = wait_for(lambda: application(pid), "the program on the AT-SPI bus")
    calculator = wait_for(lambda: frame(app, "Tessaro"), "the calculator frame")

    # --- the calculator --------------------------------------------------------------------
    formula = wait_for(lambda: named(calculator, "formula"), "the formula box")
    check(formula.getRoleName() in ("text", "entry"), "formula box is a text field (%s)"
          % formula.getRoleName())
    check(formula.getState().contains(pyatspi.STATE_EDITABLE), "formula box is editable")
    # Qt's bridge sets no single-line state, not even for its one-line fields; the multi-line
    # state is what a reader would go by.
    check(not formula.getState().contains(pyatspi.STATE_MULTI_LINE),
          "formula box does not say it is multi-line")
    for name in ("calculate", "clear"):
        button = named(calculator, name)
        check(button is not None and button.getRoleName() == "push button",
              "%r is a push button" % name)
    result = named(calculator, "MW:", "text")
    check(result is not None, "the result box is named by its label \"MW:\"")
    check(result.description == "g . mol-1", "the result box carries its unit as one text")
    labelled = [r for r in result.getRelationSet()
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(labelled and labelled[0].getTarget(0).name == "MW:",
          "the result box is labelled by \"MW:\"")
    unit = named(calculator, "g . mol-1", "label")
    check(unit is not None and showing(unit), "the unit reads as one label \"g . mol-1\"")
    check(not any(node.name == "-1" and showing(node) for node in descendants(calculator)),
          "the raised \"-1\" is not read on its own")

    # A formula typed through the EditableText interface, calculated by the button's action.
    editable = formula.queryEditableText()
    editable.setTextContents("H2O")
    wait_for(lambda: text_of(formula) == "H2O", "the formula H2O in the box")
    press(named(calculator, "calculate", "push button"))
    wait_for(lambda: text_of(result) != "", "a result")
    check(text_of(result) == "18.01534", "the result reads 18.01534 through the Text interface")
    check_character_extents(result, "the result")
    check_character_extents(formula, "the formula")

    # --- one keystroke --------------------------------------------------------------------
    events = []

    def listen(event):
        if event.source == formula:
            events.append((event.type, event.detail1, event.detail2, event.any_data))

    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessaro$",
                    "windowactivate", "--sync"], check=False, timeout=PATIENCE)
    formula.queryComponent().grabFocus()
    wait_for(lambda: formula.getState().contains(pyatspi.STATE_FOCUSED), "focus in the formula")
    text = formula.queryText()
    text.setCaretOffset(text.characterCount)
    pyatspi.Registry.registerEventListener(listen, "object:text-changed")
    subprocess.run(["xdotool", "type", "--delay", "0", "2"], check=True, timeout=PATIENCE)
    wait_for(lambda: text_of(formula) == "H2O2", "the typed 2 in the formula")
    deadline = time.monotonic() + 2
    while time.monotonic() < deadline:  # late events of the same keystroke
        pyatspi.Registry.pumpQueuedEvents()
        time.sleep(0.05)
    pyatspi.Registry.deregisterEventListener(listen, "object:text-changed")
    print("one keystroke raised %d text events: %r" % (len(events), events))
    inserts = [e for e in events if e[0].startswith("object:text-changed:insert")]
    deletes = [e for e in events if e[0].startswith("object:text-changed:delete")]
    check(any(e[3] == "2" for e in inserts), "the keystroke is announced as an insert of \"2\"")
    check(len(inserts) == 1 and not deletes,
          "one keystroke is one change: %d inserts, %d deletes" % (len(inserts), len(deletes)))

    details_checks(app, calculator)

    # --- the table ------------------------------------------------------------------------
    show_table = wait_for(lambda: named(calculator, "Show Table"), "the \"Show Table\" item")
    action = show_table.queryAction()
    action.doAction(0)
    table = wait_for(lambda: frame(app, "Periodic Table of The Elements"), "the table frame")
    pattern = re.compile(r"^(\w+), atomic number (\d+), "
                         r"(gas|liquid|solid|synthetically prepared), ([spdf])-block$")
    elements = {}
    for node in descendants(table):
        match = pattern.match(node.description or "")
        if match:
            elements[int(match.group(2))] = (node, match.group(1))
    check(sorted(elements) == list(range(1, 105)), "104 element buttons, numbers 1 to 104")
    for number, (node, symbol) in sorted(elements.items()):
        if node.getRoleName() != "push button" or not node.name or node.name == symbol:
            fail("element %d (%s): role %s, name %r" % (number, symbol, node.getRoleName(),
                                                         node.name))
        if node.getState().contains(pyatspi.STATE_CHECKABLE):
            fail("element %d (%s) announces itself checkable" % (number, symbol))
    check(True, "every element button is a push button named in English, not checkable")
    for number, name, symbol in ((1, "Hydrogen", "H"), (29, "Copper", "Cu"),
                                 (104, "Kurtzatovium", "Ku")):
        node, shown = elements[number]
        check(node.name.lower() == name.lower() and shown == symbol,
              "element %d is %r (%s)" % (number, node.name, shown))
    for name in ("calculator window on top", "close element info", "close crystal structures"):
        check(named(table, name) is not None, "the table names %r" % name)
    info_item = wait_for(lambda: named(table, "element info"), "the \"element info\" item")
    if not named(table, "close element info").getState().contains(pyatspi.STATE_SHOWING):
        info_item.queryAction().doAction(0)
    pairs = [node.name for node in descendants(table) if re.match(r"^atomic number: \d+$",
                                                                   node.name)]
    check(len(pairs) == 1, "the info panel reads %r as one caption-value pair" % (pairs[:1],))

    keyboard_menu_checks(elements[29][0])


def details_checks(app, calculator):
    """The formula details window opened by its menu item: its fields named by their labels and
    described by their units, grams written through the EditableText interface giving the moles,
    and the composition a table whose cells read the elements."""
    item = wait_for(lambda: named(calculator, "Formula details"), "the \"Formula details\" item")
    item.queryAction().doAction(0)
    details = wait_for(lambda: frame(app, "Formula details"), "the details frame")
    for name, unit in (("Molar mass:", "g/mol"), ("Mass:", "g"), ("Amount of substance:", "mol")):
        field = named(details, name, "text")
        check(field is not None and field.description == unit,
              "the details field %r carries its unit %r" % (name, unit))
    check(text_of(named(details, "Molar mass:", "text")) == "34.01474",
          "the details follow the formula H2O2: molar mass 34.01474")
    grams = named(details, "Mass:", "text")
    moles = named(details, "Amount of substance:", "text")
    check(grams.getState().contains(pyatspi.STATE_EDITABLE), "the grams field is editable")
    grams.queryEditableText().setTextContents("17.00737")
    wait_for(lambda: text_of(moles) == "0.5", "0.5 mol in 17.00737 g of H2O2")
    check(True, "grams written by assistive technology give the moles (0.5)")
    table = named(details, "composition", "table")
    check(table is not None, "the composition is a table named \"composition\"")
    cells = table.queryTable()
    check(cells.nRows == 3 and cells.nColumns == 5,
          "the table has 3 rows and 5 columns (%d, %d)" % (cells.nRows, cells.nColumns))
    read = [cells.getAccessibleAt(row, 1).name for row in range(cells.nRows)]
    check(read == ["Hydrogen", "Oxygen", "Total"], "the name column reads %r" % read)
    headers = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
    check(headers == ["Symbol", "Name", "Count", "Mass (g/mol)", "Mass %"],
          "the columns are announced by their captions %r" % headers)
    isotope_checks(details)


def isotope_checks(details):
    """The isotope section opened by its toggle: the plot a chart whose description tells the
    selected peak, the largest (H2O2: 1H2 16O2, 34.00548 u from the AME2020 masses), and the
    peaks a table with their captions."""
    toggle = named(details, "Isotope pattern")
    check(toggle is not None, "the details offer \"Isotope pattern\"")
    action = toggle.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    check("toggle" in names, "\"Isotope pattern\" toggles (%r)" % names)
    action.doAction(names.index("toggle"))
    plot = wait_for(lambda: named(details, "isotope pattern plot", "chart"), "the isotope plot")
    check(plot.getState().contains(pyatspi.STATE_FOCUSABLE), "the isotope plot is focusable")
    check(plot.description == "m/z 34.00548, relative intensity 100.00 %",
          "the isotope plot describes its selected peak (%r)" % plot.description)
    peaks = named(details, "isotope peaks", "table")
    check(peaks is not None, "the peaks are a table named \"isotope peaks\"")
    cells = peaks.queryTable()
    first = [cells.getAccessibleAt(0, column).name for column in range(cells.nColumns)]
    check(first == ["34.00548", "100.00"], "the first peak reads %r" % first)
    headers = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
    check(headers == ["m/z", "Relative intensity (%)"],
          "the peaks' columns are announced by their captions %r" % headers)


def keyboard_menu_checks(copper):
    """Shift+F10 on an element button: the element menu is a popup menu with its three items,
    and the item the keyboard starts on is announced as focused."""
    focused = []

    def listen(event):
        if event.detail1 == 1:
            focused.append(event.source)

    def focused_item():
        # Events arrive through the main loop, which nothing else runs while we wait.
        while GLib.MainContext.default().iteration(False):
            pass
        return next((node for node in focused if node.getRoleName() == "menu item"), None)

    subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                    "^Periodic Table of The Elements$", "windowactivate", "--sync"],
                   check=False, timeout=PATIENCE)
    copper.queryComponent().grabFocus()
    wait_for(lambda: copper.getState().contains(pyatspi.STATE_FOCUSED), "focus on Cu")
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
    subprocess.run(["xdotool", "key", "shift+F10"], check=True, timeout=PATIENCE)
    item = wait_for(focused_item, "a focused menu item after Shift+F10 on Cu")
    pyatspi.Registry.deregisterEventListener(listen, "object:state-changed:focused")
    check(item.name == "copy element info to clipboard",
          "Shift+F10 announces the menu's first item %r as focused" % item.name)
    menu = item.parent
    check(menu is not None and menu.getRoleName() == "popup menu" and showing(menu),
          "the focused item belongs to a shown popup menu")
    items = [node.name for node in menu if node is not None and node.getRoleName() == "menu item"]
    check(items == ["copy element info to clipboard", "print element info",
                    "display element info"], "the popup menu holds the element's items %r" % items)
    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=PATIENCE)
    wait_for(lambda: not showing(menu), "the element menu closed by Escape")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    run(sys.argv[1], checks_on)
    run(sys.argv[1], doubled_checks_on, QT_SCALE_FACTOR="2")
    print("all %d checks passed" % atspi_tree.checks)
    return 0


if __name__ == "__main__":
    sys.exit(main())
