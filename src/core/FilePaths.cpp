#include "core/FilePaths.h"

namespace tv {

// A drive root ("C:\") already ends in a backslash; dropping it keeps a single
// one between the drive and the file name.
FilePaths MakeFilePaths(const std::u16string& currentDirectory) {
    const std::u16string base = currentDirectory.size() == 3 ? currentDirectory.substr(0, 2) : currentDirectory;
    return FilePaths{base + u"\\tv.ini", base + u"\\tv.log", base + u"\\TV.BMP", base};
}

}  // namespace tv
