// Installs the accessible interfaces of the window's own widget classes.
#include "ui/qt/accessible_factory.h"

#include <QAccessible>

#include "ui/qt/check_list_accessible.h"
#include "ui/qt/link_label_accessible.h"

namespace vowlix {
namespace {

// Qt asks with each class name of the object's from the most derived up, so
// each interface is made for its own class only.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(LinkLabel::staticMetaObject.className())) {
        return MakeLinkLabelAccessible(static_cast<LinkLabel*>(object));
    }
    if (className == QLatin1String(CheckListBox::staticMetaObject.className())) {
        return MakeCheckListAccessible(static_cast<CheckListBox*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace vowlix
