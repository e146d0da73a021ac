// Finding and reading the word categories.
#include "app/search/discovery_data.h"

#include "platform/application.h"
#include "platform/file_exists.h"
#include "platform/folder_part.h"
#include "puzzle/features/wordnet.h"
#include "puzzle/format_text.h"

namespace vowlix::search {
namespace {

// WordNet's noun files as Debian's wordnet-base installs them.
constexpr std::string_view kWordNetIndex = "/usr/share/wordnet/index.noun";
constexpr std::string_view kWordNetData = "/usr/share/wordnet/data.noun";
// The categories file beside the program.
constexpr std::string_view kCategoriesFile = "categories.txt";

}  // namespace

// Tries WordNet first, then the categories file beside the program, and fills the result from one
// source only. Whatever keeps WordNet from being used, a missing file or a failed read, leads on
// to the second source. A categories file that exists but cannot be used ends the search there.
// Without categories the result still comes back normally, with the reason in notes and source
// left as it was constructed.
WordCategories LoadWordCategories()
{
    WordCategories found;
    // The index and the data file are useful only as a pair, so one without the other counts as no
    // WordNet.
    if (FileExists(kWordNetIndex) && FileExists(kWordNetData)) {
        const FileRead index = ReadWholeFile(kWordNetIndex, FileKinds::RegularOnly, kNoSizeLimit);
        const FileRead data = ReadWholeFile(kWordNetData, FileKinds::RegularOnly, kNoSizeLimit);
        if (index.error == ReadError::None && data.error == ReadError::None) {
            features::WordNetCategories read = features::CategoriesFromWordNet(index.text.Text(), data.text.Text());
            // A missing category costs only its own words: the note is added and the others are
            // still used.
            for (const std::string& name : read.missing) {
                found.notes.push_back(FormatText("WordNet has no %s category: its words are left out", {name}));
            }
            found.categories = std::move(read.categories);
            found.source = "/usr/share/wordnet";
            return found;
        }
    }
    const std::string beside = FolderPart(Application->ExeName()) + std::string(kCategoriesFile);
    if (FileExists(beside)) {
        const FileRead file = ReadWholeFile(beside, FileKinds::RegularOnly, kNoSizeLimit);
        if (file.error != ReadError::None) {
            found.notes.push_back(
                FormatText("%s: %s: the hidden-word features are left out", {beside, ReadErrorText(file.error)}));
            return found;
        }
        features::CategoriesFile read = features::ReadCategoriesFile(file.text.Text());
        // Returns before categories and source are set, so nothing from a file with an error
        // reaches the caller except the note.
        if (!read.error.empty()) {
            found.notes.push_back(FormatText("%s: %s: the hidden-word features are left out", {beside, read.error}));
            return found;
        }
        found.categories = std::move(read.categories);
        found.source = beside;
        return found;
    }
    found.notes.push_back("no word categories (WordNet is not installed): the hidden-word features are left out");
    return found;
}

}  // namespace vowlix::search
