// The Win32 window as the Search click sees it.
#include "ui/win32/search_window.h"

#include "ui/win32/announcer.h"
#include "ui/win32/rules_box.h"

namespace vowlix::win32 {

std::vector<bool> Win32SearchWindow::RuleFlags() { return vowlix::win32::RuleFlags(controls_.rules); }

std::string_view Win32SearchWindow::ReadBox(SearchBox box)
{
    const auto index = static_cast<std::size_t>(box);
    const HWND edits[] = {controls_.letterSets, controls_.leftPhrases, controls_.rightPhrases};
    texts_[index] = MemoText(edits[index]);
    return texts_[index];
}

void Win32SearchWindow::AppendResults(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) results_.Append(line);
    results_.Flush();
}

bool Win32SearchWindow::ShowNotice(const std::string& text)
{
    notice_(text);
    // The box ends with its owner: a main window destroyed meanwhile ends
    // the search.
    return IsWindow(window_) != FALSE;
}

void Win32SearchWindow::Announce(const std::string& text) { win32::Announce(controls_.announcer, text); }

}  // namespace vowlix::win32
