// The application object of a console program: it knows the executable's
// path and runs no message loop.
#pragma once

#include <string>

#include "platform/application.h"

namespace vowlix {

class TConsoleApplication : public TApplication {
public:
    // Becomes the process's `Application` until destroyed.
    TConsoleApplication();
    ~TConsoleApplication() override;
    TConsoleApplication(const TConsoleApplication&) = delete;
    TConsoleApplication& operator=(const TConsoleApplication&) = delete;

    // ExecutablePath(): the path the system gives for the running program.
    std::string ExeName() const override;
};

}  // namespace vowlix
