// A paste of 10^6 lines into one box of the real window, or into a bare
// QPlainTextEdit of the same size for Qt's own cost. One paste per run, so
// that run-paste-bench can interleave the runs and read each one's memory.
// Usage: qt_paste_bench BOX|bare [LINES] [paste|repaste]
// "paste" selects the box's own text and pastes over it; "repaste" fills the
// box with the same LINES lines first, so the paste also takes them out.
// The key goes in as a keyboard's does, through the event loop, which runs
// until the box holds the pasted text. Prints the paste's time (to the box
// painted), the longest time the window's thread was held without handling
// its events, the next Search click's time, the growth of resident memory,
// and the time of one undo of the paste (Ctrl+Z), which Qt's undo takes in
// one go.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bench/puzzle/corpus.h"
#include "platform/qt/qt_application.h"
#include "ui/qt/form1.h"
#include "ui/qt/memo.h"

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

void PostKey(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

bool StillPasting(const QPlainTextEdit& box)
{
    const auto* memo = dynamic_cast<const vowlix::Memo*>(&box);
    return memo != nullptr && memo->Pasting();
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s BOX|bare [LINES] [paste|repaste]\n", argv[0]);
        return 2;
    }
    const std::string target = argv[1];
    const std::size_t lines = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1'000'000;
    const bool repaste = argc > 3 && std::string(argv[3]) == "repaste";
    vowlix::TQtApplication app(argv[0]);
    const QString text =
        QString::fromStdString(vowlix::bench::BoxText(vowlix::bench::NonQualifyingPhrases(lines, 7, 2)));
    QApplication::clipboard()->setText(text);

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
    if (repaste) box->setPlainText(text);
    box->setFocus();
    // What the box does once after a change of its text (its layout, its
    // painting) is done before the measure.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const auto before = Memory();
    const qsizetype expected = text.size();

    // A timer of no interval runs once in each pass of the event loop: the
    // longest gap between its runs is the longest the thread was held.
    QElapsedTimer timer;
    qint64 lastTick = 0, longestHold = 0;
    QTimer ticks;
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = timer.nsecsElapsed();
        longestHold = std::max(longestHold, now - lastTick);
        lastTick = now;
    });
    timer.start();
    ticks.start();
    PostKey(*box, Qt::Key_A, Qt::ControlModifier);
    PostKey(*box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    while (StillPasting(*box) || box->document()->characterCount() - 1 != expected) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    const double pasteMs = timer.nsecsElapsed() / 1e6;
    longestHold = std::max(longestHold, timer.nsecsElapsed() - lastTick);
    ticks.stop();
    const auto after = Memory();

    QElapsedTimer click;
    click.start();
    if (!bare) form->SearchBtn->click();
    const double clickMs = bare ? 0 : click.nsecsElapsed() / 1e6;
    const int blocks = box->document()->blockCount();
    QElapsedTimer undo;
    undo.start();
    box->undo();
    const double undoMs = undo.nsecsElapsed() / 1e6;
    std::printf(
        "%s paste_ms=%.0f hold_ms=%.0f click_ms=%.1f rss_growth_mib=%.0f peak_mib=%.0f undo_ms=%.0f blocks=%d\n",
        target.c_str(), pasteMs, longestHold / 1e6, clickMs, after.first - before.first, after.second, undoMs, blocks);
    return 0;
}
