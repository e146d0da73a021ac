// Reading the built-in lists once, on first use.
#include "puzzle/features/lists.h"

#include "puzzle/box_lines.h"
#include "puzzle/features/list_texts.h"
#include "puzzle/features/phrase.h"

namespace vowlix::features {

// Turns the built-in list texts into named lists of letter sequences. Lists() passes each text
// through ReadList once and keeps the results for the rest of the run, so its spans stay valid.
WordList ReadList(std::string_view text)
{
    WordList list;
    PhraseReading reading;
    bool first = true;
    ForEachBoxLine(text, [&](std::string_view line) {
        // Only the first line can give the name; a later "# " line is read as an item.
        if (first && line.substr(0, 2) == "# ") {
            list.name = line.substr(2);
        } else {
            // The span views buffers that the next Read overwrites, so the item is copied out.
            const std::span<const Char> letters = reading.Read(line).Letters();
            if (!letters.empty()) list.items.emplace_back(letters.begin(), letters.end());
        }
        first = false;
        return true;
    });
    return list;
}

std::span<const WordList> Lists()
{
    static const std::vector<WordList> lists = [] {
        std::vector<WordList> all;
        for (const std::string_view text : ListTexts()) all.push_back(ReadList(text));
        return all;
    }();
    return lists;
}

}  // namespace vowlix::features
