// The program body on Qt.
#include <cstdio>
#include <string>

#include "app/program_body.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_application.h"
#include "ui/qt/form1.h"

int main(int argc, char** argv)
{
    // The class library's start-up: the application object comes first.
    vowlix::TQtApplication app(argc > 0 ? argv[0] : nullptr);
    // The toolkit is up before any unit starts, so a failure gets a box;
    // stderr has it too.
    return vowlix::RunProgram(app, vowlix::Form1, [](const std::string& text) {
        std::fprintf(stderr, "%s\n", text.c_str());
        vowlix::ShowErrorBox(text);
    });
}
