// A click on Search in the real window with 100,000 phrases in the right
// column and no solution, against the core search alone on the same lists.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/puzzle/corpus.h"
#include "bench/support/ratio_reporter.h"
#include "platform/qt/qt_application.h"
#include "puzzle/box_lines.h"
#include "puzzle/search.h"
#include "ui/form1_texts.h"
#include "ui/qt/form1.h"

namespace vowlix::bench {
namespace {

constexpr std::size_t kRightColumnSize = 100'000;

const std::string& RightBox()
{
    static const std::string text = BoxText(NonQualifyingPhrases(kRightColumnSize, 7, 2));
    return text;
}

// The window with both rules ticked and the phrases pasted on the right;
// the sample's left column passes rule 2 with letter set 2 only, so that run
// scans the whole right column and finds nothing.
std::unique_ptr<TForm1> window;

TForm1& Window()
{
    if (!window) window = [] {
        auto made = std::make_unique<TForm1>();
        made->SetNotice([](const std::string&) { std::abort(); });
        made->TestList2->setPlainText(QString::fromStdString(RightBox()));
        for (int row = 0; row < made->RulesBox->count(); ++row) {
            made->RulesBox->item(row)->setCheckState(Qt::Checked);
        }
        made->show();
        QCoreApplication::processEvents();
        return made;
    }();
    return *window;
}

class Lines final : public Report {
public:
    void Clear() override { lines.clear(); }
    void Append(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

void SearchClick(benchmark::State& state)
{
    TForm1& window = Window();
    for (auto _ : state) window.SearchBtn->click();
}

void SearchClickPainted(benchmark::State& state)
{
    TForm1& window = Window();
    for (auto _ : state) {
        window.SearchBtn->click();
        QCoreApplication::processEvents();
    }
}

void CoreSearch(benchmark::State& state)
{
    const std::string& right = RightBox();
    const SearchInput input{.ruleFlags = {true, true},
                            .letterSets = BoxLines(kLettersMemoText),
                            .leftPhrases = BoxLines(kTestList1Text),
                            .rightPhrases = BoxLines(right)};
    Lines report;
    for (auto _ : state) {
        RunSearch(input, report, [](const std::string&) { std::abort(); });
        benchmark::DoNotOptimize(report.lines.data());
    }
}

BENCHMARK(SearchClick)->Name("P3/SearchClick")->Unit(benchmark::kMillisecond);
BENCHMARK(SearchClickPainted)->Name("P3/SearchClickPainted")->Unit(benchmark::kMillisecond);
BENCHMARK(CoreSearch)->Name("P3/CoreSearch")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vowlix::bench

int main(int argc, char** argv)
{
    // The window needs no display: draw it offscreen unless told otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    vowlix::TQtApplication app(argv[0]);
    using vowlix::bench::Ratio;
    const int result = vowlix::bench::RunWithRatios(argc, argv, {
        Ratio{"P3/SearchClick", "P3/CoreSearch", 1.5},
        Ratio{"P3/SearchClickPainted", "P3/CoreSearch", 1.5},
    });
    vowlix::bench::window.reset();  // before the application goes
    return result;
}
