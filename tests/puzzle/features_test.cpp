// The feature families against their plain definitions
// (tests/support/feature_reference.h) on one table of phrases: letters of
// every kind, punctuation and digits, bytes that are not UTF-8, the empty
// phrase and phrases of 10^5 characters; the word-list families with a
// small word list of the definitions' own. Then a few values worked out by
// hand, so that a definition and a family cannot be wrong alike unseen, a
// member's value alone against the whole evaluation's, and the names the
// families give their features.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "puzzle/features/families.h"
#include "puzzle/features/lists.h"
#include "puzzle/features/phrase.h"
#include "puzzle/nfc.h"
#include "puzzle/text.h"
#include "tests/puzzle/escaped.h"
#include "tests/support/feature_reference.h"

namespace vowlix::features {
namespace {

// `piece`, of `pieceCharacters` characters, repeated to at least `characters`.
std::string Repeated(std::string_view piece, std::size_t characters, std::size_t pieceCharacters)
{
    std::string text;
    // Whole pieces only, so the text may run past `characters`: 100000 in pieces of 19 takes 5264
    // pieces, 100016 characters. The caller counts the piece's characters, since its byte length
    // differs once it holds accents, a loose mark or a stray byte. A count of 0 would never end
    // the loop.
    for (std::size_t n = 0; n < characters; n += pieceCharacters) text += piece;
    return text;
}

// The name leads the failure trace in the tests that set one, so that a phrase of blanks or stray
// bytes can still be found in the table. The phrase is a std::string because some are built at run
// time.
struct Case {
    const char* name;
    std::string phrase;
};

// The table: every family is held to its definition on each. The long
// phrases come before short ones, so that what one reading leaves in the
// buffers would show in the next.
const std::vector<Case>& Cases()
{
    // Built once, at the first call, and shared by the tests that walk the table. Some literals
    // are cut in two, or spell an e as \x65, because a hex escape takes in every hex digit that
    // follows: \x81b would be one escape, not a mark's last byte and then a b.
    static const std::vector<Case> cases = {
        {"empty", ""},
        {"blanks only", "     "},
        {"one letter", "x"},
        {"one capital", "Q"},
        {"one digit", "7"},
        {"one blank", " "},
        {"punctuation only", "?!, -- ..."},
        {"digits only", "1234 5678"},
        {"a palindrome with punctuation", "Madam, I'm Adam"},
        {"vowels across a blank", "sea ice"},
        {"two words", "Hello world"},
        {"words run on in the alphabet", "apple banana cherry"},
        {"words end as the next begins", "salt tuna apple"},
        {"nine words", "The quick brown fox jumps over the lazy dog"},
        {"seven words", "a bb ccc dd e ff ggg"},
        {"digits inside words", "a1b2 c3"},
        {"a word of digits between words", "one 2 three"},
        {"precomposed accents", "Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\x65"},
        {"a decomposed accent", "Cafe\xCC\x81"},
        {"a mark with no precomposed letter", "q\xCC\x81 x"},
        {"a mark after a blank",
         "a \xCC\x81"
         "b"},
        {"sharp s", "Stra\xC3\x9F\x65"},
        {"accented letters next in code points", "\xC3\xA9\xC3\xAA\xC3\xAB \xC3\x80\xC3\x81"},
        {"accented letters falling in code points", "\xC3\xAB\xC3\xAA\xC3\xA9"},
        {"Greek letters", "\xCE\xB1\xCE\xB2\xCE\xB3 \xCE\xB4"},
        {"CJK with its punctuation", "\xE6\xBC\xA2\xE5\xAD\x97\xE3\x80\x81\xE8\xAA\x9E"},
        {"an emoji between words", "hi \xF0\x9F\x98\x80 there"},
        {"multiplication sign",
         "a\xC3\x97"
         "b"},
        {"a byte that is not UTF-8",
         "ab\xFF"
         "cd"},
        {"a cut sequence", "ab\xC3"},
        {"a surrogate's bytes", "x\xED\xA0\x80y"},
        {"an overlong sequence",
         "\xC0\xAF"
         "a"},
        {"a tab and a carriage return", "a\tb c\rd"},
        {"element symbols", "HeLiBe"},
        {"element symbols split by blanks", "He Li Be"},
        {"compass letters", "news"},
        {"day abbreviations", "MonTueWed"},
        {"number words", "onetwothree"},
        {"a Greek letter hidden", "alphabet"},
        {"state codes", "AL AK AZ"},
        {"in alphabetical order", "abbey"},
        {"in reverse order", "spooned"},
        {"rises then falls", "abcdcba"},
        {"falls then rises", "dcbabcd"},
        {"rises on a plateau then falls", "aabbaa"},
        {"only falls", "cba"},
        {"doubled letters", "bookkeeper"},
        {"a letter three times running", "aaa bbb"},
        {"every letter twice", "deed"},
        {"sixteen different letters", "abcdefghijklmnop"},
        {"a letter sixteen times", std::string(16, 'z')},
        {"a word of 256 letters", std::string(256, 'k') + " a"},
        {"10^5 characters of words", Repeated("abcdefghi ", 100000, 10)},
        {"one word of 10^5 letters", Repeated("He", 100000, 2)},
        {"10^5 characters of everything",
         Repeated("Caf\xC3\xA9, e\xCC\x81t\xC3\xA9 \xFF 12 \xC3\x9F\xCE\xB1!", 100000, 19)},
        {"a short phrase after the long ones", "ok"},
        {"a word of the list backwards", "god"},
        {"a word of the list, backwards a word", "stressed"},
        {"a word and a letter", "tears"},
        {"a fruit hidden across a blank", "Pea chest"},
        {"a word with an accent",
         "\xC3\xA9"
         "clairs"},
        {"a word with an apostrophe", "Aaron's"},
        {"as many vowels as consonants", "Aria"},
        {"doubled vowels and consonants", "Queue bookkeeper"},
        {"a run that comes twice", "abcabc"},
        {"a run that comes twice overlapping", "abababa"},
        {"a letter six times running", "aaaaaa"},
        {"list items as words", "May Mars Leo Euro Alfa"},
        {"a list item with a dash", "X-ray"},
        {"words one letter longer each", "I am sad"},
        {"words longer each", "Go far away"},
        {"words shorter each", "Bright red z"},
        {"the same letter sum in each word", "ab ba ab"},
        {"every word the same pattern", "Banana potato tomato"},
        {"every word hides a fruit", "peach pear"},
        {"palindromes as words", "Kayak level"},
        {"twelve words", "a b c d e f g h i j k l"},
        {"thirteen words", "a b c d e f g h i j k l m"},
        {"accented words", "\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9"},
        {"words among punctuation", "  mars  ,  venus  "},
        {"an anagram of an animal", "Tac"},
        {"an animal and another's anagram", "goat"},
        {"a drink, of no other drink's letters", "tea"},
    };
    return cases;
}

// The phrase as the definitions get it: normalised first, then split into characters. "Cafe" with
// a separate accent, six bytes, comes out as four characters, the last of them 0xE9.
std::vector<Char> NfcChars(std::string_view phrase)
{
    const std::string nfc = Nfc(phrase);
    std::vector<Char> chars;
    // The loop head has no step: NextChar itself moves `at` past the character it returns, and the
    // loop ends only because it moves on at bytes that are not UTF-8 as well.
    for (std::size_t at = 0; at < nfc.size();) chars.push_back(NextChar(nfc, at));
    return chars;
}

// Cut by bytes, not characters, so the cut may fall inside a UTF-8 sequence. Sixty bytes are shown
// whole; from sixty-one on, the first sixty and the dots, which keeps phrases of 10^5 characters
// from flooding the log.
std::string Shown(std::string_view phrase)
{
    return Escaped(phrase.size() > 60 ? std::string(phrase.substr(0, 60)) + "..." : std::string(phrase));
}

TEST(FeatureFamilies, AgreeWithTheirPlainDefinitions)
{
    // One reading serves the whole table. A fresh one for each phrase would start with empty
    // buffers, and nothing left over from a long phrase could show in the short one after it.
    PhraseReading reading;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.name) + ": " + Shown(c.phrase));
        // Each disagreement is a failure that does not stop the test, so one run reports them all
        // under the phrase's trace.
        for (const std::string& wrong : feature_reference::Disagreements(reading, c.phrase, NfcChars(c.phrase)))
            ADD_FAILURE() << wrong;
    }
}

// A family that can give one member's value alone gives the value its
// whole evaluation gives, for every member of every phrase of the table.
TEST(FeatureFamilies, OneMemberAloneAsInTheWholeEvaluation)
{
    const FeatureData data = feature_reference::SmallWords().Data();
    PhraseReading reading;
    std::size_t tried = 0;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.name) + ": " + Shown(c.phrase));
        // The reference is used only until the next Read on the same object, which works in the
        // same buffers.
        const Phrase& phrase = reading.Read(c.phrase);
        for (const Family* family : Families()) {
            // Null marks a family that cannot give one member alone, so it must be checked before
            // the call below.
            if (family->evaluateOne == nullptr) continue;
            // The number of members is asked for with the same data the evaluation gets, so that
            // the buffer has one place for each member.
            std::vector<Value> values(family->members(data));
            family->evaluate(phrase, data, values);
            for (std::size_t m = 0; m < values.size(); ++m) {
                // The whole evaluation is the yardstick here; the test above is what holds the
                // families to their definitions.
                EXPECT_EQ(family->evaluateOne(phrase, data, m), values[m]) << family->id << " member " << m;
                ++tried;
            }
        }
    }
    // Should no family offer evaluateOne any more, the loops would compare nothing and the test
    // would pass; this makes it fail instead.
    EXPECT_NE(tried, 0u);
}

// An unknown id fails the test without stopping it, since the ASSERT macros cannot be used in a
// function that returns a value. The first family is handed back only because a reference must
// refer to something, which needs Families() not to be empty.
const Family& FamilyNamed(std::string_view id)
{
    for (const Family* family : Families()) {
        if (family->id == id) return *family;
    }
    ADD_FAILURE() << "no family " << id;
    return *Families()[0];
}

// Gives the list's position, which the test below uses as a member number. After an unknown name
// the 0 stands for a list nobody asked for, so read the "no list" failure before those that follow
// it.
std::size_t ListNamed(std::string_view name)
{
    for (std::size_t l = 0; l < Lists().size(); ++l) {
        if (Lists()[l].name == name) return l;
    }
    ADD_FAILURE() << "no list " << name;
    return 0;
}

// Values worked out by hand from the names, the word-list families' with
// the small word list.
TEST(FeatureFamilies, ValuesWorkedOutByHand)
{
    const FeatureData data = feature_reference::SmallWords().Data();
    // Looked up by name, so that reordering the lists leaves the rows that use it right. The other
    // rows write their member numbers out and depend on the order within each family.
    const std::size_t elements = ListNamed("chemical element symbols");
    const struct {
        const char* phrase;
        const char* family;
        std::size_t member;
        Value value;
    } cases[] = {
        {"Madam, I'm Adam", "letter order", 4, 1},
        {"Madam, I'm Adam", "length", 0, 11},
        {"Madam, I'm Adam", "words", 0, 3},
        {"Madam, I'm Adam", "letter count", 12, 4},  // M
        {"sea ice", "runs", 0, 3},
        {"strengths", "runs", 1, 5},
        {"bookkeeper", "doubled letters", 0, 3},
        {"bookkeeper", "most uses", 0, 3},
        {"bookkeeper", "letters used i times", 1, 1},  // E three times
        {"bookkeeper", "letters used i times", 3, 3},  // O, K, E at least twice
        {"abc", "letter values", 0, 6},
        {"quiz", "letter values", 1, 22},
        {"Cafe\xCC\x81", "letter at a place", 3, 0xE9},
        {"Cafe\xCC\x81", "letter at a place", 8, 0xE9},
        {"Cafe\xCC\x81", "letter count", 4, 0},  // an accented E is no E
        {"Stra\xC3\x9F\x65", "different letters", 30, 6},
        {"The quick brown fox jumps over the lazy dog", "different letters", 30, 26},
        {"HeLiBe", "spelled with a list", elements, 1},
        {"He Li Be", "spelled with a list", elements, 1},
        {"Hello", "spelled with a list", elements, 0},
        {"abcd", "neighbours", 2, 3},
        {"\xC3\xA9\xC3\xAA", "neighbours", 2, 0},
        {"apple banana cherry", "first letters", 1, 1},
        {"abcdcba", "letter order", 2, 1},
        {"", "length", 0, 0},
        {"\xFF\xFE", "length", 0, 0},
        {"tears", "drop_anagram_letter", 0, 'S'},
        {"Tea", "add_anagram_letter", 0, 'R'},
        {"god", "reversed_word", 0, 1},
        {"level", "reversed_word", 0, 0},
        {"Pea chest", "hidden_category", 0, 1},
        {"Pea chest", "hidden_category", 1, 0},
        {"scat", "beheaded_word", 0, 1},
        {"cafe\xCC\x81", "category_word", 3, 1},
        {"Eat", "category_anagram", 3, 1},
        {"tea", "category_anagram", 3, 0},
        {"A toga", "category_anagram", 2, 0},
        {"Toga", "category_anagram", 2, 1},
    };
    PhraseReading reading;
    for (const auto& c : cases) {
        SCOPED_TRACE(Shown(c.phrase) + ", " + c.family + " " + std::to_string(c.member));
        const Family& family = FamilyNamed(c.family);
        std::vector<Value> values(family.members(data));
        // ASSERT, not EXPECT, because a member number past the end would make the comparison below
        // read out of bounds. It ends the whole test, so the rows after a wrong one are not tried.
        ASSERT_LT(c.member, values.size());
        family.evaluate(reading.Read(c.phrase), data, values);
        EXPECT_EQ(values[c.member], c.value);
    }
}

// Every name a family gives the table's values says one thing: no two
// features share it, and none is empty.
TEST(FeatureFamilies, NamesTellFeaturesApart)
{
    using Feature = std::tuple<std::string_view, std::size_t, Agreement, Value>;
    // Each name with the first feature that bore it. A feature holds its family's id as a view, so
    // the families must outlive the map.
    std::map<std::string, Feature> named;
    PhraseReading reading;
    const FeatureData data = feature_reference::SmallWords().Data();
    // Many phrases give the same feature, so a name may come again as long as family, member,
    // agreement and value are all equal. When the name is already there, emplace changes nothing
    // and `it` points at the earlier feature, which lets the message show both.
    const auto name = [&](const Family& family, std::size_t member, Agreement agreement, Value value) {
        const std::string text = family.name(member, agreement, value, data);
        EXPECT_FALSE(text.empty()) << family.id << " " << member;
        const Feature feature{family.id, member, agreement, value};
        const auto [it, added] = named.emplace(text, feature);
        EXPECT_TRUE(added || it->second == feature)
            << "\"" << text << "\" names " << family.id << " " << member << " and " << std::get<0>(it->second) << " "
            << std::get<1>(it->second);
    };
    for (const Case& c : Cases()) {
        const Phrase& phrase = reading.Read(c.phrase);
        for (const Family* family : Families()) {
            std::vector<Value> values(family->members(data));
            family->evaluate(phrase, data, values);
            for (std::size_t m = 0; m < values.size(); ++m) {
                const Value v = values[m];
                if (v == kNoValue) continue;
                // A yes-or-no member has a single name, asked for with the value 1 even where the
                // phrase gives 0, so members that hold for no phrase of the table are checked too.
                if (family->kind == Kind::YesNo) {
                    name(*family, m, Agreement::Holds, 1);
                    continue;
                }
                // A member can need two names: in a family that is neither Least nor Value, a 3 is
                // named both as the same 3 and as at least 3, and the two texts must differ.
                if (family->kind != Kind::Least) name(*family, m, Agreement::Same, v);
                // At least 0 would tell nothing about a count, so no name is asked for below 1.
                if (family->kind != Kind::Value && v >= 1) name(*family, m, Agreement::AtLeast, v);
            }
        }
    }
}

}  // namespace
}  // namespace vowlix::features
