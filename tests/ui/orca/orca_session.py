#!/usr/bin/python3
"""Drives the real Orca screen reader over the real vowlix and holds what it
says, step by step, as a blind user would hear it.

Starts the program and, once its window is active, Orca (through
orca_launcher.py, its debug log written line by line), and follows the
log's speech. Each step presses keys
in the window and waits, within a bound, until Orca has said the step's
utterances in order; a step that does not hear them fails with what Orca
said instead. The steps Tab through every control and back, tick both
rules, run the sample search, hear its notice, close it, and read the
results box. In the right column Backspace must be heard saying the
character it took out, a line break as "newline"; a search without a
solution must then be heard ending, the focus staying on Search. Then 10^6
lines are pasted into the right column from another program's clipboard;
while they go in, Orca must answer its own key (Orca+T, the time) and a
letter typed must go nowhere: the box ends holding exactly the pasted
text. Alt+F4 then ends the program, which must exit with 0.
usage: orca_session.py ORCA_LAUNCHER PROGRAM WORK_DIR
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

STEP_SECONDS = 30  # a bound for a busy machine, not a pause: steps go on at once

PUZZLE = ["Puzzle statement text.", "Six of a Kind: a sample puzzle."]
SEARCH = ["Search push button."]
RESULTS = ["Results text.", "Results display here."]
INSTRUCTIONS = ["Instructions text."]
LEFT = ["Left column phrases text.", "Nina Simone."]
RIGHT = ["Right column phrases text.", "Tina Turner."]
RULE_1 = "1:  Vowel counts per word (total and by letter) check box not checked."
RULE_2 = "2: Vowel and non-vowels (consonants) alternate in de-blanked phrase. check box not checked."
RULES = ["Rules.", "list.", RULE_1]
LETTERS = ["Letter sets to test text.", "aeiou."]
FIND = "Find the shared property"
FINDING = "notification Finding the shared property..."
FOUND = "notification Found "
FORWARD = [SEARCH, RESULTS, INSTRUCTIONS, LEFT, RIGHT, RULES, LETTERS, PUZZLE]

UTTERANCE = re.compile(r"^\S+ - SPEECH OUTPUT: '(.*)$")
END = re.compile(r"^(.*?)' ?\{'established': (?:True|False)[^{}]*\}$")


class Speech:
    """The utterances of Orca's debug log, read as it grows."""

    def __init__(self, path):
        self.path, self.said, self._offset, self._partial = path, [], 0, None

    def update(self):
        if not os.path.exists(self.path):
            return self.said
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self._offset)
            chunk = log.read()
        # Only whole lines: the last may still be being written.
        whole = chunk[: chunk.rfind("\n") + 1]
        self._offset += len(whole.encode("utf-8", errors="replace"))
        for line in whole.splitlines():
            if self._partial is None:
                start = UTTERANCE.match(line)
                if not start:
                    continue
                line, self._partial = start.group(1), []
            else:
                line = line.strip()
            end = END.match(line)
            self._partial.append(end.group(1) if end else line)
            if end:
                self.said.append("\n".join(self._partial))
                self._partial = None
        return self.said


def matches(utterance, expected):
    if isinstance(expected, re.Pattern):
        return expected.fullmatch(utterance) is not None
    return utterance == expected


def in_order(said, expected):
    """True when `expected` (texts or patterns) is a subsequence of `said`."""
    rest = iter(said)
    return all(any(matches(s, e) for s in rest) for e in expected)


def active_window():
    """True once vowlix's window is on the accessibility bus, active."""
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "vowlix":
                return any(w is not None and w.getRole() == pyatspi.ROLE_FRAME
                           and w.getState().contains(pyatspi.STATE_ACTIVE) for w in app)
    except Exception:  # an object gone while it was read: another try
        pass
    return False


def find_box(name):
    """vowlix's text box named `name` on the accessibility bus."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vowlix":
            found = pyatspi.findDescendant(app, lambda o: o is not None and o.name == name
                                           and o.getRole() == pyatspi.ROLE_TEXT)
            if found is not None:
                return found
    return None


def focused(name):
    """True when vowlix's object named `name` has the focus."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vowlix":
            found = pyatspi.findDescendant(app, lambda o: o is not None and o.name == name)
            return found is not None and found.getState().contains(pyatspi.STATE_FOCUSED)
    return False


def characters(box):
    try:
        return box.queryText().characterCount
    except Exception:  # the window busy or the object gone: another try
        return -1


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)
    return True


def main():
    launcher, program, work = sys.argv[1:4]
    speech = Speech(os.path.join(work, "orca.log"))
    failures = []

    def hear(what, expected, since):
        heard = wait_for(lambda: in_order(speech.update()[since:], expected), STEP_SECONDS)
        if not heard:
            failures.append(f"{what}: expected {expected}, Orca said {speech.update()[since:]}")
        return heard

    def hear_one(what, matches, since):
        heard = wait_for(lambda: any(matches(said) for said in speech.update()[since:]), STEP_SECONDS)
        if not heard:
            failures.append(f"{what}: Orca said {speech.update()[since:]}")
        return heard

    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Qt's accessibility bridge holds a copy of each key event until the
    # screen reader has answered for it, and frees none still waiting
    # when the program ends, as Alt+F4's Alt is here: under
    # LeakSanitizer that is not this program's leak.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    # The program first, Orca once its window is active on the
    # accessibility bus: Qt 6.4's bridge, starting while a reader starts,
    # may miss the reader's listeners and then tells it nothing.
    app = subprocess.Popen([program], env=env, stdout=open(os.path.join(work, "vowlix.out"), "w"),
                           stderr=subprocess.STDOUT)
    orca = None
    try:
        if not wait_for(active_window, STEP_SECONDS):
            failures.append("vowlix's window never became active on the accessibility bus")
            return report(failures)
        orca = subprocess.Popen([sys.executable, launcher, speech.path, os.path.join(work, "orca")],
                                stdout=open(os.path.join(work, "orca.out"), "w"), stderr=subprocess.STDOUT)
        if not hear("Orca starts on the window", ["Screen reader on.", "Vowlix frame.", "Puzzle panel."] + PUZZLE, 0):
            return report(failures)

        def quiet():
            """Waits until Orca has said nothing for a second."""
            heard = -1
            while heard != len(speech.update()):
                heard = len(speech.update())
                time.sleep(1)

        def step(keys, expected):
            since = len(speech.update())
            # Through the X server's test extension, as a keyboard types:
            # into the active window, and past the window manager.
            subprocess.run(["xdotool", "key", "--clearmodifiers"] + keys.split(), check=True)
            return hear(keys, expected, since)

        for expected in FORWARD:
            step("Tab", expected)
        for expected in list(reversed(FORWARD[:-1])) + [PUZZLE]:
            step("shift+Tab", expected)
        # Ticking both rules with the keyboard.
        step("shift+Tab", LETTERS)
        step("shift+Tab", RULES)
        step("space", ["checked"])
        step("Down", [RULE_2])
        step("space", ["checked"])
        # The sample search: its one solution's notice, then the report.
        step("Tab", LETTERS)
        step("Tab", PUZZLE)
        step("Tab", SEARCH)
        step("space", ["Solution!!\nRule 2 with letter set 2, word Demi Lovato passes tests)", "OK push button."])
        step("Return", ["Vowlix frame."] + SEARCH)
        step("Tab", ["Results text.", "Letter count rule 1, letter set 1, failed at word 2 (Jude Law)"])
        step("Down", ["Letter count rule 1, letter set 2, failed at word 2 (Jude Law)"])
        # Finding the shared property: the first item of the box's menu,
        # said as the menu opens, chosen with Return, then the command's key;
        # "Finding..." and the end are said as the work starts and ends.
        step("Menu", [FIND + "."])
        for keys in ("Return", "ctrl+shift+f"):
            since = len(speech.update())
            if step(keys, [FINDING]):
                hear_one(f"{keys}: the end of the work", lambda said: said.startswith(FOUND), since)

        # Backspace says what it took out; before, the toolkit told blanks
        # and Orca said "space" whatever went.
        step("Tab", INSTRUCTIONS)
        step("Tab", LEFT)
        step("Tab", RIGHT)
        step("End", [])
        quiet()
        step("BackSpace", ["r"])
        step("Down", ["Demi Lovato"])
        step("Home", [])
        quiet()
        step("BackSpace", ["\n"])  # which speech-dispatcher says as "newline"

        # A search without a solution opens no notice: its end is heard all
        # the same, and the focus stays on Search.
        for expected in [LEFT[:1], INSTRUCTIONS, RESULTS[:1], SEARCH]:
            step("shift+Tab", expected)
        step("space", [NO_SOLUTION])
        if not focused("Search"):
            failures.append("the announcement of the search's end moved the focus from Search")
        for expected in [RESULTS[:1], INSTRUCTIONS, LEFT[:1], RIGHT[:1]]:
            step("Tab", expected)

        paste_during_which_orca_answers(step, speech, failures, work)

        step("alt+F4", [])
        try:
            code = app.wait(timeout=STEP_SECONDS)
            if code != 0:
                failures.append(f"Alt+F4 ended vowlix with exit code {code}")
        except subprocess.TimeoutExpired:
            failures.append("Alt+F4 did not end vowlix")
        app = None
    finally:
        for process in (app, orca):
            if process is None:
                continue
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    return report(failures)


NO_SOLUTION = re.compile(r"(notification )?No solution; 5 lines in the results\.?")
TIME = re.compile(r"\d{1,2}:\d{2}(:\d{2})?( [AP]M)?")
PASTED_LINES = 10**6


def paste_during_which_orca_answers(step, speech, failures, work):
    """Pastes 10^6 lines over the right column, from another program's
    clipboard; while they go in, Orca+T must be answered with the time and a
    typed "x" must go nowhere."""
    text = "".join(f"w{i}\n" for i in range(PASTED_LINES))
    path = os.path.join(work, "pasted.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    owner = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "clipboard_owner.py"), path],
                             env=dict(os.environ, NO_AT_BRIDGE="1"), stdout=subprocess.PIPE, text=True)
    try:
        if owner.stdout.readline().strip() != "ready":
            failures.append("the clipboard's owner did not start")
            return
        box = find_box("Right column phrases")
        if box is None:
            failures.append("the right column is not on the accessibility bus")
            return
        before = characters(box)
        step("ctrl+a", [])
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+v"], check=True)
        if not wait_for(lambda: characters(box) not in (before, -1), STEP_SECONDS):
            failures.append("the paste did not start")
            return
        # Orca's key and a typed letter while the lines go in, then Orca's answer.
        since = len(speech.update())
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Insert+t", "x"], check=True)
        if characters(box) >= len(text):
            failures.append("the paste was over before the keys were sent")
        hear = wait_for(lambda: in_order(speech.update()[since:], [TIME]), STEP_SECONDS)
        if not hear:
            failures.append(f"Orca+T during the paste: no time heard, Orca said {speech.update()[since:]}")
        if not wait_for(lambda: characters(box) == len(text), 10 * STEP_SECONDS):
            failures.append(f"the paste did not end: {characters(box)} characters of {len(text)}")
            return
        time.sleep(2)  # a key that went astray would be in by now
        # Read in pieces: the whole in one answer can outlast the bus's
        # time for a reply in a slow build.
        piece = 1 << 17
        reader = box.queryText()
        held = "".join(reader.getText(i, min(i + piece, len(text))) for i in range(0, len(text), piece))
        held += reader.getText(len(text), -1)
        if held != text:
            first = next((i for i, (a, b) in enumerate(zip(held, text)) if a != b), min(len(held), len(text)))
            failures.append(f"the right column does not hold the pasted text: {len(held)} characters "
                            f"against {len(text)}, first difference at {first}: {held[first:first + 20]!r}")
    finally:
        owner.terminate()
        owner.wait()


def report(failures):
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print("Orca said what a blind user needs at every step")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
