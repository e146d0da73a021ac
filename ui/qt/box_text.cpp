// Reading and writing the text of a multi-line box.
#include "ui/qt/box_text.h"

#include <QTextCursor>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace vowlix {
namespace {

std::size_t Utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// UTF-16 units of the character whose UTF-8 form starts with `lead`.
qsizetype Utf16Units(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }

// Up to this many UTF-16 units are read through a selection; a selection
// costs a tree search per piece of the document it spans, so more are read
// from one copy of the whole text, which costs a pass over every piece.
constexpr qsizetype kSelectionLimit = qsizetype{1} << 14;

// Appends the UTF-16 units [from, from + count) of `document`.
void AppendDocumentText(const QTextDocument& document, qsizetype from, qsizetype count, std::string& out)
{
    if (count <= 0) return;
    if (count > kSelectionLimit) {
        const QString text = document.toRawText();
        AppendBoxUtf8(QStringView(text).mid(from, count), out);
        return;
    }
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(static_cast<int>(from));
    cursor.setPosition(static_cast<int>(from + count), QTextCursor::KeepAnchor);
    AppendBoxUtf8(cursor.selectedText(), out);
}

}  // namespace

void AppendBoxUtf8(QStringView text, std::string& out)
{
    const char16_t* const units = text.utf16();
    const qsizetype size = text.size();
    // The length first, so the string grows once: exact but for surrogate
    // pairs, counted 3 + 3 for the 4 bytes they take.
    std::size_t length = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        length += c < 0x80 ? 1 : c < 0x800 ? 2 : (c == 0x2028 || c == 0x2029) ? 1 : 3;
    }
    std::size_t at = out.size();
    out.resize(at + length);
    char* const bytes = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        // Runs of ASCII, the common case, go eight units at a time.
        while (i + 8 <= size) {
            std::uint64_t block[2];
            std::memcpy(block, units + i, sizeof block);
            if (((block[0] | block[1]) & 0xFF80FF80FF80FF80u) != 0) break;
            for (int k = 0; k < 8; ++k) bytes[at + k] = static_cast<char>(units[i + k]);
            at += 8;
            i += 8;
        }
        if (i == size) break;
        char32_t c = units[i];
        if (c < 0x80) {
            bytes[at++] = static_cast<char>(c);
            continue;
        }
        if (c == 0x2028 || c == 0x2029) {
            bytes[at++] = '\n';
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c <= 0xDBFF && i + 1 < size && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00u);
            } else {
                c = 0xFFFD;
            }
        }
        if (c < 0x800) {
            bytes[at++] = static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            bytes[at++] = static_cast<char>(0xE0 | (c >> 12));
            bytes[at++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            bytes[at++] = static_cast<char>(0xF0 | (c >> 18));
            bytes[at++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes[at++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        bytes[at++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    out.resize(at);
}

QByteArray BoxText(const QPlainTextEdit& box)
{
    std::string text;
    const QTextDocument& document = *box.document();
    AppendDocumentText(document, 0, document.characterCount() - 1, text);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

BoxTextMirror& BoxTextMirror::Of(QTextDocument& document)
{
    if (auto* mirror = document.findChild<BoxTextMirror*>(QString(), Qt::FindDirectChildrenOnly)) return *mirror;
    return *new BoxTextMirror(document);
}

BoxTextMirror::BoxTextMirror(QTextDocument& document) : QObject(&document), document_(document)
{
    connect(&document, &QTextDocument::contentsChange, this, &BoxTextMirror::OnChange);
    // A document tells of its changes only once it has a layout; a box's
    // document has one, any other gets its default one here.
    document.documentLayout();
}

std::string_view BoxTextMirror::Text()
{
    if (!valid_) Rebuild();
    return text_;
}

void BoxTextMirror::Rebuild()
{
    text_.clear();
    units_ = document_.characterCount() - 1;
    AppendDocumentText(document_, 0, units_, text_);
    cacheUnits_ = 0;
    cacheByte_ = 0;
    valid_ = true;
}

void BoxTextMirror::SetEditTeller(EditTeller teller)
{
    teller_ = std::move(teller);
    if (!valid_) Rebuild();
}

void BoxTextMirror::OnChange(int position, int removed, int added)
{
    if (valid_ && Follow(position, removed, added)) return;
    if (!teller_) return;  // read whole at the next search
    // Told by its length alone, and read whole again, so that the next edit
    // is followed.
    const qsizetype documentUnits = document_.characterCount() - 1;
    const qsizetype removedUnits = std::clamp<qsizetype>(removed, 0, std::max<qsizetype>(units_ - position, 0));
    const qsizetype addedUnits = std::clamp<qsizetype>(added, 0, std::max<qsizetype>(documentUnits - position, 0));
    teller_(position, std::nullopt, static_cast<int>(removedUnits), static_cast<int>(addedUnits));
    Rebuild();
}

bool BoxTextMirror::Follow(int position, int removed, int added)
{
    // The document's end of text is no character of the box; a change that
    // replaces the whole text counts it in both numbers.
    const qsizetype documentUnits = document_.characterCount() - 1;
    qsizetype from = position;
    qsizetype removedUnits = std::clamp<qsizetype>(removed, 0, units_ - from);
    qsizetype addedUnits = std::clamp<qsizetype>(added, 0, documentUnits - from);
    std::size_t start = from >= 0 && from <= units_ ? ByteOffset(from) : std::string::npos;
    valid_ = false;
    if (start == std::string::npos || units_ - removedUnits + addedUnits != documentUnits) return false;
    std::size_t end = start;
    for (qsizetype left = removedUnits; left > 0;) {
        const auto lead = static_cast<unsigned char>(text_[end]);
        left -= Utf16Units(lead);
        end += Utf8Length(lead);
        if (left < 0) return false;
    }
    std::string removedText;
    const int toldRemoved = static_cast<int>(removedUnits), toldAdded = static_cast<int>(addedUnits);
    if (teller_) removedText.assign(text_, start, end - start);
    // A lone surrogate next to the change may pair up with one in it, or
    // lose its pair: such neighbours are read again with the change.
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    if (start >= kReplacement.size() &&
        std::string_view(text_).substr(start - kReplacement.size(), kReplacement.size()) == kReplacement) {
        start -= kReplacement.size();
        --from;
        ++removedUnits;
        ++addedUnits;
    }
    if (std::string_view(text_).substr(end, kReplacement.size()) == kReplacement) {
        end += kReplacement.size();
        ++removedUnits;
        ++addedUnits;
    }
    std::string inserted;
    AppendDocumentText(document_, from, addedUnits, inserted);
    text_.replace(start, end - start, inserted);
    units_ = documentUnits;
    cacheUnits_ = from + addedUnits;
    cacheByte_ = start + inserted.size();
    valid_ = true;
    if (teller_) teller_(position, removedText, toldRemoved, toldAdded);
    return true;
}

std::string_view BoxTextMirror::Span(qsizetype from, qsizetype count)
{
    if (!valid_) Rebuild();
    from = std::clamp<qsizetype>(from, 0, units_);
    count = std::clamp<qsizetype>(count, 0, units_ - from);
    std::size_t start = ByteOffset(from);
    if (start == std::string::npos) return {};
    std::size_t end = ByteOffset(from + count);
    if (end == std::string::npos) return {};
    return std::string_view(text_).substr(start, end - start);
}

std::size_t BoxTextMirror::ByteOffset(qsizetype units)
{
    // Every unit of ASCII text is one byte.
    if (text_.size() == static_cast<std::size_t>(units_)) return static_cast<std::size_t>(units);
    qsizetype at = cacheUnits_;
    std::size_t byte = cacheByte_;
    if (units < at / 2) {
        at = 0;
        byte = 0;
    }
    while (at < units) {
        const auto lead = static_cast<unsigned char>(text_[byte]);
        at += Utf16Units(lead);
        byte += Utf8Length(lead);
    }
    while (at > units) {
        do {
            --byte;
        } while ((static_cast<unsigned char>(text_[byte]) & 0xC0) == 0x80);
        at -= Utf16Units(static_cast<unsigned char>(text_[byte]));
    }
    if (at != units) return std::string::npos;
    cacheUnits_ = at;
    cacheByte_ = byte;
    return byte;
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
