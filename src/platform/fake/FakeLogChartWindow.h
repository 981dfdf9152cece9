#pragma once
// The chart window for tests: what it shows is kept for the test to look at.

#include <string>

#include "platform/LogChartWindow.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

class FakeLogChartWindow final : public tv::LogChartWindow {
public:
    explicit FakeLogChartWindow(Journal& journal) : journal_(journal) {}

    // What the test arranges: the scale of the monitor the window opens on,
    // and a system that makes no window.
    struct In {
        int scale = 1;
        bool refused = false;
    } in;
    // What the user sees of the window.
    struct Seen {
        bool open = false;
        std::u16string caption;
        int width = 0, height = 0;  // the inside, in design pixels
        int raised = 0;             // times it was put in front with the keyboard
        PixelBuffer picture;        // the last one presented
        int presents = 0;
    };
    const Seen& seen() const { return seen_; }

    // The user's side: a move onto a monitor of another scale, the close box.
    void MoveToScale(int newScale) { in.scale = newScale; }
    void CloseBoxClicked() { seen_.open = false; }

    bool OpenLogChart(const std::u16string& caption, int width, int height) override;
    bool LogChartOpen() override { return seen_.open; }
    int LogChartScale() override { return seen_.open ? in.scale : 1; }
    void PresentLogChart(const PixelBuffer& picture) override;
    void CloseLogChart() override;

private:
    Journal& journal_;
    Seen seen_;
};

}  // namespace tv::fake
