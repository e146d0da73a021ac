// The Win32 application object and its message loop.
#include "platform/win32/win32_application.h"

#include <commctrl.h>
#include <objbase.h>

#include <exception>

#include "platform/executable_path.h"
#include "platform/win32/message_box.h"
#include "platform/win32/show_command.h"
#include "platform/win32/utf16.h"

namespace vowlix::win32 {

TForm::~TForm() = default;

TWin32Application::TWin32Application(int showCommand) : showCommand_(showCommand)
{
    // Common controls v6 (selected by the manifest) need comctl32 loaded
    // before the first control is made; the shell wants COM on this thread.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    Application = this;
}

TWin32Application::~TWin32Application()
{
    DestroyComponents();
    if (Application == this) Application = nullptr;
    if (comStarted_) CoUninitialize();
}

std::string TWin32Application::ExeName() const { return ExecutablePath(); }

void TWin32Application::Adopt(std::unique_ptr<TForm> form)
{
    if (!mainWindow_) mainWindow_ = form->Handle();
    forms_.push_back(std::move(form));
}

void TWin32Application::Run()
{
    if (!mainWindow_) return;
    ShowWindow(mainWindow_, StartShowCommand(showCommand_));
    UpdateWindow(mainWindow_);
    MSG msg;
    for (;;) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) return;  // WM_QUIT: the main window is gone
        // A failed fetch: -1 on Windows, an NTSTATUS under Wine (a message
        // sent by another program too large to receive). That one message
        // is lost; the window and what the user typed are not.
        if (got < 0) continue;
        const HACCEL keys = IsWindow(mainWindow_) ? forms_.front()->Accelerators() : nullptr;
        if (keys && TranslateAcceleratorW(mainWindow_, keys, &msg)) continue;
        if (IsWindow(mainWindow_) && IsDialogMessageW(mainWindow_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void TWin32Application::Terminate()
{
    terminated_ = true;
    PostQuitMessage(0);
}

bool TWin32Application::GoesOnAfterModalLoop()
{
    if (!terminated_) return true;
    PostQuitMessage(0);
    return false;
}

void TWin32Application::DestroyComponents()
{
    while (!forms_.empty()) forms_.pop_back();
    mainWindow_ = nullptr;
}

TWin32Application* Win32Application() { return dynamic_cast<TWin32Application*>(Application); }

void ReportHandlerException(HWND owner) noexcept
{
    try {
        std::string text;
        try {
            throw;
        } catch (const std::exception& error) {
            text = error.what();
        } catch (...) {
            text = "Unknown error";
        }
        ShowErrorBox(owner, text);
    } catch (...) {
        // Out of memory even for the box: there is no one left to tell.
    }
}

}  // namespace vowlix::win32
