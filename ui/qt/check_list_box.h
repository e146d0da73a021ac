// A list whose items each carry a two-state check box, with fixed item
// heights and no type-ahead search.
#pragma once

#include <QListWidget>

namespace vowlix {

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    CheckListBox(int itemHeight, bool typeAhead, QWidget* parent);

    // Adds an unticked item.
    void AddItem(const QString& caption);
    bool Checked(int row) const;

    void keyboardSearch(const QString& search) override;

private:
    bool typeAhead_;
};

}  // namespace vowlix
