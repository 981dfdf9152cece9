#include "platform/fake/FakeLogChartWindow.h"

namespace tv::fake {

bool FakeLogChartWindow::OpenLogChart(const std::u16string& text, int w, int h) {
    journal_.Note("OpenLogChart", text, w, h);
    if (refused) return false;
    if (!open) {
        open = true;
        caption = text;
        width = w;
        height = h;
        picture = PixelBuffer{};
        presents = 0;
    }
    ++raised;
    return true;
}

void FakeLogChartWindow::PresentLogChart(const PixelBuffer& p) {
    journal_.Note("PresentLogChart", p.width, p.height);
    if (!open) return;
    picture = p;
    ++presents;
}

void FakeLogChartWindow::CloseLogChart() {
    journal_.Note("CloseLogChart");
    open = false;
    picture = PixelBuffer{};
}

}  // namespace tv::fake
