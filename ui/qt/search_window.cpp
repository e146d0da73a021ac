// The Qt window as the Search click sees it.
#include "ui/qt/search_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

#include "ui/qt/box_text.h"

namespace vowlix {

std::vector<bool> QtSearchWindow::RuleFlags()
{
    std::vector<bool> flags;
    for (int row = 0; row < controls_.rules.count(); ++row) flags.push_back(controls_.rules.Checked(row));
    return flags;
}

std::string_view QtSearchWindow::ReadBox(SearchBox box)
{
    QPlainTextEdit* const boxes[] = {&controls_.letterSets, &controls_.leftPhrases, &controls_.rightPhrases};
    return BoxTextMirror::Of(*boxes[static_cast<int>(box)]->document()).Text();
}

void QtSearchWindow::ClearResults() { controls_.results.clear(); }

void QtSearchWindow::AppendResults(const std::vector<std::string>& lines)
{
    AppendBoxLines(controls_.results, lines);
    // The last line on screen now, before a notice can open over it: the
    // window paints what the lines changed, the scrolled box included, as
    // its next update would, and hands it to the screen.
    QCoreApplication::sendPostedEvents(controls_.results.window(), QEvent::UpdateRequest);
}

void QtSearchWindow::PutCaretAtReportStart()
{
    // Where reading the report with the arrow keys begins; the box stays
    // scrolled to its last line.
    QPlainTextEdit& results = controls_.results;
    QScrollBar* const bars[] = {results.horizontalScrollBar(), results.verticalScrollBar()};
    const int shown[] = {bars[0]->value(), bars[1]->value()};
    results.moveCursor(QTextCursor::Start);
    for (int i = 0; i < 2; ++i) bars[i]->setValue(shown[i]);
}

void QtSearchWindow::Announce(const std::string& text)
{
    controls_.announcer.Say(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace vowlix
