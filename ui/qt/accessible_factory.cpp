// Installs the accessible interfaces of the window's own widget classes.
#include "ui/qt/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/qt/announcer.h"
#include "ui/qt/check_list_accessible.h"
#include "ui/qt/form1.h"
#include "ui/qt/link_label_accessible.h"
#include "ui/qt/panel.h"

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
    // The main window is the one window a screen reader should see, and the
    // panel inside it only groups controls: readers ignore events inside
    // anything window-like that is not the active window.
    if (className == QLatin1String(TForm1::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    if (className == QLatin1String(Panel::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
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
