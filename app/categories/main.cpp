// vowlix-categories: writes the word categories file from WordNet's noun
// files, at build time, for the Windows zip (Windows has no WordNet):
//   vowlix-categories INDEX_NOUN DATA_NOUN OUTPUT
// WordNet's licence, the header of index.noun, heads the file as comments,
// as the licence asks of every copy of the database, modified ones too.
// Exit 0 when every category was found, 1 when WordNet lacks some (each
// named), 2 when a file cannot be read or written.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/whole_file.h"
#include "puzzle/box_lines.h"
#include "puzzle/features/wordnet.h"

namespace {

// The licence lines, "  1 This software ...  ", as "# This software ...".
std::string LicenceComments(std::string_view indexNoun)
{
    std::string comments;
    vowlix::ForEachBoxLine(indexNoun, [&](std::string_view line) {
        if (!line.starts_with("  ")) return false;
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        line.remove_prefix(std::min(line.find(' '), line.size()));  // its number
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        line.remove_suffix(line.size() - std::min(line.find_last_not_of(' ') + 1, line.size()));
        comments += line.empty() ? "#\n" : "# " + std::string(line) + "\n";
        return true;
    });
    return comments;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: vowlix-categories INDEX_NOUN DATA_NOUN OUTPUT\n", stderr);
        return 2;
    }
    vowlix::FileRead files[2];
    for (int i = 0; i < 2; ++i) {
        files[i] = vowlix::ReadWholeFile(argv[i + 1], vowlix::FileKinds::RegularOnly, vowlix::kNoSizeLimit);
        if (files[i].error != vowlix::ReadError::None) {
            std::fprintf(stderr, "vowlix-categories: %s: %s\n", argv[i + 1],
                         std::string(vowlix::ReadErrorText(files[i].error)).c_str());
            return 2;
        }
    }
    const std::string_view index = files[0].text.Text();
    const vowlix::features::WordNetCategories read =
        vowlix::features::CategoriesFromWordNet(index, files[1].text.Text());
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << "# Word categories for vowlix-search's --discover, made from WordNet's nouns.\n#\n"
        << LicenceComments(index) << vowlix::features::WriteCategoriesFile(read.categories);
    out.close();
    if (!out) {
        std::fprintf(stderr, "vowlix-categories: %s: cannot be written\n", argv[3]);
        return 2;
    }
    for (const std::string& name : read.missing) {
        std::fprintf(stderr, "vowlix-categories: WordNet has no %s category\n", name.c_str());
    }
    return read.missing.empty() ? 0 : 1;
}
