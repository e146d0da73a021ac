// Opening a web address through Qt's desktop services (xdg-open on Linux).
#include "platform/qt/open_url.h"

#include <QDesktopServices>
#include <QUrl>

namespace vowlix {

void OpenUrl(std::string_view address)
{
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    if (url.isValid()) QDesktopServices::openUrl(url);
}

}  // namespace vowlix
