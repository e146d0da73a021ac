// Fuzzes the INI reader. The input builds an INI text out of lines of every
// kind the rules know (sections, keys with and without values, quotes,
// comments, stray brackets, blanks, CR LF, byte-order marks, raw bytes),
// with names drawn from a small pool in any ASCII case or made of any bytes.
// A plain model parses the whole text into sections first; the look-ups are
// of sections and keys that model found in the text, each in a case of its
// own, and now and then of pool names. FindIniValue must agree with the
// model and return a view into the text, and TIniFile must give the same
// answers from a real file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/ini_file.h"
#include "platform/ini_text.h"

namespace {

using Value = std::optional<std::string_view>;

std::string_view Trim(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The rules restated as "parse everything, then look up": every section
// header and every key line of the text, names trimmed, in file order.
struct ModelSection {
    std::string_view name;
    std::vector<std::pair<std::string_view, Value>> keys;
};

std::vector<ModelSection> ModelParse(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<ModelSection> sections;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[' && line.find(']') != std::string_view::npos) {
            sections.push_back({Trim(line.substr(1, line.rfind(']') - 1)), {}});
            continue;
        }
        if (sections.empty()) continue;
        const std::size_t eq = line.find('=');
        Value value;
        if (eq != std::string_view::npos) {
            std::string_view v = Trim(line.substr(eq + 1));
            if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
            value = v;
        }
        sections.back().keys.emplace_back(Trim(line.substr(0, eq)), value);
    }
    return sections;
}

// The first section of the name, and in it the first key of the name.
Value ModelLookup(const std::vector<ModelSection>& sections, std::string_view section, std::string_view key)
{
    for (const ModelSection& s : sections) {
        if (Lower(s.name) != Lower(section)) continue;
        for (const auto& [name, value] : s.keys) {
            if (Lower(name) == Lower(key)) return value;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Names the texts are made of: Dic.ini's own, a short one, and two that
// differ only in the case of a non-ASCII letter (which must not match).
constexpr std::string_view kNames[] = {"Files", "Small Dictionary", "Large Dictionary",
                                       "k",     "\xC3\x8Dndice",    "\xC3\xADndice"};

// `name` with the case of its i-th ASCII letter changed where bit i % 8 of
// `flips` is set.
std::string Recased(std::string_view name, std::uint8_t flips)
{
    std::string out(name);
    unsigned letter = 0;
    for (char& c : out) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) continue;
        if ((flips >> (letter++ % 8)) & 1) c = static_cast<char>(c ^ 0x20);
    }
    return out;
}

// Builds the text line by line from the input.
class TextBuilder {
public:
    explicit TextBuilder(FuzzedDataProvider& in) : in_(in) {}

    std::string Build()
    {
        if (in_.ConsumeBool()) text_ += "\xEF\xBB\xBF";
        for (int line = 0; line < 48 && in_.remaining_bytes() > 0; ++line) {
            AddLine();
            // Now and then no end at all, or a CR alone: the next line joins this one.
            constexpr std::string_view kEnds[] = {"\n", "\r\n", "\n", "\r\n", "\n", "\n", "", "\r"};
            text_ += kEnds[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kEnds) - 1)];
        }
        return text_;
    }

private:
    // A name from the pool in a random ASCII case, or, as often as not, any
    // bytes: pool names alone would make most sections and keys repeat an
    // earlier one, which hides them.
    std::string AnyName()
    {
        const std::size_t pick = in_.ConsumeIntegralInRange<std::size_t>(0, 2 * std::size(kNames));
        if (pick >= std::size(kNames)) return in_.ConsumeRandomLengthString(10);
        return Recased(kNames[pick], in_.ConsumeIntegral<std::uint8_t>());
    }

    std::string Blanks()
    {
        constexpr std::string_view kBlanks[] = {"", "", " ", "\t", " \t "};
        return std::string(kBlanks[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kBlanks) - 1)]);
    }

    std::string QuotedValue()
    {
        const std::string inner = in_.ConsumeRandomLengthString(12);
        switch (in_.ConsumeIntegralInRange(0, 4)) {
            case 0:
                return '"' + inner + '"';
            case 1:
                return '\'' + inner + '\'';
            case 2:
                return '"' + inner + '\'';
            case 3:
                return Blanks() + '"' + Blanks() + inner + Blanks() + '"';
            default:
                return inner;
        }
    }

    std::string Header()
    {
        std::string line = Blanks() + "[" + Blanks() + AnyName() + Blanks() + "]";
        if (in_.ConsumeBool()) line += Blanks() + in_.ConsumeRandomLengthString(8);
        return line;
    }

    std::string KeyValue() { return Blanks() + AnyName() + Blanks() + "=" + Blanks() + QuotedValue() + Blanks(); }

    void AddLine()
    {
        std::string& t = text_;
        // A header with a key=value line below it comes most often, so most
        // texts hold values to find; the first choice is also what an input
        // that has run out of bytes gets.
        switch (in_.ConsumeIntegralInRange(0, 11)) {
            case 0:
            case 1:
            case 2:  // a section header, something after its bracket now and then, and a key
                t += Header() + "\n" + KeyValue();
                break;
            case 3:
                t += Header();
                break;
            case 4:
            case 5:
                t += KeyValue();
                break;
            case 6:  // a key without '='
                t += Blanks() + AnyName() + Blanks();
                break;
            case 7:  // a comment that would otherwise be a header or a key
                t += Blanks() + ";" + (in_.ConsumeBool() ? "[" + AnyName() + "]" : AnyName() + "=" + QuotedValue());
                break;
            case 8:  // blank
                t += Blanks();
                break;
            case 9:  // a bracket without its end, read as a key line
                t += Blanks() + "[" + AnyName() + (in_.ConsumeBool() ? "=" + QuotedValue() : "");
                break;
            case 10:  // a byte-order mark that is not at the start
                t += "\xEF\xBB\xBF" + AnyName() + "=" + QuotedValue();
                break;
            default:  // any bytes at all
                t += in_.ConsumeRandomLengthString(24);
                break;
        }
    }

    FuzzedDataProvider& in_;
    std::string text_;
};

// One file per fuzzing process, removed when the process ends.
struct ScratchFile {
    std::string name =
        (std::filesystem::temp_directory_path() / ("vowlix-ini-fuzz-" + std::to_string(::getpid()) + ".ini")).string();
    ~ScratchFile() { std::remove(name.c_str()); }
};

const std::string& ScratchName()
{
    static const ScratchFile file;
    return file.name;
}

// Which section and key to look up, drawn before the text is built, from
// five bytes, so a short input keeps most of itself for the text: mostly a
// section the text holds and a key written in it, each in a case of its own;
// now and then names from the pool.
struct Lookup {
    bool fromPool;
    std::size_t section;
    std::size_t key;
    std::uint8_t sectionFlips;
    std::uint8_t keyFlips;

    explicit Lookup(FuzzedDataProvider& in)
        : fromPool(in.ConsumeIntegralInRange(0, 7) == 7),
          section(in.ConsumeIntegral<std::uint8_t>()),
          key(in.ConsumeIntegral<std::uint8_t>()),
          sectionFlips(in.ConsumeIntegral<std::uint8_t>()),
          keyFlips(in.ConsumeIntegral<std::uint8_t>())
    {
    }

    std::pair<std::string, std::string> Names(const std::vector<ModelSection>& sections) const
    {
        std::string_view sectionName = kNames[section % std::size(kNames)];
        std::string_view keyName = kNames[key % std::size(kNames)];
        if (!fromPool && !sections.empty()) {
            const ModelSection& s = sections[section % sections.size()];
            sectionName = s.name;
            if (!s.keys.empty()) keyName = s.keys[key % s.keys.size()].first;
        }
        return {Recased(sectionName, sectionFlips), Recased(keyName, keyFlips)};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider in(bytes, size);
    const Lookup picks[] = {Lookup(in), Lookup(in), Lookup(in), Lookup(in)};
    TextBuilder builder(in);
    const std::string text = builder.Build();

    {
        std::ofstream out(ScratchName(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    vowlix::TIniFile ini(ScratchName());
    const std::string fallback =
        "\x01"
        "default";
    const std::vector<ModelSection> model = ModelParse(text);
    for (const Lookup& pick : picks) {
        const auto [section, key] = pick.Names(model);
        const Value found = vowlix::FindIniValue(text, section, key);
        const Value expected = ModelLookup(model, section, key);
        FUZZ_CHECK(found.has_value() == expected.has_value());
        if (found) {
            FUZZ_CHECK(*found == *expected);
            FUZZ_CHECK(found->empty() ||
                       (found->data() >= text.data() && found->data() + found->size() <= text.data() + text.size()));
            FUZZ_CHECK(found->find('\n') == std::string_view::npos);
        }
        // The same text through a real file, read once for every look-up.
        FUZZ_CHECK(ini.ReadString(section, key, fallback) == (found ? std::string(*found) : fallback));
    }
    return 0;
}
