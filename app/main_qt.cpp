// The program body on Qt.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program_body.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_application.h"
#include "ui/qt/form1.h"

int main(int argc, char** argv)
{
    // The class library's start-up: the application object comes first.
    // Without a display there is no box to show, only the one line.
    vowlix::TQtApplication app(argc > 0 ? argv[0] : nullptr, [](const std::string& cause) {
        std::fprintf(stderr, "%s\n", vowlix::StartupFailureText(cause).c_str());
        std::fflush(stderr);
        std::_Exit(vowlix::kStartupFailureExitCode);
    });
    // The toolkit is up before any unit starts, so a failure gets a box;
    // stderr has it too.
    return vowlix::RunProgram(app, vowlix::Form1, [](const std::string& text) {
        std::fprintf(stderr, "%s\n", text.c_str());
        vowlix::ShowErrorBox(text);
    });
}
