// Reading and writing the text of a multi-line box.
#include "ui/qt/box_text.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace vowlix {

std::string BoxText(const QPlainTextEdit& box)
{
    // toPlainText would turn line separators into line breaks and no-break
    // spaces into blanks; the raw text keeps what was typed and separates
    // paragraphs by U+2029 alone (typed ones already became paragraphs).
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.toStdString();
}

void AppendBoxLine(QPlainTextEdit& box, const std::string& line)
{
    QString paragraph = QString::fromStdString(line);
    paragraph.replace(QLatin1Char('\r'), QChar::LineSeparator);
    paragraph.replace(QLatin1Char('\n'), QChar::LineSeparator);
    box.appendPlainText(paragraph);
    box.moveCursor(QTextCursor::End);
    box.ensureCursorVisible();
}

}  // namespace vowlix
