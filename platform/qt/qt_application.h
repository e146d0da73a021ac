// The application object on Qt: owns the QApplication and the forms.
#pragma once

#include <QApplication>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/qt/toolkit_start.h"

namespace vowlix {

class TQtApplication final : public TApplication {
public:
    // `exePath` is argv[0]; no further argument is handed to Qt, so the
    // program reads none. Sets the global Application before the toolkit
    // starts. When the toolkit cannot start (no display), `startFailure` is
    // called with the cause and must end the process; without it, Qt ends
    // the process its own way.
    explicit TQtApplication(const char* exePath, ToolkitStartWatch::Failure startFailure = {});
    ~TQtApplication() override;
    TQtApplication(const TQtApplication&) = delete;
    TQtApplication& operator=(const TQtApplication&) = delete;

    // The path the system gives for the running executable.
    std::string ExeName() const override;

    // Runs the optional start-up hook; the program installs none.
    void Initialize() {}

    // Creates a form owned by the application and stores it in `reference`.
    // The first form created is the main window.
    template <class TForm>
    void CreateForm(TForm*& reference)
    {
        auto form = std::make_unique<TForm>();
        reference = form.get();
        forms_.push_back(std::move(form));
    }

    // Shows the main window and processes events until it is closed.
    void Run();

    // Destroys the forms, newest first.
    void DestroyComponents();

private:
    int argc_ = 1;
    char* argv_[2];
    std::optional<QApplication> app_;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

}  // namespace vowlix
