// The machine's folders and the single instance.
#include "platform/win32/Win32SystemQueries.h"

#include "platform/win32/Win32AnotherStart.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

// The session namespace: one gadget per logged-on user.
constexpr wchar_t kInstanceMutex[] = L"Local\\Tavolen.Gadget.SingleInstance";

// Both folder queries report the length they need when the buffer is short.
template <typename Query>
std::u16string FolderText(Query query) {
    std::u16string text(MAX_PATH, u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const UINT length = query(static_cast<UINT>(text.size()), reinterpret_cast<wchar_t*>(text.data()));
        if (length == 0) return {};
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.assign(length, u'\0');
    }
    return {};
}

}  // namespace

std::u16string SystemQueries::CurrentDirectory() {
    return FolderText([](UINT size, wchar_t* buffer) { return static_cast<UINT>(::GetCurrentDirectoryW(size, buffer)); });
}

std::u16string SystemQueries::SystemDirectory() {
    std::u16string folder = FolderText([](UINT size, wchar_t* buffer) { return ::GetSystemDirectoryW(buffer, size); });
    if (folder.size() > 3 && folder.back() == u'\\') folder.pop_back();
    return folder;
}

bool SystemQueries::AnotherInstanceRunning() {
    instanceMutex_.reset(CreateMutexW(nullptr, FALSE, kInstanceMutex));
    return instanceMutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

// The notice shares the gadget's title, hence the class as well. Sent, not
// posted: a gadget in the tray is hidden, and only a shown window can be
// brought to the foreground afterwards.
bool SystemQueries::HandOverToRunningInstance(const std::u16string& title) {
    HWND window = FindWindowW(kGadgetClass, AsWide(title));
    if (!window) return false;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, AnotherStartMessage(), 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    return SetForegroundWindow(window) != FALSE;
}

// Nothing has been read or written yet; nothing needs to be put away.
void SystemQueries::EndProcessNow() { ExitProcess(0); }

std::uint32_t SystemQueries::SystemWindowColor() {
    const COLORREF c = GetSysColor(COLOR_WINDOW);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

Point SystemQueries::GetCursorPos() {
    POINT p{};
    ::GetCursorPos(&p);
    return Point{p.x, p.y};
}

std::uint32_t SystemQueries::ForegroundThreadId() {
    HWND foreground = GetForegroundWindow();
    return foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
}

bool SystemQueries::AnotherProgramHasKeyboard() {
    HWND foreground = GetForegroundWindow();
    if (!foreground) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(foreground, &process);
    return process != GetCurrentProcessId();
}

void SystemQueries::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) {
    ::AttachThreadInput(from, to, attach ? TRUE : FALSE);
}

void SystemQueries::ReleaseCapture() { ::ReleaseCapture(); }

}  // namespace tv::win32
