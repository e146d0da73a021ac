// The Win32 window as the Search click sees it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/rules.h"
#include "ui/search_click.h"
#include "ui/win32/memo.h"

namespace vowlix::win32 {

class Win32SearchWindow final : public SearchWindow {
public:
    struct Controls {
        HWND rules;
        HWND letterSets;
        HWND leftPhrases;
        HWND rightPhrases;
        HWND results;
        HWND announcer;
    };
    // `window` is the main window: once it is gone, no notice goes on.
    Win32SearchWindow(HWND window, const Controls& controls, const ShowMessage& notice)
        : window_(window), controls_(controls), notice_(notice), results_(controls.results)
    {
    }

    std::vector<bool> RuleFlags() override;
    // The box's text, read once per click and kept here until it returns.
    std::string_view ReadBox(SearchBox box) override;
    void ClearResults() override { results_.Clear(); }
    void AppendResults(const std::vector<std::string>& lines) override;
    bool ShowNotice(const std::string& text) override;
    void Announce(const std::string& text) override;

private:
    HWND window_;
    Controls controls_;
    const ShowMessage& notice_;
    MemoReport results_;
    std::string texts_[3];
};

}  // namespace vowlix::win32
