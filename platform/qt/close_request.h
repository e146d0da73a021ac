// A close asked of a window by the window system while a modal box blocks
// it. Qt drops such a request; a Win32 window asked that way goes at once,
// its boxes with it. While a CloseRequestWatch lives, the watched window is
// closed on such a request as if nothing blocked it (X11; elsewhere the
// toolkit's own handling stays).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace vowlix {

class CloseRequestWatch final : public QAbstractNativeEventFilter {
public:
    explicit CloseRequestWatch(QWidget& window);
    ~CloseRequestWatch() override;
    CloseRequestWatch(const CloseRequestWatch&) = delete;
    CloseRequestWatch& operator=(const CloseRequestWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    std::uint32_t windowId_ = 0;
    std::uint32_t protocols_ = 0;     // atom WM_PROTOCOLS
    std::uint32_t deleteWindow_ = 0;  // atom WM_DELETE_WINDOW
};

}  // namespace vowlix
