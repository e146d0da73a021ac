// Parsing the command line: long options as GNU programs take them
// ("--left FILE" or "--left=FILE", "--" ends the options).
#include "app/search/command_line.h"

#include <algorithm>

#include "app/search/encoding_names.h"
#include "app/search/option_table.h"
#include "puzzle/visible_text.h"
#include "app/search/word_lists.h"
#include "puzzle/phrase_properties.h"
#include "puzzle/format_text.h"

namespace vowlix::search {
namespace {

// Rules 1 and 2 are the window's; 3 and 4 are vowlix-search's own.
constexpr std::size_t kRuleCount = 4;
// More threads than this would only wait on each other.
constexpr std::size_t kMaxThreads = 1024;
// Check sets this many flags from rule 1 on, so it must not exceed kRuleCount.
constexpr std::size_t kWindowRules = 2;

// The name that asks for the list of properties rather than one of them.
constexpr std::string_view kPropertyList = "list";

// Whether `a` and `b` are the same but for the case of A to Z.
bool SameAsciiCase(std::string_view a, std::string_view b)
{
    // Bytes outside A to Z pass unchanged, so the result depends on no locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() &&
        std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Serves one command line: Parse walks the arguments, Take stores each option, and Check tests how
// they fit together and fills in the defaults. Failures travel through result_.error, and the
// first one ends the work.
class Parser {
public:
    ParsedCommandLine Parse(const std::vector<std::string>& args)
    {
        // Without this, Check would report only the missing left column; an empty command line
        // gets the longer hint.
        if (args.empty()) {
            return Fail(
                "no columns: name them with --left FILE and --right FILE or --dictionary LIST\n"
                "Try 'vowlix-search --help' for more information.");
        }
        bool optionsEnded = false;
        // Take returns nothing, so the loop looks at the error text to stop after a bad option.
        for (std::size_t i = 0; i < args.size() && result_.error.empty(); ++i) {
            const std::string& arg = args[i];
            // The size test also refuses "" and a lone "-", which names standard input only as an
            // option's value. After "--" whatever follows is refused, since there are no
            // positional arguments.
            if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
                return Fail(
                    FormatText("unexpected argument '%s' (name files with --left and --right)", {VisibleText(arg)}));
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            // The first "=" splits the argument, so "--left=a=b" gives the value "a=b". Without
            // one, find returns npos and substr keeps the whole argument as the name.
            const std::size_t equals = arg.find('=');
            const std::string_view name = std::string_view(arg).substr(0, equals);
            // Names must match in full; a shortened long option is unknown.
            const auto entry = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const OptionSpec& o) {
                return o.name == name || (!o.shortName.empty() && o.shortName == name);
            });
            if (entry == std::end(kOptions))
                return Fail(FormatText("unknown option '%s' (see --help)", {VisibleText(name)}));
            // Stays empty for an option that takes no value; "--left=" also gives an empty value,
            // which is not an error here.
            std::string value;
            if (!entry->valueName.empty()) {
                if (equals != std::string::npos) {
                    value = arg.substr(equals + 1);
                } else if (i + 1 < args.size()) {
                    // The next argument is taken whatever it looks like, so "--left -" works and
                    // "--left --json" names a file called "--json". Advancing i keeps it from
                    // being read again as an option.
                    value = args[++i];
                } else {
                    return Fail(FormatText("option '%s' needs a value", {VisibleText(name)}));
                }
            } else if (equals != std::string::npos) {
                return Fail(FormatText("option '%s' takes no value", {VisibleText(name)}));
            }
            // Returning here skips Check, so --help works without a left column. Later arguments
            // are not looked at, but an earlier error has already ended the loop.
            if (entry->id == OptionId::Help || entry->id == OptionId::Version) {
                result_.options.action = entry->id == OptionId::Help ? Action::Help : Action::Version;
                return result_;
            }
            // Caught before Take, which would look the word up as a property; like --help, it
            // needs no columns.
            if (entry->id == OptionId::Property && value == kPropertyList) {
                result_.options.action = Action::PropertyList;
                return result_;
            }
            Take(*entry, value);
        }
        // Check writes result_.error itself, so it runs only when there is no earlier message to
        // overwrite.
        if (result_.error.empty()) Check();
        return result_;
    }

private:
    // The options returned with an error may be half filled, so a caller must look at the error
    // first.
    ParsedCommandLine Fail(std::string error)
    {
        result_.error = std::move(error);
        return result_;
    }

    // For options allowed one value: a second is an error even when it repeats the first.
    template <class T>
    void Once(std::string_view name, std::optional<T>& slot, T value)
    {
        // This asks whether the slot is filled, not what it holds, so index 0 for the small word
        // list counts as given.
        if (slot) {
            result_.error = FormatText("option '%s' given twice", {name});
            return;
        }
        slot = std::move(value);
    }

    // Checks one value by itself and stores it, or sets result_.error and leaves the option
    // unstored. Conflicts between options wait for Check, so the order on the command line does
    // not matter to them.
    void Take(const OptionSpec& entry, const std::string& value)
    {
        Options& o = result_.options;
        switch (entry.id) {
            case OptionId::Left:
                Once(entry.name, left_, value);
                break;
            case OptionId::Right:
                // May be repeated; the order is kept because the files are read one after another.
                o.right.push_back(value);
                break;
            case OptionId::DicIni:
                Once(entry.name, o.dicIni, value);
                break;
            case OptionId::Dictionary: {
                // The position found becomes Options::dictionary, so kWordListOptions must keep
                // the order small, medium, large.
                const auto list = std::find(std::begin(kWordListOptions), std::end(kWordListOptions), value);
                if (list == std::end(kWordListOptions)) {
                    result_.error = FormatText("--dictionary '%s': no such word list (small, medium or large)",
                                               {VisibleText(value)});
                    return;
                }
                // The cast makes the value an int like the slot; Once deduces one type from both.
                Once(entry.name, o.dictionary, static_cast<int>(list - std::begin(kWordListOptions)));
                break;
            }
            case OptionId::Encoding: {
                // Case is ignored here, so "UTF-8" and "utf-8" are the same, while --dictionary
                // wants its names exactly.
                const auto named = std::find_if(std::begin(kEncodingNames), std::end(kEncodingNames),
                                                [&](const EncodingName& e) { return SameAsciiCase(e.name, value); });
                if (named == std::end(kEncodingNames)) {
                    result_.error = FormatText("--encoding '%s': no such encoding (utf-8, windows-1252 or utf-16)",
                                               {VisibleText(value)});
                    return;
                }
                // Held apart from Options, whose encoding starts as Detect and so could not show
                // that the option had been given.
                Once(entry.name, encoding_, named->choice);
                break;
            }
            case OptionId::Text:
                o.text = true;
                break;
            case OptionId::Set:
                // A box line cannot hold a line break.
                if (value.find_first_of("\r\n") != std::string::npos) {
                    result_.error = "--set: a letter set is one line, with no line break";
                    return;
                }
                // --set and --sets fill one vector, which keeps their order on the command line;
                // the flag tells a text from a file name.
                o.letterSets.push_back({false, value});
                break;
            case OptionId::Sets:
                o.letterSets.push_back({true, value});
                break;
            case OptionId::Rule: {
                // Exactly one character from 1 to 4 is a rule: "3" gives 3, while "12" and "03"
                // give 0, the mark for an error.
                const std::size_t rule = value.size() == 1 && value[0] >= '1' && value[0] <= '4'
                    ? static_cast<std::size_t>(value[0] - '0')
                    : 0;
                if (rule == 0) {
                    result_.error = FormatText("--rule '%s': no such rule (1, 2, 3 or 4)", {VisibleText(value)});
                    return;
                }
                // The first --rule makes four false flags; later calls change nothing, so earlier
                // choices stay. "--rule 3 --rule 1" ends as true, false, true, false.
                o.ruleFlags.resize(kRuleCount, false);
                o.ruleFlags[rule - 1] = true;
                break;
            }
            case OptionId::Property: {
                const std::optional<std::size_t> property = FindPhraseProperty(value);
                if (!property) {
                    result_.error = FormatText("--property '%s': no such property (--property list names them)",
                                               {VisibleText(value)});
                    return;
                }
                // A property named again is dropped without an error and keeps its first place.
                if (std::find(o.properties.begin(), o.properties.end(), *property) == o.properties.end()) {
                    o.properties.push_back(*property);
                }
                break;
            }
            case OptionId::Discover:
                o.discover = true;
                break;
            case OptionId::Solutions:
                Format(OutputFormat::Solutions);
                break;
            case OptionId::Json:
                Format(OutputFormat::Json);
                break;
            case OptionId::Threads: {
                // At most four digits go to std::stoul, so it cannot throw, and 1024 still fits.
                // "0064" gives 64; "0", "x" and "00064" all end as 0 and are refused.
                const bool digits = !value.empty() && value.size() <= 4 &&
                    std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
                const std::size_t threads = digits ? std::stoul(value) : 0;
                if (threads < 1 || threads > kMaxThreads) {
                    result_.error = FormatText("--threads '%s': not a number of threads (1 to %d)",
                                               {VisibleText(value), std::int64_t{kMaxThreads}});
                    return;
                }
                o.threads = threads;
                break;
            }
            case OptionId::Base:
                Once(entry.name, o.base, value);
                break;
            case OptionId::Categories:
                Once(entry.name, o.categories, value);
                break;
            case OptionId::Misses:
                // Unlike the options stored by Once, a repeated --misses or --group replaces the
                // earlier number.
                Count(entry.name, value, o.misses);
                break;
            case OptionId::Group:
                Count(entry.name, value, o.group);
                // A failed Count leaves group at 0 too, so the error is tested first to keep its
                // message. Zero is refused because Check reads it as no --group at all.
                if (result_.error.empty() && o.group == 0)
                    result_.error = "--group '0': a group has at least one phrase";
                break;
            case OptionId::All:
                o.all = true;
                break;
            // Parse returns before Take for these two.
            case OptionId::Help:
            case OptionId::Version:
                break;
        }
    }

    // A number of phrases: digits only, at most a million.
    void Count(std::string_view name, const std::string& value, std::size_t& slot)
    {
        // The length limit keeps the number well inside what std::stoul can return. Zero passes,
        // so "--misses 0" equals leaving the option out.
        const bool digits = !value.empty() && value.size() <= 7 &&
            std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) {
            result_.error = FormatText("%s '%s': not a number of phrases", {name, value});
            return;
        }
        slot = std::stoul(value);
    }

    // Report is the default and stands for no choice yet. Repeating --json is harmless; --json
    // after --solutions is the conflict.
    void Format(OutputFormat format)
    {
        Options& o = result_.options;
        if (o.format != OutputFormat::Report && o.format != format) {
            result_.error = "--solutions and --json cannot be used together";
            return;
        }
        o.format = format;
    }

    // Runs once after all arguments are stored. The conflicts are tested in a fixed order and the
    // first found is reported; the defaults follow only when there is none.
    void Check()
    {
        Options& o = result_.options;
        if (!left_) {
            result_.error = "no left column: name its file with --left FILE";
            return;
        }
        o.left = *left_;
        if (encoding_) o.encoding = *encoding_;
        if (o.discover && !o.letterSets.empty()) {
            result_.error = "--discover finds the letter sets itself: give no --set or --sets";
        } else if (o.discover && o.format == OutputFormat::Solutions) {
            result_.error = "--solutions cannot be used with --discover: each set's solutions are part of its output";
        } else if (!o.discover && (o.base || o.categories || o.misses != 0 || o.group != 0 || o.all)) {
            // A count of 0 cannot be told from one not given, so only nonzero counts are refused
            // here.
            result_.error = "--base, --categories, --misses, --group and --all go with --discover";
        } else if (o.misses != 0 && o.group != 0) {
            result_.error = "--misses and --group cannot be used together: a group leaves the others out";
        } else if (o.right.empty() && !o.dictionary && !o.discover) {
            // Discovery may run on the left column alone.
            result_.error = "no right column: give --right FILE or --dictionary small|medium|large";
        } else if (!o.right.empty() && o.dictionary) {
            result_.error = "--right and --dictionary both name the right column: give one";
        } else if (o.dicIni && !o.dictionary) {
            result_.error = "--dic-ini is read only for --dictionary";
        }
        if (!result_.error.empty()) return;
        // Both flags must be set before the defaults below fill the vectors, or they would no
        // longer show what the user asked for.
        o.rulesGiven = !o.ruleFlags.empty();
        o.propertiesGiven = !o.properties.empty();
        if (o.discover) {
            // Discovery tries every rule and every property, or those given.
            if (o.ruleFlags.empty()) o.ruleFlags.assign(kRuleCount, true);
            if (o.properties.empty()) {
                for (std::size_t p = 0; p < kPhraseProperties.size(); ++p) o.properties.push_back(p);
            }
        } else if (o.ruleFlags.empty()) {
            // Properties alone need no rule; else the window's two rules.
            const bool propertiesOnly = !o.properties.empty() && o.letterSets.empty();
            // With only --property given, all four flags stay false. With --set as well, or with
            // neither, they become true, true, false, false.
            o.ruleFlags.assign(kRuleCount, false);
            for (std::size_t r = 0; r < kWindowRules; ++r) o.ruleFlags[r] = !propertiesOnly;
        }

        // Standard input can be read through only once, so its uses are counted over the columns
        // and the --sets files: "--left - --right -" counts 2 and is refused. A --set text of "-"
        // is a letter set and does not count.
        auto fromStandardInput =
            std::count(o.right.begin(), o.right.end(), kStandardInput) + (o.left == kStandardInput);
        for (const LetterSetSource& source : o.letterSets)
            fromStandardInput += source.isFile && source.text == kStandardInput;
        if (fromStandardInput > 1) result_.error = "'-' (standard input) can be read for one input only";
    }

    ParsedCommandLine result_;
    // Empty until --left is seen, which lets Check tell a missing option from an empty file name.
    std::optional<std::string> left_;
    std::optional<EncodingChoice> encoding_;
};

}  // namespace

// Each call gets a new Parser, so nothing is carried from one command line to the next.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) { return Parser().Parse(args); }

}  // namespace vowlix::search
