#pragma once
// The dialogs Form3 and Form4 and their controls.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Builds the dialog from its design, controls and all, and then runs its FormLoad.
    virtual void CreateForm(FormId form, const FormDesign& design) = 0;  // Form3, Form4
    virtual void SetControlText(FormId form, Ctl control, const std::u16string& text) = 0;
    virtual std::u16string GetControlText(FormId form, Ctl control) = 0;
    virtual void SetControlVisible(FormId form, Ctl control, bool visible) = 0;
    virtual bool IsControlVisible(FormId form, Ctl control) = 0;
    virtual void MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) = 0;
    // Puts the typing into the control; false when it cannot take it (hidden, or no such dialog).
    virtual bool FocusControl(FormId form, Ctl control) = 0;
    virtual void SelectText(FormId form, Ctl control, int start, int length) = 0;
    // From now on the edit box takes digits only; what it already holds stays.
    virtual void AcceptDigitsOnly(FormId form, Ctl control) = 0;
    virtual void SetImageIcon(FormId form, Ctl control, const char* resourceName) = 0;
};

}  // namespace tv
