// The word-list families' data: the lexicon made from the system's word
// list (Debian's wamerican, about 100,000 lines) against a reference made
// the ordinary way (standard hash sets of each word's letters and of its
// sorted letters), its lookups, the categories read from WordNet and from
// their file, and the hidden-word search over phrases and over one long
// phrase.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "puzzle/box_lines.h"
#include "puzzle/features/categories.h"
#include "puzzle/features/family_words.h"
#include "puzzle/features/feature_data.h"
#include "puzzle/features/lexicon.h"
#include "puzzle/features/phrase.h"
#include "puzzle/features/wordnet.h"

namespace vowlix::bench {
namespace {

using features::Categories;
using features::FeatureData;
using features::Lexicon;
using features::PhraseReading;

// Reads the file in binary, so its bytes arrive unchanged. A file that can't be opened gives an
// empty string and no error; the benchmarks find that out through Have.
std::string FileText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The static local reads the file on the first call and keeps the text until the program ends, so
// later calls cost no disk time. Have's argument makes that first call ahead of the timed loops,
// which would otherwise time the disk as well.
const std::string& Words()
{
    static const std::string text = FileText("/usr/share/dict/words");
    return text;
}
const std::string& IndexNoun()
{
    static const std::string text = FileText("/usr/share/wordnet/index.noun");
    return text;
}
const std::string& DataNoun()
{
    static const std::string text = FileText("/usr/share/wordnet/data.noun");
    return text;
}

// An empty text stands for a file that could not be read. On false the state is already marked as
// skipped with `what` as its message, and the caller must return at once, before it prepares or
// counts anything from the empty text.
bool Have(benchmark::State& state, const std::string& text, const char* what)
{
    if (!text.empty()) return true;
    state.SkipWithError(what);
    return false;
}

// Phrases to look up: every 97th line of the list, and each reversed, so
// that about half are words.
std::vector<std::string> Phrases()
{
    std::vector<std::string> phrases;
    std::size_t n = 0;
    ForEachBoxLine(Words(), [&](std::string_view line) {
        if (n++ % 97 == 0) {
            phrases.emplace_back(line);
            phrases.emplace_back(line.rbegin(), line.rend());
        }
        return true;
    });
    return phrases;
}

// Call this after the timed loop, when iterations() holds the passes made. The rate divides the
// items by the run's time and kInvert turns that over into seconds per item: 2,000 items in 1,000
// passes over 0.2 s are 10^7 a second, so 10^-7 s each, printed as 100n.
void PerItem(benchmark::State& state, std::size_t items)
{
    state.counters["ns/item"] = benchmark::Counter(static_cast<double>(items) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void LexiconBuild(benchmark::State& state)
{
    if (!Have(state, Words(), "no /usr/share/dict/words")) return;
    for (auto _ : state) {
        // The lexicon lives for one pass only, so its destruction is timed along with its making,
        // just as the reference's sets are.
        const Lexicon lexicon(Words());
        benchmark::DoNotOptimize(lexicon.Words());
    }
    // The count comes from one more lexicon made after the loop, so it adds nothing to the
    // measured time.
    state.counters["lines"] = static_cast<double>(Lexicon(Words()).Lines());
}

// The reference: the same lines read the same way, kept in standard sets.
void ReferenceBuild(benchmark::State& state)
{
    if (!Have(state, Words(), "no /usr/share/dict/words")) return;
    for (auto _ : state) {
        // Both sets start empty in each pass; kept across passes, they would find every word
        // already present from the second pass on and time lookups rather than insertions.
        std::unordered_set<std::u32string> words, bags;
        PhraseReading reading;
        ForEachBoxLine(Words(), [&](std::string_view line) {
            const auto letters = reading.Read(line).Letters();
            // A line without letters goes into neither set, so no empty word is kept.
            if (letters.empty()) return true;
            std::u32string word(letters.begin(), letters.end());
            // The word goes in before the sort, which reorders it in place. "stop" and "pots" make
            // two entries in words but a single one, "opst", in bags.
            words.insert(word);
            std::ranges::sort(word);
            bags.insert(std::move(word));
            return true;
        });
        benchmark::DoNotOptimize(words.size() + bags.size());
    }
}

// The phrases are read into letters before the loop, so the time is that of the lookups alone. The
// template takes each caller's lambda with its own type, which lets the call be inlined instead of
// going through a function pointer.
template <class Lookup>
void Lookups(benchmark::State& state, Lookup&& lookup)
{
    if (!Have(state, Words(), "no /usr/share/dict/words")) return;
    const Lexicon lexicon(Words());
    const std::vector<std::string> phrases = Phrases();
    std::vector<std::vector<Char>> letters;
    PhraseReading reading;
    for (const std::string& p : phrases) {
        const auto l = reading.Read(p).Letters();
        // The letters are copied out because the same reading is used again for the next phrase.
        letters.emplace_back(l.begin(), l.end());
    }
    std::size_t found = 0;
    for (auto _ : state) {
        // Starting again from 0 makes the counter the hits of one pass, whatever number of passes
        // the library chooses.
        found = 0;
        for (const auto& l : letters) found += lookup(lexicon, std::span<const Char>(l));
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    PerItem(state, letters.size());
}

// A family over every phrase, read as the evaluator reads them.
void Family(benchmark::State& state, const features::Family& family, bool categories)
{
    if (!Have(state, Words(), "no /usr/share/dict/words")) return;
    // A run with categories false goes ahead without WordNet; its categories are then made from
    // whatever the two texts hold, even if that is nothing.
    if (categories && !Have(state, DataNoun(), "no WordNet")) return;
    const Lexicon lexicon(Words());
    const Categories wordnet = features::CategoriesFromWordNet(IndexNoun(), DataNoun()).categories;
    // data only points at the lexicon and the categories, so both must outlive it; as locals
    // declared earlier they do.
    const FeatureData data{&lexicon, &wordnet};
    const std::vector<std::string> phrases = Phrases();
    // The family says how many values it gives for this data, so out can be sized only once data
    // is filled in. The one buffer then serves every phrase.
    std::vector<features::Value> out(family.members(data));
    PhraseReading reading;
    for (auto _ : state) {
        for (const std::string& p : phrases) {
            // Here reading the phrase is part of the timed work, unlike in Lookups, so the two
            // figures per item don't compare directly.
            family.evaluate(reading.Read(p), data, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    PerItem(state, phrases.size());
}

void FromWordNet(benchmark::State& state)
{
    if (!Have(state, DataNoun(), "no WordNet")) return;
    std::size_t words = 0;
    for (auto _ : state) {
        const features::WordNetCategories read = features::CategoriesFromWordNet(IndexNoun(), DataNoun());
        // The sum is made anew in each pass, so the counter holds one reading's words. A word
        // listed under two categories counts twice.
        words = 0;
        for (std::size_t c = 0; c < read.categories.Size(); ++c) words += read.categories.Words(c).size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}

void ReadFile(benchmark::State& state)
{
    if (!Have(state, DataNoun(), "no WordNet")) return;
    // The file's text is written in memory from WordNet's categories before the loop, so only the
    // parsing is timed, with no disk access.
    const std::string text =
        features::WriteCategoriesFile(features::CategoriesFromWordNet(IndexNoun(), DataNoun()).categories);
    for (auto _ : state) benchmark::DoNotOptimize(features::ReadCategoriesFile(text).categories.Size());
    state.counters["bytes"] = static_cast<double>(text.size());
}

// One phrase of 10^7 letters that hides nothing but the odd short word: the
// search reads every letter.
void HiddenLong(benchmark::State& state)
{
    if (!Have(state, DataNoun(), "no WordNet")) return;
    const Categories categories = features::CategoriesFromWordNet(IndexNoun(), DataNoun()).categories;
    std::vector<Char> letters(10'000'000);
    // Since i * 7 % 5 runs through 0, 2, 4, 1, 3, the letters repeat as QZVXJ, with no vowel among
    // them.
    for (std::size_t i = 0; i < letters.size(); ++i) letters[i] = "QXZJV"[(i * 7) % 5];
    for (auto _ : state) benchmark::DoNotOptimize(categories.Hidden(letters));
    PerItem(state, letters.size());
}

// The names are keys as well as labels: main's ratio finds its two runs by them, so a name changed
// here must change there too.
void Register()
{
    benchmark::RegisterBenchmark("W1/Lexicon/build/wamerican", LexiconBuild)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("W1/Reference/unordered_sets/wamerican", ReferenceBuild)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("W2/Lexicon/IsWord", [](benchmark::State& s) {
        Lookups(s, [](const Lexicon& l, std::span<const Char> w) { return l.IsWord(w); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("W2/Lexicon/IsAnagramOfWord", [](benchmark::State& s) {
        Lookups(s, [](const Lexicon& l, std::span<const Char> w) { return l.IsAnagramOfWord(w); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("W2/Family/drop_anagram_letter", [](benchmark::State& s) {
        Family(s, features::kDropAnagramLetter, false);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("W2/Family/add_anagram_letter", [](benchmark::State& s) {
        Family(s, features::kAddAnagramLetter, false);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("W2/Family/hidden_category", [](benchmark::State& s) {
        Family(s, features::kHiddenCategory, true);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("W3/Categories/from_wordnet", FromWordNet)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("W3/Categories/read_file", ReadFile)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("W3/Categories/hidden/10M_letters", HiddenLong)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace vowlix::bench

// Registration comes first, because the run covers only what has been registered by then.
int main(int argc, char** argv)
{
    using vowlix::bench::Ratio;
    vowlix::bench::Register();
    return vowlix::bench::RunWithRatios(
        argc, argv, {Ratio{"W1/Lexicon/build/wamerican", "W1/Reference/unordered_sets/wamerican", 1.0}});
}
