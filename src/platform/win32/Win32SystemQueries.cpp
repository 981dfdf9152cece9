// The machine's folders, and the thread of the foreground window.
#include "platform/win32/Win32SystemQueries.h"

#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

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

std::uint32_t SystemQueries::ForegroundThreadId() {
    HWND foreground = GetForegroundWindow();
    return foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
}

void SystemQueries::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) {
    ::AttachThreadInput(from, to, attach ? TRUE : FALSE);
}

}  // namespace tv::win32
