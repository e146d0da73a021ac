// WordNet's noun files read where they point, and the category roots.
//
// index.noun, one lemma a line, sorted:
//   lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
// data.noun, one synset a line, at the byte offset that names it:
//   synset_offset lex_filenum ss_type w_cnt word lex_id [word lex_id...] p_cnt
//   [pointer_symbol synset_offset pos source/target...] | gloss
// w_cnt is hexadecimal, the other counts decimal. Both begin with a licence
// whose lines begin with two blanks.
#include "puzzle/features/wordnet.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace vowlix::features {

namespace {

// The blank-separated fields of a line, one after another.
class Fields {
public:
    explicit Fields(std::string_view line) : rest_(line) {}
    std::string_view Next()
    {
        const std::size_t begin = std::min(rest_.find_first_not_of(' '), rest_.size());
        rest_.remove_prefix(begin);
        const std::size_t end = std::min(rest_.find(' '), rest_.size());
        const std::string_view field = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return field;
    }
    // The next field as a number in `base`; none unless it is one whole.
    std::optional<std::size_t> Number(int base = 10)
    {
        const std::string_view field = Next();
        std::size_t value = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value, base);
        if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
        return value;
    }

private:
    std::string_view rest_;
};

// The line from `begin`, without its line break; a CR before the LF, as a
// copy through Windows leaves, is dropped too.
std::string_view LineAt(std::string_view text, std::size_t begin)
{
    std::string_view line = text.substr(begin, std::min(text.find('\n', begin), text.size()) - begin);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// The line of a sorted text whose first field is `key`, found by halving as
// WordNet's own tools find it; empty when there is none (an unsorted text
// may hide a line, but is read safely).
std::string_view FindSortedLine(std::string_view text, std::string_view key)
{
    std::size_t low = 0, high = text.size();  // `low` always begins a line
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::size_t begin = middle == 0 ? 0 : text.rfind('\n', middle - 1) + 1;
        const std::string_view line = LineAt(text, begin);
        const std::string_view first = line.substr(0, std::min(line.find(' '), line.size()));
        if (first == key) return line;
        if (key < first) {
            high = begin;
        } else {
            low = std::min(text.find('\n', begin), text.size()) + 1;
        }
    }
    return {};
}

struct Root {
    std::string_view lemma;
    std::size_t sense;
};

struct CategoryRoots {
    std::string_view name;
    // Named things (countries, cities, rivers) are WordNet's instances; a
    // kind's instances elsewhere are people and places, not kinds.
    bool instances;
    Root roots[2];
};

// Each root by lemma and sense, as index.noun numbers the senses.
constexpr CategoryRoots kRoots[] = {
    {"animal", false, {{"animal", 1}}},
    {"bird", false, {{"bird", 1}}},
    {"fish", false, {{"fish", 1}}},
    {"insect", false, {{"insect", 1}}},
    {"dog", false, {{"dog", 1}}},
    {"cat", false, {{"cat", 1}}},
    {"reptile", false, {{"reptile", 1}}},
    {"body part", false, {{"body_part", 1}}},
    {"colour", false, {{"color", 1}}},
    {"food", false, {{"food", 2}}},
    {"fruit", false, {{"edible_fruit", 1}}},
    {"vegetable", false, {{"vegetable", 1}}},
    {"cheese", false, {{"cheese", 1}}},
    {"drink", false, {{"beverage", 1}}},
    {"plant", false, {{"plant", 2}}},
    {"tree", false, {{"tree", 1}}},
    {"flower", false, {{"flower", 1}}},
    {"musical instrument", false, {{"musical_instrument", 1}}},
    {"tool", false, {{"tool", 1}}},
    {"vehicle", false, {{"vehicle", 1}}},
    {"garment", false, {{"clothing", 1}}},
    {"fabric", false, {{"fabric", 1}}},
    {"piece of furniture", false, {{"furniture", 1}}},
    {"weapon", false, {{"weapon", 1}}},
    {"metal", false, {{"metallic_element", 1}}},
    {"chemical element", false, {{"chemical_element", 1}}},
    {"gem", false, {{"gem", 2}}},
    {"sport", false, {{"sport", 1}}},
    {"game", false, {{"game", 1}}},
    {"occupation", false, {{"worker", 1}, {"professional", 1}}},
    {"month", false, {{"month", 1}}},
    {"currency", false, {{"monetary_unit", 1}}},
    {"language", false, {{"natural_language", 1}}},
    {"disease", false, {{"disease", 1}}},
    {"emotion", false, {{"emotion", 1}}},
    {"country", true, {{"country", 2}}},
    {"city", true, {{"city", 1}}},
    {"US state", true, {{"american_state", 1}}},
    {"river", true, {{"river", 1}}},
    {"lake", true, {{"lake", 1}}},
    {"island", true, {{"island", 1}}},
    {"mountain", true, {{"mountain", 1}}},
    {"planet", true, {{"planet", 1}}},
    {"god", true, {{"deity", 1}}},
};
static_assert(std::size(kRoots) <= kMaxCategories);

// A lemma of one word, letters only: "Canis_familiaris", "hi-fi" and
// "o'clock" are none.
bool IsOneWord(std::string_view lemma)
{
    return std::ranges::all_of(lemma, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

std::optional<std::size_t> WordNetNouns::Synset(std::string_view lemma, std::size_t sense) const
{
    if (lemma.empty() || sense == 0) return std::nullopt;
    Fields fields(FindSortedLine(index_, lemma));
    fields.Next();  // the lemma
    if (fields.Next() != "n") return std::nullopt;
    const std::optional<std::size_t> synsets = fields.Number();
    const std::optional<std::size_t> pointers = fields.Number();
    if (!synsets || !pointers || sense > *synsets) return std::nullopt;
    // Counts are checked against the fields there are, so that a damaged
    // count ends with the line.
    for (std::size_t p = 0; p < *pointers; ++p) {
        if (fields.Next().empty()) return std::nullopt;
    }
    fields.Next();  // sense_cnt
    fields.Next();  // tagsense_cnt
    for (std::size_t s = 1; s < sense; ++s) {
        if (fields.Next().empty()) return std::nullopt;
    }
    return fields.Number();
}

std::optional<WordNetNouns::SynsetLine> WordNetNouns::Read(std::size_t offset, bool instances) const
{
    if (offset >= data_.size() || (offset != 0 && data_[offset - 1] != '\n')) return std::nullopt;
    Fields fields(LineAt(data_, offset));
    if (fields.Number() != offset) return std::nullopt;
    fields.Next();  // lex_filenum
    if (fields.Next() != "n") return std::nullopt;
    const std::optional<std::size_t> words = fields.Number(16);
    if (!words) return std::nullopt;
    SynsetLine synset;
    for (std::size_t w = 0; w < *words; ++w) {
        const std::string_view word = fields.Next();
        if (word.empty()) return std::nullopt;
        synset.lemmas.push_back(word);
        fields.Next();  // lex_id
    }
    const std::optional<std::size_t> pointers = fields.Number();
    if (!pointers) return std::nullopt;
    for (std::size_t p = 0; p < *pointers; ++p) {
        const std::string_view symbol = fields.Next();
        const std::optional<std::size_t> target = fields.Number();
        const std::string_view pos = fields.Next();
        fields.Next();  // source/target
        if (!target) return std::nullopt;
        if (pos == "n" && (symbol == "~" || (instances && symbol == "~i"))) synset.hyponyms.push_back(*target);
    }
    return synset;
}

std::vector<std::string_view> WordNetNouns::LemmasUnder(std::size_t offset, bool instances) const
{
    std::vector<std::string_view> lemmas;
    std::unordered_set<std::size_t> seen;
    std::vector<std::size_t> pending{offset};
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        if (!seen.insert(at).second) continue;
        const std::optional<SynsetLine> synset = Read(at, instances);
        if (!synset) continue;
        lemmas.insert(lemmas.end(), synset->lemmas.begin(), synset->lemmas.end());
        pending.insert(pending.end(), synset->hyponyms.begin(), synset->hyponyms.end());
    }
    return lemmas;
}

WordNetCategories CategoriesFromWordNet(std::string_view indexNoun, std::string_view dataNoun)
{
    const WordNetNouns nouns(indexNoun, dataNoun);
    std::vector<Category> found;
    std::vector<std::string> missing;
    for (const CategoryRoots& category : kRoots) {
        Category words{std::string(category.name), {}};
        bool complete = true;
        for (const Root& root : category.roots) {
            if (root.lemma.empty()) continue;
            const std::optional<std::size_t> offset = nouns.Synset(root.lemma, root.sense);
            if (!offset) {
                complete = false;
                break;
            }
            for (const std::string_view lemma : nouns.LemmasUnder(*offset, category.instances)) {
                if (IsOneWord(lemma)) words.words.emplace_back(lemma);
            }
        }
        if (complete && !words.words.empty()) {
            found.push_back(std::move(words));
        } else {
            missing.emplace_back(category.name);
        }
    }
    return {Categories(std::move(found)), std::move(missing)};
}

}  // namespace vowlix::features
