// Finding the shared property: the two columns in, the report's lines out.
#include "ui/discovery_click.h"

#include <exception>
#include <new>

#include "dict/base_list.h"
#include "dict/word_categories.h"
#include "puzzle/box_lines.h"
#include "puzzle/features/discover.h"
#include "puzzle/features/discovery_text.h"
#include "puzzle/format_text.h"
#include "puzzle/phrase_properties.h"
#include "puzzle/visible_text.h"
#include "ui/discovery_texts.h"

namespace vowlix {
namespace {

// Turns the phrase columns into lines for the results box and a summary for a screen reader.
// ReadDiscoveryColumns copies the boxes' text, and FindSharedProperty hands those copies to Run,
// which loads the word data, runs discovery and splits its text into lines. An empty left column
// or a failure becomes a one-line report through Only, while a set cancel flag gives a report with
// no lines.
bool HasLine(std::string_view text)
{
    return !ForEachBoxLine(text, [](std::string_view) { return false; });
}

std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    ForEachBoxLine(text, [&](std::string_view line) {
        // Each line is copied, as the views point into text that may be a temporary, as in Run.
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

DiscoveryReport Only(std::string_view line) { return {false, {std::string(line)}, std::string(line)}; }

DiscoveryReport Run(const DiscoveryColumns& columns, const std::atomic<bool>& cancel)
{
    if (!HasLine(columns.left)) return Only(kNoLeftPhraseText);
    // What vowlix-search says on standard error follows the report here.
    std::vector<std::string> notes;
    BaseList base;
    // A missing list only adds a note and the run goes on without a lexicon; a list found but not
    // readable ends it.
    if (const std::optional<std::string> name = FindBaseList()) {
        const std::string why = ReadBaseList(*name, EncodingChoice::Detect, base);
        if (!why.empty()) return Only(FormatText(kBaseListErrorText, {VisibleText(*name), why}));
    } else {
        notes.emplace_back(kNoBaseListText);
    }
    if (cancel.load()) return {true, {}, {}};
    const WordCategories categories = LoadWordCategories();
    notes.insert(notes.end(), categories.notes.begin(), categories.notes.end());
    if (cancel.load()) return {true, {}, {}};

    // As vowlix-search --discover runs it with no option but the columns:
    // every rule, property and family tried.
    features::DiscoverInput input;
    // These pointers reach into locals of Run, so base and categories must outlive the Discover
    // call.
    input.data.lexicon = base.lexicon ? &*base.lexicon : nullptr;
    input.data.categories = categories.categories ? &*categories.categories : nullptr;
    input.leftText = columns.left;
    if (columns.right) input.rightText = *columns.right;
    input.baseLines = base.lines;
    input.keptSolutions = features::kSolutionsShown;
    input.properties.assign(kPhrasePropertyCount, true);
    input.cancel = &cancel;
    const features::DiscoverOutcome outcome = features::Discover(input);
    if (outcome.cancelled) return {true, {}, {}};

    DiscoveryReport report;
    report.lines = Lines(features::DiscoveryText(outcome, false));
    const std::string first = !outcome.features.empty() ? VisibleText(outcome.features.front().name)
        : report.lines.empty()                          ? std::string()
                                                        : report.lines.front();
    // Counted before the notes are appended: with 12 report lines and one note, the summary says
    // 12 though the box gets 13.
    report.summary = FormatText(kFoundAnnouncement, {first, static_cast<std::int64_t>(report.lines.size())});
    for (std::string& note : notes) report.lines.push_back(VisibleText(note));
    return report;
}

}  // namespace

DiscoveryColumns ReadDiscoveryColumns(SearchWindow& window)
{
    DiscoveryColumns columns;
    columns.left = window.ReadBox(SearchBox::LeftPhrases);
    const std::string_view right = window.ReadBox(SearchBox::RightPhrases);
    // A right box without a line leaves the optional empty, so Run never sets rightText.
    if (HasLine(right)) columns.right.emplace(right);
    return columns;
}

DiscoveryReport FindSharedProperty(const DiscoveryColumns& columns, const std::atomic<bool>& cancel)
{
    try {
        return Run(columns, cancel);
    } catch (const std::bad_alloc&) {
        return Only(kOutOfMemoryText);
    } catch (const std::exception& e) {
        return Only(e.what());
    }
}

}  // namespace vowlix
