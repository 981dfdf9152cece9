#include "core/FilePaths.h"

#include "core/State.h"

namespace tv {

// A drive root ("C:\") already ends in a backslash; dropping it keeps a single
// one between the drive and the file name.
void SetFilePaths(State& s, const std::u16string& currentDirectory) {
    const std::u16string base = currentDirectory.size() == 3 ? currentDirectory.substr(0, 2) : currentDirectory;
    s.IniFile = base + u"\\tv.ini";
    s.LogFile = base + u"\\tv.log";
    s.BmpFile = base + u"\\TV.BMP";
    s.AppDir = base;
}

}  // namespace tv
