/*
 * Drives the gadget against fakes and checks what ends up in its canvas, back buffer, window
 * region, tooltip and tray text. A test sets up the fake machine, window colour or ini text, calls
 * Start(), then causes a redraw and compares what the fakes recorded. The status tests hand the
 * result of RedrawGadget or DrawStatus to PublishStatus. The skin tests switch the user bitmap on
 * through the IColor menu item or the ini, and compare Picture1 with the built-in sheet.
 */
#include "display/Renderer.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Menu.h"
#include "display/BmpFixtures.h"
#include "resources/BuiltInSheet.h"
#include "support/Gadget.h"

namespace tv {
namespace {

// Up to 254 the expected level is (per - 1) / 5 rounded down: 50 gives 9, 51 gives 10 and 254
// gives 50. From 255 up it is -1, the same as for 0. Rounding toward zero would break the last
// pair, since -6 / 5 has to give -2, not -1.
TEST(Renderer, GaugeLevelIsTheLastLitCell) {
    const std::pair<int, int> cases[] = {{0, -1}, {1, 0},    {5, 0},    {6, 1},     {10, 1},   {50, 9},  {51, 10},
                                         {96, 19}, {100, 19}, {254, 50}, {255, -1}, {1000, -1}, {-4, -1}, {-5, -2}};
    for (auto [per, level] : cases) EXPECT_EQ(GaugeLevel(per), level) << per;
}

// The window as startup leaves it, drawn in the given view.
struct Drawn : test::Gadget {
    // Power is set before Start() so that the first sample already holds 54% and 5000 seconds,
    // which the tip shows as 1:23. The view is then set and drawn once more, so each test begins
    // from a known row count whatever Start() chose.
    explicit Drawn(bool wide = false) {
        fp.machine.SetPower(0, 54, 5000);
        Start();
        app.view.SetWideView(wide);
        app.PublishStatus(RedrawGadget(app.P, app.view, app.sample));
    }
    const fake::FakeWindow& Form1() { return fp.forms.Form(FormId::Form1); }
    const fake::FakeGadget::Seen& Seen() const { return fp.gadget.seen(); }
};

// The presents so far are counted first because building Drawn has already shown frames. The
// region is 22 full rows of 102 pixels plus a 23rd row from x = 1 to 100, which leaves out the two
// bottom corner pixels.
TEST(Renderer, TwoRowRedrawCutsTheCornersAndRenewsTheTip) {
    Drawn g;
    const int refreshes = g.Seen().presents;
    g.app.view.SetWideView(true);
    g.app.PublishStatus(RedrawGadget(g.app.P, g.app.view, g.app.sample));
    EXPECT_EQ(g.Form1().rect.height, 345);
    // Has to be an ASSERT, as the next lines dereference the optional.
    ASSERT_TRUE(g.Seen().shape.has_value());
    EXPECT_EQ(g.Seen().shape->first, (Rect{0, 0, 102, 22}));
    EXPECT_EQ(g.Seen().shape->second, (Rect{1, 22, 100, 1}));
    EXPECT_EQ(g.fp.tip.seen().over, (Rect{0, 0, 102, 23}));
    EXPECT_EQ(g.fp.tip.seen().text, u"バッテリー使用中: 54% (残り時間 1:23)");
    EXPECT_EQ(g.Seen().presents, refreshes + 1);
}

TEST(Renderer, OneRowRedrawLeavesTheRegion) {
    Drawn g(true);
    // A copy, not a reference, so the later comparison would notice a changed region. The old
    // region can stay because the one-row window, 12 pixels high, fits inside its 22 full rows.
    const auto region = g.Seen().shape;
    const int refreshes = g.Seen().presents;
    g.app.view.SetWideView(false);
    g.app.PublishStatus(RedrawGadget(g.app.P, g.app.view, g.app.sample));
    EXPECT_EQ(g.Form1().rect.height, 180);
    EXPECT_EQ(g.Seen().shape, region);
    EXPECT_EQ(g.fp.tip.seen().over, (Rect{0, 0, 102, 12}));
    EXPECT_EQ(g.Seen().presents, refreshes + 1);
}

TEST(Renderer, DrawStatusPublishesTheTextsWithoutRefreshing) {
    Drawn g;
    const int refreshes = g.Seen().presents;
    g.fp.machine.in.power.percent = 255;  // the battery is gone
    // DrawStatus reads the sample, not the machine, so the changed percentage needs a new sample
    // first.
    g.app.sample.TakeSample(g.app.P.machine, SampleVariant::Tick);
    g.app.PublishStatus(DrawStatus(g.app.view, g.app.sample));
    EXPECT_EQ(g.app.view.GaugeLv(), -1);
    // The tray text carries a closing NUL, while the tooltip text below is compared without one.
    EXPECT_EQ(g.app.TrayTip, std::u16string(u"バッテリーが見つかりません。") + u'\0');
    EXPECT_EQ(g.Seen().presents, refreshes);
    EXPECT_EQ(g.fp.tip.seen().text, u"バッテリーが見つかりません。");
}

// --- Skins ------------------------------------------------------------------

constexpr std::uint32_t kWindowColour = 0xF0F0F0;

struct Skinned : Drawn {
    Skinned() { fp.gadget.in.windowColor = kWindowColour; }
    void UserSkin(const std::string& bytes) { fp.files.disk[app.paths.BmpFile].bytes = bytes; }
};

// Picture1 holds the built-in sheet at (0, 0) except inside `except`, and the
// window colour outside the sheet.
::testing::AssertionResult CanvasIsBuiltIn(const PixelBuffer& canvas, Rect except = {}) {
    const PixelBuffer& sheet = BuiltInSheet();
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            // The bounds are half-open, so the default rectangle of zero width and height excludes
            // nothing and the whole canvas is compared.
            if (x >= except.x && x < except.x + except.w && y >= except.y && y < except.y + except.h) continue;
            // The size test comes first so that the sheet is never read beyond its edges. The
            // window colour expected elsewhere holds only if the test gave it to the fake before
            // Start().
            const std::uint32_t want = x < sheet.width && y < sheet.height ? sheet.At(x, y) : kWindowColour;
            if (canvas.At(x, y) != want) return ::testing::AssertionFailure() << "canvas differs at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

TEST(Renderer, CanvasStartsInTheWindowColourUnderTheSheet) {
    test::Gadget g;
    g.fp.gadget.in.windowColor = kWindowColour;
    g.Start();
    EXPECT_TRUE(CanvasIsBuiltIn(g.app.view.Picture1()));
}

TEST(Renderer, SmallUserSkinReplacesOnlyItsAreaAndSwitchingBackRestoresAll) {
    test::Gadget g;
    g.fp.gadget.in.windowColor = kWindowColour;
    g.Start();
    // Copied by value, since the clicks below redraw the buffer it comes from.
    const PixelBuffer before = g.app.view.BackBuffer();
    g.fp.files.disk[g.app.paths.BmpFile].bytes = test::Bmp24(PixelBuffer(100, 20, 0x123456));
    int raised = g.fp.forms.Form(FormId::Form1).raised, refreshes = g.fp.gadget.seen().presents;

    // Either way the gadget comes to the front and shows the new frame.
    g.app.MenuClick(MenuItem::IColor);
    EXPECT_GT(g.fp.forms.Form(FormId::Form1).raised, raised);
    EXPECT_EQ(g.fp.gadget.seen().presents, refreshes + 1);
    // Read again so that the second click has to raise the form itself. The refresh count keeps
    // its first base, hence + 2 at the end.
    raised = g.fp.forms.Form(FormId::Form1).raised;
    EXPECT_TRUE(g.fp.menu.IsChecked(MenuItem::IColor));
    // This covers the canvas outside the 100 by 20 skin and the loop below covers the inside, so
    // together they check every pixel.
    EXPECT_TRUE(CanvasIsBuiltIn(g.app.view.Picture1(), {0, 0, 100, 20}));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(g.app.view.Picture1().At(x, y), 0x123456u) << x << "," << y;
    EXPECT_EQ(g.app.view.BackBuffer().At(0, 0), 0x123456u);          // the frame comes from the skin
    EXPECT_EQ(g.app.view.BackBuffer().At(20, 3), before.At(20, 3));  // the cells still from the built-in sheet

    g.app.MenuClick(MenuItem::IColor);
    EXPECT_FALSE(g.fp.menu.IsChecked(MenuItem::IColor));
    EXPECT_TRUE(CanvasIsBuiltIn(g.app.view.Picture1()));
    EXPECT_EQ(g.app.view.BackBuffer().px, before.px);
    EXPECT_GT(g.fp.forms.Form(FormId::Form1).raised, raised);
    EXPECT_EQ(g.fp.gadget.seen().presents, refreshes + 2);
}

TEST(Renderer, LargeUserSkinIsCutAtTheCanvas) {
    test::Gadget g;
    g.Start();
    g.fp.files.disk[g.app.paths.BmpFile].bytes = test::Bmp24(PixelBuffer(300, 80, 0x00AA55));
    g.app.MenuClick(MenuItem::IColor);
    // One pixel of sheet or window colour left anywhere would fail here, so the skin must cover
    // the canvas to its edges.
    for (std::uint32_t p : g.app.view.Picture1().px) ASSERT_EQ(p, 0x00AA55u);
}

TEST(Renderer, UnreadableUserSkinChangesNothing) {
    const std::string valid = test::Bmp24(PixelBuffer(100, 20, 0x123456));
    // In order: no file, a bitmap one byte short, and a correct signature followed by header
    // fields with every bit set.
    const std::string cases[] = {"", valid.substr(0, valid.size() - 1), "BM" + std::string(60, '\xff')};
    for (const std::string& bytes : cases) {
        test::Gadget g;
        g.fp.gadget.in.windowColor = kWindowColour;
        g.Start();
        if (!bytes.empty()) g.fp.files.disk[g.app.paths.BmpFile].bytes = bytes;  // the empty case: no file at all
        const PixelBuffer before = g.app.view.BackBuffer();
        g.app.MenuClick(MenuItem::IColor);
        EXPECT_TRUE(CanvasIsBuiltIn(g.app.view.Picture1()));
        EXPECT_EQ(g.app.view.BackBuffer().px, before.px);
    }
}

// With the option on from the settings, a start without a sheet that loads
// shows the gadget as the built-in sheet draws it, not a blank field.
TEST(Renderer, MissingOrRefusedSkinAtStartDrawsTheBuiltInSheet) {
    // The reference frame. It shares the power state and FMES setting with the cases below, so
    // only ICOLOR and the skin file can make the frames differ.
    test::Gadget plain;
    plain.fp.gadget.in.windowColor = kWindowColour;
    plain.fp.machine.SetPower(0, 54, 5000);
    plain.Ini("[FCONF]\r\nFMES=True\r\n");
    plain.Start();
    ASSERT_FALSE(plain.fp.menu.IsChecked(MenuItem::IColor));

    const std::string valid = test::Bmp24(PixelBuffer(100, 20, 0x123456));
    // Compression 1 is RLE8, in which the pair 0 0 ends a line and 0 1 ends the bitmap, so data
    // made only of zeros never reaches the end mark.
    const std::string coded = test::MakeBmp({.width = 4, .height = 1, .bpp = 8, .compression = 1, .palette = {1}},
                                            [](int, int) { return 0u; });  // four end-of-lines, no end-of-bitmap
    const struct {
        const char* name;
        std::optional<std::string> bytes;  // none: no file
        bool locked;
    } cases[] = {
        {"no file", std::nullopt, false},
        {"an empty file", "", false},
        {"the last row cut", valid.substr(0, valid.size() - 1), false},
        {"a coded stream without its end", coded, false},
        {"a file the loader cannot open", valid, true},
    };
    for (const auto& c : cases) {
        test::Gadget g;
        g.fp.gadget.in.windowColor = kWindowColour;
        g.fp.machine.SetPower(0, 54, 5000);
        g.Ini("[FCONF]\r\nICOLOR=True\r\nFMES=True\r\n");
        // Indexing the disk would create an entry, so it is skipped when there is to be no file.
        // That keeps "no file" apart from "an empty file", which has an entry without bytes.
        if (c.bytes) {
            g.fp.files.disk[u"C:\\Tools\\TV.BMP"].bytes = *c.bytes;
            g.fp.files.disk[u"C:\\Tools\\TV.BMP"].locked = c.locked;
        }
        g.Start();
        // The option stays ticked although the sheet did not load: only the drawing falls back,
        // not the setting.
        EXPECT_TRUE(g.fp.menu.IsChecked(MenuItem::IColor)) << c.name;
        EXPECT_TRUE(CanvasIsBuiltIn(g.app.view.Picture1())) << c.name;
        EXPECT_EQ(g.app.view.BackBuffer().px, plain.app.view.BackBuffer().px) << c.name;
    }
}

}  // namespace
}  // namespace tv
