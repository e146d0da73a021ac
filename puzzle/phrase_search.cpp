// The phrase search: every run's value read from one reading of each phrase.
#include "puzzle/phrase_search.h"

#include <algorithm>
#include <utility>

#include "puzzle/box_lines.h"
#include "puzzle/line_pieces.h"
#include "puzzle/member_rules.h"
#include "puzzle/phrase_properties.h"
#include "puzzle/run_on_threads.h"

namespace vowlix {
namespace {

struct RunState {
    RunState(std::int32_t r, std::size_t s, std::size_t p, bool c) : rule(r), set(s), property(p), counts(c) {}
    std::int32_t rule;     // 3 or 4, or 0 for a property
    std::size_t set;       // for a rule
    std::size_t property;  // for a property
    bool counts;           // agrees by its value being the first left phrase's
    std::int64_t reference = 0;
    std::int64_t failedAt = 0;  // word number of the first failure, 0 for none
    std::string_view failedPhrase;
    std::size_t passedPlace = 0;  // among the runs that read the right column
};

using Solutions = std::vector<std::pair<std::size_t, std::string_view>>;

// One piece of the right column as read: each run's solutions that is kept
// (by its place among the passed runs), each with its line's index in the
// piece.
struct Piece {
    std::string_view text;
    std::vector<Solutions> solutions;
    std::size_t lines = 0;
};

// The runs' values for one phrase after another: the phrase read once, its
// properties evaluated once, when a run first asks.
class RunValues {
public:
    explicit RunValues(const std::vector<MemberSet>& sets) : sets_(sets) {}

    void Want(std::uint32_t properties) { wanted_ = properties; }
    void Read(std::string_view phrase)
    {
        chars_ = &reader_.Read(phrase);
        valued_ = false;
    }
    std::int64_t Value(const RunState& run)
    {
        if (run.rule == 0) {
            if (!valued_) {
                values_ = EvaluateProperties(*chars_, wanted_);
                valued_ = true;
            }
            return values_[run.property];
        }
        const MemberSet& set = sets_[run.set];
        return run.rule == 3 ? static_cast<std::int64_t>(DistinctMembers(set, *chars_)) : BalancesMembers(set, *chars_);
    }

private:
    const std::vector<MemberSet>& sets_;
    PhraseReader reader_;
    const PhraseChars* chars_ = nullptr;
    PropertyValues values_{};
    bool valued_ = false;
    std::uint32_t wanted_ = 0;
};

bool Agrees(const RunState& run, std::int64_t value) { return run.counts ? value == run.reference : value != 0; }

// The properties `runs` read, as EvaluateProperties wants them.
std::uint32_t PropertiesOf(const std::vector<RunState*>& runs)
{
    std::uint32_t wanted = 0;
    for (const RunState* run : runs) {
        if (run->rule == 0) wanted |= std::uint32_t{1} << run->property;
    }
    return wanted;
}

class PhraseSearch {
public:
    PhraseSearch(const PhraseSearchInput& input, SearchSink& rules, PropertySink& properties,
                 std::atomic<std::uint64_t>* found)
        : input_(input), rules_(rules), properties_(properties), found_(found)
    {
        for (const std::int32_t rule : {3, 4}) {
            if (!(rule == 3 ? input.rule3 : input.rule4)) continue;
            for (std::size_t s = 0; s < input.letterSets.size(); ++s) runs_.emplace_back(rule, s, 0, rule == 3);
        }
        for (const std::size_t p : input.properties) {
            runs_.emplace_back(0, 0, p, kPhraseProperties[p].kind == PropertyKind::Sum);
        }
        if (input.rule3 || input.rule4) {
            for (const std::string_view set : input.letterSets) sets_.emplace_back(set);
        }
    }

    void Run()
    {
        if (runs_.empty()) return;
        ReadLeft();
        // Failures ahead of the first survivor can be told before the right column is touched. If
        // runs 0 and 2 fail and 1 and 3 pass, run 0 is told here, run 1 during ReadRight, then 2
        // and 3.
        std::size_t told = 0;
        while (told < runs_.size() && runs_[told].failedAt != 0) Tell(told++);
        if (told == runs_.size()) return;
        ReadRight(told);
        // The increment skips the run ReadRight has already told; telling it again would report no
        // solution, as its `solutions` stays empty.
        for (++told; told < runs_.size(); ++told) Tell(told);
    }

private:
    // The left column up to where every run has failed.
    void ReadLeft()
    {
        std::vector<RunState*> living;
        for (RunState& run : runs_) living.push_back(&run);
        RunValues values(sets_);
        values.Want(PropertiesOf(living));
        std::int64_t wordNumber = 0;
        ForEachBoxLine(input_.leftText, [&](std::string_view phrase) {
            values.Read(phrase);
            ++wordNumber;
            bool failed = false;
            for (RunState* run : living) {
                const std::int64_t value = values.Value(*run);
                if (wordNumber == 1 && run->counts) {
                    run->reference = value;
                } else if (!Agrees(*run, value)) {
                    run->failedAt = wordNumber;
                    run->failedPhrase = phrase;
                    failed = true;
                }
            }
            if (failed) {
                std::erase_if(living, [](const RunState* run) { return run->failedAt != 0; });
                values.Want(PropertiesOf(living));
            }
            return !living.empty();
        });
    }

    // The right column for every run from `live` on that passed the left.
    // In one piece, run `live`'s solutions are told as they come; in
    // several, every run's are told once all pieces are read.
    void ReadRight(std::size_t live)
    {
        TellPassed(runs_[live]);
        for (std::size_t k = live; k < runs_.size(); ++k) {
            if (runs_[k].failedAt != 0) continue;
            runs_[k].passedPlace = passed_.size();
            passed_.push_back(&runs_[k]);
        }
        const std::vector<std::string_view> texts =
            CutAtLineEnds(input_.rightText, std::max<std::size_t>(input_.pieces, 1));
        for (const std::string_view text : texts) pieces_.push_back(Piece{text, {}, 0});
        if (pieces_.size() <= 1) {
            if (!pieces_.empty()) ReadPiece(pieces_.front(), true);
            if (!liveSolved_) TellNoSolution(runs_[live]);
            return;
        }
        RunOnThreads(std::min(input_.threads, pieces_.size()), pieces_.size(),
                     [&](std::size_t k) { ReadPiece(pieces_[k], false); });
        TellSolutions(runs_[live]);
    }

    // Reads `piece` for every passed run; with `tellLive` the first run's
    // solutions are told as they come, else kept as every other run's.
    void ReadPiece(Piece& piece, bool tellLive)
    {
        piece.solutions.resize(passed_.size());
        RunValues values(sets_);
        values.Want(PropertiesOf(passed_));
        std::size_t index = 0;
        // Counted here and added to `found_` now and then: threads adding
        // every solution to one counter would wait on each other.
        std::uint64_t found = 0;
        const auto count = [&] {
            if (found_ != nullptr) found_->fetch_add(std::exchange(found, 0), std::memory_order_relaxed);
        };
        ForEachBoxLine(piece.text, [&](std::string_view phrase) {
            if ((index & 4095) == 0) count();
            values.Read(phrase);
            for (const RunState* run : passed_) {
                if (!Agrees(*run, values.Value(*run))) continue;
                ++found;
                if (tellLive && run->passedPlace == 0) {
                    TellSolution(*run, index, phrase);
                    liveSolved_ = true;
                } else {
                    piece.solutions[run->passedPlace].emplace_back(index, phrase);
                }
            }
            ++index;
            return true;
        });
        count();
        piece.lines = index;
    }

    void Tell(std::size_t k)
    {
        const RunState& run = runs_[k];
        if (run.failedAt != 0) {
            if (run.rule == 0) {
                properties_.LeftFailed(run.property, run.failedAt, run.failedPhrase);
            } else {
                rules_.LeftFailed(run.rule, SetNumber(run), run.failedAt, run.counts, run.failedPhrase);
            }
            return;
        }
        TellPassed(run);
        TellSolutions(run);
    }

    // A passed run's kept solutions, piece by piece, indices counted over
    // the whole column.
    void TellSolutions(const RunState& run)
    {
        bool solved = false;
        std::size_t first = 0;
        for (const Piece& piece : pieces_) {
            for (const auto& [index, phrase] : piece.solutions[run.passedPlace]) {
                TellSolution(run, first + index, phrase);
                solved = true;
            }
            first += piece.lines;
        }
        if (!solved) TellNoSolution(run);
    }

    static std::int64_t SetNumber(const RunState& run) { return static_cast<std::int64_t>(run.set + 1); }

    void TellPassed(const RunState& run)
    {
        if (run.rule == 0) {
            properties_.LeftPassed(run.property);
        } else {
            rules_.LeftPassed(run.rule, SetNumber(run));
        }
    }

    void TellSolution(const RunState& run, std::size_t index, std::string_view phrase)
    {
        if (run.rule == 0) {
            properties_.Solution(run.property, index, phrase);
        } else {
            rules_.Solution(run.rule, SetNumber(run), index, phrase);
        }
    }

    void TellNoSolution(const RunState& run)
    {
        if (run.rule == 0) {
            properties_.NoSolution(run.property);
        } else {
            rules_.NoSolution(run.rule, SetNumber(run));
        }
    }

    const PhraseSearchInput& input_;
    SearchSink& rules_;
    PropertySink& properties_;
    std::atomic<std::uint64_t>* const found_;
    std::vector<RunState> runs_;
    std::vector<MemberSet> sets_;
    std::vector<RunState*> passed_;  // the runs that read the right column, in report order
    std::vector<Piece> pieces_;
    bool liveSolved_ = false;  // the first passed run told a solution as it came
};

}  // namespace

void RunPhraseSearch(const PhraseSearchInput& input, SearchSink& rules, PropertySink& properties,
                     std::atomic<std::uint64_t>* found)
{
    PhraseSearch(input, rules, properties, found).Run();
}

}  // namespace vowlix
