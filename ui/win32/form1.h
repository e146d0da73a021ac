// The main window TForm1 on the Win32 API, built from the declared layout.
//
// One window procedure for the form and one for the panel dispatch each
// message to a small handler; the instance lives in the windows' user data.
// Every control is a child window whose control ID is ControlId(its name).
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/win32/monitor_area.h"
#include "platform/win32/win32_application.h"
#include "puzzle/rules.h"
#include "ui/form1_layout.h"
#include "ui/win32/discovery_runner.h"
#include "ui/win32/looks.h"
#include "ui/win32/screen_density.h"

namespace vowlix::win32 {

// The control ID of the layout's control `name`; 0 for an unknown name.
int ControlId(std::string_view name);

class TForm1 : public TForm {
public:
    // At the density of the monitor it opens on; hidden until the
    // application shows it, centred on that monitor's work area.
    TForm1();
    // As on a screen of `dpi` pixels per inch (0: the monitor's): every
    // position, size and font of the 96-dpi layout scales by dpi / 96, or
    // by less when the window would not fit into the work area so.
    explicit TForm1(int dpi);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const override { return window_; }
    // Ctrl+Shift+F, or Escape while the shared property is being found.
    HACCEL Accelerators() const override;

    // The control of that name in the layout, or nullptr.
    HWND Control(std::string_view name) const;

    // Replaces the modal box that shows each solution (and ApplyRule's
    // message), so a test can record the notices.
    void SetNotice(ShowMessage notice) { notice_ = std::move(notice); }

    // The controls, in the order of the class's declaration.
    HWND StaticText1 = nullptr;
    HWND Panel1 = nullptr;
    HWND Memo1 = nullptr;
    HWND SearchBtn = nullptr;
    HWND Label2 = nullptr;
    HWND ResultsMemo = nullptr;
    HWND Memo4 = nullptr;
    HWND TestList1 = nullptr;
    HWND TestList2 = nullptr;
    HWND Label3 = nullptr;
    HWND RulesBox = nullptr;
    HWND LettersMemo = nullptr;

    // Opens the maker's web page.
    void StaticText1Click(HWND sender);
    // Runs the search on the boxes as they are now and writes the report
    // into ResultsMemo. Does nothing while a search is running; the keys
    // pressed during it are dropped when it ends. Stops a discovery that
    // runs.
    void SearchBtnClick(HWND sender);

    // Finds the property the left column's phrases share, off the window's
    // thread; Ctrl+Shift+F and the boxes' menus give the command.
    DiscoveryRunner& Discovery() { return *discovery_; }

private:
    static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    static void RegisterClasses();

    LRESULT OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

    // Makes the children of `parent` (empty: the window) and theirs.
    void CreateControls(std::string_view parent, HWND parentWindow);
    // Lays the window out for a screen of `dpi`, its frame at `frameDpi`,
    // on the monitor of `area`; the window's outer size for that.
    Size FitLayout(int dpi, int frameDpi, const MonitorArea& area);
    // The layout, fonts and item heights at `dpi`, given to the controls
    // made so far.
    void ScaleLayout(int dpi);
    // The window moved to a monitor of `dpi`: rescaled into `suggested`.
    void OnDpiChanged(int dpi, const RECT& suggested);

    void OnSize(int width, int height);
    void OnCommand(int id, int code, HWND control);
    // The command that starts or stops the discovery; none during a search.
    void FindSharedProperty();
    // The context menu of a box that has the command; false for the others.
    bool OnBoxMenu(HWND box, LPARAM at);
    LRESULT OnCtlColor(HDC dc, HWND control);
    bool OnSetCursor(HWND over, int hitTest);
    void OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnNextDlgCtl(WPARAM wParam, LPARAM lParam);
    void OnActivate(bool active, bool minimised);
    void OnDestroy();

    // The row of the control `window`, or -1.
    int RowOf(HWND window) const;

    int dpi_ = 96;                     // the density the layout is drawn at
    std::unique_ptr<Looks> looks_;     // the fonts at dpi_
    std::vector<ControlSpec> layout_;  // the declared rows, scaled to dpi_
    Size designClient_;                // the client area as laid out, scaled
    std::vector<HWND> controls_;       // by row
    HWND window_ = nullptr;
    HWND lastFocus_ = nullptr;  // the control to give the focus back to
    HWND announcer_ = nullptr;  // tells how a search without notices ended
    std::unique_ptr<DiscoveryRunner> discovery_;
    ShowMessage notice_;
    bool searching_ = false;
    bool highContrast_ = false;  // as the system said when last asked
};

// The main window, created by the program body; owned by the application.
extern TForm1* Form1;

}  // namespace vowlix::win32
