// Reading and writing the text of a multi-line box.
#pragma once

#include <QByteArray>
#include <QPlainTextEdit>

#include <string>

namespace vowlix {

// The box's text as typed, UTF-8, with one '\n' between its lines. A line
// is a paragraph of the box: it may wrap on screen and is read whole; a
// line separator (U+2028), a no-break space or a NUL inside it is kept.
QByteArray BoxText(const QPlainTextEdit& box);

// Appends `line` as one paragraph at the end of the box and scrolls it into
// view. A CR inside `line` breaks the line on screen within the paragraph.
void AppendBoxLine(QPlainTextEdit& box, const std::string& line);

}  // namespace vowlix
