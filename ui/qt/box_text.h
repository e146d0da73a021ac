// Reading and writing the text of a multi-line box.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPlainTextEdit>
#include <QStringView>
#include <QTextDocument>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vowlix {

// Appends `text` to `out` in UTF-8 as the search reads a box: a paragraph
// break (U+2029) and a line separator (U+2028) both end a line, so each
// becomes '\n'; a surrogate without its pair becomes U+FFFD. Everything
// else is kept as typed: no-break spaces, NULs, tabs.
void AppendBoxUtf8(QStringView text, std::string& out);

// The box's text read from scratch, as the search reads it: UTF-8 with one
// '\n' between the lines the box shows. A line is a paragraph of the box,
// or a part of one between line separators; it may wrap on screen and is
// read whole.
QByteArray BoxText(const QPlainTextEdit& box);

// The same text, kept in step with every edit of a document, so that a
// search reads it without copying the box. Made on first use and owned by
// the document.
class BoxTextMirror final : public QObject {
    Q_OBJECT
public:
    static BoxTextMirror& Of(QTextDocument& document);

    // Valid until the document's next edit.
    std::string_view Text();

    // The UTF-16 units [from, from + count) of the text, in the same UTF-8;
    // empty where a bound falls inside a surrogate pair. Valid until the
    // document's next edit.
    std::string_view Span(qsizetype from, qsizetype count);

    // Told of each edit of the document once it is followed: where it was,
    // the text it took out as the search read it (valid during the call
    // only), or nullopt where that is not known, and how many UTF-16 units
    // it took out and put in. Setting one follows the document from then on.
    using EditTeller =
        std::function<void(int position, std::optional<std::string_view> removed, int removedUnits, int addedUnits)>;
    void SetEditTeller(EditTeller teller);

private:
    explicit BoxTextMirror(QTextDocument& document);
    void OnChange(int position, int removed, int added);
    // Applies the edit to the copy; false when it cannot be followed, which
    // leaves the copy to be read whole.
    bool Follow(int position, int removed, int added);
    // Reads the document whole; used when an edit cannot be followed.
    void Rebuild();
    // Byte offset of UTF-16 position `units` of the text, or npos when it
    // falls inside a surrogate pair.
    std::size_t ByteOffset(qsizetype units);

    QTextDocument& document_;
    std::string text_;
    qsizetype units_ = 0;  // UTF-16 units of the document that text_ holds
    bool valid_ = false;
    EditTeller teller_;
    // The last position mapped, where the next edit most likely is.
    qsizetype cacheUnits_ = 0;
    std::size_t cacheByte_ = 0;
};

// Appends each of `lines` as one paragraph at the end of the box and scrolls
// the last into view. A CR or LF inside a line breaks the line on screen
// within its paragraph.
void AppendBoxLines(QPlainTextEdit& box, const std::vector<std::string>& lines);

}  // namespace vowlix
