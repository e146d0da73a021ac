// Fuzzes the INI reader: random file contents and a random section and key.
// FindIniValue must agree with a plain model that parses the whole text into
// sections first, return a view into the text, and TIniFile must give the
// same answer from a real file.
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

// The rules restated as "parse everything, then look up".
Value ModelLookup(std::string_view text, std::string_view section, std::string_view key)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, Value>> keys;
    };
    std::vector<Section> sections;
    bool inAny = false;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[' && line.find(']') != std::string_view::npos) {
            sections.push_back({Lower(Trim(line.substr(1, line.rfind(']') - 1))), {}});
            inAny = true;
            continue;
        }
        if (!inAny) continue;
        const std::size_t eq = line.find('=');
        Value value;
        if (eq != std::string_view::npos) {
            std::string_view v = Trim(line.substr(eq + 1));
            if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
            value = v;
        }
        sections.back().keys.emplace_back(Lower(Trim(line.substr(0, eq))), value);
    }
    for (const Section& s : sections) {
        if (s.name != Lower(section)) continue;
        for (const auto& [name, value] : s.keys) {
            if (name == Lower(key)) return value;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// One file per fuzzing process, removed when the process ends.
struct ScratchFile {
    std::string name = (std::filesystem::temp_directory_path() /
                        ("vowlix-ini-fuzz-" + std::to_string(::getpid()) + ".ini"))
                           .string();
    ~ScratchFile() { std::remove(name.c_str()); }
};

const std::string& ScratchName()
{
    static const ScratchFile file;
    return file.name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // Two length bytes, then the section name, the key name and the file text.
    if (size < 2) return 0;
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t sectionSize = static_cast<unsigned char>(input[0]) % 24;
    const std::size_t keySize = static_cast<unsigned char>(input[1]) % 24;
    input.remove_prefix(2);
    const std::string section(input.substr(0, sectionSize));
    input.remove_prefix(section.size());
    const std::string key(input.substr(0, keySize));
    input.remove_prefix(key.size());
    const std::string_view text = input;

    const Value found = vowlix::FindIniValue(text, section, key);
    const Value expected = ModelLookup(text, section, key);
    FUZZ_CHECK(found.has_value() == expected.has_value());
    if (found) {
        FUZZ_CHECK(*found == *expected);
        FUZZ_CHECK(found->empty() || (found->data() >= text.data() &&
                                      found->data() + found->size() <= text.data() + text.size()));
        FUZZ_CHECK(found->find('\n') == std::string_view::npos);
    }

    // The same text through a real file.
    {
        std::ofstream out(ScratchName(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    vowlix::TIniFile ini(ScratchName());
    const std::string fallback = "\x01" "default";
    FUZZ_CHECK(ini.ReadString(section, key, fallback) == (found ? std::string(*found) : fallback));
    return 0;
}
