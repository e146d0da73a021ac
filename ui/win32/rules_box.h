// RulesBox on the Win32 API: an owner-drawn LISTBOX whose items carry a
// flat two-state check box each.
//
// A click on an item's check box, or Space, toggles its tick; a click on
// the text only selects it. Typed letters do not search the items. The tick
// of each item is its item data (0 or 1); screen readers are told the rows
// as check boxes (box_accessible.h).
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace vowlix::win32 {

// Takes over the keyboard and mouse of `list` (LBS_OWNERDRAWFIXED,
// LBS_HASSTRINGS); items are `itemHeight` high, the check box taking a
// square of that size at the left.
void AttachRulesBox(HWND list, int itemHeight);

void AddRule(HWND list, std::string_view caption);

bool RuleTicked(HWND list, int index);

// Ticks the rule at `index` if it is not, or takes its tick away, and tells
// screen readers of the row's new state.
void ToggleRule(HWND list, int index);

// The ticks in list order: item i is rule number i + 1.
std::vector<bool> RuleFlags(HWND list);

// Paints one item for WM_DRAWITEM, its caption in `textColour` on `background`
// outside the selection.
void DrawRule(const DRAWITEMSTRUCT& item, COLORREF background, COLORREF textColour);

}  // namespace vowlix::win32
