#pragma once
// The program's windows as the user sees them: there or not, shown or
// hidden, their caption, their place and size in twips, which is in front.

#include <array>
#include <functional>

#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

struct FakeWindow {
    bool exists = false;
    bool visible = false;
    bool topmost = false;
    bool active = false;  // shown by ShowForm, which also activates; not by ShowFormWithoutActivating
    int raised = 0;       // when SetTopmost last put it in front (0: never); the highest is in front
    std::u16string caption;
    TwipRect rect;
};

class FakeForms final : public tv::Forms {
public:
    // The screen the test arranges.
    struct In {
        int tppX = 15, tppY = 15;
        int screenWidthPx = 1920, screenHeightPx = 1080;
        bool dialogsRefused = false;  // a dialog gets no window, as when the system refuses one
    } in;
    // A window that goes away takes its contents along; FakePlatform hears of it here.
    std::function<void(FormId)> onGone;

    FakeForms(Journal& journal, EventSink* const& sink);

    // The window of a form, as it is now; a test may also put one in place.
    FakeWindow& Form(FormId f) { return windows_[static_cast<std::size_t>(f)]; }

    bool FormExists(FormId form) override { return Form(form).exists; }
    void DestroyForm(FormId form) override;
    void CloseForm(FormId form) override;
    void SetFormCaption(FormId form, const std::u16string& caption) override;
    TwipRect FormRect(FormId form) override { return Form(form).rect; }
    void SetFormLeft(FormId form, int twips) override;
    void SetFormTop(FormId form, int twips) override;
    void SetFormWidth(FormId form, int twips) override;
    void SetFormHeight(FormId form, int twips) override;
    void ShowForm(FormId form) override;
    void ShowFormWithoutActivating(FormId form) override;
    void HideForm(FormId form) override;
    void SetTopmost(FormId form) override;
    int TwipsPerPixelX() override { return in.tppX; }
    int TwipsPerPixelY() override { return in.tppY; }
    int ScreenWidthTwips() override { return in.screenWidthPx * in.tppX; }
    int ScreenHeightTwips() override { return in.screenHeightPx * in.tppY; }
    Rect ClientArea(FormId form) override;

    // Window state for the gadget's own moves (FakeGadget), in pixels.
    void PlaceAtPixels(FormId form, int x, int y);
    void MoveByPixels(FormId form, int dx, int dy);

private:
    void Forget(FormId form);

    Journal& journal_;
    EventSink* const& sink_;
    std::array<FakeWindow, 4> windows_{};
    int raises_ = 0;
};

}  // namespace tv::fake
