#pragma once
// What the gadget shows and where: the view, the gauge and transparency
// levels, the screen it snaps to, a drag in progress and the two pixel
// buffers. The renderer and the placement own it; the rest of the program
// reads it.

#include <cstdint>

#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

constexpr int kCanvasWidth = 200, kCanvasHeight = 60;  // Picture1
constexpr int kBackBufferWidth = 102, kBackBufferHeight = 24;

// The two values of Dragging: no move, or a move that a left press started.
constexpr std::uint8_t kNotDragging = 0, kDragging = 255;

class GadgetView {
public:
    GadgetView() : picture1_(kCanvasWidth, kCanvasHeight), backBuffer_(kBackBufferWidth, kBackBufferHeight) {}

    // Two rows (the wide view) or one.
    bool WideView() const { return wideView_; }
    void SetWideView(bool wide) { wideView_ = wide; }
    std::int32_t GaugeLv() const { return gaugeLv_; }
    void SetGaugeLv(std::int32_t level) { gaugeLv_ = level; }
    // 0 to kLayerLevels - 1.
    std::int32_t LayerLv() const { return layerLv_; }
    void SetLayerLv(std::int32_t level) { layerLv_ = level; }

    // The primary screen in twips, as read at start.
    std::int32_t ScrW() const { return scrW_; }
    std::int32_t ScrH() const { return scrH_; }
    void SetScreen(std::int32_t width, std::int32_t height) {
        scrW_ = width;
        scrH_ = height;
    }

    // The sprite pixel a left press grabbed, held while the drag lasts.
    void BeginDrag(std::int32_t x, std::int32_t y) {
        dragX_ = x;
        dragY_ = y;
        dragging_ = kDragging;
    }
    void EndDrag() { dragging_ = kNotDragging; }
    std::uint8_t Dragging() const { return dragging_; }
    std::int32_t DragX() const { return dragX_; }
    std::int32_t DragY() const { return dragY_; }
    // The buttons of the last release over the gadget: a double-click is
    // seen after its second release.
    std::uint8_t LastUpButton() const { return lastUpButton_; }
    void SetLastUpButton(std::uint8_t button) { lastUpButton_ = button; }

    // The sprite-sheet canvas, and the gadget window's persistent image.
    PixelBuffer& Picture1() { return picture1_; }
    const PixelBuffer& Picture1() const { return picture1_; }
    PixelBuffer& BackBuffer() { return backBuffer_; }
    const PixelBuffer& BackBuffer() const { return backBuffer_; }

private:
    bool wideView_ = false;
    std::int32_t gaugeLv_ = 0, layerLv_ = 0;
    std::int32_t scrW_ = 0, scrH_ = 0;
    std::int32_t dragX_ = 0, dragY_ = 0;
    std::uint8_t dragging_ = kNotDragging;
    std::uint8_t lastUpButton_ = 0;
    PixelBuffer picture1_, backBuffer_;
};

}  // namespace tv
