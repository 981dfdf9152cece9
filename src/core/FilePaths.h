#pragma once
#include <string>

namespace tv {
struct State;
// IniFile, LogFile, BmpFile and AppDir from the current directory.
void SetFilePaths(State& s, const std::u16string& currentDirectory);
}  // namespace tv
