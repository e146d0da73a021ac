// The real TForm1 on Qt under a dark theme and under the default one: each
// box's text against its background, and the marks of the keyboard focus,
// measured from the pixels drawn.
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <memory>

#include "platform/qt/qt_application.h"
#include "ui/qt/form1.h"
#include "ui/qt/push_button.h"
#include "ui/qt/qt_looks.h"

namespace vowlix {
namespace {

// KDE's Breeze Dark, link colour included.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor window(49, 54, 59), base(35, 38, 41), text(252, 252, 252);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, window);
    dark.setColor(QPalette::Base, base);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                                     QPalette::HighlightedText}) {
        dark.setColor(role, text);
    }
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::Link, QColor(29, 153, 243));
    return dark;
}

struct Measured {
    QColor background;  // the colour most pixels have
    QColor text;        // the pixel that stands out most against it
    double contrast;
};

// What `area` of `widget` shows, as drawn.
Measured MeasureText(QWidget* widget, const QRect& area)
{
    const QImage image = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background)) background = it.key();
    }
    Measured measured{QColor(background), QColor(background), 1.0};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = ContrastRatio(QColor(it.key()), measured.background);
        if (contrast > measured.contrast) measured = {measured.background, QColor(it.key()), contrast};
    }
    return measured;
}

// The part of a box where its text is drawn: inside its frame.
QRect TextArea(QPlainTextEdit* box) { return box->viewport()->geometry(); }

QImage Drawn(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The one-pixel ring just inside `area`'s edge.
bool OnRing(const QRect& area, const QPoint& p)
{
    return area.contains(p) &&
        (p.x() == area.left() || p.x() == area.right() || p.y() == area.top() || p.y() == area.bottom());
}

// The pixels of `after` that differ from `before`, of images alike in size.
QList<QPoint> Changed(const QImage& before, const QImage& after)
{
    QList<QPoint> changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) changed << QPoint(x, y);
        }
    }
    return changed;
}

// Whether every pixel of the ring just inside `area` stands out by at
// least 3:1 against what was there before, as a focus mark must.
bool RingStandsOut(const QImage& before, const QImage& after, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (OnRing(area, {x, y}) && ContrastRatio(QColor(after.pixel(x, y)), QColor(before.pixel(x, y))) < 3) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class Form1ThemeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    void Open()
    {
        form = std::make_unique<TForm1>();
        form->SetNotice([](const std::string&) {});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Every text of the window stands out by 4.5:1 or more, the pale boxes
    // keep their colours, and the link takes the dark theme's colour.
    void CheckReadableUnderTheDarkTheme()
    {
        struct Box {
            const char* name;
            QWidget* widget;
            QRect area;
        };
        CheckListBox* rules = form->RulesBox;
        const QRect firstRule = rules->visualItemRect(rules->item(0));
        const Box boxes[] = {
            {"Memo1", form->Memo1, TextArea(form->Memo1)},
            {"Memo4", form->Memo4, TextArea(form->Memo4)},
            {"TestList1", form->TestList1, TextArea(form->TestList1)},
            {"TestList2", form->TestList2, TextArea(form->TestList2)},
            {"ResultsMemo", form->ResultsMemo, TextArea(form->ResultsMemo)},
            {"LettersMemo", form->LettersMemo, TextArea(form->LettersMemo)},
            // The caption, right of the tick box.
            {"RulesBox", rules->viewport(), firstRule.adjusted(firstRule.height() + 4, 0, 0, 0)},
            {"Label2", form->Label2, form->Label2->rect()},
            {"Label3", form->Label3, form->Label3->rect()},
        };
        for (const Box& box : boxes) {
            const Measured m = MeasureText(box.widget, box.area);
            QVERIFY2(m.contrast >= 4.5,
                     qPrintable(QStringLiteral("%1: text %2 on %3, %4:1")
                                    .arg(box.name, m.text.name(), m.background.name())
                                    .arg(m.contrast, 0, 'f', 2)));
        }
        // The boxes that follow the theme are dark; the pale ones stay pale,
        // with the dark text they were drawn with.
        QCOMPARE(MeasureText(form->ResultsMemo, TextArea(form->ResultsMemo)).background, QColor(35, 38, 41));
        QCOMPARE(MeasureText(form->Memo1, TextArea(form->Memo1)).background, QColor(192, 220, 192));
        QCOMPARE(MeasureText(form->Memo4, TextArea(form->Memo4)).text, QColor(Qt::black));
        // Blue on the dark strip is 1.4:1: the link takes the theme's colour.
        const Measured link = MeasureText(form->StaticText1, form->StaticText1->rect());
        QCOMPARE(link.background, QColor(49, 54, 59));
        QCOMPARE(link.text, QColor(29, 153, 243));
    }

private slots:
    void cleanup()
    {
        form.reset();
        QApplication::setPalette(QPalette());
    }

    void underADarkThemeEveryTextIsReadable()
    {
        QApplication::setPalette(DarkPalette());
        Open();
        CheckReadableUnderTheDarkTheme();
    }

    // The desktop's theme changes while the window is open.
    void aThemeChangedWhileOpenIsFollowed()
    {
        Open();
        QApplication::setPalette(DarkPalette());
        QCoreApplication::processEvents();  // where the theme reaches the window
        CheckReadableUnderTheDarkTheme();
    }

    void theFocusIsShown_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default theme") << false;
        QTest::newRow("dark theme") << true;
    }

    // Each text box with the focus shows a frame inside its edge, in its
    // text's colour, and nothing else of it changes: no text, no size. The
    // rule row's and the button's marks stand out by at least 3:1.
    void theFocusIsShown()
    {
        QFETCH(bool, dark);
        if (dark) QApplication::setPalette(DarkPalette());
        Open();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        for (QPlainTextEdit* box :
             {form->Memo1, form->ResultsMemo, form->Memo4, form->TestList1, form->TestList2, form->LettersMemo}) {
            box->setCursorWidth(0);  // the caret shows the focus too, but blinks
            form->StaticText1->setFocus();
            const QRect bounds = box->geometry();
            const QImage before = Drawn(box);
            box->setFocus();
            QVERIFY(box->hasFocus());
            const QImage after = Drawn(box);
            QCOMPARE(box->geometry(), bounds);
            const QList<QPoint> changed = Changed(before, after);
            QVERIFY2(!changed.isEmpty(), qPrintable(box->objectName()));
            const QRect textArea = TextArea(box);
            for (const QPoint& p : changed) {
                QVERIFY2(
                    OnRing(box->rect(), p) || OnRing(textArea, p),
                    qPrintable(QStringLiteral("%1 changed at %2, %3").arg(box->objectName()).arg(p.x()).arg(p.y())));
            }
            const QColor text = box->palette().color(QPalette::Text);
            const QColor background = MeasureText(box, textArea).background;
            QVERIFY(ContrastRatio(text, background) >= 3);
            for (int x = 0; x < box->width(); ++x) QCOMPARE(QColor(after.pixel(x, 0)), text);
            for (int y = 0; y < textArea.height(); ++y)
                QCOMPARE(QColor(after.pixel(textArea.left(), textArea.top() + y)), text);
        }

        CheckListBox* rules = form->RulesBox;
        form->StaticText1->setFocus();
        const QImage listBefore = Drawn(rules->viewport());
        rules->setFocus();
        const QImage listAfter = Drawn(rules->viewport());
        const QRect row = rules->visualItemRect(rules->item(rules->currentRow()));
        // Against the list's own colour: the row's mark may touch its tick box.
        QImage listColour(listBefore.size(), listBefore.format());
        listColour.fill(listBefore.pixel(row.right() - 2, row.center().y()));
        QVERIFY(RingStandsOut(listColour, listAfter, row));

        PushButton* search = static_cast<PushButton*>(form->SearchBtn);
        form->StaticText1->setFocus();
        const QImage buttonBefore = Drawn(search);
        search->setFocus();
        const QImage buttonAfter = Drawn(search);
        QVERIFY(RingStandsOut(buttonBefore, buttonAfter, search->rect().adjusted(3, 3, -3, -3)));
    }

    void theDefaultThemeLooksAsDesigned()
    {
        Open();
        const QImage shown = form->grab().toImage();
        const Measured link = MeasureText(form->StaticText1, form->StaticText1->rect());
        QCOMPARE(link.text, QColor(0, 0, 255));
        // With the theme's own text colours in every box the window draws
        // the same pixels: the fixed colours change nothing here.
        for (QWidget* box :
             std::initializer_list<QWidget*>{form->Memo1, form->Memo4, form->TestList1, form->TestList2}) {
            QPalette palette = box->palette();
            palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
            palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
            box->setPalette(palette);
        }
        QCOMPARE(form->grab().toImage(), shown);
    }
};

}  // namespace vowlix

int main(int argc, char** argv)
{
    vowlix::TQtApplication app(argv[0]);
    vowlix::Form1ThemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form1_theme_test.moc"
