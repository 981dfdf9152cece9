#include "display/Placement.h"

#include <algorithm>
#include <cmath>

#include "platform/Types.h"

namespace tv {

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr float kSnapMargin = 0.001f;  // of the screen size

std::int32_t LayerAlpha(int level) { return 255 - 32 * level; }

constexpr int kShiftBit = 1;
constexpr int kShiftStep = 10;  // sprite pixels a press with Shift

struct ArrowKey {
    int key, dx, dy;
};
constexpr ArrowKey kArrowKeys[] = {
    {key::Left, -1, 0}, {key::Up, 0, -1}, {key::Right, 1, 0}, {key::Down, 0, 1}};

const ArrowKey* FindArrowKey(int keyCode) {
    for (const ArrowKey& a : kArrowKeys)
        if (a.key == keyCode) return &a;
    return nullptr;
}

// The keys never carry the gadget wholly off the primary screen: one sprite
// pixel of it stays there. A window wholly off the screen gets no more keys
// (under Wine it is not even shown), so the release that drops it at the
// edge would never come, and the gadget would be lost from view. A place
// already beyond is left as it is. Positions and sizes in sprite pixels.
int StepKeptOnScreen(int pos, int step, int size, int screen) {
    if (step < 0) return std::max(pos + step, std::min(pos, 1 - size)) - pos;
    if (step > 0) return std::min(pos + step, std::max(pos, screen - 1)) - pos;
    return 0;
}

// Twips to the window's own sprite pixels, whose size its client tells.
int SpritePixels(int twips, double twipsPerPixel) {
    return static_cast<int>(std::floor(static_cast<double>(twips) / twipsPerPixel));
}

// A pinned gadget stays, and a mouse drag owns the place while it lasts.
bool KeysMayMove(Platform& p, const GadgetView& view) {
    return !p.menu.IsChecked(MenuItem::HoKo) && view.Dragging() == kNotDragging;
}

}  // namespace

// The gadget has no caption, so a left press anywhere on it starts a move.
void Placement_MouseDown(Platform& p, GadgetView& view, int button, int, int x, int y) {
    if (p.menu.IsChecked(MenuItem::HoKo)) return;
    if ((button & kLeftButton) == 0) return;
    view.BeginDrag(x, y);
    // Moves and the release keep coming while the cursor is off the gadget.
    p.gadget.StartDrag();
}

// The cursor on the screen, not the event's position: that is relative to
// the window that is being moved.
void Placement_MouseMove(Platform& p, const GadgetView& view, int, int, int, int) {
    if (view.Dragging() == kNotDragging) return;
    p.gadget.FollowMouse(Point{view.DragX(), view.DragY()});
}

// Any release ends a drag, so a right release during a left drag ends it,
// snaps and asks for the menu.
bool Placement_MouseUp(Platform& p, GadgetView& view, int button, int, int, int) {
    view.SetLastUpButton(static_cast<std::uint8_t>(button));
    if (view.Dragging() == kDragging) {
        p.gadget.EndDrag();
        view.EndDrag();
        SnapToScreen(p, view);
    }
    return button == kRightButton;
}

void Placement_KeyDown(Platform& p, const GadgetView& view, int keyCode, int shift) {
    const ArrowKey* arrow = FindArrowKey(keyCode);
    if (!arrow || !KeysMayMove(p, view)) return;
    const int step = (shift & kShiftBit) ? kShiftStep : 1;
    int dx = arrow->dx * step, dy = arrow->dy * step;
    const TwipRect r = p.forms.FormRect(FormId::Form1);
    const Rect client = p.forms.ClientArea(FormId::Form1);
    if (client.w > 0 && client.h > 0 && r.width > 0 && r.height > 0) {
        const double perX = static_cast<double>(r.width) / client.w, perY = static_cast<double>(r.height) / client.h;
        dx = StepKeptOnScreen(SpritePixels(r.left, perX), dx, client.w, SpritePixels(view.ScrW(), perX));
        dy = StepKeptOnScreen(SpritePixels(r.top, perY), dy, client.h, SpritePixels(view.ScrH(), perY));
    }
    if (dx != 0 || dy != 0) p.gadget.Nudge(dx, dy);
}

void Placement_KeyUp(Platform& p, const GadgetView& view, int keyCode) {
    if (FindArrowKey(keyCode) && KeysMayMove(p, view)) SnapToScreen(p, view);
}

// Within 0.1 % of an edge of the primary screen, or past it, the gadget is
// laid flush with that edge. The comparisons are made in single precision on
// twips; the right and bottom tests see the result of the left and top ones.
void SnapToScreen(Platform& p, const GadgetView& view) {
    const TwipRect r = p.forms.FormRect(FormId::Form1);
    const float scrW = static_cast<float>(view.ScrW()), scrH = static_cast<float>(view.ScrH());
    float left = static_cast<float>(r.left), top = static_cast<float>(r.top);
    const float width = static_cast<float>(r.width), height = static_cast<float>(r.height);
    if (left < scrW * kSnapMargin) {
        left = 0;
        p.forms.SetFormLeft(FormId::Form1, 0);
    }
    if (left + width > scrW - scrW * kSnapMargin) p.forms.SetFormLeft(FormId::Form1, view.ScrW() - r.width);
    if (top < scrH * kSnapMargin) {
        top = 0;
        p.forms.SetFormTop(FormId::Form1, 0);
    }
    if (top + height > scrH - scrH * kSnapMargin) p.forms.SetFormTop(FormId::Form1, view.ScrH() - r.height);
}

// Only the top-left corner is tested: a gadget that hangs over the right or
// bottom edge can still be grabbed.
void ClampStartPosition(Platform& p, const GadgetView& view) {
    const TwipRect r = p.forms.FormRect(FormId::Form1);
    if (r.left >= view.ScrW() || r.top >= view.ScrH() || r.left < 0 || r.top < 0) {
        p.forms.SetFormLeft(FormId::Form1, 0);
        p.forms.SetFormTop(FormId::Form1, 0);
    }
}

void SetFormAlpha(Platform& p, std::int32_t alpha) { p.gadget.SetOpacity(static_cast<std::uint8_t>(alpha)); }

void Layer_Click(Platform& p, GadgetView& view, int n) {
    if (n < 0 || n >= kLayerLevels) return;
    view.SetLayerLv(n);
    // Level 0 is fully opaque: the gadget is an ordinary window again.
    SetFormAlpha(p, LayerAlpha(n));
    for (int i = 0; i < kLayerLevels; ++i) p.menu.SetChecked(LayerItem(i), i == n);
}

// See-through windows need a system newer than major version 5; on an older
// one the level stays as stored and cannot be changed.
void ApplyStartTransparency(Platform& p, const GadgetView& view, const OsVersion& os) {
    if (os.major <= 5) return;
    const std::int32_t level = view.LayerLv();
    if (level >= 1 && level < kLayerLevels) SetFormAlpha(p, LayerAlpha(level));
    p.menu.SetEnabled(MenuItem::FS, true);
}

void HoKo_Click(Platform& p) { p.menu.SetChecked(MenuItem::HoKo, !p.menu.IsChecked(MenuItem::HoKo)); }

}  // namespace tv
