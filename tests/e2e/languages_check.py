#!/usr/bin/python3
"""Tessaro in Czech, German and English, read through AT-SPI (pyatspi) as a screen reader reads it.

    languages_check.py windows|help PROGRAM SOURCE_DIR [SCREENSHOT_DIR]

Starts PROGRAM under LANG=cs_CZ.UTF-8, under LANG=de_DE.UTF-8 and under LANG=C.UTF-8, with
LANGUAGE, LC_ALL and LC_MESSAGES unset and a settings store of its own each time, and compares
what its windows say with the program's translations (SOURCE_DIR/translations/tessaro_<lang>.ts)
and with Qt's own texts in that language.
  windows  the calculator's menu titles, items and controls, its result in the locale's form and
           its error text; the exit question (Ctrl+Q) with Qt's buttons, answered No by its
           access key; the table (Ctrl+T): title, menu titles, an element button's description,
           the info panel's captions and the state legend; the colour dialog of the Colors menu's
           first item (Ctrl+S) with Qt's buttons; the exit question answered Yes by its access
           key, and the program's exit code. SCREENSHOT_DIR, when given, receives
           calculator-cs.png (the Czech calculator with a hydrate and its mass) and
           table-de.png (the German table with copper in the info panel).
  help     the first line of the help window (F1) in each language. Every language is tried and
           each failure is told, with whether the guide in that language is beside the program.
Prints one line per check; exits 0 when all passed, 1 otherwise.
Needs DISPLAY (an X server with a window manager) and a session bus with the AT-SPI bus.
"""

import collections
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))

import pyatspi  # noqa: E402

import atspi_tree  # noqa: E402
from atspi_tree import (PATIENCE, application, check, descendants, fail, named, press,  # noqa: E402
                        showing, text_of)

# One run's environment and what Qt's own catalogue (qtbase_<lang>.qm) shows in that language:
# the message box's buttons with the access keys they answer to, the colour dialog's buttons and
# its first caption. English is Qt's source text. guide is the first line of the help document.
Language = collections.namedtuple(
    "Language", "code name locale decimal yes no ok cancel basic_colors guide")
LANGUAGES = (
    Language("cs", "Czech", "cs_CZ.UTF-8", ",", ("Ano", "a"), ("Ne", "n"), "OK", "Zrušit",
             "Základní barvy", "Nápověda k programu Tessaro"),
    Language("de", "German", "de_DE.UTF-8", ",", ("Ja", "j"), ("Nein", "n"), "OK", "Abbrechen",
             "Grundfarben", "Tessaro-Hilfe"),
    Language("en", "English", "C.UTF-8", ".", ("Yes", "y"), ("No", "n"), "OK", "Cancel",
             "Basic colors", "Tessaro Help"),
)

# The info panel's captions, in the program's source text.
CAPTIONS = ("latin name: ", "english name: ", "czech name: ", "atomic number: ", "atomic weight: ",
            "oxidation states: ", "electrone structure: ", "boiling point: ", "melting point: ",
            "density: ", "electronegativity: ", "crystal structure: ")
STATES = ("gas", "liquid", "solid", "synthetically prepared")
ACTIONS = ("Clea&r", "&Calculate MW", "&Show Table", "Formula &details", "AutoCalc &mode",
           "Standard atomic &weights", "Exit")


def strip_amp(text):
    """A caption as a reader gets it: the access key's "&" taken out, "&&" kept as one "&"."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


class Texts:
    """The program's texts in one language as its windows show them, from the .ts file the
    program's .qm is made of; English is the source text."""

    def __init__(self, source_dir, language):
        self.language = language
        self.table = {}
        if language.code == "en":
            return
        path = os.path.join(source_dir, "translations", "tessaro_%s.ts" % language.code)
        for context in ElementTree.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                # lrelease leaves out what is not finished; the program then shows the source.
                if translation is None or translation.get("type") or not translation.text:
                    continue
                self.table[(context.findtext("name"), message.findtext("source"))] = \
                    translation.text

    def shown(self, context, source):
        """The text a window shows for source."""
        return strip_amp(self.table.get(("tessaro::" + context, source), source))

    def own(self, context, source):
        """As shown, where the language must have a text of its own: a copy of the English
        would pass the comparison with the window without proving anything."""
        text = self.shown(context, source)
        if self.language.code != "en" and text == strip_amp(source):
            fail("the %s translation has no text of its own for %r" % (self.language.name, source))
        return text


# --- the X side: keys, the pointer, windows and pictures ------------------------------------

def xdotool(*arguments):
    return subprocess.run(("xdotool",) + arguments, capture_output=True, text=True,
                          timeout=PATIENCE).stdout.strip()


def key(*keys):
    xdotool("key", *keys)


def soon(find, seconds=PATIENCE):
    """What find gives within seconds, or None. find gives None or False until then: an
    accessible without children is false to Python, so truth cannot tell whether one was found."""
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found is not None and found is not False:
            return found
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.1)


def wait_until(find, what):
    found = soon(find)
    if found is None:
        fail("not within %d s: %s" % (PATIENCE, what))
    return found


def check_soon(find, message):
    """A check of what the program shows within PATIENCE seconds; gives what was found."""
    found = soon(find)
    check(found is not None, message)
    return found


def x_window(pid, title):
    """The id of the program's shown X window of that title, or None. The titles are compared
    here: xdotool's pattern does not match letters outside ASCII."""
    for window in xdotool("search", "--onlyvisible", "--pid", str(pid)).split():
        if xdotool("getwindowname", window) == title:
            return window
    return None


def active_window():
    return xdotool("getactivewindow")


def activate(window, what):
    """Gives the window the keyboard through the window manager and waits until it has it."""
    for _ in range(5):
        if active_window() == window:
            return
        xdotool("windowactivate", window)
        if soon(lambda: active_window() == window or None, 5):
            return
    fail("%s did not become the active window" % what)


def hover(node):
    """The pointer onto the middle of node, with two motion events so that it sees a move."""
    place = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = place.x + place.width // 2, place.y + place.height // 2
    xdotool("mousemove", str(x - 2), str(y - 1))
    xdotool("mousemove", str(x), str(y))


def frame_rect(window):
    """x, y, width, height of the window with the frame the window manager drew around it."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                          timeout=PATIENCE).stdout
    value = {}
    for line in info.splitlines():
        name, _, number = line.strip().partition(":")
        value[name] = number.strip()
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True, timeout=PATIENCE).stdout.partition("=")[2]
    left, right, top, bottom = [int(n) for n in extents.split(",")] if extents else (0, 0, 0, 0)
    return (int(value["Absolute upper-left X"]) - left, int(value["Absolute upper-left Y"]) - top,
            int(value["Width"]) + left + right, int(value["Height"]) + top + bottom)


def park_pointer():
    """The pointer off the windows, so that no hover shows in a picture."""
    xdotool("mousemove", "1270", "1010")
    time.sleep(0.3)


def save_area(rect, path):
    x, y, width, height = rect
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y),
                    "+repage", path], check=True, timeout=PATIENCE)
    print("      saved " + path)


# --- the program ------------------------------------------------------------------------------

def start(program, language):
    """The program under the language's locale alone, with a settings store of its own."""
    work = os.environ.get("LANGUAGES_WORK", "/tmp")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANG=language.locale, XDG_CONFIG_HOME=os.path.join(work, "config-" + language.code))
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    log = open(os.path.join(work, "tessaro-%s.log" % language.code), "a")
    child = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                             stderr=subprocess.STDOUT)
    print("--- %s: LANG=%s" % (language.name, language.locale))
    return child


def stop(child):
    if child.poll() is None:
        child.terminate()
        try:
            child.wait(10)
        except subprocess.TimeoutExpired:
            child.kill()


def window_of(app, role, name=None):
    """The program's shown top-level window of that role (and name), or None."""
    for child in app:
        if (child is not None and child.getRoleName() == role and showing(child) and
                (name is None or child.name == name)):
            return child
    return None


def names(root, role):
    return [node.name for node in descendants(root) if node.getRoleName() == role]


def menu_titles(window):
    bar = next((node for node in descendants(window) if node.getRoleName() == "menu bar"), None)
    return [item.name for item in bar] if bar is not None else []


def calculator_of(child):
    """The program on the AT-SPI bus, its calculator there and its calculator's X window."""
    app = wait_until(lambda: application(child.pid), "the program on the AT-SPI bus")
    calculator = wait_until(lambda: window_of(app, "frame", "Tessaro"), "the calculator window")
    window = wait_until(lambda: x_window(child.pid, "Tessaro"), "the calculator on the screen")
    return app, calculator, window


def exit_question(app, calculator_window, language, texts):
    """Ctrl+Q in the calculator; the question, checked, once it has the keyboard."""
    activate(calculator_window, "the calculator")
    key("ctrl+q")
    question = wait_until(lambda: window_of(app, "alert"), "the exit question after Ctrl+Q")
    wait_until(lambda: active_window() not in ("", calculator_window) or None,
               "the exit question as the active window")
    wanted = texts.own("frmTessaro", "Exit Tessaro?")
    labels = names(question, "label")
    check(wanted in labels, "the exit question asks %r (its labels: %r)" % (wanted, labels))
    buttons = names(question, "push button")
    check(sorted(buttons) == sorted([language.yes[0], language.no[0]]),
          "its buttons are Qt's %r and %r (%r)" % (language.yes[0], language.no[0], buttons))


# --- the checks -------------------------------------------------------------------------------

def calculator_checks(app, calculator, window, language, texts, shots):
    menus = [texts.own("frmTessaro", "&Actions"), texts.own("frmTessaro", "&Help")]
    titles = menu_titles(calculator)
    check(titles == menus, "the calculator's menu titles are %r (%r)" % (menus, titles))

    wanted = texts.own("frmTessaro", "formula")
    formula = check_soon(lambda: named(calculator, wanted, "text"),
                         "the formula box is named %r" % wanted)
    wanted = texts.own("frmTessaro", "calculate")
    calculate = named(calculator, wanted, "push button")
    check(calculate is not None, "the calculate button is named %r" % wanted)
    wanted = texts.own("frmTessaro", "clear")
    check(named(calculator, wanted, "push button") is not None,
          "the clear button is named %r" % wanted)
    wanted = texts.own("frmTessaro", "MW:")
    result = named(calculator, wanted, "text")
    check(result is not None, "the result box is named by its label %r" % wanted)

    def calculated(formula_text):
        formula.queryEditableText().setTextContents(formula_text)
        wait_until(lambda: text_of(formula) == formula_text or None,
                   "the formula %s in the box" % formula_text)
        before = text_of(result)
        press(calculate)
        return soon(lambda: text_of(result) if text_of(result) != before else None)

    wanted = texts.own("Calculation", "input error")
    shown = calculated("Xx")
    check(shown == wanted, "an unknown symbol reads %r (%r)" % (wanted, shown))
    wanted = "249" + language.decimal + "6783"
    shown = calculated("CuSO4.5H2O")
    check(shown == wanted, "the hydrate's mass reads %r, in the locale's form (%r)"
          % (wanted, shown))
    activate(window, "the calculator")
    if shots and language.code == "cs":
        # The open menu would hide the formula and the result, so the picture is taken before.
        formula.queryComponent().grabFocus()
        formula.queryText().setCaretOffset(len(text_of(formula)))
        park_pointer()
        save_area(frame_rect(window), os.path.join(shots, "calculator-cs.png"))

    # The first menu from the keyboard: Alt and its title's access key.
    key("alt+a")
    title = named(calculator, menus[0], "menu item")
    menu = wait_until(lambda: next((node for node in title if node is not None and
                                    node.getRoleName() == "popup menu" and showing(node)), None),
                      "the %r menu after Alt+A" % menus[0])
    items = soon(lambda: names(menu, "menu item") or None)
    wanted = [texts.own("frmTessaro", source) for source in ACTIONS]
    check(items == wanted, "the %r menu holds %r (%r)" % (menus[0], wanted, items))
    key("Escape")
    wait_until(lambda: not showing(menu) or None, "the menu closed by Escape")
    # Once more, to leave the menu bar, which the first Escape left with the keyboard.
    key("Escape")


def question_answered_no(child, app, window, language, texts):
    exit_question(app, window, language, texts)
    key(language.no[1])
    gone = soon(lambda: window_of(app, "alert") is None or None)
    check(gone and child.poll() is None and window_of(app, "frame", "Tessaro") is not None,
          "the key %r answers %r: the question goes, the program goes on"
          % (language.no[1], language.no[0]))


def table_checks(child, app, window, language, texts, shots):
    activate(window, "the calculator")
    key("ctrl+t")
    title = texts.own("frmPerTable", "Periodic Table of The Elements")
    table = wait_until(lambda: window_of(app, "frame", title), "the table window titled %r" % title)
    table_window = check_soon(lambda: x_window(child.pid, title),
                              "Ctrl+T shows the table titled %r on the screen" % title)
    menus = [texts.own("ColorMenu", "&Colors"), texts.shown("frmPerTable", "&Info")]
    titles = menu_titles(table)
    check(titles == menus, "the table's menu titles are %r (%r)" % (menus, titles))

    # Copper's button, as a reader describes it.
    wanted = (texts.own("TableLayout", "%1, atomic number %2, %3, %4")
              .replace("%1", "Cu").replace("%2", "29")
              .replace("%3", texts.own("TableLayout", "solid"))
              .replace("%4", texts.own("TableLayout", "d-block")))
    copper = next((node for node in descendants(table) if node.getRoleName() == "push button"
                   and node.description.startswith("Cu,")), None)
    check(copper is not None and copper.description == wanted,
          "copper's button is described %r (%r)" % (wanted, copper and copper.description))

    # The info panel, shown as a new store leaves it, with copper in it under the pointer.
    wanted = texts.own("InfoPanel", "close element info")
    mark = named(table, wanted)
    check(mark is not None and showing(mark),
          "the info panel is shown, with its close mark named %r" % wanted)
    hover(copper)
    wanted = texts.own("InfoPanel", "atomic number: ").strip() + " 29"
    check_soon(lambda: (lambda node: node is not None and showing(node) or None)(
        named(table, wanted, "label")), "the pointer on copper shows %r in the info panel" % wanted)
    labels = {node.name.strip() for node in descendants(table)
              if node.getRoleName() == "label" and showing(node)}
    wanted = [texts.own("InfoPanel", caption).strip() for caption in CAPTIONS]
    missing = [caption for caption in wanted if caption not in labels]
    check(not missing, "the info panel's captions read %r (missing: %r)" % (wanted, missing))
    wanted = [texts.own("TableLayout", state) for state in STATES]
    missing = [state for state in wanted if state not in labels]
    check(not missing, "the state legend reads %r (missing: %r)" % (wanted, missing))
    if shots and language.code == "de":
        park_pointer()
        save_area(frame_rect(table_window), os.path.join(shots, "table-de.png"))

    # The Colors menu's first item: the colour of the s-block elements.
    activate(table_window, "the table")
    key("ctrl+s")
    title = (texts.own("frmPerTable", "Select Color: %1")
             .replace("%1", texts.own("ColorMenu", "&s - elements")))
    dialog = check_soon(lambda: window_of(app, "dialog", title),
                        "Ctrl+S in the table opens the colour dialog titled %r" % title)
    buttons = names(dialog, "push button")
    wanted = [language.ok, language.cancel]
    check(all(button in buttons for button in wanted),
          "the colour dialog has Qt's buttons %r (its buttons: %r)" % (wanted, buttons))
    check(language.basic_colors in names(dialog, "label"),
          "the colour dialog's own captions are Qt's, as %r" % language.basic_colors)
    wait_until(lambda: active_window() not in ("", table_window) or None,
               "the colour dialog as the active window")
    key("Escape")
    wait_until(lambda: not showing(dialog) or None, "the colour dialog closed by Escape")


def windows_checks(program, source_dir, shots, language):
    texts = Texts(source_dir, language)
    child = start(program, language)
    try:
        app, calculator, window = calculator_of(child)
        calculator_checks(app, calculator, window, language, texts, shots)
        question_answered_no(child, app, window, language, texts)
        table_checks(child, app, window, language, texts, shots)
        exit_question(app, window, language, texts)
        key(language.yes[1])
        try:
            code = child.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            fail("the key %r did not end the program" % language.yes[1])
        check(code == 0, "the key %r answers %r: the program ends with 0 (%d)"
              % (language.yes[1], language.yes[0], code))
    except SystemExit:
        picture = os.path.join(os.environ.get("LANGUAGES_WORK", "/tmp"),
                               "failure-%s.png" % language.code)
        subprocess.run(["import", "-window", "root", picture], timeout=PATIENCE)
        print("      the screen at the failure saved as " + picture)
        raise
    finally:
        stop(child)


def help_first_line(program, language):
    """The first line of the help window that F1 opens in the calculator."""
    child = start(program, language)
    try:
        app, _, window = calculator_of(child)
        activate(window, "the calculator")
        key("F1")
        dialog = wait_until(lambda: window_of(app, "dialog"), "the help window after F1")
        box = wait_until(lambda: next((node for node in descendants(dialog)
                                       if node.getRoleName() == "text" and text_of(node)), None),
                         "the help window's text")
        return text_of(box).split("\n", 1)[0].strip()
    finally:
        stop(child)


def help_checks(program):
    """Every language is tried, so that one missing guide does not hide how the others fare."""
    wrong = []
    for language in LANGUAGES:
        line = help_first_line(program, language)
        guide = "Tessaro.rtf" if language.code == "en" else "Tessaro.%s.rtf" % language.code
        beside = os.path.isfile(os.path.join(os.path.dirname(program), guide))
        print("%s the help window in %s begins with %r (%r; %s %s beside the program)" % (
            "ok:" if line == language.guide else "FAIL:", language.name, language.guide, line,
            guide, "is" if beside else "is not"))
        if line != language.guide:
            wrong.append(language.name)
    check(not wrong, "the help window shows the guide in each language (not in: %s)"
          % (", ".join(wrong) or "none"))


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[1] not in ("windows", "help"):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    mode, program, source_dir = sys.argv[1:4]
    shots = sys.argv[4] if len(sys.argv) == 5 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    if mode == "help":
        help_checks(program)
    else:
        for language in LANGUAGES:
            windows_checks(program, source_dir, shots, language)
    print("all %d checks passed" % atspi_tree.checks)
    return 0


if __name__ == "__main__":
    sys.exit(main())
