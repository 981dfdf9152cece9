// tvstandin.exe: a known little window set for checking the harness and the
// probe themselves: a topmost tool window "TvStandIn" and a hidden window
// "TvStandIn Menu" whose menu bar holds one popup with a checked and a
// disabled item. The application key over the first window opens that popup.
// `tvstandin.exe typing` shows instead an ordinary window "TvStandIn Typing"
// of another program than the gadget's, whose edit box takes what is typed.

#include <windows.h>

namespace {

HMENU gMenuBar;
HWND gTypingBox;

LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_KEYUP && wp == VK_APPS) {
        POINT at{};
        GetCursorPos(&at);
        SetForegroundWindow(w);
        TrackPopupMenu(GetSubMenu(gMenuBar, 0), TPM_RIGHTBUTTON, at.x, at.y, 0, w, nullptr);
        PostMessageW(w, WM_NULL, 0, 0);
        return 0;
    }
    if (msg == WM_SETFOCUS && gTypingBox) {
        SetFocus(gTypingBox);
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

void ShowTypingWindow(HINSTANCE instance) {
    HWND typing = CreateWindowExW(0, L"TvStandIn", L"TvStandIn Typing", WS_POPUP | WS_CAPTION, 40, 600, 400, 80,
                                  nullptr, nullptr, instance, nullptr);
    gTypingBox = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 8, 8, 370, 26,
                                 typing, nullptr, instance, nullptr);
    ShowWindow(typing, SW_SHOWNORMAL);
    SetFocus(gTypingBox);
}

void ShowGadgetAndMenu(HINSTANCE instance) {
    gMenuBar = CreateMenu();
    HMENU popup = CreatePopupMenu();
    AppendMenuW(popup, MF_STRING | MF_CHECKED, 11, L"電源(&P)");
    AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(popup, MF_STRING | MF_GRAYED, 12, L"終了(&E)");
    AppendMenuW(gMenuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"Menu");
    CreateWindowExW(WS_EX_TOOLWINDOW, L"TvStandIn", L"TvStandIn Menu", WS_POPUP, -16000, -16000, 99, 39,
                    nullptr, gMenuBar, instance, nullptr);

    HWND gadget = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"TvStandIn", L"TvStandIn", WS_POPUP,
                                  40, 30, 102, 24, nullptr, nullptr, instance, nullptr);
    ShowWindow(gadget, SW_SHOWNORMAL);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = L"TvStandIn";
    RegisterClassW(&wc);

    if (commandLine && lstrcmpW(commandLine, L"typing") == 0)
        ShowTypingWindow(instance);
    else
        ShowGadgetAndMenu(instance);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
