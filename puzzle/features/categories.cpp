// The categories' words in one matching automaton, and their text file.
#include "puzzle/features/categories.h"

#include <algorithm>
#include <bit>
#include <map>

#include "puzzle/box_lines.h"
#include "puzzle/char_text.h"
#include "puzzle/features/phrase.h"
#include "puzzle/mix64.h"

namespace vowlix::features {

namespace {

// Finds which categories have a word inside, equal to, or rearranged from a run of letters,
// answering with one bit per category. The constructor reduces the words to their letters and
// builds a trie of them, Link turns the finished trie into a matching automaton, and IndexBags
// files the same words by sorted letters. Trie edges sit in one hash table, keyed by parent node
// and character, while per-node facts sit in arrays indexed by node number. The file functions
// turn categories into text and back.
constexpr std::uint32_t kNoNode = 0;  // the root is no node's child
constexpr unsigned kLetterBits = 21;  // every Char, kInvalidByte's too

// The 1 added keeps 0 free to mark an empty slot: without it, character 0 under the root would
// have key 0. Link takes it off again to recover node and character.
std::uint64_t EdgeKey(std::uint32_t node, Char c) { return ((std::uint64_t{node} << kLetterBits) | c) + 1; }

// The mask stands in for a remainder only while `slots` is a power of two, which the starting 16
// and the doubling in Grow keep true.
std::size_t SlotOf(std::uint64_t key, std::size_t slots)
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & (slots - 1);
}

// A bag of letters' hash: the same for every order of them.
std::uint64_t BagHash(std::span<const Char> letters)
{
    // Adding the mixed letters makes the order irrelevant while repeated letters still count.
    // Different bags can share a sum, so Anagram compares the letters too.
    std::uint64_t h = 0;
    for (const Char c : letters) h += Mix64(c + 0x51ED27u);
    return h;
}

}  // namespace

Categories::Categories(std::vector<Category> categories)
{
    // A category's place is its bit in CategoryMask, so those past the limit are dropped here
    // without an error.
    if (categories.size() > kMaxCategories) categories.resize(kMaxCategories);
    PhraseReading reading;
    for (Category& category : categories) {
        std::vector<std::string> words;
        for (const std::string& word : category.words) {
            const std::span<const Char> read = reading.Read(word).Letters();
            // Length is measured on the letters left after reading, not on the word as given. A
            // category that loses all its words still keeps its place and its bit.
            if (read.size() < kMinLetters) continue;
            std::string text;
            for (const Char c : read) AppendCharText(c, text);
            words.push_back(std::move(text));
        }
        // Sorted first because std::unique drops only neighbours. IndexBags relies on no word
        // occurring twice in a category.
        std::ranges::sort(words);
        words.erase(std::unique(words.begin(), words.end()), words.end());
        names_.push_back(std::move(category.name));
        words_.push_back(std::move(words));
    }
    // The root is node 0 and exists from the start as the one entry in `ends_`; the table must
    // have empty slots before the first Child call.
    edgeKeys_.assign(16, 0);
    edgeChildren_.assign(16, kNoNode);
    ends_.assign(1, 0);
    for (std::size_t c = 0; c < words_.size(); ++c) {
        for (const std::string& word : words_[c]) {
            std::uint32_t node = 0;
            for (std::size_t pos = 0; pos < word.size();) {
                const Char ch = NextChar(word, pos);
                const std::uint32_t child = Child(node, ch);
                node = child != kNoNode ? child : AddChild(node, ch);
            }
            // A word shared by several categories ends at one node, which collects a bit for each.
            ends_[node] |= CategoryMask{1} << c;
        }
    }
    // Needs the whole trie: a word added later would have neither suffix nor hidden entries.
    Link();
    IndexBags();
}

void Categories::IndexBags()
{
    std::map<std::vector<Char>, Bag> bags;
    for (std::size_t c = 0; c < words_.size(); ++c) {
        for (const std::string& word : words_[c]) {
            std::vector<Char> letters;
            for (std::size_t pos = 0; pos < word.size();) letters.push_back(NextChar(word, pos));
            std::ranges::sort(letters);
            Bag& bag = bags[letters];
            const CategoryMask bit = CategoryMask{1} << c;
            // Must come before the bit is set below, or a single word would count as two. With
            // LISTEN and SILENT in one category, the first sets only `categories` and the second
            // finds the bit there and sets `twice`.
            bag.twice |= bag.categories & bit;
            bag.categories |= bit;
        }
    }
    for (auto& [letters, bag] : bags) {
        bag.hash = BagHash(letters);
        bag.begin = static_cast<std::uint32_t>(bagLetters_.size());
        bagLetters_.insert(bagLetters_.end(), letters.begin(), letters.end());
        bag.end = static_cast<std::uint32_t>(bagLetters_.size());
        bags_.push_back(bag);
    }
    // Anagram's binary search needs this order; bags with equal hashes end up side by side.
    std::ranges::sort(bags_, {}, &Bag::hash);
}

std::uint32_t Categories::Child(std::uint32_t node, Char c) const
{
    const std::uint64_t key = EdgeKey(node, c);
    // Probes onward from the key's slot, wrapping at the end. An empty slot proves the edge
    // absent, and AddChild's load limit guarantees there is one to stop at.
    for (std::size_t s = SlotOf(key, edgeKeys_.size());; s = (s + 1) & (edgeKeys_.size() - 1)) {
        if (edgeKeys_[s] == key) return edgeChildren_[s];
        if (edgeKeys_[s] == 0) return kNoNode;
    }
}

void Categories::Grow()
{
    const std::size_t size = edgeKeys_.size() * 2;
    std::vector<std::uint64_t> keys(size, 0);
    std::vector<std::uint32_t> children(size, kNoNode);
    // A slot depends on the table's size, so each edge is placed anew. Keys are distinct, so only
    // an empty slot need be sought.
    for (std::size_t s = 0; s < edgeKeys_.size(); ++s) {
        if (edgeKeys_[s] == 0) continue;
        std::size_t to = SlotOf(edgeKeys_[s], size);
        while (keys[to] != 0) to = (to + 1) & (size - 1);
        keys[to] = edgeKeys_[s];
        children[to] = edgeChildren_[s];
    }
    edgeKeys_ = std::move(keys);
    edgeChildren_ = std::move(children);
}

// The caller must have found no such child first, since nothing here looks for the key. Growth
// comes before the slot is computed, as it moves the slots: 16 slots hold 8 edges, and the ninth
// doubles the table.
std::uint32_t Categories::AddChild(std::uint32_t node, Char c)
{
    // At most half full, so that a miss ends soon: words share their
    // beginnings, so the edges are far fewer than the letters.
    if ((edges_ + 1) * 2 > edgeKeys_.size()) Grow();
    const std::uint64_t key = EdgeKey(node, c);
    std::size_t s = SlotOf(key, edgeKeys_.size());
    while (edgeKeys_[s] != 0) s = (s + 1) & (edgeKeys_.size() - 1);
    // Node numbers are places in `ends_`, so the new node's number is the size before the push.
    const auto child = static_cast<std::uint32_t>(ends_.size());
    edgeKeys_[s] = key;
    edgeChildren_[s] = child;
    ++edges_;
    ends_.push_back(0);
    return child;
}

void Categories::Link()
{
    // Each node's children, gathered from the table by parent.
    const std::size_t nodes = ends_.size();
    // Counts go one place late so that the running sum gives starting places: two children of the
    // root and one of node 1 give 0, 2, 1, then 0, 2, 3. Node n's children lie from firstChild[n]
    // up to firstChild[n + 1].
    std::vector<std::uint32_t> firstChild(nodes + 1, 0);
    for (const std::uint64_t key : edgeKeys_) {
        if (key != 0) ++firstChild[((key - 1) >> kLetterBits) + 1];
    }
    for (std::size_t n = 0; n < nodes; ++n) firstChild[n + 1] += firstChild[n];
    std::vector<std::pair<Char, std::uint32_t>> children(edges_);
    std::vector<std::uint32_t> filled(firstChild.begin(), firstChild.end() - 1);
    for (std::size_t s = 0; s < edgeKeys_.size(); ++s) {
        if (edgeKeys_[s] == 0) continue;
        const std::uint64_t key = edgeKeys_[s] - 1;
        const Char c = static_cast<Char>(key & ((1u << kLetterBits) - 1));
        children[filled[key >> kLetterBits]++] = {c, edgeChildren_[s]};
    }
    // Breadth first, so that a node's suffix, which is shallower, is linked
    // before it.
    suffix_.assign(nodes, 0);
    hidden_.assign(nodes, 0);
    hidden_[0] = ends_[0];
    std::vector<std::uint32_t> queue{0};
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::uint32_t node = queue[q];
        for (std::uint32_t e = firstChild[node]; e < firstChild[node + 1]; ++e) {
            const auto [c, child] = children[e];
            std::uint32_t suffix = 0;
            if (node != 0) {
                // Tries ever shorter suffixes of the parent until one continues with `c`. For
                // ORANGE and RANGE, the parent ORANG has suffix RANG, whose child by E is RANGE,
                // so that becomes the suffix. If even the root has no such child, the suffix stays
                // the root.
                for (std::uint32_t from = suffix_[node];; from = suffix_[from]) {
                    const std::uint32_t next = Child(from, c);
                    if (next != kNoNode) {
                        suffix = next;
                        break;
                    }
                    if (from == 0) break;
                }
            }
            suffix_[child] = suffix;
            // The suffix's mask is already complete, so this one covers every word ending here,
            // however short: reaching ORANGE also reports RANGE's categories.
            hidden_[child] = ends_[child] | hidden_[suffix];
            queue.push_back(child);
        }
    }
}

std::optional<std::size_t> Categories::Find(std::string_view name) const
{
    const auto it = std::ranges::find(names_, name);
    if (it == names_.end()) return std::nullopt;
    return static_cast<std::size_t>(it - names_.begin());
}

CategoryMask Categories::Hidden(std::span<const Char> letters) const
{
    // Shifting by the mask's full width is undefined, hence the separate case for a full set.
    const CategoryMask all = Size() == kMaxCategories ? ~CategoryMask{0} : (CategoryMask{1} << Size()) - 1;
    CategoryMask found = 0;
    std::uint32_t node = 0;
    for (const Char c : letters) {
        // On a mismatch, falls back to the longest suffix that can still go on, without rereading
        // letters. Each fall shortens the match, which grows by at most one per letter, so the
        // falls never outnumber the letters.
        for (;;) {
            const std::uint32_t next = Child(node, c);
            if (next != kNoNode) {
                node = next;
                break;
            }
            if (node == 0) break;
            node = suffix_[node];
        }
        found |= hidden_[node];
        if (found == all) break;
    }
    return found;
}

// Reads `ends_` rather than `hidden_`, so a word that is merely the tail of `letters` does not
// count. Letters must be in the form the constructor stored, as nothing is folded here.
CategoryMask Categories::WholeWord(std::span<const Char> letters) const
{
    std::uint32_t node = 0;
    for (const Char c : letters) {
        node = Child(node, c);
        if (node == kNoNode) return 0;
    }
    return ends_[node];
}

// With LISTEN as a category's only word of that bag, SILENT finds the category but LISTEN itself
// does not. If the category holds both words, `twice` keeps its bit for either.
CategoryMask Categories::Anagram(std::span<const Char> letters) const
{
    const std::uint64_t hash = BagHash(letters);
    CategoryMask found = 0;
    for (auto it = std::ranges::lower_bound(bags_, hash, {}, &Bag::hash); it != bags_.end() && it->hash == hash; ++it) {
        // The same bag: as many letters, and each run of one letter in the
        // sorted bag as long as that letter's uses in `letters`.
        const std::span<const Char> bag(bagLetters_.data() + it->begin, it->end - it->begin);
        if (bag.size() != letters.size()) continue;
        bool same = true;
        // Equal sizes and equal counts for each letter of the bag leave no room for other letters.
        // AAB against ABB fails at once: a run of two A's against one.
        for (std::size_t i = 0; i < bag.size() && same;) {
            std::size_t run = 1;
            while (i + run < bag.size() && bag[i + run] == bag[i]) ++run;
            same = static_cast<std::size_t>(std::ranges::count(letters, bag[i])) == run;
            i += run;
        }
        if (!same) continue;
        // A category where `letters` is itself the bag's one word has no
        // other word to rearrange it into.
        found |= it->categories & ~(WholeWord(letters) & ~it->twice);
    }
    return found;
}

// Writes the words as stored, reduced to letters, sorted and without duplicates, not as they were
// first given.
std::string WriteCategoriesFile(const Categories& categories)
{
    std::string text;
    for (std::size_t c = 0; c < categories.Size(); ++c) {
        text += '[';
        text += categories.Name(c);
        text += "]\n";
        for (const std::string& word : categories.Words(c)) {
            text += word;
            text += '\n';
        }
    }
    return text;
}

CategoriesFile ReadCategoriesFile(std::string_view text)
{
    std::vector<Category> read;
    std::string error;
    std::size_t number = 0;
    ForEachBoxLine(text, [&](std::string_view line) {
        ++number;
        const auto fail = [&](std::string what) {
            error = "line " + std::to_string(number) + ": " + std::move(what);
            // Returning false ends the walk, so the first error is the one reported.
            return false;
        };
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') return true;
        if (line.front() == '[') {
            if (line.size() < 2 || line.back() != ']') return fail("a category's name ends with ]");
            const std::string_view name = line.substr(1, line.size() - 2);
            if (name.empty()) return fail("a category without a name");
            if (std::ranges::any_of(read, [&](const Category& c) { return c.name == name; })) {
                return fail("the category [" + std::string(name) + "] is given twice");
            }
            // Refused here with a line number, since the constructor would cut the surplus
            // silently.
            if (read.size() == kMaxCategories) {
                return fail("more than " + std::to_string(kMaxCategories) + " categories");
            }
            read.push_back({std::string(name), {}});
            return true;
        }
        if (read.empty()) return fail("a word before the first [category]");
        read.back().words.emplace_back(line);
        return true;
    });
    // One bad line discards everything read before it; the caller gets empty categories and the
    // message.
    if (!error.empty()) return {Categories(), std::move(error)};
    return {Categories(std::move(read)), {}};
}

}  // namespace vowlix::features
