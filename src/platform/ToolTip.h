#pragma once
// The tooltip over the gadget.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class ToolTip {
public:
    virtual ~ToolTip() = default;

    virtual NativeHandle CreateToolTipWindow(FormId owner) = 0;          // 0 on failure
    virtual void ToolTipAddTool(NativeHandle tip, FormId owner, Rect client) = 0;      // TTM_ADDTOOL, no text
    virtual void ToolTipNewRect(NativeHandle tip, FormId owner, Rect client) = 0;      // TTM_NEWTOOLRECT
    virtual void ToolTipUpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text) = 0;
};

}  // namespace tv
