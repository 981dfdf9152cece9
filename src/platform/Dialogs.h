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

    virtual void CreateForm(FormId form, const FormDesign& design) = 0;  // Form3, Form4 (runs FormLoad)
    virtual void SetControlText(FormId form, Ctl control, const std::u16string& text) = 0;
    virtual std::u16string GetControlText(FormId form, Ctl control) = 0;
    virtual void SetControlVisible(FormId form, Ctl control, bool visible) = 0;
    virtual bool IsControlVisible(FormId form, Ctl control) = 0;
    virtual void MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) = 0;
    virtual bool SetFocus(FormId form, Ctl control) = 0;  // false when the control cannot take it
    virtual void SelectText(FormId form, Ctl control, int start, int length) = 0;
    virtual std::uint32_t GetControlStyle(FormId form, Ctl control) = 0;
    virtual void SetControlStyle(FormId form, Ctl control, std::uint32_t style) = 0;
    virtual void SetImageIcon(FormId form, Ctl control, const char* resourceName) = 0;
};

}  // namespace tv
