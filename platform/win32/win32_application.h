// The application object on the Win32 API: the executable's path, the
// forms it owns, and the message loop.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"

namespace vowlix::win32 {

// A top-level window the application owns.
class TForm {
public:
    virtual ~TForm();
    virtual HWND Handle() const = 0;
    // The keys that give the form's commands now, from anywhere in it; none
    // by default.
    virtual HACCEL Accelerators() const { return nullptr; }
};

class TWin32Application : public TApplication {
public:
    // Becomes the process's `Application` until destroyed. `showCommand` is
    // the one the process was started with (WinMain's argument).
    explicit TWin32Application(int showCommand);
    TWin32Application() : TWin32Application(SW_SHOWDEFAULT) {}
    ~TWin32Application() override;
    TWin32Application(const TWin32Application&) = delete;
    TWin32Application& operator=(const TWin32Application&) = delete;

    // GetModuleFileNameW of the executable, as UTF-8.
    std::string ExeName() const override;

    // The optional start-up hook: the program installs none.
    void Initialize() {}

    // Creates a form owned by the application and stores it in `form`. The
    // first form created becomes the main window.
    template <class Form>
    void CreateForm(Form*& form)
    {
        auto created = std::make_unique<Form>();
        form = created.get();
        Adopt(std::move(created));
    }

    // Shows the main window in the state the process was started with
    // (StartShowCommand) and runs the message loop until the main window is
    // gone. The main form's accelerators come first; IsDialogMessage gives
    // the window Tab and Shift+Tab navigation.
    // A message that cannot be fetched is lost, not the loop: the window
    // goes on.
    void Run();

    // Ends Run; called when the main window is destroyed.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Called when a modal loop of its own (a message box) has returned:
    // false once the program is ending, after posting the quit again, since
    // that loop may have taken it from the queue; true otherwise.
    bool GoesOnAfterModalLoop();

    // Destroys the forms, newest first.
    void DestroyComponents();

    HWND MainWindow() const { return mainWindow_; }

private:
    void Adopt(std::unique_ptr<TForm> form);

    std::vector<std::unique_ptr<TForm>> forms_;
    int showCommand_;
    HWND mainWindow_ = nullptr;
    bool terminated_ = false;
    bool comStarted_ = false;
};

// The application object when it is the Win32 one, or nullptr.
TWin32Application* Win32Application();

// Shows the exception that escaped an event handler in an error box over
// `owner`, captioned with the title; the caller's loop goes on. Call it from
// a catch block.
void ReportHandlerException(HWND owner) noexcept;

}  // namespace vowlix::win32
