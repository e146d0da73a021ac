// Reading and writing the text of a multi-line box.
#pragma once

#include <QByteArray>
#include <QPlainTextEdit>

#include <string>
#include <vector>

namespace vowlix {

// The box's text as typed, UTF-8, with one '\n' between its lines. A line
// is a paragraph of the box: it may wrap on screen and is read whole; a
// line separator (U+2028), a no-break space or a NUL inside it is kept.
QByteArray BoxText(const QPlainTextEdit& box);

// Appends each of `lines` as one paragraph at the end of the box and scrolls
// the last into view. A CR or LF inside a line breaks the line on screen
// within its paragraph.
void AppendBoxLines(QPlainTextEdit& box, const std::vector<std::string>& lines);

}  // namespace vowlix
