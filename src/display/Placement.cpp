#include "display/Placement.h"

#include "core/AppContext.h"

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

// A pinned gadget stays, and a mouse drag owns the place while it lasts.
bool KeysMayMove(AppContext& app) {
    return !app.P.menu.IsChecked(MenuItem::HoKo) && app.S.Dragging == kNotDragging;
}

}  // namespace

// The gadget has no caption, so a left press anywhere on it starts a move.
void Placement_MouseDown(AppContext& app, int button, int, int x, int y) {
    if (app.S.DialogOpen == 1) return;
    if (app.P.menu.IsChecked(MenuItem::HoKo)) return;
    if ((button & kLeftButton) == 0) return;
    app.S.DragX = x;
    app.S.DragY = y;
    app.S.Dragging = kDragging;
    // Moves and the release keep coming while the cursor is off the gadget.
    app.P.gadget.StartDrag();
}

// The cursor on the screen, not the event's position: that is relative to
// the window that is being moved.
void Placement_MouseMove(AppContext& app, int, int, int, int) {
    if (app.S.Dragging == kNotDragging) return;
    app.P.gadget.FollowMouse(Point{app.S.DragX, app.S.DragY});
}

// Any release ends a drag, so a right release during a left drag ends it,
// snaps and asks for the menu.
bool Placement_MouseUp(AppContext& app, int button, int, int, int) {
    app.S.LastUpButton = static_cast<std::uint8_t>(button);
    if (app.S.Dragging == kDragging) {
        app.P.gadget.EndDrag();
        app.S.Dragging = kNotDragging;
        SnapToScreen(app);
    }
    return app.S.DialogOpen != 1 && button == kRightButton;
}

void Placement_KeyDown(AppContext& app, int keyCode, int shift) {
    const ArrowKey* arrow = FindArrowKey(keyCode);
    if (!arrow || !KeysMayMove(app)) return;
    const int step = (shift & kShiftBit) ? kShiftStep : 1;
    app.P.gadget.Nudge(arrow->dx * step, arrow->dy * step);
}

void Placement_KeyUp(AppContext& app, int keyCode) {
    if (FindArrowKey(keyCode) && KeysMayMove(app)) SnapToScreen(app);
}

// Within 0.1 % of an edge of the primary screen, or past it, the gadget is
// laid flush with that edge. The comparisons are made in single precision on
// twips; the right and bottom tests see the result of the left and top ones.
void SnapToScreen(AppContext& app) {
    const TwipRect r = app.P.forms.FormRect(FormId::Form1);
    const float scrW = static_cast<float>(app.S.ScrW), scrH = static_cast<float>(app.S.ScrH);
    float left = static_cast<float>(r.left), top = static_cast<float>(r.top);
    const float width = static_cast<float>(r.width), height = static_cast<float>(r.height);
    if (left < scrW * kSnapMargin) {
        left = 0;
        app.P.forms.SetFormLeft(FormId::Form1, 0);
    }
    if (left + width > scrW - scrW * kSnapMargin) app.P.forms.SetFormLeft(FormId::Form1, app.S.ScrW - r.width);
    if (top < scrH * kSnapMargin) {
        top = 0;
        app.P.forms.SetFormTop(FormId::Form1, 0);
    }
    if (top + height > scrH - scrH * kSnapMargin) app.P.forms.SetFormTop(FormId::Form1, app.S.ScrH - r.height);
}

// Only the top-left corner is tested: a gadget that hangs over the right or
// bottom edge can still be grabbed.
void ClampStartPosition(AppContext& app) {
    const TwipRect r = app.P.forms.FormRect(FormId::Form1);
    if (r.left >= app.S.ScrW || r.top >= app.S.ScrH || r.left < 0 || r.top < 0) {
        app.P.forms.SetFormLeft(FormId::Form1, 0);
        app.P.forms.SetFormTop(FormId::Form1, 0);
    }
}

void SetFormAlpha(AppContext& app, std::int32_t alpha) { app.P.gadget.SetOpacity(static_cast<std::uint8_t>(alpha)); }

void Layer_Click(AppContext& app, int n) {
    if (n < 0 || n >= kLayerLevels) return;
    app.S.LayerLv = n;
    // Level 0 is fully opaque: the gadget is an ordinary window again.
    SetFormAlpha(app, LayerAlpha(n));
    for (int i = 0; i < kLayerLevels; ++i) app.P.menu.SetChecked(LayerItem(i), i == n);
}

// See-through windows need a system newer than major version 5; on an older
// one the level stays as stored and cannot be changed.
void ApplyStartTransparency(AppContext& app) {
    if (app.S.OsVer.major <= 5) return;
    if (app.S.LayerLv >= 1 && app.S.LayerLv < kLayerLevels) SetFormAlpha(app, LayerAlpha(app.S.LayerLv));
    app.P.menu.SetEnabled(MenuItem::FS, true);
}

void HoKo_Click(AppContext& app) { app.P.menu.SetChecked(MenuItem::HoKo, !app.P.menu.IsChecked(MenuItem::HoKo)); }

}  // namespace tv
