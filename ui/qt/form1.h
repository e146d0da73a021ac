// The main window on Qt, built from the declared layout of TForm1.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QMargins>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "puzzle/rules.h"
#include "ui/qt/announcer.h"
#include "ui/qt/check_list_box.h"
#include "ui/qt/discovery_runner.h"
#include "ui/qt/link_label.h"
#include "ui/qt/search_window.h"

namespace vowlix {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The controls, named as in the layout (their objectName too).
    LinkLabel* StaticText1;
    QFrame* Panel1;
    QPlainTextEdit* Memo1;
    QPushButton* SearchBtn;
    QLabel* Label2;
    QPlainTextEdit* ResultsMemo;
    QPlainTextEdit* Memo4;
    QPlainTextEdit* TestList1;
    QPlainTextEdit* TestList2;
    QLabel* Label3;
    CheckListBox* RulesBox;
    QPlainTextEdit* LettersMemo;

    // Opens the maker's web page.
    void StaticText1Click(QObject* Sender);
    // Runs the search on the four inputs as they are now and writes the
    // report into ResultsMemo; each solution is also shown as a notice.
    // Does nothing while a search runs; stops a discovery that runs.
    void SearchBtnClick(QObject* Sender);

    // Finds the property the left column's phrases share, off the window's
    // thread (discovery_menu.h gives the command).
    DiscoveryRunner* Discovery;

    // Replaces the modal message box that shows the search's notices; the
    // replacement counts as closed by the user when it returns.
    void SetNotice(ShowMessage notice)
    {
        notice_ = [notice = std::move(notice)](const std::string& text) {
            notice(text);
            return true;
        };
    }

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether a box is taking a long paste, whose text is not all in yet.
    bool Pasting() const;
    // Centres the window with its frame on its screen, inside the screen's
    // work area; the layout is drawn smaller where it would not fit there.
    void PlaceOnScreen();
    // Centres the window again once its frame is known, up to the first
    // time it is active.
    void PlaceAgainIfFramed();
    // Draws the layout, fonts included, at `scale` (FittingLayoutScale).
    void SetLayoutScale(double scale);

    std::vector<QWidget*> controls_;  // in the order of the layout's rows
    Announcer* announcer_;            // tells how a search without notices ended
    NoticeAction notice_;
    bool searching_ = false;
    double layoutScale_ = 1.0;
    bool placed_ = false;
    bool beenActive_ = false;
    QMargins placedFrame_;  // the frame the window was centred with
};

// The main window, made by the program body.
extern TForm1* Form1;

}  // namespace vowlix
