// tvtipprobe.exe <pid>: the tooltip windows of that process as one line of
// UTF-8 JSON: {"tips":[{"hwnd","visible","rect","text"}]}. The text is what
// the tooltip itself answers to WM_GETTEXT, that is the tip it shows or last
// showed; the window's own caption, which GetWindowText would give across
// processes, is always empty for a tooltip.

#include <windows.h>

#include <cwchar>
#include <string>

#include "../probe/Json.h"

namespace {

struct Search {
    DWORD pid;
    std::string out;
};

std::string TipText(HWND tip) {
    wchar_t text[1024] = {};
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(tip, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                             SMTO_ABORTIFHUNG, 5000, &copied))
        return "null";
    return probe::Quote(std::wstring(text, copied));
}

BOOL CALLBACK Visit(HWND window, LPARAM lp) {
    auto* search = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 63);
    if (pid != search->pid || _wcsicmp(cls, L"tooltips_class32") != 0) return TRUE;
    RECT r{};
    GetWindowRect(window, &r);
    if (search->out.size() > 1) search->out += ",";
    search->out += "{\"hwnd\":" + probe::Num(reinterpret_cast<LONG_PTR>(window));
    search->out += ",\"visible\":" + probe::Bool(IsWindowVisible(window));
    search->out += ",\"rect\":[" + probe::Num(r.left) + "," + probe::Num(r.top) + "," +
                   probe::Num(r.right - r.left) + "," + probe::Num(r.bottom - r.top) + "]";
    search->out += ",\"text\":" + TipText(window) + "}";
    return TRUE;
}

void Print(const std::string& json) {
    std::string line = json + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
              nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        Print("{\"error\":\"usage: tvtipprobe <pid>\"}");
        return 2;
    }
    Search search{static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10)), "["};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    Print("{\"tips\":" + search.out + "]}");
    return 0;
}
