// Writes the program's icon file from its pictures:
//   WriteAppIcon src/resources/AppIcon.ico
// The resource script embeds that file; a test keeps it equal to the pictures.
#include <cstdio>
#include <fstream>

#include "AppIconFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    const std::string bytes = tv::AppIconFile();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out.good() ? 0 : 1;
}
