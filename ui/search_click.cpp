// The Search click: the three boxes in, the report and the notices out.
#include "ui/search_click.h"

#include "puzzle/box_lines.h"
#include "puzzle/search.h"

namespace vowlix {
namespace {

// Thrown by the notice when the window has gone, to leave the search at
// once; caught by SearchClick, never seen outside.
struct WindowGone {};

// Report lines gather here and go into the results box together, before
// each notice and at the end.
class ResultsReport final : public Report {
public:
    explicit ResultsReport(SearchWindow& window) : window_(window) {}
    void Clear() override
    {
        pending_.clear();
        lines_ = 0;
        window_.ClearResults();
    }
    void Append(const std::string& line) override
    {
        pending_.push_back(line);
        ++lines_;
    }
    std::size_t Lines() const { return lines_; }
    void Flush()
    {
        if (pending_.empty()) return;
        window_.AppendResults(pending_);
        pending_.clear();
    }

private:
    SearchWindow& window_;
    std::vector<std::string> pending_;
    std::size_t lines_ = 0;  // since the last Clear
};

}  // namespace

std::string NoSolutionAnnouncement(std::size_t reportLines)
{
    return "No solution; " + std::to_string(reportLines) + (reportLines == 1 ? " line" : " lines") + " in the results";
}

void SearchClick(SearchWindow& window)
{
    // The columns are read straight from the texts, with no list of lines.
    SearchBoxes boxes;
    boxes.ruleFlags = window.RuleFlags();
    boxes.letterSets = BoxLines(window.ReadBox(SearchBox::LetterSets));
    boxes.leftText = window.ReadBox(SearchBox::LeftPhrases);
    boxes.rightText = window.ReadBox(SearchBox::RightPhrases);
    ResultsReport report(window);
    bool noticeShown = false;
    try {
        const ShowMessage notice = [&](const std::string& text) {
            report.Flush();
            noticeShown = true;
            if (!window.ShowNotice(text)) throw WindowGone{};
        };
        ReportSink sink(report, notice);
        RunSearchOnBoxes(boxes, sink, notice);
    } catch (const WindowGone&) {
        return;  // the report stays as it was written
    } catch (...) {
        report.Flush();
        throw;
    }
    report.Flush();
    if (!noticeShown) window.Announce(NoSolutionAnnouncement(report.Lines()));
}

}  // namespace vowlix
