// A paste of 10^6 lines into one box of the real window, or into a bare
// QPlainTextEdit of the same size for Qt's own cost. One paste per run, so
// that run-paste-bench can interleave the runs and read each one's memory.
// Usage: qt_paste_bench BOX|bare [LINES]
// Prints the paste's time (to the box painted), the next Search click's
// time, and the growth of resident memory.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bench/puzzle/corpus.h"
#include "platform/qt/qt_application.h"
#include "ui/qt/form1.h"

namespace {

// Resident memory now and at its peak, in MiB.
std::pair<double, double> Memory()
{
    std::ifstream status("/proc/self/status");
    double rss = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::atof(line.c_str() + 6) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::atof(line.c_str() + 6) / 1024;
    }
    return {rss, peak};
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s BOX|bare [LINES]\n", argv[0]);
        return 2;
    }
    const std::string target = argv[1];
    const std::size_t lines = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1'000'000;
    vowlix::TQtApplication app(argv[0]);
    const std::string text = vowlix::bench::BoxText(vowlix::bench::NonQualifyingPhrases(lines, 7, 2));
    QApplication::clipboard()->setText(QString::fromStdString(text));

    auto form = std::make_unique<vowlix::TForm1>();
    form->SetNotice([](const std::string&) {});
    std::unique_ptr<QPlainTextEdit> bare;
    QPlainTextEdit* box = nullptr;
    if (target == "bare") {
        bare = std::make_unique<QPlainTextEdit>();
        bare->resize(form->TestList2->size());
        bare->show();
        box = bare.get();
    } else {
        form->show();
        box = form->findChild<QPlainTextEdit*>(QString::fromStdString(target));
        if (box == nullptr) {
            std::fprintf(stderr, "no box named %s\n", target.c_str());
            return 2;
        }
        form->SearchBtn->click();  // the boxes are followed from here on
    }
    QCoreApplication::processEvents();
    const auto before = Memory();

    QElapsedTimer timer;
    timer.start();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const double pasteMs = timer.nsecsElapsed() / 1e6;
    const auto after = Memory();

    timer.restart();
    if (!bare) form->SearchBtn->click();
    const double clickMs = bare ? 0 : timer.nsecsElapsed() / 1e6;
    std::printf("%s paste_ms=%.0f click_ms=%.1f rss_growth_mib=%.0f peak_mib=%.0f blocks=%d\n", target.c_str(), pasteMs,
                clickMs, after.first - before.first, after.second, box->document()->blockCount());
    return 0;
}
