// The main window as the Qt tests start it: shown and active, its notices
// kept in `notices` in place of the message box.
#pragma once

#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "ui/qt/form1.h"

namespace vowlix {

// True once the new window is the active one.
inline bool ShowForm(std::unique_ptr<TForm1>& form, std::vector<std::string>& notices)
{
    notices.clear();
    form = std::make_unique<TForm1>();
    form->SetNotice([&notices](const std::string& text) { notices.push_back(text); });
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
}

}  // namespace vowlix
