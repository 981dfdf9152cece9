#include "platform/fake/FakeShell.h"

namespace tv::fake {

void FakeShell::Open(const std::u16string& file) {
    journal_.Note("Open", file);
    auto it = files_.disk.find(file);
    seen_.opened.push_back({file, it == files_.disk.end() ? std::nullopt : std::optional<std::string>(it->second.bytes)});
}
void FakeShell::Start(const std::u16string& commandLine, StartShown shown) {
    journal_.Note("Start", commandLine, shown == StartShown::Minimized ? "minimized" : "normal");
}
void FakeShell::SetStartupShortcut(bool present, const std::u16string& startIn) {
    journal_.Note("SetStartupShortcut", present, startIn);
    if (present)
        startupShortcut = startIn;
    else
        startupShortcut.reset();
}

}  // namespace tv::fake
