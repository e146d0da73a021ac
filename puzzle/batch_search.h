// The search with rules 1 and 2 only. The letter sets are prepared once, in
// batches (SetBatch), and each phrase of a column is read once per batch for
// all the runs of its sets. Outcomes are told in report order, rule by rule
// and set by set: the first run to pass the left column tells its solutions
// as the right column is read (when there is one batch), the others from
// what they kept. With these two rules a count run's reference is its own
// first left phrase's total (0 with no left phrase), as in the procedure
// step by step.
//
// A column is anything with Evaluate(batch, wanted, visit), which hands each
// of its phrases, with its outcome (sure in its `wanted` parts), to visit,
// and EvaluatePassing(batch, wanted, references, visit), which hands on at
// least those that may pass a wanted run, each with its index: a list of
// lines, or a box's text read in one stream, so that no list of its lines
// is ever made.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/search_sink.h"
#include "puzzle/set_batch.h"

namespace vowlix {

class LineListColumn {
public:
    explicit LineListColumn(const std::vector<std::string_view>& lines) : lines_(lines) {}
    template <class Visit>
    void Evaluate(const SetBatch& batch, SetBatch::Wanted, Visit&& visit) const
    {
        SetBatch::Outcome outcome;
        for (const std::string_view line : lines_) {
            batch.Evaluate(line, outcome);
            if (!visit(line, outcome)) return;
        }
    }
    template <class Visit>
    void EvaluatePassing(const SetBatch& batch, SetBatch::Wanted, const std::array<std::int32_t, SetBatch::kCapacity>&,
                         Visit&& visit) const
    {
        SetBatch::Outcome outcome;
        for (std::size_t index = 0; index < lines_.size(); ++index) {
            batch.Evaluate(lines_[index], outcome);
            if (!visit(index, lines_[index], outcome)) return;
        }
    }

private:
    const std::vector<std::string_view>& lines_;
};

class BoxTextColumn {
public:
    explicit BoxTextColumn(std::string_view text) : text_(text) {}
    template <class Visit>
    void Evaluate(const SetBatch& batch, SetBatch::Wanted wanted, Visit&& visit) const
    {
        batch.EvaluateLines(text_, wanted, visit);
    }
    template <class Visit>
    void EvaluatePassing(const SetBatch& batch, SetBatch::Wanted wanted,
                         const std::array<std::int32_t, SetBatch::kCapacity>& references, Visit&& visit) const
    {
        batch.EvaluatePassing(text_, wanted, references, visit);
    }

private:
    std::string_view text_;
};

template <class Column>
class BatchSearch {
public:
    BatchSearch(bool counts, bool alternation, const std::vector<std::string_view>& letterSets, const Column& left,
                const Column& right)
        : counts_(counts), alternation_(alternation), letterSets_(letterSets), left_(left), right_(right)
    {
    }

    // The search, told to `sink` as it goes.
    void Run(SearchSink& sink)
    {
        sink_ = &sink;
        Evaluate(true);
        while (told_ < order_.size()) Tell(told_++);
    }

    // The search with every run's outcome kept and nothing told, for
    // TellKept. `found` counts the solutions as they are kept.
    void Keep(std::atomic<std::uint64_t>& found)
    {
        found_ = &found;
        Evaluate(false);
        found.fetch_add(unreported_, std::memory_order_relaxed);
        unreported_ = 0;
    }

    // The runs in report order, and the place of run (`rule`, set `set`,
    // counting from 0) in that order.
    std::size_t Runs() const { return order_.size(); }
    std::size_t RunPlace(int rule, std::size_t set) const
    {
        return (rule == 2 && counts_ ? letterSets_.size() : 0) + set;
    }

    // Tells the solutions this search kept, run by run in report order:
    // Solution calls alone, each with its line's index in this search's own
    // right column.
    void TellSolutions(SearchSink& sink) const
    {
        for (const auto& [rule, s] : order_) TellKept(RunOf(rule, s), rule, static_cast<std::int64_t>(s + 1), sink);
    }

    // Lets the kept solutions go once TellSolutions has told them: the
    // runs' outcomes stay for TellUntilPassed and TellRest.
    void ForgetSolutions()
    {
        solutionLines_ = {};
        for (RunOutcome& run : runs_) run.solutions = {};
    }

    // Tells, as one search over the whole right column would, the kept
    // outcomes of searches whose right columns are its consecutive pieces,
    // in two parts around the solutions of the first run that passes the
    // left column. TellUntilPassed tells the runs up to that one, its
    // LeftPassed included, from `head` (the first piece) alone, and returns
    // its place (Runs() when no run passes).
    static std::size_t TellUntilPassed(const BatchSearch& head, SearchSink& sink)
    {
        for (std::size_t place = 0; place < head.order_.size(); ++place) {
            const auto [rule, s] = head.order_[place];
            const RunOutcome& run = head.RunOf(rule, s);
            const auto setNumber = static_cast<std::int64_t>(s + 1);
            if (run.failedAt == 0) {
                sink.LeftPassed(rule, setNumber);
                return place;
            }
            sink.LeftFailed(rule, setNumber, run.failedAt, rule == 1, run.failedPhrase);
        }
        return head.order_.size();
    }

    // Whether run (`rule`, set `set`) kept a solution, forgotten since or not.
    bool Solved(int rule, std::size_t set) const { return RunOf(rule, set).solved; }

    // Tells the rest once the solutions of the run at `passed` were told:
    // its NoSolution if no piece has any (solvedAnywhere(rule, set) says
    // whether one has), then the runs after it, where the place of a run
    // with solutions goes to `solutions` in their stead.
    template <class Solved, class Solutions>
    static void TellRest(const BatchSearch& head, std::size_t passed, SearchSink& sink, Solved&& solvedAnywhere,
                         Solutions&& solutions)
    {
        for (std::size_t place = passed; place < head.order_.size(); ++place) {
            const auto [rule, s] = head.order_[place];
            const RunOutcome& run = head.RunOf(rule, s);
            const auto setNumber = static_cast<std::int64_t>(s + 1);
            if (run.failedAt != 0) {
                sink.LeftFailed(rule, setNumber, run.failedAt, rule == 1, run.failedPhrase);
                continue;
            }
            if (place != passed) sink.LeftPassed(rule, setNumber);
            if (!solvedAnywhere(rule, s)) {
                sink.NoSolution(rule, setNumber);
            } else if (place != passed) {
                solutions(place);
            }
        }
    }

private:
    // `live`: the first run through the left column tells its solutions as
    // the right column is read, when there is one batch.
    void Evaluate(bool live)
    {
        if (!counts_ && !alternation_) return;
        const std::size_t sets = letterSets_.size();
        runs_.assign(2 * sets, {});
        for (const int rule : {1, 2}) {
            if (rule == 1 ? !counts_ : !alternation_) continue;
            for (std::size_t s = 0; s < sets; ++s) order_.emplace_back(rule, s);
        }
        // With one batch, the first run that gets through the left column
        // tells its solutions as the right column is read; the others keep
        // theirs until their turn.
        const bool oneBatch = sets <= SetBatch::kCapacity;
        for (std::size_t first = 0; first < sets; first += SetBatch::kCapacity) {
            const std::size_t size = std::min(SetBatch::kCapacity, sets - first);
            const SetBatch batch(std::span<const std::string_view>(letterSets_).subspan(first, size));
            const std::uint32_t all = (std::uint32_t{1} << size) - 1;
            Evaluate(batch, first, counts_ ? all : 0, alternation_ ? all : 0, live && oneBatch);
        }
    }

    struct RunOutcome {
        std::int64_t failedAt = 0;  // word number of the first failure, 0 for none
        std::string_view failedPhrase;
        std::vector<std::uint32_t> solutions;  // places in solutionLines_
        bool solved = false;                   // a solution was kept, whether forgotten since or not
    };

    // Keeps right line `index` as a solution of `run`: the line goes into
    // solutionLines_ once for all the runs it solves.
    void Keep(RunOutcome& run, std::size_t index, std::string_view phrase)
    {
        if (solutionLines_.empty() || solutionLines_.back().first != index) {
            if (std::uint64_t{solutionLines_.size()} >> 32 != 0) {
                throw std::length_error("more solution lines than the search can keep");
            }
            solutionLines_.emplace_back(index, phrase);
        }
        run.solutions.push_back(static_cast<std::uint32_t>(solutionLines_.size() - 1));
        run.solved = true;
        // The count goes out now and then: one shared counter for every
        // solution would be fought over by the threads.
        if (found_ != nullptr && ++unreported_ == 4096) {
            found_->fetch_add(unreported_, std::memory_order_relaxed);
            unreported_ = 0;
        }
    }

    RunOutcome& RunOf(int rule, std::size_t set)
    {
        return runs_[static_cast<std::size_t>(rule - 1) * letterSets_.size() + set];
    }
    const RunOutcome& RunOf(int rule, std::size_t set) const
    {
        return runs_[static_cast<std::size_t>(rule - 1) * letterSets_.size() + set];
    }

    // `countRuns` and `alternationRuns`: one bit per set of the batch whose
    // run of rule 1 (or 2) is ticked. `live`: tell the runs up to the first
    // that passes the left column, and that one's solutions as they come.
    void Evaluate(const SetBatch& batch, std::size_t first, std::uint32_t countRuns, std::uint32_t alternationRuns,
                  bool live)
    {
        std::array<std::int32_t, SetBatch::kCapacity> reference{};
        std::int64_t wordNumber = 0;
        left_.Evaluate(
            batch, SetBatch::Wanted{countRuns, alternationRuns},
            [&](std::string_view phrase, const SetBatch::Outcome& outcome) {
                if (++wordNumber == 1) {
                    for (std::size_t i = 0; i < batch.Size(); ++i) reference[i] = outcome.Total(i);
                } else {
                    for (std::uint32_t bits = countRuns; bits != 0; bits &= bits - 1) {
                        const auto i = static_cast<std::size_t>(std::countr_zero(bits));
                        if (outcome.Total(i) != reference[i]) {
                            RunOf(1, first + i) = {wordNumber, phrase, {}};
                            countRuns &= ~(std::uint32_t{1} << i);
                        }
                    }
                }
                for (std::uint32_t bits = alternationRuns & ~outcome.alternates; bits != 0; bits &= bits - 1) {
                    RunOf(2, first + static_cast<std::size_t>(std::countr_zero(bits))) = {wordNumber, phrase, {}};
                }
                alternationRuns &= outcome.alternates;
                return (countRuns | alternationRuns) != 0;
            });
        if ((countRuns | alternationRuns) == 0) return;
        // The live run: its bit is taken out of the stored ones.
        int liveRule = 0;
        std::uint32_t liveBit = 0;
        if (live) {
            while (told_ < order_.size() && RunOf(order_[told_].first, order_[told_].second).failedAt != 0) {
                Tell(told_++);
            }
            const auto [rule, set] = order_[told_];
            sink_->LeftPassed(rule, static_cast<std::int64_t>(set + 1));
            liveRule = rule;
            liveBit = std::uint32_t{1} << (set - first);
            (rule == 1 ? countRuns : alternationRuns) &= ~liveBit;
        }
        bool liveSolved = false;
        const SetBatch::Wanted wanted{countRuns | (liveRule == 1 ? liveBit : 0),
                                      alternationRuns | (liveRule == 2 ? liveBit : 0)};
        right_.EvaluatePassing(
            batch, wanted, reference,
            [&](std::size_t index, std::string_view phrase, const SetBatch::Outcome& outcome) {
                for (std::uint32_t bits = alternationRuns & outcome.alternates; bits != 0; bits &= bits - 1) {
                    Keep(RunOf(2, first + static_cast<std::size_t>(std::countr_zero(bits))), index, phrase);
                }
                for (std::uint32_t bits = countRuns; bits != 0; bits &= bits - 1) {
                    const auto i = static_cast<std::size_t>(std::countr_zero(bits));
                    if (outcome.Total(i) == reference[i]) Keep(RunOf(1, first + i), index, phrase);
                }
                if (liveBit != 0) {
                    const auto i = static_cast<std::size_t>(std::countr_zero(liveBit));
                    if (liveRule == 1 ? outcome.Total(i) == reference[i] : (outcome.alternates & liveBit) != 0) {
                        sink_->Solution(liveRule, static_cast<std::int64_t>(first + i + 1), index, phrase);
                        liveSolved = true;
                    }
                }
                return true;
            });
        if (liveBit != 0) {
            if (!liveSolved) sink_->NoSolution(liveRule, static_cast<std::int64_t>(order_[told_].second + 1));
            ++told_;
        }
    }

    // Tells the solutions `run` kept. Their phrases lie far apart in a long
    // column, long out of the cache: each is fetched a few solutions ahead.
    void TellKept(const RunOutcome& run, int rule, std::int64_t setNumber, SearchSink& sink) const
    {
        constexpr std::size_t kAhead = 8;
        const std::vector<std::uint32_t>& places = run.solutions;
        for (std::size_t k = 0; k < places.size(); ++k) {
            if (k + kAhead < places.size()) __builtin_prefetch(solutionLines_[places[k + kAhead]].second.data());
            const auto& [index, phrase] = solutionLines_[places[k]];
            sink.Solution(rule, setNumber, index, phrase);
        }
    }

    // Tells the run at place `k` of the report order from what it kept.
    void Tell(std::size_t k)
    {
        const auto [rule, s] = order_[k];
        const RunOutcome& run = RunOf(rule, s);
        const auto setNumber = static_cast<std::int64_t>(s + 1);
        if (run.failedAt != 0) {
            sink_->LeftFailed(rule, setNumber, run.failedAt, rule == 1, run.failedPhrase);
            return;
        }
        sink_->LeftPassed(rule, setNumber);
        TellKept(run, rule, setNumber, *sink_);
        if (run.solutions.empty()) sink_->NoSolution(rule, setNumber);
    }

    bool counts_;
    bool alternation_;
    const std::vector<std::string_view>& letterSets_;
    const Column& left_;
    const Column& right_;
    SearchSink* sink_ = nullptr;                   // where Run tells
    std::atomic<std::uint64_t>* found_ = nullptr;  // what Keep counts into
    std::uint64_t unreported_ = 0;                 // solutions kept but not yet counted in found_
    std::vector<RunOutcome> runs_;
    // The right lines that solve a kept run, in column order for each batch.
    std::vector<std::pair<std::size_t, std::string_view>> solutionLines_;
    std::vector<std::pair<int, std::size_t>> order_;  // the runs in report order: rule, set
    std::size_t told_ = 0;                            // runs of order_ told so far
};

}  // namespace vowlix
