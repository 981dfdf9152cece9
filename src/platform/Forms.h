#pragma once
// Any of the program's windows: whether it exists, where it is, shown or hidden.

#include <string>

#include "platform/Types.h"

namespace tv {

class Forms {
public:
    virtual ~Forms() = default;

    // Positions are twips at the primary monitor's DPI. The gadget's sizes in
    // twips and its pixels (client area, shape, tooltip rectangle, the mouse
    // events, the grabbed pixel of a drag) are the design's sprite pixels,
    // which the platform draws at the display's whole-number scale.
    virtual bool FormExists(FormId form) = 0;
    virtual void DestroyForm(FormId form) = 0;            // Form2 at shutdown; no QueryUnload
    virtual void CloseForm(FormId form) = 0;              // a close request: QueryUnload, then destroy
    virtual void SetFormCaption(FormId form, const std::u16string& caption) = 0;
    virtual TwipRect FormRect(FormId form) = 0;
    virtual void SetFormLeft(FormId form, int twips) = 0;
    virtual void SetFormTop(FormId form, int twips) = 0;
    virtual void SetFormWidth(FormId form, int twips) = 0;
    virtual void SetFormHeight(FormId form, int twips) = 0;
    virtual void ShowForm(FormId form) = 0;               // modeless
    // Shown where the form's topmost wish puts it, and the keyboard stays where it is.
    virtual void ShowFormWithoutActivating(FormId form) = 0;
    virtual void HideForm(FormId form) = 0;
    // Always on top, and now in front of the other always-on-top windows;
    // neither moved nor sized.
    virtual void SetTopmost(FormId form) = 0;
    virtual int TwipsPerPixelX() = 0;                     // of the gadget's sprite pixels: 15
    virtual int TwipsPerPixelY() = 0;
    virtual int ScreenWidthTwips() = 0;
    virtual int ScreenHeightTwips() = 0;
    virtual Rect ClientArea(FormId form) = 0;             // pixels
};

}  // namespace tv
