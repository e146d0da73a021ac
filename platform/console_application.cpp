// The console application object.
#include "platform/console_application.h"

#include "platform/executable_path.h"

namespace vowlix {

TConsoleApplication::TConsoleApplication() { Application = this; }

TConsoleApplication::~TConsoleApplication()
{
    // If another object has since taken over the pointer, it must stay set when this one goes.
    if (Application == this) Application = nullptr;
}

std::string TConsoleApplication::ExeName() const { return ExecutablePath(); }

}  // namespace vowlix
