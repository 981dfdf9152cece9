#pragma once
// The dialogs Form3 and Form4: real top-level windows with standard controls,
// built from their design layout and destroyed when they close, and the
// keyboard handling that gives the program Enter, Esc and typed characters
// before the dialog manager.

#include "platform/win32/Win32Forms.h"

#include <optional>
#include <vector>

namespace tv::win32 {

// A control's id in its dialog is this plus its number.
inline constexpr int kFirstControlId = 100;

class Dialogs final : public tv::Dialogs {
public:
    explicit Dialogs(Forms& forms) : forms_(forms) {}
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;

    // Runs the program's FormLoad once the controls are in place.
    void CreateForm(FormId form, const FormDesign& design) override;
    // Offered every queued message before it is translated; true means handled.
    bool PreTranslate(MSG& msg);

    void SetControlText(FormId form, Ctl control, const std::u16string& text) override;
    std::u16string GetControlText(FormId form, Ctl control) override;
    void SetControlVisible(FormId form, Ctl control, bool visible) override;
    bool IsControlVisible(FormId form, Ctl control) override;
    void MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) override;
    // The outer size the program gives, kept in twips for a layout at another DPI.
    void SetWidth(FormId form, int twips);
    void SetHeight(FormId form, int twips);
    bool FocusControl(FormId form, Ctl control) override;
    void SelectText(FormId form, Ctl control, int start, int length) override;
    void AcceptDigitsOnly(FormId form, Ctl control) override;
    void SetImageIcon(FormId form, Ctl control, const char* resourceName) override;

    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Control {
        ControlDesign design;
        HWND hwnd = nullptr;   // a child: destroyed with its dialog
    };
    struct Dialog {
        // Declared, not implicit: the member initializers below count only once
        // Dialogs is complete, so without it clang finds std::optional<Dialog>
        // in dialogs_ cannot make one (GCC can).
        Dialog() {}
        std::vector<Control> controls;   // in tab order
        UniqueFont font;
        UniqueIcon icon;                 // the picture of the image control
        HWND lastFocus = nullptr;        // the control to give the focus back to on reactivation
        int width = 0, height = 0;       // the inside, in twips
        int setWidth = 0, setHeight = 0; // the outer size the program gave, in twips; 0 while it gave none
        std::string iconName;            // the image control's picture, loaded again at a new DPI
        Ctl iconControl{};
        bool centred = false;
        bool closing = false;
    };

    Dialog* Find(FormId form);
    Control* FindControl(FormId form, Ctl control);
    Control* ControlAt(FormId form, HWND hwnd);
    void Layout(FormId form, int dpi, const RECT* suggested);   // at the place suggested, or where it is
    void FitLabel(const Dialog& dialog, const Control& label);
    void FitToText(FormId form, const Control& control);   // a fixed-size control never cuts its text
    LRESULT DialogMessage(FormId form, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnActivate(FormId form, HWND window, WPARAM wParam);
    void OnCommand(FormId form, WPARAM wParam, LPARAM lParam);
    bool Key(FormId form, const MSG& msg);
    void Close(FormId form);   // QueryUnload, then destroyed

    Forms& forms_;
    std::array<std::optional<Dialog>, 2> dialogs_;   // Form3, Form4, while their windows exist
    bool classReady_ = false;
};

}  // namespace tv::win32
