// P3: a click on Search in the real window against the core search on the
// same texts (RunSearchOnBoxes, as the click runs it), right columns of 10^5 and 10^6
// phrases, with no solution and with one phrase in 50 a solution. The
// notice is stubbed: what a solution costs before its notice is the work
// of putting its line on screen. Run interleaved
// (--benchmark_enable_random_interleaving=true) so both see the same machine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/puzzle/corpus.h"
#include "bench/support/ratio_reporter.h"
#include "platform/qt/qt_application.h"
#include "puzzle/box_lines.h"
#include "puzzle/search.h"
#include "ui/form1_texts.h"
#include "ui/qt/box_text.h"
#include "ui/qt/form1.h"

namespace vowlix::bench {
namespace {

constexpr std::size_t kSolutionEvery = 50;

// Phrases that alternate letters of "aeiouy" and others, blanks between
// words: the sample's left column passes rule 2 with that set, so each is a
// solution.
std::string AlternatingPhrase(std::size_t seed)
{
    static constexpr char kSet[] = "aeiouy";
    static constexpr char kOthers[] = "bcdfghjklmnprstvz";
    std::string phrase;
    const std::size_t letters = 6 + seed % 14;
    for (std::size_t i = 0; i < letters; ++i) {
        if (i > 0 && (seed + i) % 5 == 0) phrase += ' ';
        phrase += i % 2 == 0 ? kOthers[(seed * 7 + i) % 17] : kSet[(seed + i * 3) % 6];
    }
    phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    return phrase;
}

struct Column {
    std::string text;
    std::size_t solutions = 0;
};

const Column& RightColumn(std::size_t lines, bool withSolutions)
{
    static std::map<std::pair<std::size_t, bool>, Column> made;
    Column& column = made[{lines, withSolutions}];
    if (column.text.empty()) {
        std::vector<std::string> phrases = NonQualifyingPhrases(lines, 7, 2);
        if (withSolutions) {
            for (std::size_t i = kSolutionEvery / 2; i < lines; i += kSolutionEvery) {
                phrases[i] = AlternatingPhrase(i);
                ++column.solutions;
            }
        }
        column.text = BoxText(phrases);
    }
    return column;
}

// One window per right column, both rules ticked, the column pasted in;
// made before the first timed click and kept.
std::map<std::pair<std::size_t, bool>, std::unique_ptr<TForm1>> windows;
std::size_t noticesShown = 0;

TForm1& Window(std::size_t lines, bool withSolutions)
{
    std::unique_ptr<TForm1>& window = windows[{lines, withSolutions}];
    if (!window) {
        window = std::make_unique<TForm1>();
        window->SetNotice([](const std::string&) { ++noticesShown; });
        window->TestList2->setPlainText(QString::fromStdString(RightColumn(lines, withSolutions).text));
        for (int row = 0; row < window->RulesBox->count(); ++row) {
            window->RulesBox->item(row)->setCheckState(Qt::Checked);
        }
        window->show();
        QCoreApplication::processEvents();
        window->SearchBtn->click();  // the first click reads the boxes whole
    }
    return *window;
}

void Click(benchmark::State& state, bool withSolutions)
{
    const auto lines = static_cast<std::size_t>(state.range(0));
    TForm1& window = Window(lines, withSolutions);
    noticesShown = 0;
    for (auto _ : state) {
        window.SearchBtn->click();
        QCoreApplication::processEvents();
    }
    state.counters["solutions"] = static_cast<double>(noticesShown) / static_cast<double>(state.iterations());
}

// Reading the right column whole, as the first click does and as every
// click would without the copy kept in step with the edits: the box's own
// reading (one copy of the text, then UTF-8 with the lines it shows), and
// Qt's two copies alone (toRawText, toUtf8) for comparison.
void ReadScratch(benchmark::State& state)
{
    TForm1& window = Window(static_cast<std::size_t>(state.range(0)), false);
    for (auto _ : state) benchmark::DoNotOptimize(vowlix::BoxText(*window.TestList2).size());
}

void ReadRawText(benchmark::State& state)
{
    TForm1& window = Window(static_cast<std::size_t>(state.range(0)), false);
    for (auto _ : state) benchmark::DoNotOptimize(window.TestList2->document()->toRawText().toUtf8().size());
}

class Lines final : public Report {
public:
    void Clear() override { lines.clear(); }
    void Append(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

void Core(benchmark::State& state, bool withSolutions)
{
    const std::string& right = RightColumn(static_cast<std::size_t>(state.range(0)), withSolutions).text;
    Lines report;
    std::size_t notices = 0;
    for (auto _ : state) {
        // The search a click runs, on the same texts.
        const SearchBoxes boxes{.ruleFlags = {true, true},
                                .letterSets = BoxLines(kLettersMemoText),
                                .leftText = kTestList1Text,
                                .rightText = right};
        ReportSink sink(report, [&notices](const std::string&) { ++notices; });
        RunSearchOnBoxes(boxes, sink);
        benchmark::DoNotOptimize(report.lines.data());
    }
    state.counters["solutions"] = static_cast<double>(notices) / static_cast<double>(state.iterations());
}

void Register()
{
    benchmark::RegisterBenchmark("P3/ReadBox/whole", ReadScratch)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("P3/ReadBox/qtCopies", ReadRawText)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (const bool solutions : {false, true}) {
        const std::string kind = solutions ? "/solutions" : "/none";
        for (const char* name : {"P3/Click", "P3/Core"}) {
            benchmark::RegisterBenchmark((name + kind).c_str(), name == std::string("P3/Click") ? Click : Core,
                                         solutions)
                ->Arg(100'000)
                ->Arg(1'000'000)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

// The ratios, and what each solution costs the click beyond the core's own
// work for it: (click - core) / solutions, both with solutions.
class ClickReporter final : public RatioReporter {
public:
    using RatioReporter::RatioReporter;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration) {
                milliseconds_[run.run_name.str()].push_back(run.GetAdjustedRealTime());
            } else if (run.aggregate_name == "median") {
                medians_[run.run_name.str()] = run.GetAdjustedRealTime();
            } else {
                continue;
            }
            const auto solutions = run.counters.find("solutions");
            if (solutions != run.counters.end()) solutions_[run.run_name.str()] = solutions->second;
        }
        RatioReporter::ReportRuns(runs);
    }
    void PrintPerSolution()
    {
        for (const std::int64_t lines : {100'000, 1'000'000}) {
            const std::string size = "/" + std::to_string(lines) + "/real_time";
            const double click = Median("P3/Click/solutions" + size);
            const double core = Median("P3/Core/solutions" + size);
            const double solutions = solutions_["P3/Click/solutions" + size];
            if (click < 0 || core < 0 || solutions <= 0) continue;
            std::printf("  extra per solution before its notice, %lld lines: %.4f ms (target <= 0.05)\n",
                        static_cast<long long>(lines), (click - core) / solutions);
        }
    }

private:
    double Median(const std::string& name)
    {
        if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
        std::vector<double>& values = milliseconds_[name];
        if (values.empty()) return -1;
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> milliseconds_;
    std::map<std::string, double> medians_;
    std::map<std::string, double> solutions_;
};

}  // namespace
}  // namespace vowlix::bench

int main(int argc, char** argv)
{
    // The window needs no display: draw it offscreen unless told otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    vowlix::TQtApplication app(argv[0]);
    using vowlix::bench::Ratio;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vowlix::bench::Register();
    std::vector<Ratio> ratios;
    for (const char* size : {"100000", "1000000"}) {
        const std::string suffix = std::string("/none/") + size + "/real_time";
        ratios.push_back(Ratio{"P3/Click" + suffix, "P3/Core" + suffix, 1.3});
    }
    vowlix::bench::ClickReporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatios();
    reporter.PrintPerSolution();
    vowlix::bench::windows.clear();  // before the application goes
    return 0;
}
