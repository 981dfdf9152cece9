#pragma once
// What every feature works on: the platform it runs on, the state record and
// the two pixel buffers. The features take it by reference; only the event
// router above them knows which feature answers which event.

#include "core/State.h"
#include "platform/Design.h"
#include "platform/PixelBuffer.h"
#include "platform/Platform.h"

namespace tv {

constexpr int kCanvasWidth = 200, kCanvasHeight = 60;  // Picture1
constexpr int kBackBufferWidth = 102, kBackBufferHeight = 24;

struct AppContext {
    explicit AppContext(const Platform& platform);

    Platform P;
    State S;
    PixelBuffer Picture1;    // the sprite-sheet canvas
    PixelBuffer BackBuffer;  // the gadget window's persistent image
};

// Topmost without moving or sizing. A dialog that does not exist yet is first
// created from the design its own folder gives; Form1 always exists.
using FormDesignFn = FormDesign (*)();
void MakeTopmost(AppContext& app, FormId form, FormDesignFn design = nullptr);

}  // namespace tv
