// What assistive technology is told of the link strip: a link named by its
// visible text, whose one action opens it as a click does.
#pragma once

#include <QAccessibleInterface>

#include "ui/qt/link_label.h"

namespace vowlix {

QAccessibleInterface* MakeLinkLabelAccessible(LinkLabel* label);

}  // namespace vowlix
