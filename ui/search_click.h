// The Search click, the same on every toolkit: read the ticks and the three
// boxes, run the search, and put each solution's line in the results box,
// on screen, before its notice opens.
//
// Seam to the toolkits: a window lends the click what only it knows, as a
// SearchWindow: how its ticks and boxes are read, how lines go into its
// results box, how a notice is shown, and how a screen reader is told a
// line. The search itself sees no widget.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vowlix {

enum class SearchBox { LetterSets, LeftPhrases, RightPhrases };

class SearchWindow {
public:
    virtual ~SearchWindow() = default;
    // One flag per entry of the rules list, in list order: ticked or not.
    virtual std::vector<bool> RuleFlags() = 0;
    // The box's text as UTF-8 with one '\n' between the lines the box shows.
    // It stays valid and unchanged until the click returns.
    virtual std::string_view ReadBox(SearchBox box) = 0;
    // Empties the results box.
    virtual void ClearResults() = 0;
    // Appends `lines` at the end of the results box, one line each, and has
    // the last of them on screen when it returns.
    virtual void AppendResults(const std::vector<std::string>& lines) = 0;
    // Shows `text` in a modal box. True once the user has closed it; false
    // when the main window has gone meanwhile, which ends the search.
    virtual bool ShowNotice(const std::string& text) = 0;
    // Tells a screen reader `text` without moving the focus or showing a box.
    virtual void Announce(const std::string& text) = 0;
};

// What a search that showed no notice tells a screen reader at its end, so
// that a blind user hears that it ran and how much it wrote: "No solution;
// 4 lines in the results".
std::string NoSolutionAnnouncement(std::size_t reportLines);

// The click. A click that shows no notice ends with the announcement above.
// Once a notice says the window has gone, nothing more is
// evaluated, appended or shown, and the click returns normally. A throw from
// the window's side reaches the caller after the lines before it are shown.
void SearchClick(SearchWindow& window);

}  // namespace vowlix
