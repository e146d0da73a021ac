// The INI look-up rules, as one table of file texts and the values they give.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/ini_text.h"

namespace vowlix {
namespace {

// Runs FindIniValue over a table of INI texts held in memory and compares the answer with the
// expected one. Each row gives a text, the section and key to look up, and either a value or
// nothing. Nothing and empty text are different answers: the first leaves the caller's default in
// force, the second is a value that was found. Since no file is involved, a failing row points to
// the parsing rules and not to reading from disk.
struct Lookup {
    const char* what;
    std::string text;
    std::string section;
    std::string key;
    std::optional<std::string> value;  // nothing: the default applies
};

// Prints just the description, because the texts hold line breaks, a NUL and bytes that are not
// valid UTF-8.
void PrintTo(const Lookup& l, std::ostream* os) { *os << l.what; }

class IniLookup : public testing::TestWithParam<Lookup> {};

// Presence is compared before content, so a row expecting nothing fails if an empty value is
// returned instead.
TEST_P(IniLookup, FindsTheValueTheRulesGive)
{
    const Lookup& l = GetParam();
    const auto found = FindIniValue(l.text, l.section, l.key);
    EXPECT_EQ(found.has_value(), l.value.has_value());
    // Both sides must hold a value before either is dereferenced; a mismatch has already been
    // reported by the line above.
    if (found && l.value) {
        EXPECT_EQ(std::string(*found), *l.value);
    }
}

const std::string kFiles = "Files";
const std::string kSmall = "Small Dictionary";

// The first match ends the search even if it gives nothing: a bare "k" line hides a later "k=v",
// and a second [files] section is not consulted. Blanks are trimmed before one matching pair of
// quotes is removed, so ""a"" keeps its inner pair and a lone quote stays. In the row with any
// bytes, the lengths 15 and 4 carry the text past its NUL, and the literal is split because
// "\xFFb" would read b as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniLookup,
    testing::Values(
        Lookup{"plain", "[Files]\nSmall Dictionary=a.dic\n", kFiles, kSmall, "a.dic"},
        Lookup{"last line without a line break", "[Files]\nSmall Dictionary=a.dic", kFiles, kSmall, "a.dic"},
        Lookup{"names ignore ASCII case", "[fILES]\nSMALL dictionary=x\n", kFiles, kSmall, "x"},
        Lookup{"non-ASCII letters match only themselves", "[F\xC3\xADles]\nk=x\n", "F\xC3\x8Dles", "k", std::nullopt},
        Lookup{"blanks and tabs around names and value", " \t[ \tFiles\t ] \n \tSmall Dictionary \t=\t a b \t\n",
               kFiles, kSmall, "a b"},
        Lookup{"text after the closing bracket", "[Files] ; word lists\nk=v\n", kFiles, "k", "v"},
        Lookup{"section name ends at the last bracket", "[a]b]\nk=v\n", "a]b", "k", "v"},
        Lookup{"double quotes removed", "[Files]\nk=\"C:\\My Words\\a.dic\"\n", kFiles, "k", "C:\\My Words\\a.dic"},
        Lookup{"single quotes removed", "[Files]\nk='a.dic'\n", kFiles, "k", "a.dic"},
        Lookup{"quotes after trimming keep inner blanks", "[Files]\nk = \" a \" \n", kFiles, "k", " a "},
        Lookup{"only one pair of quotes", "[Files]\nk=\"\"a\"\"\n", kFiles, "k", "\"a\""},
        Lookup{"unmatched quotes stay", "[Files]\nk=\"a'\n", kFiles, "k", "\"a'"},
        Lookup{"a lone quote stays", "[Files]\nk=\"\n", kFiles, "k", "\""},
        Lookup{"empty quotes give empty text", "[Files]\nk=\"\"\n", kFiles, "k", ""},
        Lookup{"comment line", "[Files]\n;k=old\n  ; k=older\nk=new\n", kFiles, "k", "new"},
        Lookup{"commented section header", ";[Files]\nk=v\n", kFiles, "k", std::nullopt},
        Lookup{"no comment after a value", "[Files]\nk=a.dic ; note\n", kFiles, "k", "a.dic ; note"},
        Lookup{"no escapes", "[Files]\nk=C:\\new\\table\\x.dic\n", kFiles, "k", "C:\\new\\table\\x.dic"},
        Lookup{"value holding '='", "[Files]\nk=a=b\n", kFiles, "k", "a=b"},
        Lookup{"first key wins", "[Files]\nk=1\nK=2\n", kFiles, "k", "1"},
        Lookup{"first section wins", "[Files]\na=1\n[Other]\nk=x\n[files]\nk=2\n", kFiles, "k", std::nullopt},
        Lookup{"later section found", "[Other]\nk=x\n[Files]\nk=v\n", kFiles, "k", "v"},
        Lookup{"key of another section", "[Files]\na=1\n[Other]\nk=x\n", kFiles, "k", std::nullopt},
        Lookup{"key before any section", "k=v\n[Files]\n", kFiles, "k", std::nullopt},
        Lookup{"missing section", "[Other]\nk=v\n", kFiles, "k", std::nullopt},
        Lookup{"empty value is empty text", "[Files]\nk=\n", kFiles, "k", ""},
        Lookup{"blank value is empty text", "[Files]\nk= \t\r\n", kFiles, "k", ""},
        Lookup{"key without '=' has no value", "[Files]\nk\nk=v\n", kFiles, "k", std::nullopt},
        Lookup{"CR LF lines", "[Files]\r\nk=v\r\nj=w\r\n", kFiles, "k", "v"},
        Lookup{"a CR inside a line stays", "[Files]\nk=v\rw\n", kFiles, "k", "v\rw"},
        Lookup{"byte-order mark skipped", "\xEF\xBB\xBF[Files]\nk=v\n", kFiles, "k", "v"},
        Lookup{"byte-order mark only at the start", "[Files]\n\xEF\xBB\xBFk=v\n", kFiles, "k", std::nullopt},
        Lookup{"bracket line without ']' is a key line", "[Files]\n[k=v\nk=w\n", kFiles, "[k", "v"},
        Lookup{"bracket line without ']' keeps the section", "[Files]\n[oops\nk=w\n", kFiles, "k", "w"},
        Lookup{"any bytes in a value",
               std::string("[Files]\nk=a\0\xFF"
                           "b\n",
                           15),
               kFiles, "k",
               std::string("a\0\xFF"
                           "b",
                           4)},
        Lookup{"empty text", "", kFiles, "k", std::nullopt},
        Lookup{"only a byte-order mark", "\xEF\xBB\xBF", kFiles, "k", std::nullopt}));

}  // namespace
}  // namespace vowlix
