#include "platform/win32/SystemLibraries.h"

#include <string>
#include <iterator>
#include <string_view>

namespace tv::win32 {

namespace {

// Not in the headers for the Windows 7 target the program builds for.
constexpr DWORD kLoadLibrarySearchSystem32 = 0x00000800;

using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
SystemFunction<SetDefaultDllDirectoriesFn> setDefaultDllDirectories{L"kernel32.dll", "SetDefaultDllDirectories"};

HMODULE LoadSystemLibrary(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    std::wstring path(folder, n);
    path += L'\\';
    path += name;
    return ::LoadLibraryW(path.c_str());
}

// Each library once, also one that is missing. The program binds from a
// handful; were there ever more, the rest would be loaded again on each new
// function, which only raises the library's load count.
HMODULE SharedSystemLibrary(const wchar_t* name) {
    struct Loaded {
        const wchar_t* name;
        HMODULE module;
    };
    static Loaded loaded[8] = {};
    static size_t count = 0;
    for (size_t i = 0; i < count; ++i)
        if (std::wstring_view(loaded[i].name) == name) return loaded[i].module;
    HMODULE module = LoadSystemLibrary(name);
    if (count < std::size(loaded)) loaded[count++] = Loaded{name, module};
    return module;
}

#ifdef TAVOLEN_WIN7_APIS
// Of what the program binds, what Windows 7 lacks. It has a system DPI and
// no other: the DPI calls and the library of the monitors' own DPI came later.
constexpr std::wstring_view kLibrariesNotOnWindows7[] = {
    L"shcore.dll",  // Windows 8.1
};
constexpr std::string_view kCallsNotOnWindows7[] = {
    // Windows 8. Windows 7 has it once the update that adds it is installed;
    // it counts as missing here so that the search is limited the old way.
    "SetDefaultDllDirectories",
    "GetDpiForMonitor",  // Windows 8.1
    // Windows 10 1607.
    "GetDpiForWindow",
    "GetSystemMetricsForDpi",
    "SystemParametersInfoForDpi",
    "AdjustWindowRectExForDpi",
    "EnableNonClientDpiScaling",
    "SetThreadDpiAwarenessContext",
};

bool NotOnWindows7(const wchar_t* library, const char* name) {
    for (const std::wstring_view missing : kLibrariesNotOnWindows7)
        if (missing == library) return true;
    for (const std::string_view missing : kCallsNotOnWindows7)
        if (missing == name) return true;
    return false;
}
#endif

}  // namespace

// Every library loaded by bare name, by the program or by a system library
// for its own dependencies, then comes from the system folder alone. The call
// exists from Windows 8 on, and on Vista and 7 with the update that adds it;
// it is looked up so that the program still starts without it.
void RestrictDllSearch() {
    const auto restrict = setDefaultDllDirectories.Get();
    if (restrict && restrict(kLoadLibrarySearchSystem32)) return;
    // Without it, the empty string takes the current directory out of the
    // search. It does not cover the program's own folder, which is still
    // searched first; only the update above closes that.
    ::SetDllDirectoryW(L"");
}

FARPROC SystemProcedure(const wchar_t* library, const char* name) {
#ifdef TAVOLEN_WIN7_APIS
    if (ActsAsWindows7() && NotOnWindows7(library, name)) return nullptr;
#endif
    HMODULE module = SharedSystemLibrary(library);
    return module ? ::GetProcAddress(module, name) : nullptr;
}

#ifdef TAVOLEN_WIN7_APIS
// Read once: the first call to bind is the start's library search limit.
bool ActsAsWindows7() {
    static const bool asWindows7 = [] {
        wchar_t value[2] = {};
        return ::GetEnvironmentVariableW(L"TAVOLEN_AS_WINDOWS7", value, 2) == 1 && value[0] == L'1';
    }();
    return asWindows7;
}
#endif

}  // namespace tv::win32
