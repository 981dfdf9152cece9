#pragma once
// What the fake machine was asked to start, and its Startup folder.

#include <optional>
#include <string>
#include <vector>

#include "platform/Shell.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

// A file the shell was asked to open, with what it held at that moment.
struct Opened {
    std::u16string path;
    std::optional<std::string> bytes;  // none: no such file on the fake disk
};

// Everything started is noted in the journal ("Open", "Start", "LockSession",
// "StartScreenSaver"): the order of what a command starts is what it does.
class FakeShell final : public tv::Shell {
public:
    FakeShell(Journal& journal, const FakeFiles& files) : journal_(journal), files_(files) {}

    // Tavolen.lnk of the Startup folder, when it starts this program: its "Start in"
    // folder. The test may put one there; the program's commands change it.
    std::optional<std::u16string> startupShortcut;

    struct Seen {
        std::vector<Opened> opened;
    };
    const Seen& seen() const { return seen_; }

    void Open(const std::u16string& file) override;
    void Start(const std::u16string& commandLine, StartShown shown) override;
    void LockSession() override { journal_.Note("LockSession"); }
    void StartScreenSaver() override { journal_.Note("StartScreenSaver"); }
    bool StartupShortcutPointsHere() override { return startupShortcut.has_value(); }
    void SetStartupShortcut(bool present, const std::u16string& startIn) override;

private:
    Journal& journal_;
    const FakeFiles& files_;
    Seen seen_;
};

}  // namespace tv::fake
