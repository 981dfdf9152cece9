// Loaded into the gadget's process by a WH_GETMESSAGE hook: menus are
// per-process objects, so only code inside that process can read them, and
// a message whose lParam points at a structure must come from inside too
// (sent from another process, the pointer is not marshalled).

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "Json.h"
#include "ProbeShared.h"

namespace {

std::string MenuOfWindow(const std::wstring& title) {
    HWND window = FindWindowW(nullptr, title.c_str());
    if (!window) return "{\"error\":\"no window\"}";
    HMENU menu = GetMenu(window);
    if (!menu) return "{\"error\":\"no menu\"}";
    return "{\"items\":" + probe::DescribeMenu(menu) + "}";
}

// The popup menus on screen: the menu windows of the system class #32768.
std::string OpenPopups() {
    std::string out = "{\"popups\":[";
    bool first = true;
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32768", nullptr)) {
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        if (pid != GetCurrentProcessId() || !IsWindowVisible(w)) continue;
        auto menu = reinterpret_cast<HMENU>(SendMessageW(w, MN_GETHMENU, 0, 0));
        if (!menu) continue;
        RECT r{};
        GetWindowRect(w, &r);
        if (!first) out += ",";
        first = false;
        out += "{\"rect\":[" + probe::Num(r.left) + "," + probe::Num(r.top) + "," +
               probe::Num(r.right - r.left) + "," + probe::Num(r.bottom - r.top) + "]";
        out += ",\"items\":" + probe::DescribeMenu(menu) + "}";
    }
    return out + "]}";
}

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

// "hwnd dpi left top right bottom": sends WM_DPICHANGED to a window of this
// process as the system does when the window moves to a monitor of that DPI,
// with the suggested window rectangle in this process's memory.
std::string SendDpiChanged(const std::wstring& args) {
    std::vector<long long> n;
    const wchar_t* at = args.c_str();
    while (*at) {
        wchar_t* end = nullptr;
        long long v = std::wcstoll(at, &end, 0);
        if (end == at) return "{\"error\":\"bad arguments\"}";
        n.push_back(v);
        at = end;
        while (*at == L'\t' || *at == L' ') ++at;
    }
    if (n.size() != 6) return "{\"error\":\"want hwnd dpi left top right bottom\"}";
    auto window = reinterpret_cast<HWND>(static_cast<INT_PTR>(n[0]));
    DWORD pid = 0;
    if (!IsWindow(window) || (GetWindowThreadProcessId(window, &pid), pid != GetCurrentProcessId()))
        return "{\"error\":\"no window of this process\"}";
    if (n[1] <= 0 || n[1] > 0xFFFF) return "{\"error\":\"bad dpi\"}";
    const auto dpi = static_cast<WORD>(n[1]);
    RECT suggested{static_cast<LONG>(n[2]), static_cast<LONG>(n[3]), static_cast<LONG>(n[4]),
                   static_cast<LONG>(n[5])};
    const LRESULT result =
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT after{};
    GetWindowRect(window, &after);
    return "{\"sent\":true,\"result\":" + probe::Num(result) + ",\"rect\":[" + probe::Num(after.left) + "," +
           probe::Num(after.top) + "," + probe::Num(after.right - after.left) + "," +
           probe::Num(after.bottom - after.top) + "]}";
}

std::string Answer(const std::wstring& query) {
    auto tab = query.find(L'\t');
    std::wstring verb = query.substr(0, tab);
    std::wstring arg = tab == std::wstring::npos ? L"" : query.substr(tab + 1);
    if (verb == L"menu") return MenuOfWindow(arg);
    if (verb == L"popup") return OpenPopups();
    if (verb == L"dpichanged") return SendDpiChanged(arg);
    if (verb == L"settled") return "{\"settled\":true}";
    return "{\"error\":\"unknown query\"}";
}

void Serve(DWORD askerPid) {
    HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, probe::MappingName(askerPid).c_str());
    HANDLE done = OpenEventW(EVENT_MODIFY_STATE, FALSE, probe::DoneEventName(askerPid).c_str());
    if (mapping && done) {
        if (auto* view = static_cast<char*>(
                MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, probe::kMappingBytes))) {
            auto* query = reinterpret_cast<wchar_t*>(view);
            query[probe::kQueryChars - 1] = 0;
            std::string answer = Answer(query);
            size_t room = probe::kMappingBytes - probe::kAnswerOffset - 1;
            if (answer.size() > room) answer = "{\"error\":\"answer too long\"}";
            std::memcpy(view + probe::kAnswerOffset, answer.c_str(), answer.size() + 1);
            UnmapViewOfFile(view);
        }
        SetEvent(done);
    }
    if (mapping) CloseHandle(mapping);
    if (done) CloseHandle(done);
}

// "settled": answered from a timer of the gadget's thread. A thread takes a
// timer message only when no posted message and no input waits in its queue,
// so by the answer the thread has taken every key and click that reached it
// before the question, and a menu one of them opened is open (a menu's own
// loop takes the timer too).
DWORD g_settledAsker = 0;
UINT_PTR g_settledTimer = 0;

void CALLBACK AnswerSettled(HWND, UINT, UINT_PTR, DWORD) {
    KillTimer(nullptr, g_settledTimer);
    g_settledTimer = 0;
    Serve(g_settledAsker);
}

bool IsSettledQuery(DWORD askerPid) {
    HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, probe::MappingName(askerPid).c_str());
    if (!mapping) return false;
    bool settled = false;
    if (auto* view = static_cast<const wchar_t*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, probe::kAnswerOffset))) {
        settled = std::wcsncmp(view, L"settled", probe::kQueryChars) == 0;
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    return settled;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeGetMsgProc(int code, WPARAM removed, LPARAM lp) {
    static const UINT queryMessage = RegisterWindowMessageW(probe::kQueryMessage);
    auto* msg = reinterpret_cast<MSG*>(lp);
    if (code == HC_ACTION && removed == PM_REMOVE && msg->message == queryMessage) {
        const auto asker = static_cast<DWORD>(msg->wParam);
        if (IsSettledQuery(asker) && !g_settledTimer) {
            // The timer calls into this library, which must stay loaded
            // should the asker give up and unhook before it fires.
            HMODULE self = nullptr;
            GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                               reinterpret_cast<LPCWSTR>(&AnswerSettled), &self);
            g_settledAsker = asker;
            g_settledTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, AnswerSettled);
            if (!g_settledTimer) Serve(asker);
        } else {
            Serve(asker);
        }
        msg->message = WM_NULL;  // the gadget never sees the query
    }
    return CallNextHookEx(nullptr, code, removed, lp);
}
