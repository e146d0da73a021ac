#!/usr/bin/python3
"""Starts the installed Orca screen reader for a test.

Orca's own launcher names its process "orca" and refuses to start while any
other "orca" runs on the machine, and it opens its debug log block-buffered.
This one starts the same Orca under the interpreter's name, writes the log
line by line, so that a test can follow it live, and turns braille off.
usage: orca_launcher.py DEBUG_LOG PREFS_DIR
"""
import sys

from orca import debug


def main():
    log, prefs = sys.argv[1:3]
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", encoding="utf-8", buffering=1)
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {"enableBraille": False})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
