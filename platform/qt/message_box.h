// Modal message boxes: one OK button, captioned with the application title,
// centred on the screen and never larger than its work area.
#pragma once

#include <string>

class QWidget;

namespace vowlix {

// Shows `text` and returns once the user has closed the box. A CR inside
// the text breaks the line. The text is shown as plain text, never markup;
// a text too long to show whole is shown in part (NoticeText).
void ShowMessageBox(const std::string& text);

// The same box on behalf of `owner`, a shown window. True once the user has
// closed it; false when `owner` is closed, hidden or destroyed while the
// box is open, or the program is told to end: the box then goes at once.
bool ShowOwnedMessageBox(const std::string& text, QWidget& owner);

// ShowMessageBox, as an error.
void ShowErrorBox(const std::string& text);

}  // namespace vowlix
