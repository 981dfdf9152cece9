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

// The function of a system library, or null when the library or the function
// is not there. The library is loaded by its full path in the system folder,
// never from elsewhere on the search path, the first time any of its
// functions is asked for, and stays loaded for the rest of the process.
FARPROC SystemProcedure(const wchar_t* library, const char* name);

#ifdef TAVOLEN_WIN7_APIS
// Test builds: whether TAVOLEN_AS_WINDOWS7=1 was set when the program
// started. SystemProcedure then finds none of the calls Windows 7 lacks.
bool ActsAsWindows7();
#endif

// A call that not every Windows the program runs on has, bound on first use
// and kept: asking again costs nothing. Meant for objects that live as long
// as the program; constant-initialised, so they need no start-up code.
template <typename Fn>
class SystemFunction {
public:
    constexpr SystemFunction(const wchar_t* library, const char* name) : library_(library), name_(name) {}

    // Null when this Windows lacks the call.
    Fn Get() {
        if (!bound_) {
            function_ = reinterpret_cast<Fn>(reinterpret_cast<void*>(SystemProcedure(library_, name_)));
            bound_ = true;
        }
        return function_;
    }

private:
    const wchar_t* library_;
    const char* name_;
    Fn function_ = nullptr;
    bool bound_ = false;
};

}  // namespace tv::win32
