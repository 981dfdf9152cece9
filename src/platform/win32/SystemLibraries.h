#pragma once
// Where the process takes its libraries from: the system folder only, so a
// DLL dropped beside the program (often in a downloads folder) never runs
// inside it.

#include <windows.h>

namespace tv::win32 {

// GetProcAddress returns a generic procedure; the cast names its real type.
template <typename Fn>
Fn Resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// The first thing the program does, before any library is loaded by name.
void RestrictDllSearch();

// A system library by its full path in the system folder, never one found
// elsewhere on the search path; null when it is not there. The caller owns it.
HMODULE LoadSystemLibrary(const wchar_t* name);

}  // namespace tv::win32
