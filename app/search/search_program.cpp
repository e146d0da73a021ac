// RunSearchProgram: every input is read and checked before the search
// starts, so that an error leaves standard output untouched.
#include "app/search/search_program.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <new>

#include "app/search/command_line.h"
#include "app/search/discover_output.h"
#include "app/search/help_text.h"
#include "app/search/output_stream.h"
#include "app/search/piece_threads.h"
#include "app/search/progress.h"
#include "app/search/property_report.h"
#include "app/search/right_pieces.h"
#include "app/search/search_output.h"
#include "app/search/word_lists.h"
#include "dict/base_list.h"
#include "dict/word_categories.h"
#include "platform/ini_file.h"
#include "platform/text_encoding.h"
#include "platform/usable_cores.h"
#include "platform/whole_file.h"
#include "puzzle/box_lines.h"
#include "puzzle/features/discover.h"
#include "puzzle/features/discovery_text.h"
#include "puzzle/format_text.h"
#include "puzzle/line_pieces.h"
#include "puzzle/phrase_properties.h"
#include "puzzle/phrase_search.h"
#include "puzzle/search.h"
#include "puzzle/run_on_threads.h"
#include "puzzle/search_pieces.h"
#include "puzzle/visible_text.h"

namespace vowlix::search {
namespace {

// The smallest piece of the right column worth a thread of its own.
constexpr std::size_t kPieceBytes = 64 * 1024;
constexpr std::size_t kPiecesPerThread = 4;
// A right column read in pieces as it is searched: a file in pieces of
// these sizes, a few a thread, so that a thread's buffer stays in the cache
// and costs little to fault in and give back, and a piece dense with
// solutions holds up no other thread; a stream in pieces that come soon.
constexpr std::size_t kSmallestReadPiece = std::size_t{64} << 10;
constexpr std::size_t kLargestReadPiece = std::size_t{512} << 10;
constexpr std::size_t kStreamPiece = std::size_t{1} << 20;
// Tests set this to a piece size of their own, so that a small column is
// cut into many pieces.
constexpr const char* kPieceBytesVariable = "VOWLIX_SEARCH_PIECE_BYTES";

// The window's letter sets, used when the command line names none.
constexpr std::string_view kDefaultLetterSets[] = {"aeiou", "aeiouy"};

int Fail(std::string_view message)
{
    WriteError(FormatText("vowlix-search: %s\n", {message}));
    return kError;
}

// One input as the search reads it: the file's bytes when they are UTF-8,
// else the UTF-8 they were decoded to; a stream read in pieces and then
// whole keeps its bytes in `decoded` until they are decoded.
struct HeldText {
    FileText file;
    std::string decoded;
};

// The right column read in pieces as it is searched, and how a message
// names it.
struct RightColumn {
    std::unique_ptr<RightPieces> pieces;
    std::string option;
    std::string name;
    std::string about;
};

// What the search reads: every input, the columns' texts and the letter
// sets. A deque, so that no text moves while a view of it is held.
struct Inputs {
    std::deque<HeldText> texts;
    std::string joinedRight;  // the right column read from several files
    std::string_view left;
    std::string_view right;  // empty while rightPieces are read
    std::optional<RightColumn> rightPieces;
    std::vector<std::string_view> letterSets;
    // Notes on inputs read after a right column read in pieces: told after
    // its own, once it has been read.
    std::vector<std::string> laterNotes;
};

// How a message names an input: a file by its name (its control characters
// shown), "-" as what it stands for.
std::string Shown(const std::string& name) { return name == kStandardInput ? "standard input" : VisibleText(name); }

bool HasLine(std::string_view text)
{
    return !ForEachBoxLine(text, [](std::string_view) { return false; });
}

// Whether `bytes` are valid UTF-8 and hold a NUL, read in pieces cut after
// line breaks on every core for a long list: a line break is never inside a
// UTF-8 sequence, so each piece is judged on its own.
ByteFacts FactsOnThreads(std::string_view bytes, std::size_t threads)
{
    constexpr std::size_t kPieceBytes = 4 << 20;
    const std::vector<std::string_view> pieces = CutAtLineEnds(bytes, (bytes.size() + kPieceBytes - 1) / kPieceBytes);
    std::vector<ByteFacts> facts(pieces.size());
    RunOnThreads(threads, pieces.size(), [&](std::size_t k) {
        facts[k] = {IsValidUtf8(pieces[k]), HoldsNul(pieces[k])};
    });
    ByteFacts all;
    for (const ByteFacts& f : facts) {
        all.validUtf8 = all.validUtf8 && f.validUtf8;
        all.holdsNul = all.holdsNul || f.holdsNul;
    }
    return all;
}

class InputReader {
public:
    InputReader(const Options& options, Progress& progress)
        : options_(options), progress_(progress), threads_(options.threads != 0 ? options.threads : UsableCores())
    {
    }

    // Empty on success, else the error's line.
    std::string Read(Inputs& inputs)
    {
        if (!ReadOne("--left", options_.left, "", inputs, inputs.left)) return error_;
        if (!HasLine(inputs.left)) return FormatText("--left %s: no phrase in the left column", {Shown(options_.left)});

        if (!options_.right.empty()) {
            if (!ReadRight(inputs)) return error_;
        } else if (options_.dictionary && !ReadWordList(inputs)) {
            return error_;
        }

        if (options_.letterSets.empty()) {
            inputs.letterSets.assign(std::begin(kDefaultLetterSets), std::end(kDefaultLetterSets));
        }
        for (const LetterSetSource& source : options_.letterSets) {
            if (!source.isFile) {
                inputs.letterSets.push_back(source.text);
                continue;
            }
            std::string_view sets;
            if (!ReadOne("--sets", source.text, "", inputs, sets)) return error_;
            for (const std::string_view set : BoxLines(sets)) inputs.letterSets.push_back(set);
        }
        laterNotes_ = nullptr;
        return {};
    }

    // Once the right column was read in pieces: its notes, then those of the
    // inputs read after it.
    void TellRightNotes(Inputs& inputs)
    {
        const RightPieces& right = *inputs.rightPieces->pieces;
        if (!options_.text && right.HoldsNul()) Note(BinaryNote(Shown(inputs.rightPieces->name)));
        TellLaterNotes(inputs);
    }

    // When the right column read in pieces turned out not to be UTF-8 (or
    // to fail): read whole, as other inputs are, its notes and those after
    // it told. Empty on success, else the error's line.
    std::string ReadRightWhole(Inputs& inputs)
    {
        RightColumn right = std::move(*inputs.rightPieces);
        inputs.rightPieces.reset();
        const std::string shown = Shown(right.name);
        if (right.pieces->Error() != ReadError::None) return ReadFailure(right, right.pieces->Error());
        if (right.pieces->Regular()) {
            right.pieces.reset();
            if (!ReadOne(right.option, right.name, right.about, inputs, inputs.right)) return error_;
        } else {
            HeldText& held = inputs.texts.emplace_back();
            held.decoded = right.pieces->StreamBytes();
            if (right.pieces->Error() != ReadError::None) return ReadFailure(right, right.pieces->Error());
            inputs.right = AsUtf8(shown, held.decoded, held);
        }
        TellLaterNotes(inputs);
        return {};
    }

    static std::string ReadFailure(const RightColumn& right, ReadError error)
    {
        return FormatText("%s %s%s: %s", {right.option, Shown(right.name), right.about, ReadErrorText(error)});
    }

private:
    // Reads `name` for `option`; `about` follows the name in a message.
    bool ReadOne(std::string_view option, const std::string& name, std::string_view about, Inputs& inputs,
                 std::string_view& text)
    {
        const bool standardInput = name == kStandardInput;
        const std::string shown = Shown(name);
        // Someone typing the column at the terminal needs no line over it.
        progress_.Stage(standardInput && InputIsTerminal() ? std::string() : FormatText("reading %s", {shown}));
        FileRead read = standardInput ? ReadWholeStandardInput(kNoSizeLimit)
                                      : ReadWholeFile(name, FileKinds::Streams, kNoSizeLimit);
        if (read.error != ReadError::None) {
            error_ = FormatText("%s %s%s: %s", {option, shown, about, ReadErrorText(read.error)});
            return false;
        }
        HeldText& held = inputs.texts.emplace_back();
        held.file = std::move(read.text);
        text = AsUtf8(shown, held.file.Text(), held);
        return true;
    }

    // `bytes`, held by `held`, as UTF-8, their byte order mark dropped; a
    // note for bytes that are not UTF-8 and for bytes that look binary.
    std::string_view AsUtf8(const std::string& shown, std::string_view bytes, HeldText& held)
    {
        const ByteFacts facts = FactsOnThreads(bytes, threads_);
        const FoundEncoding found = FindEncoding(bytes, options_.encoding, !options_.text, facts);
        std::string_view text = bytes.substr(found.markBytes);
        bool holdsNul = facts.holdsNul;
        if (found.encoding != TextEncoding::Utf8) {
            std::string decoded = DecodeToUtf8(text, found.encoding);
            held.file = FileText();
            held.decoded = std::move(decoded);
            text = held.decoded;
            holdsNul = HoldsNul(text);
        }
        if (found.notUtf8) {
            Note(FormatText("%s is not UTF-8: read as Windows-1252 (--encoding names another)", {shown}));
        }
        if (!options_.text && holdsNul) Note(BinaryNote(shown));
        return text;
    }

    static std::string BinaryNote(const std::string& shown)
    {
        return FormatText("%s looks binary (it holds NUL bytes): read as it is (--text drops this note)", {shown});
    }

    void Note(const std::string& note)
    {
        if (laterNotes_ != nullptr) {
            laterNotes_->push_back(note);
            return;
        }
        const auto held = progress_.Hold();
        WriteError(FormatText("vowlix-search: %s\n", {note}));
    }

    void TellLaterNotes(Inputs& inputs)
    {
        for (const std::string& note : inputs.laterNotes) Note(note);
        inputs.laterNotes.clear();
    }

    // Whether the search reads the right column in pieces as it reads it:
    // rules 1 and 2 alone, which the pieced search takes, and an encoding
    // that UTF-8 pieces can be checked for one by one.
    bool PiecesFit() const
    {
        const auto ticked = [&](std::size_t rule) {
            return options_.ruleFlags.size() >= rule && options_.ruleFlags[rule - 1];
        };
        return !options_.discover && (ticked(1) || ticked(2)) && !ticked(3) && !ticked(4) &&
            options_.properties.empty() &&
            (options_.encoding == EncodingChoice::Detect || options_.encoding == EncodingChoice::Utf8);
    }

    std::size_t PieceBytes(const OpenInput& input) const
    {
        if (const char* forced = std::getenv(kPieceBytesVariable)) {
            const unsigned long long bytes = std::strtoull(forced, nullptr, 10);
            if (bytes != 0) return static_cast<std::size_t>(bytes);
        }
        if (!input.Regular()) return kStreamPiece;
        return static_cast<std::size_t>(std::clamp<std::uint64_t>(input.Size() / (kPiecesPerThread * threads_),
                                                                  kSmallestReadPiece, kLargestReadPiece));
    }

    // Reads the right column, `name`, for `option`: in pieces as it is
    // searched where that fits (on several threads, or a file larger than a
    // whole read takes), else whole.
    bool ReadRightColumn(std::string_view option, const std::string& name, std::string_view about, Inputs& inputs)
    {
        if (!PiecesFit()) return ReadOne(option, name, about, inputs, inputs.right);
        const bool standardInput = name == kStandardInput;
        const std::string shown = Shown(name);
        OpenInput input;
        if (threads_ > 1) {
            progress_.Stage(standardInput && InputIsTerminal() ? std::string() : FormatText("reading %s", {shown}));
            input = standardInput ? OpenInput::StandardInput() : OpenInput::File(name, FileKinds::Streams);
            if (input.Error() != ReadError::None) {
                error_ = FormatText("%s %s%s: %s", {option, shown, about, ReadErrorText(input.Error())});
                return false;
            }
        } else {
            // One thread reads whole what fits in memory. A FIFO is refused
            // unopened here, and opened once by the whole read.
            if (!standardInput) input = OpenInput::File(name, FileKinds::RegularOnly);
            if (standardInput || input.Error() != ReadError::None || input.Size() <= WholeReadLimit(kNoSizeLimit)) {
                return ReadOne(option, name, about, inputs, inputs.right);
            }
        }
        const std::size_t pieceBytes = PieceBytes(input);
        RightColumn right{nullptr, std::string(option), name, std::string(about)};
        right.pieces =
            std::make_unique<RightPieces>(std::move(input), pieceBytes, threads_, options_.encoding, !options_.text);
        inputs.rightPieces = std::move(right);
        if (!inputs.rightPieces->pieces->StartsAsUtf8()) {
            // A byte order mark of another encoding: read whole.
            error_ = ReadRightWhole(inputs);
            return error_.empty();
        }
        laterNotes_ = &inputs.laterNotes;
        return true;
    }

    // Several files make one column, read one after another as cat reads
    // them; a file whose last line has no line break gets one, so that no
    // two phrases run together.
    bool ReadRight(Inputs& inputs)
    {
        if (options_.right.size() == 1) return ReadRightColumn("--right", options_.right.front(), "", inputs);
        for (const std::string& name : options_.right) {
            std::string_view text;
            if (!ReadOne("--right", name, "", inputs, text)) return false;
            inputs.joinedRight.append(text);
            if (!text.empty() && text.back() != '\n') inputs.joinedRight += '\n';
            // Its bytes are copied: the file's own go.
            inputs.texts.pop_back();
        }
        inputs.right = inputs.joinedRight;
        return true;
    }

    bool ReadWordList(Inputs& inputs)
    {
        const int index = *options_.dictionary;
        const WordListName list = FindWordList(index, options_.dicIni ? &*options_.dicIni : nullptr);
        const std::string option = FormatText("--dictionary %s:", {kWordListOptions[index]});
        if (options_.dicIni) {
            // The named Dic.ini must be there: without it every list would
            // silently be the default one.
            const ReadError error = IniReadError(*options_.dicIni);
            if (error != ReadError::None) {
                error_ = FormatText("--dic-ini %s: %s", {Shown(*options_.dicIni), IniErrorText(error)});
                return false;
            }
        }
        if (list.fileName.empty()) {
            error_ = FormatText("%s %s gives an empty name for this word list", {option, Shown(list.iniName)});
            return false;
        }
        return ReadRightColumn(option, list.fileName, DefaultReason(list), inputs);
    }

    // Whether a Dic.ini can be read as its readers read it: a longer one
    // reads as empty.
    static ReadError IniReadError(const std::string& name)
    {
        return ReadWholeFile(name, FileKinds::RegularOnly, kMaxIniFileBytes).error;
    }

    static std::string IniErrorText(ReadError error)
    {
        return error == ReadError::TooLarge ? std::string("longer than 1 MiB, too long to read")
                                            : std::string(ReadErrorText(error));
    }

    // Where a word list's name came from, as a message tells it after the name.
    static std::string DefaultReason(const WordListName& list)
    {
        if (!list.fromDefault) return FormatText(" (named by %s)", {Shown(list.iniName)});
        if (list.iniName.empty()) return " (the default, as no Dic.ini was found)";
        const ReadError error = IniReadError(list.iniName);
        if (error == ReadError::None) return FormatText(" (the default, as %s names none)", {Shown(list.iniName)});
        if (error == ReadError::TooLarge) {
            return FormatText(" (the default, as %s is %s)", {Shown(list.iniName), IniErrorText(error)});
        }
        return FormatText(" (the default, as %s cannot be read: %s)", {Shown(list.iniName), IniErrorText(error)});
    }

    const Options& options_;
    Progress& progress_;
    const std::size_t threads_;
    std::string error_;
    std::vector<std::string>* laterNotes_ = nullptr;  // where notes wait, while they do
};

// What a search came to: the number of solutions, or a right column read
// in pieces that must be read whole (it is not UTF-8, or its reading
// failed), nothing written.
struct SearchOutcome {
    std::uint64_t found = 0;
    bool readWhole = false;
};

// Runs the search in the format asked for. It goes straight from the
// texts: no list of a long column's lines is made. Rules 1 and 2 are the
// window's search; rules 3 and 4 and the properties follow it, in the
// phrase search.
SearchOutcome Search(const Options& options, Inputs& inputs, InputReader& reader, OutputStream& out, Progress& progress)
{
    const auto ticked = [&](std::size_t rule) {
        return options.ruleFlags.size() >= rule && options.ruleFlags[rule - 1];
    };
    const SearchBoxes boxes{{ticked(1), ticked(2)}, inputs.letterSets, inputs.left, inputs.right};
    PhraseSearchInput phraseRuns{ticked(3),          ticked(4),   inputs.letterSets,
                                 options.properties, inputs.left, inputs.right};
    // The window's notice shows a solution that is already a line of the
    // report: here there is none.
    ReportLines lines(out);
    ReportSink report(lines, [](const std::string&) {});
    PropertyReport propertyReport(lines);
    SolutionPhrases phrases(out, !inputs.rightPieces);
    JsonRuns json(inputs.letterSets, out);
    SearchSink& writer = options.format == OutputFormat::Report ? static_cast<SearchSink&>(report)
        : options.format == OutputFormat::Json                  ? static_cast<SearchSink&>(json)
                                                                : phrases;
    PropertySink& propertyWriter = options.format == OutputFormat::Report ? static_cast<PropertySink&>(propertyReport)
        : options.format == OutputFormat::Json                            ? static_cast<PropertySink&>(json)
                                                                          : phrases;
    PieceFormatter& pieceFormat = options.format == OutputFormat::Report ? static_cast<PieceFormatter&>(lines)
        : options.format == OutputFormat::Json                           ? static_cast<PieceFormatter&>(json)
                                                                         : phrases;
    SolutionCounter counter(writer, propertyWriter);
    // The progress line counts what is printed: in --solutions, each phrase
    // once; else every solution, on whichever thread it is found.
    progress.Searching(options.format == OutputFormat::Solutions ? phrases.phrasesWritten : counter.found);
    const std::size_t threads = options.threads != 0 ? options.threads : UsableCores();
    // Each piece at least kPieceBytes: a thread costs more than searching a
    // smaller one. A few pieces a thread, taken in turn, so that a thread
    // whose piece holds many solutions holds up no other.
    const std::size_t pieces = threads == 1
        ? 1
        : std::min(kPiecesPerThread * threads, std::max<std::size_t>(inputs.right.size() / kPieceBytes, 1));
    phraseRuns.pieces = pieces;
    phraseRuns.threads = threads;
    if (inputs.rightPieces) {
        // Read as it is searched; written once the whole column is read and
        // known to be UTF-8, its notes told first.
        RightPieces& right = *inputs.rightPieces->pieces;
        PiecedSearch pieced(ticked(1), ticked(2), inputs.letterSets, inputs.left);
        const bool written = RunPiecedSearch(pieced, right.Pieces(pieced), right.Workers(threads), pieceFormat, writer,
                                             counter.found, [&] {
                                                 if (right.Error() != ReadError::None) return false;
                                                 if (right.Encoding().encoding != TextEncoding::Utf8) return false;
                                                 reader.TellRightNotes(inputs);
                                                 return true;
                                             });
        if (!written) return {0, true};
    } else if (threads > 1 && (ticked(1) || ticked(2))) {
        PiecedSearch pieced(ticked(1), ticked(2), inputs.letterSets, inputs.left, inputs.right, pieces);
        // Counted already: the outcome goes straight to the writer.
        RunPiecedSearch(pieced, PiecesSet(pieced), std::min(threads, pieces), pieceFormat, writer, counter.found);
    } else {
        RunSearchOnBoxes(boxes, counter);
    }
    // Counted as found: the outcome goes straight to the writers.
    RunPhraseSearch(phraseRuns, writer, propertyWriter, &counter.found);
    json.Finish();
    phrases.Finish();
    // Written out while the count the progress line reads still exists:
    // output that waits on a slow reader keeps it drawn.
    out.Flush();
    return {counter.found.load(), false};
}

// The properties, one a line: the short name, then the name reports use;
// --property takes either.
std::string PropertyList()
{
    std::size_t width = 0;
    for (const PhraseProperty& property : kPhraseProperties) width = std::max(width, property.shortName.size());
    std::string list;
    for (const PhraseProperty& property : kPhraseProperties) {
        list.append(property.shortName).append(width + 2 - property.shortName.size(), ' ');
        list.append(property.name).append("\n");
    }
    return list;
}

// Discovery's base word list: --base, else the first of the usual places
// that holds one. Empty lines when there is none (a note says so); an
// error's line in `error`.
bool ReadBaseList(const Options& options, BaseList& base, std::string& error)
{
    const std::optional<std::string> name = options.base ? options.base : FindBaseList();
    if (!name) {
        WriteError("vowlix-search: no base word list (--base FILE names one): features ranked by fewest solutions\n");
        return true;
    }
    const std::string why = vowlix::ReadBaseList(*name, options.encoding, base);
    if (!why.empty()) error = FormatText("--base %s: %s", {Shown(*name), why});
    return why.empty();
}

// Runs discovery and writes its outcome once it is complete. True when it
// found what was asked (see DiscoveryFound).
bool Discover(const Options& options, const Inputs& inputs, const BaseList& base, const WordCategories& categories,
              OutputStream& out)
{
    for (const std::string& note : categories.notes) WriteError(FormatText("vowlix-search: %s\n", {note}));
    features::DiscoverInput input;
    input.data.lexicon = base.lexicon ? &*base.lexicon : nullptr;
    input.data.categories = categories.categories ? &*categories.categories : nullptr;
    input.leftText = inputs.left;
    if (!options.right.empty() || options.dictionary) input.rightText = inputs.right;
    input.baseLines = base.lines;
    input.misses = options.misses;
    input.group = options.group;
    input.threads = options.threads;
    // Text shows the first few solutions of each feature; JSON every one.
    if (options.format != OutputFormat::Json) input.keptSolutions = features::kSolutionsShown;
    // --rule and --property keep only the rules and properties named.
    input.everyFamily = !options.rulesGiven && !options.propertiesGiven;
    for (std::size_t r = 0; r < input.rules.size(); ++r) input.rules[r] = options.ruleFlags[r];
    input.properties.assign(kPhrasePropertyCount, false);
    for (const std::size_t p : options.properties) input.properties[p] = true;
    const features::DiscoverOutcome outcome = features::Discover(input);
    if (options.format == OutputFormat::Json) {
        WriteDiscoveryJson(outcome, out);
    } else {
        out.Write(features::DiscoveryText(outcome, options.all));
    }
    return DiscoveryFound(outcome);
}

int Run(const std::vector<std::string>& args)
{
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) return Fail(parsed.error);
    const Options& options = parsed.options;
    if (options.action != Action::Search) {
        OutputStream out;
        out.Write(options.action == Action::Help               ? HelpText()
                      : options.action == Action::PropertyList ? PropertyList()
                                                               : std::string(kVersionText));
        return out.Flush() ? kSolutionFound : Fail("cannot write to standard output");
    }

    Progress progress(ErrorIsTerminal());
    Inputs inputs;
    InputReader reader(options, progress);
    const std::string error = reader.Read(inputs);
    if (!error.empty()) {
        progress.Stop();
        return Fail(error);
    }
    if (options.discover && (options.misses != 0 || options.group != 0)) {
        const std::size_t phrases = BoxLines(inputs.left).size();
        const std::string count = FormatText("the left column has %d", {static_cast<std::int64_t>(phrases)});
        if (options.misses >= phrases) {
            progress.Stop();
            return Fail(FormatText("--misses %d: some left phrase must hold a feature (%s)",
                                   {static_cast<std::int64_t>(options.misses), count}));
        }
        if (options.group > phrases) {
            progress.Stop();
            return Fail(FormatText("--group %d: more phrases than the left column holds (%s)",
                                   {static_cast<std::int64_t>(options.group), count}));
        }
    }
    // Discovery's base list and word categories, read side by side: each
    // takes tens of milliseconds.
    BaseList base;
    WordCategories categories;
    std::string baseError;
    std::string categoriesError;
    if (options.discover) {
        RunOnThreads(2, 2, [&](std::size_t task) {
            if (task == 0) {
                ReadBaseList(options, base, baseError);
            } else if (options.categories) {
                categories.categories = ReadWordCategories(*options.categories, categoriesError);
                if (!categories.categories) {
                    categoriesError = FormatText("--categories %s: %s", {Shown(*options.categories), categoriesError});
                }
            } else {
                categories = LoadWordCategories();
            }
        });
    }
    for (const std::string* error : {&baseError, &categoriesError}) {
        if (error->empty()) continue;
        progress.Stop();
        return Fail(*error);
    }
    OutputStream out(&progress);
    bool found = false;
    if (options.discover) {
        found = Discover(options, inputs, base, categories, out);
    } else {
        SearchOutcome outcome = Search(options, inputs, reader, out, progress);
        if (outcome.readWhole) {
            const std::string readError = reader.ReadRightWhole(inputs);
            if (!readError.empty()) {
                progress.Stop();
                return Fail(readError);
            }
            outcome = Search(options, inputs, reader, out, progress);
        }
        found = outcome.found > 0;
    }
    const bool written = out.Flush();
    progress.Stop();
    if (!written) return Fail("cannot write to standard output");
    return found ? kSolutionFound : kNoSolution;
}

}  // namespace

int RunSearchProgram(const std::vector<std::string>& args)
{
    const StandardStreams streams;
    try {
        return Run(args);
    } catch (const std::bad_alloc&) {
        return Fail("out of memory: the inputs are too large for this system");
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

}  // namespace vowlix::search
