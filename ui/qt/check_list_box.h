// A list whose items each carry a two-state check box, with fixed item
// heights and no type-ahead search. Where the desktop draws its font wider
// than the face it stands for, the captions are narrowed to fit the list's
// width rather than cut.
#pragma once

#include <QListWidget>

namespace vowlix {

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    CheckListBox(int itemHeight, bool typeAhead, QWidget* parent);

    // Gives every item `height` pixels, whatever its font asks for.
    void SetItemHeight(int height);

    // Adds an unticked item; the first becomes the current item.
    void AddItem(const QString& caption);
    bool Checked(int row) const;

    void keyboardSearch(const QString& search) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The width the widest item asks for in `font`.
    int WidestItem(const QFont& font) const;
    // Narrows the font's stretch just enough for every item to fit.
    void FitCaptions();

    bool typeAhead_;
};

}  // namespace vowlix
