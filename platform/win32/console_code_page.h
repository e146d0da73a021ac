// UTF-8 on the console for as long as a console program runs, and the
// console's own code page back when it ends, also by Ctrl+C or Ctrl+Break.
#pragma once

namespace vowlix {

// While it lives, a console that standard output or standard error writes
// to shows the program's UTF-8 as meant: its output code page is 65001.
// The page it had is put back when the object goes and, since the console
// outlives the program, also when Ctrl+C or Ctrl+Break ends the program
// first (a console control handler, which then lets the system end it as
// before). Files and pipes get the bytes either way. One at a time.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    bool handlerSet_ = false;
};

}  // namespace vowlix
