// The power log's chart window on the real system: its frame, its size, its
// picture and the keys and the close box it reports.
#include "win32/WindowsTestSupport.h"

namespace tv::win32::test {
namespace {

class LogChartWindow : public WindowsTest {
protected:
    tv::LogChartWindow& Chart() { return platform->Roles().chart; }
    static HWND ChartHwnd() { return FindWindowW(L"TavolenLogChart", nullptr); }
};

// A captioned window with a close box, topmost, without a taskbar button,
// its inside the picture's size at 96 DPI; opened again, the same window.
TEST_F(LogChartWindow, OpensAsATopmostCaptionedWindowOfThePicturesSize) {
    tv::LogChartWindow& chart = Chart();
    ASSERT_TRUE(chart.OpenLogChart(u"Tavolen 電源ログ", 536, 234));
    HWND window = ChartHwnd();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(chart.LogChartOpen());
    EXPECT_EQ(chart.LogChartScale(), 1);
    wchar_t caption[64] = {};
    GetWindowTextW(window, caption, 64);
    EXPECT_STREQ(caption, L"Tavolen 電源ログ");
    const LONG style = GetWindowLongW(window, GWL_STYLE), ex = GetWindowLongW(window, GWL_EXSTYLE);
    EXPECT_TRUE((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU));
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(ex & WS_EX_TOPMOST);
    EXPECT_FALSE(ex & WS_EX_APPWINDOW);
    EXPECT_NE(GetWindow(window, GW_OWNER), nullptr) << "an owned window gets no taskbar button";
    EXPECT_TRUE(IsWindowVisible(window));
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 536);
    EXPECT_EQ(client.bottom, 234);

    EXPECT_TRUE(chart.OpenLogChart(u"Tavolen 電源ログ", 536, 234));
    EXPECT_EQ(ChartHwnd(), window);
    chart.CloseLogChart();
    EXPECT_FALSE(chart.LogChartOpen());
    EXPECT_EQ(ChartHwnd(), nullptr);
    DrainMessages();
    EXPECT_TRUE(sink.events.empty()) << "closed by the program, nothing is reported";
}

TEST_F(LogChartWindow, PaintsThePicturePresented) {
    tv::LogChartWindow& chart = Chart();
    ASSERT_TRUE(chart.OpenLogChart(u"Tavolen", 536, 234));
    PixelBuffer picture(536, 234, 0x000080);
    picture.At(7, 3) = 0xABCDEF;
    picture.At(535, 233) = 0x00FF00;
    chart.PresentLogChart(picture);
    const std::vector<std::uint32_t> shown = Printed(ChartHwnd(), 536, 234);
    EXPECT_EQ(shown[0], 0x000080u);
    EXPECT_EQ(shown[3 * 536 + 7], 0xABCDEFu);
    EXPECT_EQ(shown[233 * 536 + 535], 0x00FF00u);
    chart.CloseLogChart();
}

// The keys go to the program as they are; the close box reports the close.
TEST_F(LogChartWindow, ReportsItsKeysAndTheCloseBox) {
    tv::LogChartWindow& chart = Chart();
    ASSERT_TRUE(chart.OpenLogChart(u"Tavolen", 536, 234));
    HWND window = ChartHwnd();
    for (WPARAM k : {VK_LEFT, VK_RIGHT, VK_END, VK_ESCAPE}) SendMessageW(window, WM_KEYDOWN, k, 0);
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    DrainMessages();
    const std::vector<std::string> want = {"LogChartKeyDown 37", "LogChartKeyDown 39", "LogChartKeyDown 35",
                                           "LogChartKeyDown 27", "LogChartClosed"};
    EXPECT_EQ(sink.events, want);
    EXPECT_FALSE(chart.LogChartOpen());
    EXPECT_EQ(ChartHwnd(), nullptr);
}

// Moved onto a monitor of another DPI: the inside follows the scale for it,
// and the program is asked for the picture at that scale.
TEST_F(LogChartWindow, TakesTheScaleOfANewDpi) {
    tv::LogChartWindow& chart = Chart();
    ASSERT_TRUE(chart.OpenLogChart(u"Tavolen", 536, 234));
    HWND window = ChartHwnd();
    RECT suggested{10, 20, 1200, 600};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(chart.LogChartScale(), 2);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 1072);
    EXPECT_EQ(client.bottom, 468);
    DrainMessages();
    EXPECT_EQ(sink.events, std::vector<std::string>{"LogChartRescaled"});
    chart.CloseLogChart();
}

}  // namespace
}  // namespace tv::win32::test
