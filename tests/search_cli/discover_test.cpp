// vowlix-search --discover through the real program: the sample puzzle's
// text and JSON byte for byte, puzzles of our own ranked, misses, groups,
// the left column alone, bad base lists and the options it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/search_cli/search_fixture.h"

namespace vowlix::search_test {
namespace {

// Drives the program's --discover mode from files each test writes, then compares output and exit
// code with what is expected. The fixture lays down the sample puzzle, a fixed base list and fixed
// categories, and Discovered puts those two lists on the command line. Tests with their own puzzle
// write other files and pass their names. Two tables feed parameterized tests: one of puzzles
// whose first feature is known, one of options that must be refused. Across the tests exit code 0
// goes with a find, 1 with none and 2 with an error, which leaves standard output empty.
class Discover : public SearchCli {
protected:
    void SetUp() override
    {
        // An override replaces the base class's SetUp, so that one has to be called by name, and
        // before the files are written.
        SearchCli::SetUp();
        // Tests that name left.txt or right.txt without writing them use this sample. Its left
        // column has 6 phrases, a number the messages expected for --misses 6 and --group 7
        // repeat.
        WriteSample();
        // A fixed base list and categories, so that the chances are the
        // same wherever the tests run: 3,000 words of the system's word
        // list, and four of WordNet's categories in part.
        Write("base.txt", TestData("base_words.txt"));
        Write("categories.txt", TestData("categories.txt"));
    }

    // The caller's options go after the fixed ones. A test that needs a --base or --categories of
    // its own has to call Run directly, as the bad base lists and the refused options do, since
    // both are already given here.
    RunResult Discovered(std::vector<std::string> more) const
    {
        std::vector<std::string> args = {"--discover", "--base", "base.txt", "--categories", "categories.txt"};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
};

// Both expected files hold chances worked out from base_words.txt and categories.txt, so a change
// to either list, or to the wording of a feature, means renewing them together.
TEST_F(Discover, SampleTextAndJson)
{
    const RunResult text = Discovered({"--left", "left.txt", "--right", "right.txt"});
    EXPECT_EQ(text.out, TestData("sample_discover.txt"));
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.exitCode, 0);

    const RunResult json = Discovered({"--left", "left.txt", "--right", "right.txt", "--json"});
    EXPECT_EQ(json.out, TestData("sample_discover.jsonl"));
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(json.exitCode, 0);
}

// Puzzles of our own, each with the property it was made with: the first
// feature ranked is that property, and it picks the answer alone.
struct RankCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string left;
    std::string right;
    // Matched from the feature's name on, without the chance in front of it. The count "1
    // solution" is what rules out a second solution, as the comparison ends with this text.
    std::string first;  // the first feature's line and its solution
};

// GoogleTest finds this through the argument's namespace and uses it when it prints a parameter.
// Without it a failure would show the struct's raw bytes.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

// The right columns mix the answer with near misses, so that half a property is not enough. In
// four_letters_ending_in_k, Truck ends in K but has 5 letters, Lamp has 4 letters but ends in P,
// and only Pink has both. In rise_then_fall, bdca goes up from b to d and then down through c to
// a, while abcd only rises, dcba only falls and aaaa does neither. A new row needs a right column
// that leaves one phrase for its property.
const RankCase kRanked[] = {
    {"element_symbols", "Bacon\nCobra\nCubes\nTips\nHonk\n", "Quiz\nLamp\nBanana\nGrape\n",
     "spelled with element symbols: 1 solution\n    Banana\n"},
    {"palindromes_read_as_letters",
     "Madam, I'm Adam\nA man, a plan, a canal: Panama\nNever odd or even\nWas it a car or a cat I saw?\n",
     "Hello world\nStep on no pets!\nGood day\n",
     "letters read the same backwards: 1 solution\n    Step on no pets!\n"},
    {"alphabetical", "Almost\nBegin\nChimp\nDirty\nFlux\n", "Zebra\nGhost\nHello\nCrazy\n",
     "letters in alphabetical order: 1 solution\n    Ghost\n"},
    {"consonant_run", "Thunderstruck\nLengths\nStrengths\nSchwarzkopf\n", "Alphabet\nRhythms\nPapaya\nIdea\n",
     "a run of at least 4 consonants: 1 solution\n    Rhythms\n"},
    {"state_codes", "CAGA\nNYNJ\nTXOK\nWAOR\n", "ZZQQ\nMAME\nXXYY\nQQQQ\n",
     "spelled wholly with US state postal codes: 1 solution\n    MAME\n"},
    {"rise_then_fall", "abcba\nacdb\nbcda\nadcb\n", "abcd\ndcba\nbdca\naaaa\n",
     "letters rise, then fall: 1 solution\n    bdca\n"},
    {"word_chain", "Tom Morris\nBig Ghost\nRed Dog\nSun Nap\n", "Tom Jones\nHot Tub\nAnn Smith\nBob Marley\n",
     "each word begins with the letter the one before ended with: 1 solution\n    Hot Tub\n"},
    {"word_lengths", "the house\nbig ocean\nred apple\nold piano\n", "tall tree\nsad dream\na b\nblue sky\n",
     "words of 3, 5 letters: 1 solution\n    sad dream\n"},
    {"middle_letter", "Lip\nSkirt\nRadiant\nUnwinds\nTwice\n", "Bread\nTrick\nCandle\n",
     "the middle letter is I: 1 solution\n    Trick\n"},
    {"zodiac", "Gemini\nLeo\nAries\nCancer\nVirgo\n", "Pluto\nLibra\nMoon\n",
     "is one of the signs of the zodiac: 1 solution\n    Libra\n"},
    {"vowel_pattern", "Potato\nBanana\nTomato\nCamera\nSalami\n", "Papaya\nApple\nCherry\n",
     "vowels (V) and other letters (C) in the pattern CVCVCV: 1 solution\n    Papaya\n"},
    {"every_word", "Zany zebra\nLazy zoo\nZip zap\nFizzy pizza\nBuzz zone\n", "Jazz hands\nZero zone\nZip code\n",
     "every word: Z at least 1 time: 1 solution\n    Zero zone\n"},
    {"first_word", "May Day\nJune bug\nMarch Hare\nAugust Rush\nApril Fool\n", "Fool Day\nMay Queen\nSunday Best\n",
     "the first word: is one of the months: 1 solution\n    May Queen\n"},
    {"first_word_palindrome", "Kayak race\nLevel best\nCivic duty\nRotor blade\nRadar gun\n",
     "Refer back\nMadame Curie\nPalm tree\n",
     "the first word: letters read the same backwards: 1 solution\n    Refer back\n"},
    {"last_word", "Snow Venus\nRed Mars\nBig Saturn\nCold Neptune\nHot Mercury\n", "Blue Earth\nMars bar\nHigh moon\n",
     "the last word: is one of the planets: 1 solution\n    Blue Earth\n"},
    {"words_one_longer", "Go far away\nI am sad\nBe the tree\nOh who knew\nAh you know\n",
     "Hello there\nI am mad\nOh no\n", "each word one letter longer than the one before: 1 solution\n    I am mad\n"},
    {"category_anagram", "God\nHear\nCarol\nNora\nLugs\n", "Gary\nDoor\nHello\nDogs\n",
     "an anagram of an animal: 1 solution\n    Gary\n"},
    // Two at once: six phrases or more, a pair much rarer than either part.
    {"four_letters_and_z", "Zero\nQuiz\nHaze\nLazy\nJazz\nZinc\n", "Zebra\nFizz\nHello\nDog\n",
     "4 letters, and Z at least 1 time: 1 solution\n    Fizz\n"},
    {"six_letters_and_y", "Anyway\nBakery\nCanopy\nDeputy\nFlurry\nGalaxy\n", "Happy\nJockey\nPlanet\nMonkeys\n",
     "6 letters, and the last letter is Y: 1 solution\n    Jockey\n"},
    {"begins_and_ends_with_a", "Arena\nAroma\nAlpha\nAgenda\nAntenna\nAsia\n", "Africa\nApple\nBanana\nSoda\n",
     "the same first and last letter, and the last letter is A: 1 solution\n    Africa\n"},
    {"four_letters_ending_in_k", "Book\nMilk\nDesk\nFork\nPark\nSink\n", "Pink\nTruck\nLamp\nDoor\n",
     "4 letters, and the last letter is K: 1 solution\n    Pink\n"},
    {"seven_letters_and_x", "Complex\nTextile\nMixture\nExhaust\nAnxious\nExpress\n",
     "Box\nExplain\nLuxurious\nKitchen\n", "7 letters, and X at least 1 time: 1 solution\n    Explain\n"},
    {"z_and_ending_in_e", "Breeze\nBlaze\nBronze\nFreeze\nMaze\nGauze\n", "Zone\nZebra\nEagle\nPizza\n",
     "the last letter is E, and Z at least 1 time: 1 solution\n    Zone\n"},
    {"palindromes_of_five", "Kayak\nLevel\nRadar\nCivic\nRefer\nMadam\n", "Noon\nRotor\nLemon\nRacecar\n",
     "5 letters, and letters read the same backwards: 1 solution\n    Rotor\n"},
    {"doubled_and_ending_in_e", "Coffee\nLittle\nPuzzle\nBottle\nCheese\nGoose\n", "Rabbit\nStone\nApple\nDog\n",
     "at least 1 doubled letter, and the last letter is E: 1 solution\n    Apple\n"},
    {"c_to_t", "Carpet\nCat\nComet\nClient\nCloset\nCredit\n", "Coat\nChair\nBoat\nCrab\n",
     "the first letter is C, and the last letter is T: 1 solution\n    Coat\n"},
    // Six letters, no letter twice: one feature says both.
    {"six_different_letters", "Planet\nGarden\nJumble\nFrozen\nCastle\nBright\n", "Cheese\nWindow\nBasket\nApple\n",
     "letters used 1, 1, 1, 1, 1, 1 times: 1 solution\n    Basket\n"},
    {"colour_of_four_letters", "Blue\nPink\nTeal\nGold\nGrey\nNavy\n", "Green\nRuby\nTree\nLamb\n",
     "4 letters, and is a colour: 1 solution\n    Ruby\n"},
    {"seven_letters_ending_in_g", "Singing\nDancing\nWalking\nReading\nWriting\nCooking\n",
     "Running\nSwimming\nSing\nEating\n", "7 letters, and the last letter is G: 1 solution\n    Running\n"},
};

// Each row runs as a test of its own with Discover's SetUp before it, so one row that fails does
// not keep the others from running.
class DiscoverRanks : public Discover, public ::testing::WithParamInterface<RankCase> {};

TEST_P(DiscoverRanks, TheIntendedPropertyFirst)
{
    const RankCase& c = GetParam();
    Write("l.txt", c.left);
    Write("r.txt", c.right);
    const RunResult run = Discovered({"--left", "l.txt", "--right", "r.txt"});
    // Ends in the middle of a line, just before the exponent, so a row does not fix the chance
    // itself. It does require a chance small enough to be written as a power of ten; a common
    // feature is written plainly, as in "1 in 4".
    const std::string header = "Features every left phrase holds, rarest first:\n  chance 1 in 10^";
    // Fatal on failure, because the search below starts at the header's length and means nothing
    // without the header.
    ASSERT_TRUE(run.out.starts_with(header)) << run.out;
    // Starting after the header skips the exponent: in "10^9.1: rule 2" the name begins two
    // characters past the place found. Only the first ": " counts, so a name with a colon of its
    // own, such as "every word: Z at least 1 time", stays whole.
    const std::size_t name = run.out.find(": ", header.size());
    EXPECT_EQ(run.out.substr(name + 2, c.first.size()), c.first) << run.out;
    EXPECT_EQ(run.exitCode, 0);
}

// The function names each test after its row, as in TheIntendedPropertyFirst/zodiac, where the
// default would be a bare index that shifts when rows are added.
INSTANTIATE_TEST_SUITE_P(SearchCli, DiscoverRanks, ::testing::ValuesIn(kRanked),
                         [](const auto& info) { return std::string(info.param.name); });

// Two at once in JSON: "two at once" as its family, and its parts.
TEST_F(Discover, PairsNameTheirParts)
{
    Write("l.txt", "Zero\nQuiz\nHaze\nLazy\nJazz\nZinc\n");
    Write("r.txt", "Zebra\nFizz\nHello\nDog\n");
    const RunResult json = Discovered({"--left", "l.txt", "--right", "r.txt", "--json"});
    // The text stops right after the minus sign, so the chance must be negative here but its value
    // is left open. The rest of the object is checked separately below.
    EXPECT_TRUE(
        json.out.starts_with("{\"feature\":\"4 letters, and Z at least 1 time\",\"family\":\"two at once\","
                             "\"chance\":-"))
        << json.out;
    EXPECT_NE(json.out.find(",\"parts\":[{\"feature\":\"4 letters\",\"family\":\"length\"},"
                            "{\"feature\":\"Z at least 1 time\",\"family\":\"letter count\"}],"
                            "\"misses\":[],\"solutions\":[\"Fizz\"]}\n"),
              std::string::npos)
        << json.out;
    // Five phrases are too few to tell a pair from chance: none is tried.
    Write("l.txt", "Zero\nQuiz\nHaze\nLazy\nJazz\n");
    // The same list without Zinc: every phrase still has 4 letters and a Z, so only the number of
    // phrases can make the difference.
    EXPECT_EQ(Discovered({"--left", "l.txt", "--right", "r.txt", "--json"}).out.find("two at once"), std::string::npos);
}

// A decoy among the left phrases: with --misses 1 the alternation still
// ranks first, naming the phrase that misses it.
TEST_F(Discover, MissesNameThePhrasesThatMiss)
{
    // Six of the seven alternate once Y counts as a vowel and blanks are passed over: Lady Gaga
    // reads L-A-D-Y-G-A-G-A. Brad Pitt fails at once, with B and R side by side.
    Write("l.txt", "Nina Simone\nJude Law\nPele\nLady Gaga\nMike Tyson\nBela Lugosi\nBrad Pitt\n");
    const RunResult run = Discovered({"--left", "l.txt", "--right", "right.txt", "--misses", "1"});
    EXPECT_TRUE(
        run.out.starts_with("Features all but at most 1 left phrase hold, rarest first:\n"
                            "  chance 1 in 10^"))
        << run.out;
    EXPECT_NE(run.out.find(": rule 2, vowels and Y (AEIOUY) alternate: 1 solution\n"
                           "    missed by: Brad Pitt\n"
                           "    Demi Lovato\n"),
              std::string::npos)
        << run.out;
    const RunResult json = Discovered({"--left", "l.txt", "--right", "right.txt", "--misses", "1", "--json"});
    EXPECT_NE(json.out.find(",\"rule\":2,\"named\":\"vowels and Y\",\"letter_set\":\"AEIOUY\","
                            "\"misses\":[\"Brad Pitt\"],\"solutions\":[\"Demi Lovato\"]}\n"),
              std::string::npos)
        << json.out;
}

// Of nine phrases, the three that read the same backwards are the best
// group of three; with no right column a group found exits 0.
TEST_F(Discover, GroupsOfAGivenSize)
{
    // The other six words all have 6 letters, so groups of three can be made from them too. The
    // palindromes have to rank above those, and they are listed in the order of the left column.
    Write("l.txt", "Kayak\nGarden\nRacecar\nWindow\nLevel\nPencil\nMarket\nBottle\nJacket\n");
    const RunResult run = Discovered({"--left", "l.txt", "--group", "3", "--json"});
    ASSERT_TRUE(run.out.starts_with("{\"feature\":")) << run.out;
    // Each JSON object has a line to itself. Cutting at the first line break makes sure the group
    // belongs to the best feature and not to one further down.
    const std::string first = run.out.substr(0, run.out.find('\n'));
    EXPECT_NE(first.find("\"group\":[\"Kayak\",\"Racecar\",\"Level\"]"), std::string::npos) << run.out;
    EXPECT_EQ(run.exitCode, 0);
}

// Without a right column: exit 0 only when a feature stands out from
// chance, else 1 with a line that says so.
TEST_F(Discover, LeftColumnAloneExitsByWhatStandsOut)
{
    const RunResult sample = Discovered({"--left", "left.txt"});
    // Here the exponent is part of the expected text, so this test also depends on the contents of
    // base_words.txt.
    EXPECT_TRUE(
        sample.out.starts_with("Features every left phrase holds, rarest first:\n"
                               "  chance 1 in 10^9.1: rule 2, vowels and Y (AEIOUY) alternate\n"))
        << sample.out;
    EXPECT_EQ(sample.exitCode, 0);
    Write("l.txt", "garden\n");
    const RunResult one = Discovered({"--left", "l.txt"});
    EXPECT_NE(one.out.find("Nothing stands out"), std::string::npos) << one.out;
    EXPECT_EQ(one.exitCode, 1);
}

// Rule 2 alone keeps only its named sets, the properties and the any-set
// findings; a doubled letter blocks every set.
TEST_F(Discover, RuleTwoAlone)
{
    // No letter is doubled, yet no set can work: ab puts A and B on opposite sides, bc puts B and
    // C on opposite sides, so A and C share a side, and ca then needs them apart. The third phrase
    // is therefore the one named.
    Write("l.txt", "ab\nbc\nca\n");
    const RunResult run = Discovered({"--left", "l.txt", "--rule", "2", "--right", "right.txt"});
    EXPECT_EQ(run.out,
              "Features every left phrase holds, rarest first:\n"
              "  chance 1 in 4: no character twice: no solution\n"
              "\n"
              "Rule 2 for any letter set: no letter set lets the left column alternate.\n"
              "Left phrase 3 (ca) has CA: the neighbours before put C and A on one side.\n");
    // A feature was found, but with a right column given and no solution in it the exit code is
    // still 1.
    EXPECT_EQ(run.exitCode, 1);
}

// A lone CR or a TAB inside a phrase is shown, not sent to the terminal,
// wherever the text names a phrase or a character.
TEST_F(Discover, ControlCharactersShownInTheText)
{
    // The CR is not followed by a line feed, so it stays a character of the phrase. Alternation
    // sets it apart from its two neighbours, which gives the sides "\r | AB" expected below.
    Write("left.txt", "b\ra\n");
    Write("right.txt", "d\rc\nq\n");
    const RunResult run = Discovered({"--left", "left.txt", "--right", "right.txt", "--rule", "2"});
    EXPECT_NE(run.out.find("\n    d\\rc\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n  \\r | AB\n"), std::string::npos) << run.out;
    // Holds for the whole output, so the program's own line ends must be bare line feeds as well.
    EXPECT_EQ(run.out.find('\r'), std::string::npos) << run.out;

    Write("tab.txt", "b\ra\nAnn\ta\n");
    const RunResult blocked = Discovered({"--left", "tab.txt", "--rule", "2", "--property", "palindrome"});
    // A letter cannot be on the other side from itself, so the double N in the second phrase is
    // enough to block every set.
    EXPECT_NE(blocked.out.find("\nLeft phrase 2 (Ann\\ta) has NN: a character beside itself.\n"), std::string::npos)
        << blocked.out;
    // JSON escapes as JSON does.
    const RunResult json = Discovered({"--left", "tab.txt", "--rule", "2", "--json"});
    EXPECT_NE(json.out.find("\"phrase\":\"Ann\\ta\""), std::string::npos) << json.out;
}

// A right column long enough to be read in pieces, its lines repeated
// across them: every thread count tells the same, each phrase once.
TEST_F(Discover, RepeatedLinesOnceOnAnyNumberOfThreads)
{
    std::string right;
    // Every third line is the solution, 13,334 copies in all, spread from the first line to the
    // last. The lines between repeat 1,000 numbered names, and the whole comes to about half a
    // megabyte.
    for (int i = 0; i < 40'000; ++i)
        right += (i % 3 == 0 ? "Demi Lovato\n" : "Bob Dylan " + std::to_string(i % 1000) + "\n");
    Write("long.txt", right);
    const RunResult one = Discovered({"--left", "left.txt", "--right", "long.txt", "--json", "--threads", "1"});
    // The list closes right after one name, so a copy met again later in the file must not be
    // listed a second time.
    EXPECT_NE(one.out.find("\"named\":\"vowels and Y\",\"letter_set\":\"AEIOUY\",\"misses\":[],"
                           "\"solutions\":[\"Demi Lovato\"]}"),
              std::string::npos)
        << one.out.substr(0, 2000);
    for (const char* threads : {"2", "7", "16"}) {
        const RunResult run = Discovered({"--left", "left.txt", "--right", "long.txt", "--json", "--threads", threads});
        // Compares the full output with that of one thread, so the order of features and solutions
        // may not depend on which piece is finished first.
        EXPECT_EQ(run.out, one.out) << threads;
    }
}

// A bad base list is an error, with nothing on standard output.
TEST_F(Discover, BadBaseLists)
{
    Write("empty.txt", "");
    Write("blank.txt", "\n\n");
    // The length is passed because a string built from a plain literal ends at the first NUL,
    // which would leave only "ELF" and no NUL to be noticed. The 13 includes the literal's closing
    // NUL.
    Write("binary.txt", std::string("ELF\0\x01\x02words\n", 13));
    // Longer than any word list is, without the disk holding it: a sparse file.
    std::filesystem::resize_file(Write("huge.txt", "word\n"), std::uintmax_t{300} << 20);
    // The file huge.txt is filled up with zero bytes when it is enlarged, yet the message expected
    // is the one about size, so the size has to be judged before the contents.
    for (const auto& [file, message] : std::vector<std::pair<std::string, std::string>>{
             {"nope.txt", "--base nope.txt: no such file"},
             {"empty.txt", "--base empty.txt: holds no word"},
             {"blank.txt", "--base blank.txt: holds no word"},
             {"binary.txt", "--base binary.txt: looks binary (it holds NUL bytes), not a word list"},
             {"huge.txt", "--base huge.txt: too large to read into memory"},
         }) {
        // The left column and the categories are good files, so the base list is the only thing
        // left to complain about.
        const RunResult run =
            Run({"--discover", "--left", "left.txt", "--categories", "categories.txt", "--base", file});
        EXPECT_EQ(run.err, "vowlix-search: " + message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.exitCode, 2);
    }
}

// The options in more are added to "--discover --left left.txt". The message leaves out the
// program's name and the line break, which the test adds.
struct RefusedCase {
    const char* name;
    std::vector<std::string> more;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// The numbers sit on the limits of the 6 sample phrases: --misses 6 would leave 6 - 6 = 0 phrases
// to hold a feature, and --group 7 asks for one more than there are. The two rows on categories
// name base.txt as well, so that the outcome does not hang on the machine's own word list. In the
// last row left.txt serves as a categories file that starts with a phrase instead of a [category]
// line.
const RefusedCase kRefused[] = {
    {"letter_set", {"--set", "aeiou"}, "--discover finds the letter sets itself: give no --set or --sets"},
    {"letter_sets_file", {"--sets", "left.txt"}, "--discover finds the letter sets itself: give no --set or --sets"},
    {"solutions",
     {"--solutions"},
     "--solutions cannot be used with --discover: each set's solutions are part of its output"},
    {"no_such_property",
     {"--property", "palindromes"},
     "--property 'palindromes': no such property (--property list names them)"},
    {"missing_right_file", {"--right", "nope.txt"}, "--right nope.txt: no such file"},
    {"group_of_none", {"--group", "0"}, "--group '0': a group has at least one phrase"},
    {"misses_not_a_number", {"--misses", "two"}, "--misses 'two': not a number of phrases"},
    {"misses_and_group",
     {"--misses", "1", "--group", "3"},
     "--misses and --group cannot be used together: a group leaves the others out"},
    {"misses_all_phrases",
     {"--misses", "6"},
     "--misses 6: some left phrase must hold a feature (the left column has 6)"},
    {"group_too_large", {"--group", "7"}, "--group 7: more phrases than the left column holds (the left column has 6)"},
    {"categories_missing", {"--base", "base.txt", "--categories", "nope.txt"}, "--categories nope.txt: no such file"},
    {"categories_not_a_file",
     {"--base", "base.txt", "--categories", "left.txt"},
     "--categories left.txt: line 1: a word before the first [category]"},
};

class DiscoverRefuses : public Discover, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(DiscoverRefuses, WhatItCannotDo)
{
    const RefusedCase& c = GetParam();
    // Built here and not by Discovered, since some rows bring their own --base and --categories.
    std::vector<std::string> args = {"--discover", "--left", "left.txt"};
    args.insert(args.end(), c.more.begin(), c.more.end());
    const RunResult run = Run(args);
    // Compares all of standard error, so a second message or an added note would fail the row too.
    EXPECT_EQ(run.err, "vowlix-search: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.exitCode, 2);
}

INSTANTIATE_TEST_SUITE_P(SearchCli, DiscoverRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vowlix::search_test
