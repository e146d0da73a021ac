// Installs the accessible interfaces of the window's own widget classes.
#pragma once

namespace vowlix {

// Makes Qt describe LinkLabel as a link and CheckListBox's items as
// checkable; only the first call installs.
void InstallAccessibleInterfaces();

}  // namespace vowlix
