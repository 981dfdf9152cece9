/*
 * Lets tests work on real files and check dialog events as plain strings. TempFolder hands out
 * paths as UTF-16 strings, and Wide turns them back for direct Win32 and standard library calls,
 * as FileText does before reading. DialogRecorder turns the callbacks that carry a FormId into one
 * string each in events, which a test reads directly or searches with Saw; its other callbacks do
 * nothing.
 */
#pragma once
// Shared pieces of the Windows-side tests: a scratch folder and a recording event sink.

#include "platform/Events.h"  // before <windows.h>, whose macros would hide its key names

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tv::win32::fixture {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        wchar_t base[MAX_PATH];
        ::GetTempPathW(MAX_PATH, base);
        // The process id keeps test programs running side by side apart, and the counter separates
        // folders within one process: process 4120 gets names ending in 4120-0, then 4120-1.
        path_ = std::filesystem::path(base) /
                (L"tavolen-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(counter_++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code, a file still held open leaves remains behind instead of throwing out
        // of the destructor, which would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Only builds the path and creates nothing. An empty name gives the folder itself with a
    // trailing separator, which callers rely on.
    std::u16string File(const std::wstring& name) const {
        const std::wstring full = (path_ / name).wstring();
        return std::u16string(full.begin(), full.end());
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

inline std::wstring Wide(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

// A file's bytes as they are on the disk; empty when it cannot be read.
inline std::string FileText(const std::u16string& path) {
    std::ifstream in(std::filesystem::path(Wide(path)), std::ios::binary);
    std::stringstream s;
    // If the open failed, nothing is inserted and the result stays empty.
    s << in.rdbuf();
    return s.str();
}

inline bool RunningOnWine() {
    // This takes no reference on the module, so there is nothing to free.
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Records every dialog event as text, e.g. "ControlKeyPress 3 Text1 13".
class DialogRecorder final : public EventSink {
public:
    std::vector<std::string> events;
    bool discardKeys = false;  // what ControlKeyPress answers

    void Form1_QueryUnload() override {}
    void Form1_DblClick() override {}
    void Form1_KeyUp(int, int) override {}
    void Form1_KeyDown(int, int, bool) override {}
    void AnotherStartAsked() override {}
    void Form1_MouseDown(int, int, int, int) override {}
    void Form1_MouseMove(int, int, int, int) override {}
    void Form1_MouseUp(int, int, int, int) override {}
    void HotKeyPressed(HotKeySlot) override {}
    void Timer1_Timer() override {}
    void TrayIcon_Click(TrayButton) override {}
    void MenuClick(MenuItem) override {}
    void LogChart_KeyDown(int) override {}
    void LogChart_Closed() override {}
    void LogChart_Rescaled() override {}

    void FormLoad(FormId f) override { Add("FormLoad", f); }
    void FormActivate(FormId f) override { Add("FormActivate", f); }
    void FormGotFocus(FormId f) override { Add("FormGotFocus", f); }
    void FormKeyPress(FormId f, int key) override { Add("FormKeyPress", f, Ctl::None, key); }
    void FormQueryUnload(FormId f) override { Add("FormQueryUnload", f); }
    void ControlClick(FormId f, Ctl c) override { Add("ControlClick", f, c); }
    void ControlDblClick(FormId f, Ctl c) override { Add("ControlDblClick", f, c); }
    void ControlGotFocus(FormId f, Ctl c) override { Add("ControlGotFocus", f, c); }
    bool ControlKeyPress(FormId f, Ctl c, int key) override {
        Add("ControlKeyPress", f, c, key);
        return discardKeys;
    }

    // Matches the whole string, so the form number, control and key must all agree.
    bool Saw(const std::string& event) const {
        for (const std::string& e : events)
            if (e == event) return true;
        return false;
    }

private:
    static const char* Name(Ctl c) {
        // Indexed by the value of Ctl without a range check, so the order must follow that enum.
        static const char* const names[] = {"None", "Image1", "Label1", "Label2", "Label7",
                                            "Label8", "Text1", "Command1", "Command2"};
        return names[static_cast<int>(c)];
    }
    void Add(const char* what, FormId f, Ctl c = Ctl::None, int key = -1) {
        // Forms are written counting from one: value 2 with Text1 and key 13 ends in "3 Text1 13".
        std::string e = std::string(what) + " " + std::to_string(static_cast<int>(f) + 1);
        if (c != Ctl::None) e += std::string(" ") + Name(c);
        if (key >= 0) e += " " + std::to_string(key);
        events.push_back(e);
    }
};

}  // namespace tv::win32::fixture
