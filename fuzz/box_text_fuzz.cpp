// Fuzzes the Qt box text against a plain UTF-16 -> UTF-8 converter written
// here. AppendBoxUtf8 appends exactly what the converter gives, and that is
// valid UTF-8. Then a document takes a run of edits of every kind a user can
// make (typing and pasting at any position, astral characters split and
// joined by edits, lone surrogates, line and paragraph separators, NULs,
// removals, replacements, whole new texts, pastes longer than a selection
// is read through, grouped edits, undo and redo): after each, the mirror
// holds the converter's reading of the document's raw text.
#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>
#include <QPlainTextDocumentLayout>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/reference_text.h"
#include "ui/qt/box_text.h"

namespace {

// The box's reading of UTF-16: a high surrogate followed by a low one is one
// character, any other surrogate is U+FFFD; a paragraph or line separator
// ends a line.
std::string PlainUtf8(QStringView text)
{
    std::string out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        const bool high = c >= 0xD800 && c < 0xDC00;
        const bool low = c >= 0xDC00 && c < 0xE000;
        if (high && i + 1 < text.size() && text[i + 1].unicode() >= 0xDC00 && text[i + 1].unicode() < 0xE000) {
            c = 0x10000 + (c - 0xD800) * 0x400 + (text[++i].unicode() - 0xDC00);
        } else if (high || low) {
            c = 0xFFFD;
        }
        if (c == 0x2028 || c == 0x2029) c = '\n';
        // Continuation bytes from the last up, then the lead byte.
        const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        constexpr unsigned char kLeadMark[] = {0x00, 0xC0, 0xE0, 0xF0};
        char bytes[4];
        for (int k = trailing; k > 0; --k) {
            bytes[k] = static_cast<char>(0x80 + (c % 64));
            c /= 64;
        }
        bytes[0] = static_cast<char>(kLeadMark[trailing] + c);
        out.append(bytes, static_cast<std::size_t>(trailing + 1));
    }
    return out;
}

bool ValidUtf8(const std::string& text)
{
    for (const reference::Char c : reference::Decode(text)) {
        if (c >= reference::kByte || (c >= 0xD800 && c < 0xE000)) return false;
    }
    return true;
}

// Units that make the conversion bite: both halves of a pair on their own,
// whole pairs, separators, NUL, CR and LF (which a document makes paragraph
// breaks), characters of each UTF-8 length, the frame marks a document
// treats as breaks, the replacement character itself.
constexpr char16_t kUnits[] = {u'a',   u'Z',   u' ',   u'\t',  u'\n',  u'\r',  0,      0xE9,   0x301,
                               0x7FF,  0x800,  0x20AC, 0xA0,   0x2028, 0x2029, 0xD83D, 0xDE00, 0xDBFF,
                               0xDC00, 0xD800, 0xDFFF, 0xFFFD, 0xFDD0, 0xFDD1, 0xFFFC, 0xFEFF, 0xFFFF};

// Up to `most` pieces, each a unit from the table or, from twice its size
// up, the next two bytes as they are; the picks above those give a run of
// ASCII long enough for the converter's eight-at-a-time path, or an emoji's
// pair.
QString Units(FuzzedDataProvider& data, int most)
{
    QString text;
    const int count = data.ConsumeIntegralInRange(0, most);
    for (int i = 0; i < count && data.remaining_bytes() > 0; ++i) {
        const auto pick = data.ConsumeIntegral<std::uint8_t>();
        if (pick < 2 * std::size(kUnits)) {
            text += QChar(kUnits[pick % std::size(kUnits)]);
        } else if (pick < 224) {
            text += QChar(data.ConsumeIntegral<std::uint16_t>());
        } else if (pick < 240) {
            text += QStringLiteral("Sphinx of black quartz").left(pick - 216);
        } else {
            text += QStringLiteral(u"\U0001F600");
        }
    }
    return text;
}

// Qt needs its application object before a document is made; the offscreen
// platform needs no display.
void StartQt()
{
    static int argc = 1;
    static char name[] = "box_text_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

// The document's text without its closing paragraph mark, as the mirror
// reads it.
std::string Expected(const QTextDocument& document)
{
    const QString raw = document.toRawText();
    return PlainUtf8(QStringView(raw).left(document.characterCount() - 1));
}

int Position(FuzzedDataProvider& data, const QTextDocument& document)
{
    return data.ConsumeIntegralInRange(0, document.characterCount() - 1);
}

enum class Edit : std::uint8_t {
    Type,
    Remove,
    Replace,
    DeleteNext,
    DeletePrevious,
    Undo,
    Redo,
    SetText,
    LongPaste,
    Group,
    kMaxValue = Group
};

}  // namespace

// Fontconfig, which lays out a document's text, keeps memory it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    StartQt();
    FuzzedDataProvider data(bytes, size);

    const QString sample = Units(data, 64);
    std::string appended = "prefix";
    vowlix::AppendBoxUtf8(sample, appended);
    FUZZ_CHECK(appended == "prefix" + PlainUtf8(sample));
    FUZZ_CHECK(ValidUtf8(appended));

    // A box's document, laid out as a plain text box lays it out, or a bare
    // one, which the mirror gives the default layout.
    QTextDocument document;
    if (data.ConsumeBool()) document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    document.setPlainText(Units(data, 32));
    vowlix::BoxTextMirror& mirror = vowlix::BoxTextMirror::Of(document);
    FUZZ_CHECK(&vowlix::BoxTextMirror::Of(document) == &mirror);
    FUZZ_CHECK(mirror.Text() == Expected(document));

    QTextCursor cursor(&document);
    bool grouped = false;
    for (int step = 0; step < 64 && data.remaining_bytes() > 0; ++step) {
        switch (data.ConsumeEnum<Edit>()) {
            case Edit::Type:
                cursor.setPosition(Position(data, document));
                cursor.insertText(Units(data, 8));
                break;
            case Edit::Remove:
                cursor.setPosition(Position(data, document));
                cursor.setPosition(Position(data, document), QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
                break;
            case Edit::Replace:
                cursor.setPosition(Position(data, document));
                cursor.setPosition(Position(data, document), QTextCursor::KeepAnchor);
                cursor.insertText(Units(data, 8));
                break;
            case Edit::DeleteNext:
                cursor.setPosition(Position(data, document));
                cursor.deleteChar();
                break;
            case Edit::DeletePrevious:
                cursor.setPosition(Position(data, document));
                cursor.deletePreviousChar();
                break;
            case Edit::Undo:
                if (!grouped) document.undo();
                break;
            case Edit::Redo:
                if (!grouped) document.redo();
                break;
            case Edit::SetText:
                if (!grouped) document.setPlainText(Units(data, 32));
                break;
            case Edit::LongPaste: {
                // Past the length read through a selection.
                const QString piece = Units(data, 4);
                cursor.setPosition(Position(data, document));
                cursor.insertText(piece.repeated(20000 / std::max<qsizetype>(piece.size(), 1)));
                break;
            }
            case Edit::Group:
                // The document tells of a group of edits once, at its end.
                if (grouped) {
                    cursor.endEditBlock();
                } else {
                    cursor.beginEditBlock();
                }
                grouped = !grouped;
                break;
        }
        if (!grouped) FUZZ_CHECK(mirror.Text() == Expected(document));
    }
    if (grouped) cursor.endEditBlock();
    FUZZ_CHECK(mirror.Text() == Expected(document));
    return 0;
}
