#include "platform/fake/FakeForms.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tv::fake {

namespace {

int RoundPx(int twips, int tpp) { return static_cast<int>(std::lround(static_cast<double>(twips) / tpp)); }

// A position near the end of the int range rounds to a pixel whose twips lie
// just beyond it; they are held at the range's end instead of overflowing.
int OnPixel(int twips, int tpp) {
    const long long exact = static_cast<long long>(RoundPx(twips, tpp)) * tpp;
    return static_cast<int>(std::clamp<long long>(exact, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

FakeForms::FakeForms(Journal& journal, EventSink* const& sink) : journal_(journal), sink_(sink) {
    Form(FormId::Form1).exists = true;  // the gadget window exists before its Load event
    Form(FormId::Form1).caption = u"Tavolen";
}

void FakeForms::Forget(FormId form) {
    Form(form) = FakeWindow{};
    if (onGone) onGone(form);
}

void FakeForms::DestroyForm(FormId form) {
    journal_.Note("DestroyForm", form);
    Forget(form);
}

void FakeForms::CloseForm(FormId form) {
    journal_.Note("CloseForm", form);
    if (!Form(form).exists) return;
    if (sink_) {
        if (form == FormId::Form1)
            sink_->Form1_QueryUnload();
        else
            sink_->FormQueryUnload(form);
    }
    Forget(form);
}

void FakeForms::SetFormCaption(FormId form, const std::u16string& caption) {
    journal_.Note("SetFormCaption", form, caption);
    Form(form).caption = caption;
}

// Positions are held in whole pixels, as a window is; twips read back as pixels times the factor.
void FakeForms::SetFormLeft(FormId form, int twips) {
    journal_.Note("SetFormLeft", form, twips);
    Form(form).rect.left = OnPixel(twips, in.tppX);
}
void FakeForms::SetFormTop(FormId form, int twips) {
    journal_.Note("SetFormTop", form, twips);
    Form(form).rect.top = OnPixel(twips, in.tppY);
}
void FakeForms::SetFormWidth(FormId form, int twips) {
    journal_.Note("SetFormWidth", form, twips);
    Form(form).rect.width = OnPixel(twips, in.tppX);
}
void FakeForms::SetFormHeight(FormId form, int twips) {
    journal_.Note("SetFormHeight", form, twips);
    Form(form).rect.height = OnPixel(twips, in.tppY);
}
void FakeForms::ShowForm(FormId form) {
    journal_.Note("ShowForm", form);
    Form(form).visible = true;
    Form(form).active = true;
}
void FakeForms::ShowFormWithoutActivating(FormId form) {
    journal_.Note("ShowFormWithoutActivating", form);
    Form(form).visible = true;
}
void FakeForms::HideForm(FormId form) {
    journal_.Note("HideForm", form);
    Form(form).visible = false;
}
void FakeForms::SetTopmost(FormId form) {
    journal_.Note("SetTopmost", form);
    Form(form).topmost = true;
    Form(form).raised = ++raises_;
}
Rect FakeForms::ClientArea(FormId form) {
    const TwipRect& r = Form(form).rect;
    return Rect{0, 0, r.width / in.tppX, r.height / in.tppY};
}

// The fake's screen has one scale, 1: a form's pixel is a screen pixel.
void FakeForms::PlaceAtPixels(FormId form, int x, int y) {
    Form(form).rect.left = x * in.tppX;
    Form(form).rect.top = y * in.tppY;
}
void FakeForms::MoveByPixels(FormId form, int dx, int dy) {
    Form(form).rect.left += dx * in.tppX;
    Form(form).rect.top += dy * in.tppY;
}

}  // namespace tv::fake
