#pragma once
// Start with Windows: a shortcut in the user's Startup folder. A shortcut,
// unlike a Run-key entry or a scheduled task, carries a "Start in" folder, so
// the program finds its tv.ini and tv.log there. COM, which makes and reads
// shortcuts, is loaded only when one is looked at, never at start.

#include <windows.h>

#include <string>
#include <utility>

namespace tv::win32 {

// Tavolen.lnk in one folder; by default the user's Startup folder.
class StartupShortcut {
public:
    StartupShortcut() = default;
    explicit StartupShortcut(std::wstring folder) : folder_(std::move(folder)) {}

    // The shortcut exists and its target is program (letter case aside).
    bool PointsAt(const std::wstring& program) const;
    // Writes the shortcut anew: program as its target, started in startIn.
    bool Create(const std::wstring& program, const std::wstring& startIn) const;
    bool Remove() const;
    // Where the shortcut is, or would be; empty when the folder is unknown.
    std::wstring Path(bool createFolder = false) const;

private:
    std::wstring folder_;  // empty: the user's Startup folder
};

// The full path of the running program.
std::wstring ThisProgramPath();

}  // namespace tv::win32
