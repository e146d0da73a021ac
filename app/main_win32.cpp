// The program body on Win32.
#include <windows.h>

#include <string>

#include "app/program_body.h"
#include "platform/win32/message_box.h"
#include "platform/win32/win32_application.h"
#include "ui/win32/form1.h"

// The program reads no command line; the show command it was started with
// decides how its window first opens.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand)
{
    // The class library's start-up: the application object comes first.
    vowlix::win32::TWin32Application app(showCommand);
    // A GUI program has no console, so the box is the report.
    return vowlix::RunProgram(app, vowlix::win32::Form1,
                              [](const std::string& text) { vowlix::win32::ShowErrorBox(nullptr, text); });
}
