// The real TForm1 on Qt with whatever fonts the desktop has: every declared
// face is drawn with itself or a sans-serif substitute, and no declared text
// is cut short. Run with the usual fonts and with fontconfig set-ups that
// hide some; EXPECTED_FACE names the face each run should get.
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>

#include "platform/qt/qt_application.h"
#include "ui/form1_layout.h"
#include "ui/qt/form1.h"

namespace vowlix {

class Form1FontsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    // Where a rule's caption is drawn, as the list's delegate lays it out.
    QRect CaptionRect(int row) const
    {
        const CheckListBox& list = *form->RulesBox;
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = list.visualItemRect(list.item(row));
        option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.font = list.font();
        option.text = list.item(row)->text();
        return list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void everyDeclaredFaceIsItselfOrASansSerifSubstitute()
    {
        // The face this run's fonts should give, so that a set-up that was
        // not read cannot pass unnoticed.
        const QString expected = qEnvironmentVariable("EXPECTED_FACE");
        if (!expected.isEmpty()) QCOMPARE(QFontInfo(form->RulesBox->font()).family(), expected);
        for (const ControlSpec& row : Form1Controls()) {
            if (row.font == nullptr) continue;
            auto* widget = form->findChild<QWidget*>(QString::fromUtf8(row.name.data(), row.name.size()));
            const QString declared = QString::fromUtf8(row.font->family.data(), row.font->family.size());
            const QString shown = QFontInfo(widget->font()).family();
            QVERIFY2(shown == declared || QFont::substitutes(declared).contains(shown, Qt::CaseInsensitive),
                     qPrintable(declared + " is drawn with " + shown));
            QVERIFY2(!shown.contains(QLatin1String("Serif")) || shown.contains(QLatin1String("Sans")),
                     qPrintable(declared + " is drawn with a serif face, " + shown));
        }
    }

    void noDeclaredTextIsCutShort()
    {
        const auto fits = [](const QWidget& widget, const QString& text, int width) {
            return QFontMetrics(widget.font()).horizontalAdvance(text) <= width;
        };
        for (QLabel* label : {form->Label2, form->Label3, static_cast<QLabel*>(form->StaticText1)}) {
            QVERIFY2(fits(*label, label->text(), label->contentsRect().width()), qPrintable(label->text()));
            QVERIFY(QFontMetrics(label->font()).height() <= label->contentsRect().height());
        }
        QStyleOptionButton button;
        button.initFrom(form->SearchBtn);
        const QRect contents =
            form->SearchBtn->style()->subElementRect(QStyle::SE_PushButtonContents, &button, form->SearchBtn);
        QVERIFY(fits(*form->SearchBtn, form->SearchBtn->text(), contents.width()));
        for (int row = 0; row < form->RulesBox->count(); ++row) {
            const QString caption = form->RulesBox->item(row)->text();
            const QRect rect = CaptionRect(row);
            QCOMPARE(QFontMetrics(form->RulesBox->font()).elidedText(caption, Qt::ElideRight, rect.width()), caption);
            // The item's text ends inside the list, not under its edge.
            QVERIFY2(rect.right() < form->RulesBox->viewport()->width(), qPrintable(caption));
        }
    }
};

}  // namespace vowlix

int main(int argc, char** argv)
{
    vowlix::TQtApplication app(argv[0]);
    vowlix::Form1FontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form1_fonts_test.moc"
