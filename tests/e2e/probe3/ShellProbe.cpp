// tvprobe3.exe: the end-to-end tests' second probe, for what the tray,
// hot-key and dialog tests need besides the first one. One line of UTF-8
// JSON on standard output.
//   atom <name>                      GlobalFindAtomW: the global atom's value, 0 if none
//   post <title> <class|*> <message> <wParam> <lParam>
//                                    posts a message to the first top-level window
//                                    with that title (and class); numbers are
//                                    decimal or 0x hex, wParam may be negative
//   activate <title> <class|*>       makes that window the foreground window
//   controls <hwnd>                  the window's client rectangle on the screen and
//                                    its child controls: class, text,
//                                    screen rectangle, visibility, style, focus and,
//                                    for edit boxes, the selection
//   startup                          the user's Startup folder and its Tavolen.lnk,
//                                    read through the shell's link object: target
//                                    and Start in folder, or null when it is missing
// The exit code is 0 when the question could be answered.

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cwchar>
#include <string>
#include <vector>

#include "../probe/Json.h"

namespace {

void Print(const std::string& json) {
    std::string line = json + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

bool ParseNumber(const wchar_t* text, long long& value) {
    if (!text || !*text) return false;
    wchar_t* end = nullptr;
    value = std::wcstoll(text, &end, 0);
    return end && *end == L'\0';
}

HWND FindTopLevel(const std::wstring& title, const std::wstring& cls) {
    struct Search {
        const std::wstring* title;
        const std::wstring* cls;
        HWND found;
    } search{&title, &cls, nullptr};
    EnumWindows(
        [](HWND w, LPARAM lp) CALLBACK -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            wchar_t text[512] = {}, name[256] = {};
            GetWindowTextW(w, text, 511);
            GetClassNameW(w, name, 255);
            if (*s->title != text || (*s->cls != L"*" && *s->cls != name)) return TRUE;
            s->found = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring TextOf(HWND window) {
    // WM_GETTEXT is marshalled between processes; GetWindowText is not for
    // controls of another process.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    return text;
}

std::string DescribeControl(HWND control, HWND focus) {
    wchar_t cls[256] = {};
    GetClassNameW(control, cls, 255);
    RECT r{};
    GetWindowRect(control, &r);
    std::string out = "{\"hwnd\":" + probe::Num(reinterpret_cast<LONG_PTR>(control));
    out += ",\"class\":" + probe::Quote(cls) + ",\"text\":" + probe::Quote(TextOf(control));
    out += ",\"id\":" + probe::Num(GetDlgCtrlID(control));
    out += ",\"rect\":[" + probe::Num(r.left) + "," + probe::Num(r.top) + "," + probe::Num(r.right - r.left) + "," +
           probe::Num(r.bottom - r.top) + "]";
    out += ",\"visible\":" + probe::Bool(IsWindowVisible(control));
    out += ",\"style\":" + probe::Num(static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)));
    out += ",\"focused\":" + probe::Bool(control == focus);
    if (lstrcmpiW(cls, L"Edit") == 0) {
        // With both pointers null the answer comes packed in the result.
        const auto sel = static_cast<DWORD>(SendMessageW(control, EM_GETSEL, 0, 0));
        out += ",\"sel\":[" + probe::Num(LOWORD(sel)) + "," + probe::Num(HIWORD(sel)) + "]";
    }
    return out + "}";
}

int Controls(HWND parent) {
    if (!IsWindow(parent)) {
        Print("{\"error\":\"no window\"}");
        return 1;
    }
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(GetWindowThreadProcessId(parent, nullptr), &gui);
    std::vector<HWND> children;
    EnumChildWindows(
        parent,
        [](HWND w, LPARAM lp) CALLBACK -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    RECT client{};
    GetClientRect(parent, &client);
    MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
    std::string out = "{\"client\":[" + probe::Num(client.left) + "," + probe::Num(client.top) + "," +
                      probe::Num(client.right - client.left) + "," + probe::Num(client.bottom - client.top) + "]";
    out += ",\"focus\":" + probe::Num(reinterpret_cast<LONG_PTR>(gui.hwndFocus)) + ",\"controls\":[";
    for (size_t i = 0; i < children.size(); ++i) out += (i ? "," : "") + DescribeControl(children[i], gui.hwndFocus);
    Print(out + "]}");
    return 0;
}

}  // namespace

int Startup() {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, 0, folder))) {
        Print("{\"error\":\"no Startup folder\"}");
        return 1;
    }
    const std::wstring path = std::wstring(folder) + L"\\Tavolen.lnk";
    std::string shortcut = "null";
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES && SUCCEEDED(CoInitialize(nullptr))) {
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link))) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
            SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
            wchar_t target[MAX_PATH] = {}, startIn[MAX_PATH] = {};
            link->GetPath(target, MAX_PATH, nullptr, 0);
            link->GetWorkingDirectory(startIn, MAX_PATH);
            shortcut = "{\"target\":" + probe::Quote(target) + ",\"startIn\":" + probe::Quote(startIn) + "}";
        } else {
            shortcut = "\"unreadable\"";
        }
        if (file) file->Release();
        if (link) link->Release();
        CoUninitialize();
    }
    Print("{\"folder\":" + probe::Quote(folder) + ",\"shortcut\":" + shortcut + "}");
    return 0;
}

int wmain(int argc, wchar_t** argv) {
    const std::wstring verb = argc > 1 ? argv[1] : L"";
    if (verb == L"atom" && argc == 3) {
        Print("{\"atom\":" + probe::Num(GlobalFindAtomW(argv[2])) + "}");
        return 0;
    }
    long long message = 0, wParam = 0, lParam = 0, hwnd = 0;
    if (verb == L"post" && argc == 7 && ParseNumber(argv[4], message) && ParseNumber(argv[5], wParam) &&
        ParseNumber(argv[6], lParam)) {
        HWND target = FindTopLevel(argv[2], argv[3]);
        if (!target) {
            Print("{\"error\":\"no window\"}");
            return 1;
        }
        const bool posted = PostMessageW(target, static_cast<UINT>(message), static_cast<WPARAM>(wParam),
                                         static_cast<LPARAM>(lParam));
        Print("{\"posted\":" + probe::Bool(posted) + "}");
        return 0;
    }
    if (verb == L"activate" && argc == 4) {
        HWND target = FindTopLevel(argv[2], argv[3]);
        if (!target) {
            Print("{\"error\":\"no window\"}");
            return 1;
        }
        const bool done = SetForegroundWindow(target);
        Print("{\"activated\":" + probe::Bool(done && GetForegroundWindow() == target) + "}");
        return 0;
    }
    if (verb == L"startup") return Startup();
    if (verb == L"controls" && argc == 3 && ParseNumber(argv[2], hwnd))
        return Controls(reinterpret_cast<HWND>(static_cast<INT_PTR>(hwnd)));
    Print("{\"error\":\"usage: tvprobe3 atom NAME | post TITLE CLASS MSG WPARAM LPARAM | controls HWND | startup\"}");
    return 2;
}
