// What assistive technology is told of a check list box: a list whose
// items are checkable, each ticked or unticked by its one action, and which
// says when a tick changes.
#pragma once

#include <QAccessibleInterface>

#include "ui/qt/check_list_box.h"

namespace vowlix {

QAccessibleInterface* MakeCheckListAccessible(CheckListBox* list);

// Tells assistive technology that the tick of `row` changed.
void NotifyCheckChanged(CheckListBox& list, int row);

// Tells assistive technology that the focus is on the current row of
// `list`, which has the focus.
void NotifyCurrentRowFocused(CheckListBox& list);

}  // namespace vowlix
