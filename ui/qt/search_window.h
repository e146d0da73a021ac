// The Qt window as the Search click sees it.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/qt/announcer.h"
#include "ui/qt/check_list_box.h"
#include "ui/search_click.h"

namespace vowlix {

// Shows a notice; true once the user has closed it, false when the window
// has gone meanwhile.
using NoticeAction = std::function<bool(const std::string&)>;

class QtSearchWindow final : public SearchWindow {
public:
    struct Controls {
        CheckListBox& rules;
        QPlainTextEdit& letterSets;
        QPlainTextEdit& leftPhrases;
        QPlainTextEdit& rightPhrases;
        QPlainTextEdit& results;
        Announcer& announcer;
    };
    QtSearchWindow(const Controls& controls, const NoticeAction& notice) : controls_(controls), notice_(notice) {}

    std::vector<bool> RuleFlags() override;
    // The box's text as it stands, kept in step with its edits: no copy.
    std::string_view ReadBox(SearchBox box) override;
    void ClearResults() override;
    void AppendResults(const std::vector<std::string>& lines) override;
    // Once the search has ended: the caret at the report's first line.
    void PutCaretAtReportStart();
    bool ShowNotice(const std::string& text) override { return notice_(text); }
    void Announce(const std::string& text) override;

private:
    Controls controls_;
    const NoticeAction& notice_;
};

}  // namespace vowlix
