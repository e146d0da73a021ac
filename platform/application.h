// The application object: one per process, made before any unit starts.
//
// Seam to the toolkits: this portable base knows the executable's path and
// the title derived from it. Each toolkit's subclass (platform/qt,
// platform/win32) adds Initialize, CreateForm and Run.
#pragma once

#include <string>
#include <string_view>

namespace vowlix {

// The executable's file name up to its first ".", every letter after the
// first lower-cased: "/opt/VOWLIX.exe" gives "Vowlix". The folder part ends
// where FolderPart says it does on this system.
std::string DefaultTitle(std::string_view exePath);

class TApplication {
public:
    virtual ~TApplication();
    // Full path of the running executable as the file functions take it:
    // its bytes on POSIX systems, whatever their encoding; UTF-8 on Windows.
    virtual std::string ExeName() const = 0;
    // The program sets no title of its own, so this is DefaultTitle(ExeName()).
    std::string Title() const { return DefaultTitle(ExeName()); }
};

// The process's application object; set by the toolkit's start-up.
extern TApplication* Application;

}  // namespace vowlix
