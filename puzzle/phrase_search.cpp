// The phrase search: every run's value read from one reading of each phrase.
#include "puzzle/phrase_search.h"

#include <utility>

#include "puzzle/box_lines.h"
#include "puzzle/member_rules.h"
#include "puzzle/phrase_properties.h"

namespace vowlix {
namespace {

// Runs rules 3 and 4, each for every letter set, and the chosen properties together, so that a
// phrase is read once however many runs look at it. The left column decides which runs fail and
// gives the counting runs their reference value; the right column is then searched for phrases
// that agree with the survivors. Results reach the two sinks in the order of `runs_`, though
// reading mixes the runs: the first survivor reports while the right column is read, and later
// ones store their solutions until their turn. An object serves one `Run`, since failures,
// references and solutions stay in `runs_`.
class PhraseSearch {
public:
    PhraseSearch(const PhraseSearchInput& input, SearchSink& rules, PropertySink& properties)
        : input_(input), rules_(rules), properties_(properties)
    {
        // This order is the order of reporting: rule 3 with every set, rule 4 with every set, then
        // the properties. With two sets and both rules, runs 0 and 1 are rule 3, and 2 and 3 are
        // rule 4.
        for (const std::int32_t rule : {3, 4}) {
            if (!(rule == 3 ? input.rule3 : input.rule4)) continue;
            for (std::size_t s = 0; s < input.letterSets.size(); ++s) runs_.emplace_back(rule, s, 0, rule == 3);
        }
        for (const std::size_t p : input.properties) {
            runs_.emplace_back(0, 0, p, kPhraseProperties[p].kind == PropertyKind::Sum);
        }
        // One MemberSet per letter set serves both rules, in input order, so that `RunState::set`
        // indexes it directly.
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
    struct RunState {
        RunState(std::int32_t r, std::size_t s, std::size_t p, bool c) : rule(r), set(s), property(p), counts(c) {}
        std::int32_t rule;     // 3 or 4, or 0 for a property
        std::size_t set;       // for a rule
        std::size_t property;  // for a property
        bool counts;           // agrees by its value being the first left phrase's
        std::int64_t reference = 0;
        std::int64_t failedAt = 0;  // word number of the first failure, 0 for none
        std::string_view failedPhrase;
        std::vector<std::pair<std::size_t, std::string_view>> solutions;
    };

    // The value of `run` for the phrase read last, phrase number `phrase`.
    std::int64_t Value(const RunState& run, const PhraseChars& chars, std::size_t phrase)
    {
        if (run.rule == 0) {
            // The first property run to ask evaluates the phrase for all of them. This relies on
            // `wantedProperties_` changing only between phrases, and on no two phrases sharing a
            // number.
            if (valuedAt_ != phrase) {
                values_ = EvaluateProperties(chars, wantedProperties_);
                valuedAt_ = phrase;
            }
            return values_[run.property];
        }
        const MemberSet& set = sets_[run.set];
        return run.rule == 3 ? static_cast<std::int64_t>(DistinctMembers(set, chars)) : BalancesMembers(set, chars);
    }

    bool Agrees(const RunState& run, std::int64_t value) const
    {
        // A counting run needs the reference value itself, even when that is 0; any other run
        // needs just a nonzero value.
        return run.counts ? value == run.reference : value != 0;
    }

    // The properties `runs` read, as EvaluateProperties wants them.
    static std::uint32_t PropertiesOf(const std::vector<RunState*>& runs)
    {
        std::uint32_t wanted = 0;
        for (const RunState* run : runs) {
            if (run->rule == 0) wanted |= std::uint32_t{1} << run->property;
        }
        return wanted;
    }

    // The left column up to where every run has failed.
    void ReadLeft()
    {
        std::vector<RunState*> living;
        for (RunState& run : runs_) living.push_back(&run);
        wantedProperties_ = PropertiesOf(living);
        std::int64_t wordNumber = 0;
        ForEachBoxLine(input_.leftText, [&](std::string_view phrase) {
            const PhraseChars& chars = reader_.Read(phrase);
            ++wordNumber;
            const auto number = static_cast<std::size_t>(wordNumber);
            bool failed = false;
            for (RunState* run : living) {
                const std::int64_t value = Value(*run, chars, number);
                // The first phrase sets the reference, so a counting run can fail from word 2 at
                // the earliest, while the others can fail at word 1.
                if (wordNumber == 1 && run->counts) {
                    run->reference = value;
                } else if (!Agrees(*run, value)) {
                    run->failedAt = wordNumber;
                    run->failedPhrase = phrase;
                    failed = true;
                }
            }
            if (failed) {
                // Done after the loop over `living`, which must not change while it is walked.
                // Narrowing the mask also spares later phrases the properties that only failed
                // runs read.
                std::erase_if(living, [](const RunState* run) { return run->failedAt != 0; });
                wantedProperties_ = PropertiesOf(living);
            }
            // Returning false ends the reading once no run is left.
            return !living.empty();
        });
        // Right phrases are numbered on from here: after 3 left phrases the first right one is 4,
        // so the values cached for a left phrase can't be taken for its own.
        phrasesRead_ = static_cast<std::size_t>(wordNumber);
    }

    // The right column for every run that passed the left; run `live`'s
    // solutions are told as they come.
    void ReadRight(std::size_t live)
    {
        TellPassed(runs_[live]);
        std::vector<RunState*> passed;
        for (std::size_t k = live + 1; k < runs_.size(); ++k) {
            if (runs_[k].failedAt == 0) passed.push_back(&runs_[k]);
        }
        RunState& first = runs_[live];
        // `first` joins the list just long enough for its property to enter the mask; left in, it
        // would be evaluated twice and store solutions already told.
        passed.push_back(&first);
        wantedProperties_ = PropertiesOf(passed);
        passed.pop_back();
        bool solved = false;
        std::size_t index = 0;
        ForEachBoxLine(input_.rightText, [&](std::string_view phrase) {
            const PhraseChars& chars = reader_.Read(phrase);
            const std::size_t number = phrasesRead_ + index + 1;
            if (Agrees(first, Value(first, chars, number))) {
                TellSolution(first, index, phrase);
                solved = true;
            }
            for (RunState* run : passed) {
                if (Agrees(*run, Value(*run, chars, number))) run->solutions.emplace_back(index, phrase);
            }
            ++index;
            return true;
        });
        if (!solved) TellNoSolution(first);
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
        // `index` counts right phrases from 0, unlike `failedAt`, which counts left phrases from
        // 1.
        for (const auto& [index, phrase] : run.solutions) TellSolution(run, index, phrase);
        if (run.solutions.empty()) TellNoSolution(run);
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
    std::vector<RunState> runs_;
    std::vector<MemberSet> sets_;
    // The properties' values of the phrase numbered valuedAt_ (left phrases
    // from 1, then the right ones after them), for them all.
    PropertyValues values_{};
    // 0 means nothing is cached yet, which is why phrase numbers start at 1.
    std::size_t valuedAt_ = 0;
    std::uint32_t wantedProperties_ = 0;  // of the runs still being read
    std::size_t phrasesRead_ = 0;
    PhraseReader reader_;
};

}  // namespace

void RunPhraseSearch(const PhraseSearchInput& input, SearchSink& rules, PropertySink& properties)
{
    PhraseSearch(input, rules, properties).Run();
}

}  // namespace vowlix
