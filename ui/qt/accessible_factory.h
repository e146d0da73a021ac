// Installs the accessible interfaces of the window's own widget classes.
#pragma once

namespace vowlix {

// Makes Qt describe LinkLabel as a link, CheckListBox's items as checkable,
// TForm1 as a window and Panel as a panel; only the first call installs.
void InstallAccessibleInterfaces();

}  // namespace vowlix
