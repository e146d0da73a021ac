// The multi-line EDITs of the window: their text as the program sees it
// (UTF-8, lines split on LF), their keyboard, and the report sink that
// writes the search's lines into one.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "puzzle/search.h"

namespace vowlix::win32 {

// Readies a box made with ES_MULTILINE | ES_WANTRETURN: no length limit,
// entering it by Tab keeps the caret where it was instead of selecting the
// whole text, and with the keyboard focus it shows a frame inside its edge.
void AttachMemo(HWND edit);

// The whole text, long lines unbroken by their wrapping.
std::string MemoText(HWND edit);

// Sets the text; each LF becomes the box's line break.
void SetMemoText(HWND edit, std::string_view text);

// Appends each report line as a line of its own. A CR inside a line shows
// as a line break there. Lines gather until Flush, which writes them into
// the box in one go and paints it: call it before each notice, so the
// notice's line is on screen first, and at the end.
class MemoReport : public Report {
public:
    explicit MemoReport(HWND edit) : edit_(edit) {}
    void Clear() override;
    void Append(const std::string& line) override;
    void Flush();

private:
    HWND edit_;
    bool empty_ = true;
    std::wstring pending_;
};

}  // namespace vowlix::win32
