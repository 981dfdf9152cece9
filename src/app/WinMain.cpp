// The program's entry: the library search limited to the system folder, the
// language of the texts, the platform, the program on it, the gadget window, the Load event, then the
// message loop until the last window is gone.
#include "app/App.h"
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/Win32Platform.h"
#include "resources/Texts.h"

#ifdef TAVOLEN_STARTUP_TIMING
#include <cstdio>
#include <cstring>

namespace {
// Benchmark builds only: how long each startup step took, in milliseconds,
// written to startup-timing.txt in the working folder once the Load event is
// done: "process" is the time from the process's creation to this entry, then
// the platform, the gadget window and the 19 steps of the Load event.
class StartupTiming {
public:
    StartupTiming() {
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&last_);
        FILETIME created, exited, kernel, user, now;
        GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
        GetSystemTimeAsFileTime(&now);
        const auto ticks = [](const FILETIME& t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
        Print("process", double(ticks(now) - ticks(created)) / 10000.0);
    }
    void Step(const char* name) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        Print(name, double(now.QuadPart - last_.QuadPart) * 1000.0 / double(frequency_.QuadPart));
        last_ = now;
    }
    // The end of a step of the Load event.
    static void LoadStep(int step, void* self) {
        static constexpr const char* kNames[] = {
            "1 single instance", "2 file paths",     "3 settings",   "4 window size",  "5 screen size",
            "6 tooltip",         "7 first sample",   "8 sheet, draw", "9 power log",    "10 position",
            "11 tray",           "12 system features", "13 log entry", "14 hot keys",   "15 subclass",
            "16 dragging",       "17 topmost",       "18 show",      "19 timer",
        };
        if (step >= 1 && step <= 19) static_cast<StartupTiming*>(self)->Step(kNames[step - 1]);
    }
    void Write() const {
        if (FILE* f = std::fopen("startup-timing.txt", "w")) {
            std::fputs(text_, f);
            std::fclose(f);
        }
    }

private:
    void Print(const char* name, double ms) {
        const std::size_t used = std::strlen(text_);
        std::snprintf(text_ + used, sizeof text_ - used, "%-20s %8.3f ms\n", name, ms);
    }
    LARGE_INTEGER frequency_{}, last_{};
    char text_[2048] = {};
};
}  // namespace
#define TV_STEP(timing, name) timing.Step(name)
#else
#define TV_STEP(timing, name) ((void)0)
#endif

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
#ifdef TAVOLEN_STARTUP_TIMING
    StartupTiming timing;
#endif
    tv::win32::RestrictDllSearch();
    // Japanese Windows shows the program's own texts; every other, English.
    // Under Wine the user's UI language follows the locale.
    tv::SetLanguage(PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? tv::Language::Japanese
                                                                                : tv::Language::English);
    TV_STEP(timing, "library search");
    tv::win32::Win32Platform platform(instance);
    TV_STEP(timing, "platform");
    tv::App app(platform.Roles());
    platform.Roles().session.SetEventSink(&app);
#ifdef TAVOLEN_STARTUP_TIMING
    platform.ObserveStartupSteps(&StartupTiming::LoadStep, &timing);
#endif
    TV_STEP(timing, "program");
    if (!platform.CreateGadgetWindow()) return 1;
    TV_STEP(timing, "gadget window");
    const bool loaded = app.Form1_Load();
#ifdef TAVOLEN_STARTUP_TIMING
    timing.Write();
#endif
    if (!loaded) return 0;
    const int exitCode = platform.Run();
    // No event may reach the program while the platform takes its windows down.
    platform.Roles().session.SetEventSink(nullptr);
    return exitCode;
}
