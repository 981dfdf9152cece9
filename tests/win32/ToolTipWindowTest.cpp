// The gadget's tooltip: one tool over the client area, with the text it is given.
#include "win32/WindowsTestSupport.h"

#include <commctrl.h>

namespace tv::win32::test {
namespace {

using ToolTipWindow = WindowsTest;

TTTOOLINFOW Tool(HWND gadget, wchar_t* text) {
    TTTOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    ti.hwnd = gadget;
    ti.uId = 0;
    ti.lpszText = text;
    return ti;
}

TEST_F(ToolTipWindow, OneToolOverTheGadgetWithItsText) {
    const NativeHandle tip = platform->CreateToolTipWindow(FormId::Form1);
    ASSERT_NE(tip, 0u);
    HWND window = reinterpret_cast<HWND>(tip);
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 64);
    EXPECT_STREQ(cls, L"tooltips_class32");
    EXPECT_EQ(GetWindow(window, GW_OWNER), Gadget());
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);

    platform->ToolTipAddTool(tip, FormId::Form1, Rect{0, 0, 102, 12});
    EXPECT_EQ(SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0), 1);

    const std::u16string sentence = u"バッテリー使用中: 54% (残り時間 1:23)";
    platform->ToolTipNewRect(tip, FormId::Form1, Rect{0, 0, 102, 23});
    platform->ToolTipUpdateText(tip, FormId::Form1, Rect{0, 0, 102, 23}, sentence);
    EXPECT_EQ(SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0), 1);

    wchar_t text[80] = {};
    TTTOOLINFOW ti = Tool(Gadget(), text);
    ASSERT_TRUE(SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti)));
    EXPECT_EQ(ti.rect.bottom, 23);
    EXPECT_EQ(ti.rect.right, 102);
    EXPECT_TRUE(ti.uFlags & TTF_SUBCLASS);
    TTTOOLINFOW query = Tool(Gadget(), text);
    SendMessageW(window, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&query));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), sentence);
}

TEST_F(ToolTipWindow, GoesWithTheGadget) {
    HWND window = reinterpret_cast<HWND>(platform->CreateToolTipWindow(FormId::Form1));
    platform->Roles().forms.DestroyForm(FormId::Form1);
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace tv::win32::test
