// Makes the Qt widget for one row of a declared layout.
#pragma once

#include <QWidget>

#include "ui/form1_layout.h"

namespace vowlix {

// A widget of the row's kind, child of `parent`, named after the row and
// given its bounds, font, colours, scroll bars, looks, accessible name and
// text. A label and the link strip are named by their text, and described
// by the row's accessible name. Kinds map to Qt widgets: StaticText to
// LinkLabel, Panel to Panel (a QFrame), Label to QLabel, Memo to
// QPlainTextEdit, Button to PushButton, CheckListBox to CheckListBox.
QWidget* MakeControl(const ControlSpec& row, QWidget* parent);

// Gives `widget` the row's background and text colours over those it
// inherits from the theme: the panel paints its window colour, text boxes
// and lists their base colour, labels show their parent's.
void ApplyColours(const ControlSpec& row, QWidget& widget);

}  // namespace vowlix
