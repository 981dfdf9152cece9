#pragma once
// The chart window for tests: what it shows is kept for the test to look at.

#include <string>

#include "platform/LogChartWindow.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

class FakeLogChartWindow final : public tv::LogChartWindow {
public:
    explicit FakeLogChartWindow(Journal& journal) : journal_(journal) {}

    // --- Arranged by the test -------------------------------------------------
    int scale = 1;         // of the monitor the window opens on
    bool refused = false;  // the system makes no window

    // --- What the program left ------------------------------------------------
    bool open = false;
    std::u16string caption;
    int width = 0, height = 0;  // the inside, in design pixels
    int raised = 0;             // times it was put in front with the keyboard
    PixelBuffer picture;        // the last one presented
    int presents = 0;

    // The user's side: a move onto a monitor of another scale, the close box.
    void MoveToScale(int newScale) { scale = newScale; }

    bool OpenLogChart(const std::u16string& caption, int width, int height) override;
    bool LogChartOpen() override { return open; }
    int LogChartScale() override { return open ? scale : 1; }
    void PresentLogChart(const PixelBuffer& picture) override;
    void CloseLogChart() override;

private:
    Journal& journal_;
};

}  // namespace tv::fake
