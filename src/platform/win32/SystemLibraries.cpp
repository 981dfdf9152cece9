#include "platform/win32/SystemLibraries.h"

#include <string>

namespace tv::win32 {

namespace {

// Not in the headers for the Windows 7 target the program builds for.
constexpr DWORD kLoadLibrarySearchSystem32 = 0x00000800;

}  // namespace

// Every library loaded by bare name, by the program or by a system library
// for its own dependencies, then comes from the system folder alone. The call
// exists from Windows 8 on, and on Vista and 7 with the update that adds it;
// it is looked up so that the program still starts without it.
void RestrictDllSearch() {
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    if (HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll")) {
        const auto restrict = Resolve<SetDefaultDllDirectoriesFn>(kernel, "SetDefaultDllDirectories");
        if (restrict && restrict(kLoadLibrarySearchSystem32)) return;
    }
    // Without it, the empty string takes the current directory out of the
    // search. It does not cover the program's own folder, which is still
    // searched first; only the update above closes that.
    ::SetDllDirectoryW(L"");
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    std::wstring path(folder, n);
    path += L'\\';
    path += name;
    return ::LoadLibraryW(path.c_str());
}

}  // namespace tv::win32
