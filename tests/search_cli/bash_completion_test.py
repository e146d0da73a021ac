#!/usr/bin/env python3
"""The bash completion of vowlix-search, through bash's own completion: an
interactive bash on a pseudo-terminal sources the built script, Tab is typed
as a person types it, and Return runs the completed line through a
vowlix-search stand-in that prints the words it was given.

    bash_completion_test.py SCRIPT
"""
import os
import pty
import select
import sys
import tempfile
import time

# Typed, then Return; the words the stand-in prints, each in <>.
COMPLETED = [
    ("vowlix-search --dictio\t", "<--dictionary>"),
    ("vowlix-search --enc\t", "<--encoding>"),
    ("vowlix-search --dictionary me\t", "<--dictionary><medium>"),
    ("vowlix-search --dictionary=la\t", "<--dictionary=large>"),
    ("vowlix-search --property pal\t", "<--property><palindrome>"),
    ("vowlix-search --property li\t", "<--property><list>"),
    ("vowlix-search --encoding wi\t", "<--encoding><windows-1252>"),
    # Files where an option takes a FILE, nothing else where it takes a value.
    ("vowlix-search --left onl\t", "<--left><only-list.txt>"),
    ("vowlix-search --sets onl\t", "<--sets><only-list.txt>"),
    ("vowlix-search --set onl\t", "<--set><onl>"),
    ("vowlix-search --threads onl\t", "<--threads><onl>"),
    ("vowlix-search onl\t", "<onl>"),
]

# Typed, then Tab twice: every word bash lists.
LISTED = [
    ("vowlix-search --dictionary ", ["large", "medium", "small"]),
    ("vowlix-search --encoding=", ["utf-16", "utf-8", "windows-1252"]),
    ("vowlix-search --di", ["--dic-ini", "--dictionary", "--discover"]),
]


class Shell:
    def __init__(self, script, folder):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            env = {"PATH": "/usr/bin:/bin", "TERM": "dumb", "INPUTRC": "/dev/null", "HOME": folder,
                   "LC_ALL": "C.UTF-8"}
            os.execve("/bin/bash", ["bash", "--norc", "--noprofile", "-i"], env)
        self.seen = b""
        self.send("PS1='$ '; bind 'set bell-style none'; bind 'set show-all-if-ambiguous off'\n")
        self.send("vowlix-search() { printf '<%s>' \"$@\"; echo; }\n")
        self.send(f"source '{script}' && echo sourced-$((6 * 7))\n")
        self.wait_for(b"sourced-42")

    def send(self, text):
        os.write(self.fd, text.encode())

    def wait_for(self, wanted, seconds=30):
        end = time.monotonic() + seconds
        while wanted not in self.seen:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise AssertionError(f"bash never wrote {wanted!r}; it wrote:\n{self.seen.decode(errors='replace')}")
            self.seen += os.read(self.fd, 4096)

    def fresh(self):
        marker = f"mark-{time.monotonic_ns()}"
        self.send(f"echo {marker[:5]}''{marker[5:]}\n")
        # The marker's line and the prompt after it: what comes next is the
        # next line's alone, however slowly bash writes.
        self.wait_for(marker.encode() + b"\r\n$ ")
        self.seen = b""

    def close(self):
        self.send("exit\n")
        os.waitpid(self.pid, 0)


def main():
    script = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        open(os.path.join(folder, "only-list.txt"), "w").close()
        shell = Shell(script, folder)
        for typed, words in COMPLETED:
            shell.fresh()
            shell.send(typed)
            time.sleep(0.2)
            shell.send("\n")
            try:
                shell.wait_for(("\n" + words).encode().replace(b"\n", b"\r\n"))
            except AssertionError as e:
                failures.append(f"{typed!r}: {e}")
        for typed, words in LISTED:
            shell.fresh()
            shell.send(typed + "\t\t")
            try:
                # The list, then the prompt and the line drawn again.
                shell.wait_for(("\n$ " + typed).encode().replace(b"\n", b"\r\n"))
                listing = shell.seen.decode(errors="replace")
            except AssertionError as e:
                failures.append(f"{typed!r}: {e}")
            else:
                # The list holds those words and no other: the lines between
                # the typed line and the prompt drawn again under it.
                lines = listing.replace("\r", "").split("\n")
                shown = sorted(" ".join(lines[1:-1]).split())
                if shown != words:
                    failures.append(f"{typed!r}: listed {shown}, not {words}")
            shell.send("\x15")  # the line discarded
        shell.close()
    for failure in failures:
        print("bash completion:", failure, file=sys.stderr)
    print(f"bash completion: {len(COMPLETED) + len(LISTED) - len(failures)} of {len(COMPLETED) + len(LISTED)} right")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
