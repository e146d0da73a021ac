// Modal message boxes: one OK button, captioned with the application title,
// centred on the screen.
#pragma once

#include <string>

namespace vowlix {

// Shows `text` and returns once the user has closed the box. A CR inside
// the text breaks the line. The text is shown as plain text, never markup.
void ShowMessageBox(const std::string& text);

// The same, as an error.
void ShowErrorBox(const std::string& text);

}  // namespace vowlix
