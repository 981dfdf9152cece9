/*
 * Acts out a single chart window: opening it again while it is open only raises it, and pictures
 * are kept only while it is open.
 */
#include "platform/fake/FakeLogChartWindow.h"

namespace tv::fake {

bool FakeLogChartWindow::OpenLogChart(const std::u16string& text, int w, int h) {
    journal_.Note("OpenLogChart", text, w, h);
    if (in.refused) return false;
    if (!seen_.open) {
        seen_.open = true;
        seen_.caption = text;
        seen_.width = w;
        seen_.height = h;
        // The close box leaves the old picture and count, so a new opening clears them.
        seen_.picture = PixelBuffer{};
        seen_.presents = 0;
    }
    ++seen_.raised;
    return true;
}

void FakeLogChartWindow::PresentLogChart(const PixelBuffer& p) {
    journal_.Note("PresentLogChart", p.width, p.height);
    if (!seen_.open) return;
    seen_.picture = p;
    ++seen_.presents;
}

void FakeLogChartWindow::CloseLogChart() {
    journal_.Note("CloseLogChart");
    seen_.open = false;
    seen_.picture = PixelBuffer{};
}

}  // namespace tv::fake
