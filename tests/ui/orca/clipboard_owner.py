#!/usr/bin/python3
"""Holds a text on the X clipboard, as the program a user copied it from
does, until it is ended. Says "ready" on its output once it holds it.
usage: clipboard_owner.py TEXT_FILE
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        text = f.read()
    clipboard = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD)
    clipboard.set_text(text, -1)
    print("ready", flush=True)
    Gtk.main()


if __name__ == "__main__":
    main()
