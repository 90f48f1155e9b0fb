"""A screen reader's view of the running program, over the desktop's
accessibility bus: it listens for the events a screen reader listens for and
caches what it has read, as screen readers do, then plays a frame through the
controls' actions and reads the figures back.

Usage: screen_reader.py READY_FILE
The listeners are registered before READY_FILE is written, so that the
program, started after it, sends its events from the start. Exits 0 when
every check passes, 1 with the reason otherwise.
"""

import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

PATIENCE = 10  # seconds for anything to happen
MAIN_TITLE = "The Cuetally"
EVENTS = [
    "object:property-change",
    "object:text-changed",
    "object:value-changed",
    "object:state-changed",
    "object:children-changed",
    "window:activate",
]

heard = []  # (event type, source), in order


def hear(event):
    heard.append((event.type, event.source))


class Failure(Exception):
    pass


def pump():
    """Takes in every event that has arrived: the cache follows them."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, check):
    deadline = time.monotonic() + PATIENCE
    while True:
        pump()
        found = check()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"waited {PATIENCE} s for {what}")
        time.sleep(0.05)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk_shown(node):
    """What is on the screen: nothing inside a node that is not, such as the
    list of a closed combo box, whatever its items say of themselves."""
    if not showing(node):
        return
    yield node
    for child in node:
        if child is not None:
            yield from walk_shown(child)


def find(root, role, name, shown=True):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name and (not shown or showing(node)):
            return node
    return None


def wait_shown(root, role, name):
    return wait_for(f"a {role} '{name}' on the screen", lambda: find(root, role, name))


def text_of(node):
    return node.queryText().getText(0, -1)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"'{node.name}' cannot be pressed (actions: {names})")
    action.doAction(names.index("Press"))


def type_into(entry, text):
    entry.queryEditableText().setTextContents(text)


def labels_of(node):
    found = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            found += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return found


def expect(what, got, want):
    if got != want:
        raise Failure(f"{what}: {got!r}, {want!r} expected")


def wait_equal(what, read, want):
    try:
        return wait_for(f"{what} to read {want!r}", lambda: read() == want)
    except Failure:
        raise Failure(f"{what}: {read()!r}, {want!r} expected") from None


# What every node on the screen must be: named, and in a role that says what
# it is, with the interfaces that role needs.
WINDOW_ROLES = {"frame", "dialog", "alert"}
CONTROL_ROLES = {"menu bar", "menu item", "panel", "label", "push button", "check box", "combo box", "text", "image"}


def check_the_screen(app, moment):
    problems = []
    for window in app:
        if window is None or not showing(window):
            continue
        if window.getRoleName() not in WINDOW_ROLES:
            problems.append(f"window '{window.name}' is a {window.getRoleName()}")
        for node in walk_shown(window):
            role = node.getRoleName()
            where = f"{role} '{node.name}' in '{window.name}'"
            interfaces = node.get_interfaces()
            if not node.name:
                problems.append(f"a {role} in '{window.name}' has no name")
            if node is not window and role not in CONTROL_ROLES:
                problems.append(f"{where}: not a fitting role")
            if role == "label" and "Text" not in interfaces:
                problems.append(f"{where}: its text cannot be read")
            if role in ("push button", "check box") and "Action" not in interfaces:
                problems.append(f"{where}: cannot be pressed")
            if role == "text" and not any(label.getRoleName() == "label" for label in labels_of(node)):
                problems.append(f"{where}: labelled by no label")
    if problems:
        raise Failure(f"{moment}:\n  " + "\n  ".join(problems))


def fresh(node, read):
    """What a client that has cached nothing reads."""
    node.clear_cache()
    return read(node)


def expect_cache_follows(node, what, read, want):
    """A reader that has cached the node, heard its events and read it again
    reads what the program shows, as does one that reads it for the first
    time."""
    wait_equal(f"{what} as cached", lambda: read(node), want)
    expect(f"{what} read afresh", fresh(node, read), want)


def heard_about(node, kind, since=0):
    return sum(1 for event, source in heard[since:] if event == kind and source == node)


def name(node):
    return node.name


def description(node):
    return node.description


def play(app):
    main = wait_shown(app, "frame", MAIN_TITLE)
    setup = wait_shown(app, "dialog", MAIN_TITLE)
    check_the_screen(app, "the setup window in front of the main screen")
    # Everything read once, the windows not yet opened too, as a screen
    # reader that has been round the program: from now on only the events
    # keep what it has read up to date.
    for node in walk(app):
        node.name, node.description

    names = {"Player 1 name": "Ann", "Player 2 name": "Bea"}
    for entry_name, typed in names.items():
        entry = find(setup, "text", entry_name)
        expect(f"the label of '{entry_name}'", [label.name for label in labels_of(entry)][:1],
               [entry_name.replace("name", "Name")])
        type_into(entry, typed)
    press(find(setup, "push button", "OK"))

    # The game starts with Ann at the table, on a red: the red is on and
    # says so, the colours are not.
    red = wait_shown(main, "push button", "Red ball, on")
    pink = find(main, "push button", "Pink ball")
    score = find(main, "label", "Player 1 score")
    wait_equal("player 1's score", lambda: text_of(score), "0 - Ann")

    press(red)
    black = wait_shown(main, "push button", "Black ball, on")
    expect_cache_follows(red, "the red after a red", name, "Red ball, on")
    wait_equal("player 1's score", lambda: text_of(score), "1 - Ann")
    pump()
    after_the_red = len(heard)
    press(black)
    wait_equal("player 1's score", lambda: text_of(score), "8 - Ann")
    expect("player 1's score as a number", score.queryValue().currentValue, 8.0)
    expect_cache_follows(black, "the black after the black", name, "Black ball")
    for kind in ("object:text-changed:insert", "object:property-change:accessible-value"):
        if not heard_about(score, kind, after_the_red):
            raise Failure(f"no {kind} event came from player 1's score")

    ball_on = find(main, "label", "Ball on")
    expect("the ball on", text_of(ball_on), "Red")
    for highest in ("Player 1 frame highest break", "Player 1 game highest break"):
        node = find(main, "label", highest)
        expect(highest, node.queryValue().currentValue, 8.0)
        expect(f"{highest}'s text", text_of(node), "Highest Break: 8")

    # A ball that is not on can be pressed, as it can be clicked, and does
    # nothing. (An action is done before its call returns.)
    press(pink)
    press(black)
    expect("player 1's score after the pink and the black", text_of(score), "8 - Ann")

    # The Foul question names the player at the table; a reader that cached
    # it for Ann hears that it now names Bea.
    press(find(main, "push button", "Foul"))
    foul = wait_shown(app, "dialog", "Foul")
    check_the_screen(app, "the Foul dialog in front of the main screen")
    question = find(foul, "label", "Ann has fouled. How many points is this foul worth?")
    if question is None:
        raise Failure("the Foul question does not name Ann")
    expect("the Foul dialog's description", foul.description, question.name)
    points = find(foul, "text", "Foul points")
    expect("the label of the foul's points", labels_of(points), [question])
    type_into(points, "4")
    press(find(foul, "push button", "OK"))
    wait_for("the Foul dialog to close", lambda: not showing(foul))

    press(find(main, "push button", "Foul"))
    wait_for("the Foul dialog to open again", lambda: showing(foul))
    bea_fouled = "Bea has fouled. How many points is this foul worth?"
    expect_cache_follows(question, "the Foul question", name, bea_fouled)
    expect_cache_follows(foul, "the Foul dialog's description", description, bea_fouled)
    if not heard_about(question, "object:property-change:accessible-name"):
        raise Failure("the Foul question changed without a name-changed event")
    type_into(points, "0")
    press(find(foul, "push button", "OK"))
    wait_for("the Foul dialog to close", lambda: not showing(foul))
    # Through both fouls the refresh ran many times and Ann's score stayed:
    # it was announced once, for the black.
    expect("the changes of player 1's score announced since the red",
           heard_about(score, "object:text-changed:insert", after_the_red), 1)

    # Level scores: the End of Frame window asks which player won, by name.
    press(find(main, "push button", "Change Scores"))
    change = wait_shown(app, "dialog", "Change Scores")
    check_the_screen(app, "the Change Scores dialog")
    type_into(find(change, "text", "Player 2 score"), "8")
    press(find(change, "push button", "OK"))
    wait_for("the Change Scores dialog to close", lambda: not showing(change))
    press(find(main, "push button", "End Frame"))
    end = wait_shown(app, "dialog", "End of Frame")
    drawn = "Frame was drawn, which means sudden death on black. Please select the winner:"
    expect_cache_follows(end, "the End of Frame description", description, drawn)
    expect("the End of Frame message", text_of(find(end, "label", drawn)), drawn)
    winner = wait_shown(end, "push button", "Bea")
    expect_cache_follows(winner, "player 2's button", name, "Bea")
    check_the_screen(app, "the End of Frame window on level scores")
    press(winner)
    wait_for("the End of Frame window to close", lambda: not showing(end))

    # The audience display: the frame is Bea's.
    press(find(main, "menu item", "Audience Display", shown=False))
    audience = wait_for("the audience display",
                        lambda: next((w for w in app if w is not None and w.name.endswith("Audience")
                                      and showing(w)), None))
    frames = wait_shown(audience, "label", "Frames won")
    expect("the frames won on the audience display", text_of(frames), "0 \u2013 1")
    expect("Bea's score on the audience display", find(audience, "label", "Player 2 score").queryValue().currentValue,
           0.0)
    check_the_screen(app, "the audience display beside the main screen")

    press(find(main, "push button", "Exit"))


def main():
    ready_file = sys.argv[1]
    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(hear, kind)
    open(ready_file, "w").close()

    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the program on the accessibility bus",
                   lambda: next((a for a in desktop if a is not None and a.name == "cuetally"), None))
    # Cache what is read, as screen readers do: a read is then fresh only if
    # the program announced every change.
    app.set_cache_mask(Atspi.Cache.DEFAULT)
    try:
        play(app)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
