// Finding and reading the word categories.
#include "dict/word_categories.h"

#include "platform/application.h"
#include "platform/file_exists.h"
#include "platform/folder_part.h"
#include "puzzle/features/wordnet.h"
#include "puzzle/format_text.h"

namespace vowlix {
namespace {

#ifndef _WIN32
// WordNet's noun files as Debian's wordnet-base installs them.
constexpr std::string_view kWordNetIndex = "/usr/share/wordnet/index.noun";
constexpr std::string_view kWordNetData = "/usr/share/wordnet/data.noun";
#endif
// The categories file beside the program.
constexpr std::string_view kCategoriesFile = "categories.txt";

}  // namespace

// On failure the result is empty and `error` holds the reason, from either the read or the parse;
// on success `error` is left as the caller passed it.
std::optional<features::Categories> ReadWordCategories(const std::string& name, std::string& error)
{
    const FileRead file = ReadWholeFile(name, FileKinds::Streams, kNoSizeLimit);
    if (file.error != ReadError::None) {
        error = std::string(ReadErrorText(file.error));
        return std::nullopt;
    }
    features::CategoriesFile read = features::ReadCategoriesFile(file.text.Text());
    if (!read.error.empty()) {
        error = read.error;
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return, so without std::move the categories
    // would be copied.
    return std::move(read.categories);
}

WordCategories LoadWordCategories()
{
    WordCategories found;
#ifndef _WIN32
    // Both files are needed: with only one present, or if either fails to read below, control
    // falls through to the categories file with no note.
    if (FileExists(kWordNetIndex) && FileExists(kWordNetData)) {
        const FileRead index = ReadWholeFile(kWordNetIndex, FileKinds::RegularOnly, kNoSizeLimit);
        const FileRead data = ReadWholeFile(kWordNetData, FileKinds::RegularOnly, kNoSizeLimit);
        if (index.error == ReadError::None && data.error == ReadError::None) {
            features::WordNetCategories read = features::CategoriesFromWordNet(index.text.Text(), data.text.Text());
            for (const std::string& name : read.missing) {
                found.notes.push_back(FormatText("WordNet has no %s category: its words are left out", {name}));
            }
            // WordNet wins even when some categories are missing: they are only noted, and the
            // categories file is not consulted to fill them in.
            found.categories = std::move(read.categories);
            found.source = "/usr/share/wordnet";
            return found;
        }
    }
#endif
    // Needs Application to exist. The folder part ends in its separator, so the name is appended
    // directly: "/opt/vowlix/" gives "/opt/vowlix/categories.txt".
    const std::string beside = FolderPart(Application->ExeName()) + std::string(kCategoriesFile);
    if (FileExists(beside)) {
        std::string error;
        found.categories = ReadWordCategories(beside, error);
        if (!found.categories) {
            found.notes.push_back(FormatText("%s: %s: the hidden-word features are left out", {beside, error}));
        } else {
            found.source = beside;
        }
        // Returns even after a failed read, with `source` empty and one note giving the reason, so
        // the note below is not added to it.
        return found;
    }
    found.notes.push_back("no word categories (WordNet is not installed): the hidden-word features are left out");
    return found;
}

}  // namespace vowlix
