# SPDX-License-Identifier: MIT
"""Reads the game's windows as a screen reader does, through the assistive technology bus
(AT-SPI), where no compositor tells the test which windows a program shows:
  accessible.py PID windows       the titles of the program's shown windows, one a line;
  accessible.py PID text TITLE    the texts of the window titled TITLE, one a line;
  accessible.py PID log           the entries of the move log, one a line;
  accessible.py PID selected      the positions of the log's selected entries, from 0, one a line.
Fails when the program with that process id is not on the bus. The program must run with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 in a D-Bus session whose AT-SPI bus was up before it started.
Run it with Debian's python3.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402  (the version must be chosen before the import)

# Milliseconds an answer may take: a busy machine answers late, and a program that has just
# started later still.
ANSWER_TIME = 10000


def children(accessible):
    return [accessible.get_child_at_index(index) for index in range(accessible.get_child_count())]


def program(pid):
    for application in children(Atspi.get_desktop(0)):
        if application is not None and application.get_process_id() == pid:
            return application
    raise SystemExit(f"no program with process id {pid} on the accessibility bus")


def shown(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def windows(application):
    return [window for window in children(application) if shown(window)]


def window_titled(application, title):
    for window in windows(application):
        if window.get_name() == title:
            return window
    raise SystemExit(f"no window titled {title}")


def move_log(application):
    for window in windows(application):
        for element in children(window):
            if element.get_role() == Atspi.Role.LIST:
                return element
    raise SystemExit("no move log")


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    Atspi.set_timeout(ANSWER_TIME, ANSWER_TIME)
    application = program(int(sys.argv[1]))
    query = sys.argv[2:]
    if query == ["windows"]:
        lines = [window.get_name() for window in windows(application)]
    elif len(query) == 2 and query[0] == "text":
        labels = (element for element in children(window_titled(application, query[1]))
                  if element.get_role() == Atspi.Role.LABEL and shown(element))
        lines = [label.get_name() for label in labels]
    elif query == ["log"]:
        lines = [entry.get_name() for entry in children(move_log(application))]
    elif query == ["selected"]:
        entries = children(move_log(application))
        lines = [str(index) for index, entry in enumerate(entries)
                 if entry.get_state_set().contains(Atspi.StateType.SELECTED)]
    else:
        raise SystemExit(__doc__)
    for line in lines:
        print(line)


if __name__ == "__main__":
    main()
