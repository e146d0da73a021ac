// The accessibility events of a box's edits, with the text each took out.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include <optional>
#include <string_view>

namespace vowlix {

// Tells assistive technologies of each edit of a box: where, what it took
// out and what it put in. The toolkit's own events tell blanks for the text
// taken out, so that a screen reader says "space" for whatever Backspace
// took; these tell it from the copy of the box's text the window keeps.
class BoxChangeEvents final : public QObject {
    Q_OBJECT
public:
    // Takes over the box's text-changed events, once.
    static BoxChangeEvents& Of(QPlainTextEdit& box);

    // From here to Release the edits are told as one: the UTF-16 units
    // [from, from + removed) of the box, which are about to go, are replaced
    // by what stands at `from` when Release is called.
    void Hold(int from, int removed);
    void Release(int added);

private:
    explicit BoxChangeEvents(QPlainTextEdit& box);
    // Stops the editor's own text-changed events.
    void TakeOver();
    void Told(int position, std::optional<std::string_view> removed, int removedUnits, int addedUnits);
    void Send(int position, const QString& removed, int addedUnits);

    QPlainTextEdit& box_;
    QPointer<QObject> control_;  // the editor's text control
    bool held_ = false;
    int heldFrom_ = 0;
    QString heldRemoved_;
};

}  // namespace vowlix
