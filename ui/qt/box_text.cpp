// Reading and writing the text of a multi-line box.
#include "ui/qt/box_text.h"

#include <QTextCursor>
#include <QTextDocument>

namespace vowlix {

QByteArray BoxText(const QPlainTextEdit& box)
{
    // toPlainText would turn line separators into line breaks and no-break
    // spaces into blanks; the raw text keeps what was typed and separates
    // paragraphs by U+2029 alone (typed ones already became paragraphs).
    QString text = box.document()->toRawText();
    char16_t* const units = reinterpret_cast<char16_t*>(text.data());
    const qsizetype size = text.size();
    // Written without a branch so that the compiler can vectorise it.
    for (qsizetype i = 0; i < size; ++i) units[i] = units[i] == u'\u2029' ? u'\n' : units[i];
    return text.toUtf8();
}

void AppendBoxLines(QPlainTextEdit& box, const std::vector<std::string>& lines)
{
    if (lines.empty()) return;
    // One paragraph per line, all put in with one edit: the box lays out
    // and scrolls once, however many lines there are.
    QString paragraphs;
    for (const std::string& line : lines) {
        QString paragraph = QString::fromStdString(line);
        paragraph.replace(QLatin1Char('\r'), QChar::LineSeparator);
        paragraph.replace(QLatin1Char('\n'), QChar::LineSeparator);
        if (&line != &lines.front()) paragraphs += QLatin1Char('\n');
        paragraphs += paragraph;
    }
    box.appendPlainText(paragraphs);
    box.moveCursor(QTextCursor::End);
    box.ensureCursorVisible();
}

}  // namespace vowlix
