// tvprobe.exe: answers the end-to-end tests' questions about the Windows side
// as one line of UTF-8 JSON on standard output.
//   power                  the power status as the program would read it
//   windows <title>        every top-level window with that title: styles,
//                          topmost, geometry, region, layered alpha
//   menu <title>           the menu bar of that window (read in its process)
//   popup <title>          the popup menus open in that window's process
//   close <title>          posts WM_CLOSE to the first window with that title
//   activate <title>       makes the first window with that title the foreground
//   foreground             the foreground window
//   tray                   the shell's notification-area window and the
//                          icon windows in it
//   dpi [title]            the system's dots per inch and small-icon size,
//                          and that window's dots per inch
//   settled <title>        answers once that window's thread has taken every
//                          input that reached it before the question
//   dpichanged <hwnd> <dpi> <left> <top> <right> <bottom>
//                          sends WM_DPICHANGED from inside the window's
//                          process, with that suggested rectangle
//   language               the user's UI language and the ANSI code page, as
//                          a program started in the session sees them
//   hold <path> <ms>       opens that file (creating it) without sharing and
//                          holds it for that many milliseconds, as a virus
//                          scanner or a sync client may
// The exit code is 0 when the question could be answered.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Json.h"
#include "ProbeShared.h"

namespace {

void Print(const std::string& json) {
    std::string line = json + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
              nullptr);
}

std::string Rect4(const RECT& r) {
    return "[" + probe::Num(r.left) + "," + probe::Num(r.top) + "," + probe::Num(r.right - r.left) + "," +
           probe::Num(r.bottom - r.top) + "]";
}

std::string RegionOf(HWND window) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    int kind = GetWindowRgn(window, region);
    std::string out = "null";
    if (kind != ERROR) {
        RECT box{};
        GetRgnBox(region, &box);
        DWORD bytes = GetRegionData(region, 0, nullptr);
        std::vector<char> data(bytes);
        auto* head = reinterpret_cast<RGNDATA*>(data.data());
        out = "{\"kind\":" + probe::Num(kind) + ",\"box\":" + Rect4(box) + ",\"rects\":[";
        if (bytes && GetRegionData(region, bytes, head)) {
            auto* rects = reinterpret_cast<RECT*>(head->Buffer);
            for (DWORD i = 0; i < head->rdh.nCount; ++i) out += (i ? "," : "") + Rect4(rects[i]);
        }
        out += "]}";
    }
    DeleteObject(region);
    return out;
}

std::string Describe(HWND window) {
    wchar_t title[512] = {}, cls[256] = {};
    GetWindowTextW(window, title, 511);
    GetClassNameW(window, cls, 255);
    DWORD pid = 0;
    DWORD tid = GetWindowThreadProcessId(window, &pid);
    RECT rect{};
    GetWindowRect(window, &rect);
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    bool layered = GetLayeredWindowAttributes(window, &key, &alpha, &flags);

    std::string out = "{\"hwnd\":" + probe::Num(reinterpret_cast<LONG_PTR>(window));
    out += ",\"title\":" + probe::Quote(title) + ",\"class\":" + probe::Quote(cls);
    out += ",\"pid\":" + probe::Num(pid) + ",\"tid\":" + probe::Num(tid);
    out += ",\"rect\":" + Rect4(rect);
    out += ",\"style\":" + probe::Num(static_cast<DWORD>(style));
    out += ",\"exstyle\":" + probe::Num(static_cast<DWORD>(exStyle));
    out += ",\"visible\":" + probe::Bool(IsWindowVisible(window));
    out += ",\"topmost\":" + probe::Bool(exStyle & WS_EX_TOPMOST);
    out += ",\"toolwindow\":" + probe::Bool(exStyle & WS_EX_TOOLWINDOW);
    out += ",\"appwindow\":" + probe::Bool(exStyle & WS_EX_APPWINDOW);
    out += ",\"owner\":" + probe::Num(reinterpret_cast<LONG_PTR>(GetWindow(window, GW_OWNER)));
    out += ",\"region\":" + RegionOf(window);
    out += ",\"layered\":";
    out += layered ? "{\"alpha\":" + probe::Num(alpha) + ",\"flags\":" + probe::Num(flags) + "}" : "null";
    return out + "}";
}

std::vector<HWND> WindowsTitled(const std::wstring& title) {
    struct Search {
        const std::wstring* title;
        std::vector<HWND> found;
    } search{&title, {}};
    EnumWindows(
        [](HWND w, LPARAM lp) CALLBACK -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            wchar_t text[512] = {};
            GetWindowTextW(w, text, 511);
            if (*s->title == text) s->found.push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Runs a query inside the process of `target` through a message hook.
int AskInside(HWND target, const std::wstring& query) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring dllPath = self;
    dllPath = dllPath.substr(0, dllPath.find_last_of(L"\\/") + 1) + L"tvprobe_hook.dll";
    HMODULE dll = LoadLibraryW(dllPath.c_str());
    auto proc = dll ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(dll, "ProbeGetMsgProc")))
                      : nullptr;
    if (!proc) {
        Print("{\"error\":\"hook library not loaded\"}");
        return 2;
    }
    DWORD pid = GetCurrentProcessId();
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        static_cast<DWORD>(probe::kMappingBytes),
                                        probe::MappingName(pid).c_str());
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, probe::DoneEventName(pid).c_str());
    auto* view = mapping ? static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0)) : nullptr;
    if (!view || !done) {
        Print("{\"error\":\"no channel\"}");
        return 2;
    }
    lstrcpynW(reinterpret_cast<wchar_t*>(view), query.c_str(), static_cast<int>(probe::kQueryChars));
    view[probe::kAnswerOffset] = 0;

    DWORD tid = GetWindowThreadProcessId(target, nullptr);
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, proc, dll, tid);
    int rc = 2;
    if (hook && PostMessageW(target, RegisterWindowMessageW(probe::kQueryMessage), pid, 0) &&
        WaitForSingleObject(done, 10000) == WAIT_OBJECT_0 && view[probe::kAnswerOffset]) {
        Print(view + probe::kAnswerOffset);
        rc = 0;
    } else {
        Print("{\"error\":\"no answer from the target process\"}");
    }
    if (hook) UnhookWindowsHookEx(hook);
    UnmapViewOfFile(view);
    CloseHandle(mapping);
    CloseHandle(done);
    return rc;
}

int Power() {
    SYSTEM_POWER_STATUS s{};
    if (!GetSystemPowerStatus(&s)) {
        Print("{\"error\":\"GetSystemPowerStatus failed\"}");
        return 2;
    }
    Print("{\"ac\":" + probe::Num(s.ACLineStatus) + ",\"flag\":" + probe::Num(s.BatteryFlag) +
          ",\"percent\":" + probe::Num(s.BatteryLifePercent) +
          ",\"lifetime\":" + probe::Num(static_cast<long>(s.BatteryLifeTime)) +
          ",\"fulltime\":" + probe::Num(static_cast<long>(s.BatteryFullLifeTime)) + "}");
    return 0;
}

// Wine's shell keeps each notification icon in a window of its own, either
// in the tray window or, with no tray to dock in, as a top-level window of
// the shell's process; both kinds are listed.
int Tray() {
    struct Found {
        DWORD shellPid = 0;
        std::vector<HWND> windows;
    } found;
    HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (tray) {
        GetWindowThreadProcessId(tray, &found.shellPid);
        EnumChildWindows(
            tray,
            [](HWND w, LPARAM lp) CALLBACK -> BOOL {
                reinterpret_cast<Found*>(lp)->windows.push_back(w);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        EnumWindows(
            [](HWND w, LPARAM lp) CALLBACK -> BOOL {
                auto* f = reinterpret_cast<Found*>(lp);
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                if (pid == f->shellPid) f->windows.push_back(w);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
    }
    std::string out = "{\"tray\":" + (tray ? Describe(tray) : std::string("null")) + ",\"windows\":[";
    for (size_t i = 0; i < found.windows.size(); ++i) out += (i ? "," : "") + Describe(found.windows[i]);
    Print(out + "]}");
    return 0;
}

// GetDpiForWindow is newer than the oldest system the tests build for.
UINT WindowDpi(HWND window) {
    using Fn = UINT(WINAPI*)(HWND);
    auto fn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return fn ? fn(window) : 0;
}

int Dpi(const std::vector<HWND>& windows) {
    HDC screen = GetDC(nullptr);
    const int x = GetDeviceCaps(screen, LOGPIXELSX), y = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    std::string out = "{\"system\":" + probe::Num(x) + ",\"systemY\":" + probe::Num(y);
    out += ",\"smallIcon\":" + probe::Num(GetSystemMetrics(SM_CXSMICON));
    if (!windows.empty()) out += ",\"window\":" + probe::Num(WindowDpi(windows[0]));
    Print(out + "}");
    return 0;
}

bool ParseHwnd(const wchar_t* text, HWND& out) {
    wchar_t* end = nullptr;
    const long long v = wcstoll(text, &end, 0);
    out = reinterpret_cast<HWND>(static_cast<INT_PTR>(v));
    return end != text && *end == 0 && IsWindow(out);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring verb = argc > 1 ? argv[1] : L"";
    std::wstring title = argc > 2 ? argv[2] : L"";
    if (verb == L"power") return Power();
    if (verb == L"dpi") return Dpi(argc > 2 ? WindowsTitled(title) : std::vector<HWND>{});
    if (verb == L"dpichanged") {
        HWND target = nullptr;
        if (argc != 8 || !ParseHwnd(argv[2], target)) {
            Print("{\"error\":\"usage: tvprobe dpichanged hwnd dpi left top right bottom\"}");
            return 2;
        }
        std::wstring query = L"dpichanged";
        for (int i = 2; i < argc; ++i) query += std::wstring(L"\t") + argv[i];
        return AskInside(target, query);
    }
    if (verb == L"tray") return Tray();
    if (verb == L"language") {
        Print("{\"ui\":" + probe::Num(GetUserDefaultUILanguage()) + ",\"acp\":" + probe::Num(GetACP()) + "}");
        return 0;
    }
    if (verb == L"hold" && argc == 4) {
        HANDLE file = CreateFileW(argv[2], GENERIC_READ, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        Print("{\"held\":" + probe::Bool(file != INVALID_HANDLE_VALUE) + "}");
        if (file == INVALID_HANDLE_VALUE) return 1;
        Sleep(static_cast<DWORD>(_wtoi(argv[3])));
        CloseHandle(file);
        return 0;
    }
    if (verb == L"foreground") {
        HWND w = GetForegroundWindow();
        Print(w ? "{\"window\":" + Describe(w) + "}" : "{\"window\":null}");
        return 0;
    }
    if (argc < 3) {
        Print("{\"error\":\"usage: tvprobe power|foreground|tray|dpi|language|windows|menu|popup|settled|close|activate [title]\"}");
        return 2;
    }
    std::vector<HWND> found = WindowsTitled(title);
    if (verb == L"windows") {
        std::string out = "{\"windows\":[";
        for (size_t i = 0; i < found.size(); ++i) out += (i ? "," : "") + Describe(found[i]);
        Print(out + "]}");
        return 0;
    }
    if (found.empty()) {
        Print("{\"error\":\"no window\"}");
        return 1;
    }
    if (verb == L"close") {
        Print("{\"posted\":" + probe::Bool(PostMessageW(found[0], WM_CLOSE, 0, 0)) + "}");
        return 0;
    }
    if (verb == L"activate") {
        Print("{\"activated\":" + probe::Bool(SetForegroundWindow(found[0])) + "}");
        return 0;
    }
    if (verb == L"menu") return AskInside(found[0], L"menu\t" + title);
    if (verb == L"popup") return AskInside(found[0], L"popup");
    if (verb == L"settled") return AskInside(found[0], L"settled");
    Print("{\"error\":\"unknown command\"}");
    return 2;
}
