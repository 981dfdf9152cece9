#pragma once
#include <string>

namespace tv {

// Where the program's files live: fixed at start from the working directory.
struct FilePaths {
    std::u16string IniFile, LogFile, BmpFile, AppDir;
};

// IniFile, LogFile, BmpFile and AppDir from the current directory.
FilePaths MakeFilePaths(const std::u16string& currentDirectory);

}  // namespace tv
