// The gadget's tooltip: one tool over the gadget's client area as it is at
// each text, at the gadget's scale, showing the text it was given.
#include "win32/WindowsTestSupport.h"

#include <commctrl.h>

#include <cwchar>
#include <optional>

namespace tv::win32::test {
namespace {

using ToolTipWindow = WindowsTest;

struct TipSearch {
    HWND gadget;
    std::vector<HWND> found;
};

BOOL CALLBACK VisitTip(HWND window, LPARAM lp) {
    auto* search = reinterpret_cast<TipSearch*>(lp);
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 64);
    if (GetWindow(window, GW_OWNER) == search->gadget && std::wcscmp(cls, L"tooltips_class32") == 0)
        search->found.push_back(window);
    return TRUE;
}

// The tooltip windows the gadget owns.
std::vector<HWND> TipsOf(HWND gadget) {
    TipSearch search{gadget, {}};
    EnumThreadWindows(GetCurrentThreadId(), &VisitTip, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What the tip shows with the mouse resting on that device pixel of the
// gadget's client area; nothing when no tool covers it.
std::optional<std::u16string> ShownAt(HWND tip, HWND gadget, POINT p) {
    TTHITTESTINFOW hit{};
    hit.hwnd = gadget;
    hit.pt = p;
    hit.ti.cbSize = TTTOOLINFOW_V1_SIZE;
    if (!SendMessageW(tip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) return std::nullopt;
    wchar_t text[80] = {};
    TTTOOLINFOW query{};
    query.cbSize = TTTOOLINFOW_V1_SIZE;
    query.hwnd = hit.ti.hwnd;
    query.uId = hit.ti.uId;
    query.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&query));
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

TEST_F(ToolTipWindow, OneTopmostTipOverTheGadgetThatGoesWithIt) {
    platform->Roles().tip.CreateOverGadget();
    const std::vector<HWND> tips = TipsOf(Gadget());
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_TRUE(GetWindowLongPtrW(tips[0], GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(SendMessageW(tips[0], TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(ShownAt(tips[0], Gadget(), POINT{50, 6}), u"");  // no text before the first status
    platform->Roles().forms.DestroyForm(FormId::Form1);
    EXPECT_FALSE(IsWindow(tips[0]));
}

TEST_F(ToolTipWindow, ShowsItsTextOverTheGadgetAsItIsAtEachText) {
    ToolTip& tip = platform->Roles().tip;
    PutGadget(*platform, 0, 0, 102, 12);
    tip.CreateOverGadget();
    const std::u16string first = u"バッテリー使用中: 54% (残り時間 1:23)";
    tip.SetText(first + u'\0');
    HWND window = TipsOf(Gadget()).at(0);
    EXPECT_EQ(ShownAt(window, Gadget(), POINT{101, 11}), first);
    EXPECT_EQ(ShownAt(window, Gadget(), POINT{50, 18}), std::nullopt);

    // The two-row view, then its text: the tip covers the second row too.
    PutGadget(*platform, 0, 0, 102, 23);
    tip.SetText(u"AC電源使用中: 100%");
    EXPECT_EQ(ShownAt(window, Gadget(), POINT{50, 18}), u"AC電源使用中: 100%");
    EXPECT_EQ(SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0), 1);
}

// Each sprite pixel is S device pixels square: the tool grows with the gadget
// at a change of scale, with no new text.
TEST_F(ToolTipWindow, FollowsTheGadgetToANewScale) {
    ToolTip& tip = platform->Roles().tip;
    PutGadget(*platform, 0, 0, 102, 12);
    tip.CreateOverGadget();
    tip.SetText(u"x");
    HWND window = TipsOf(Gadget()).at(0);
    EXPECT_EQ(ShownAt(window, Gadget(), POINT{150, 20}), std::nullopt);
    RECT suggested{0, 0, 204, 24};
    SendMessageW(Gadget(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(ShownAt(window, Gadget(), POINT{203, 23}), u"x");
    EXPECT_EQ(ShownAt(window, Gadget(), POINT{204, 23}), std::nullopt);
}

}  // namespace
}  // namespace tv::win32::test
