// The control of the planting test: loads each library named on the command
// line by its bare name, as a program without a limited search does, and
// answers {"loaded": [true, ...]} on one line.
#include <windows.h>

#include <stdio.h>

int wmain(int argc, wchar_t** argv) {
    printf("{\"loaded\": [");
    for (int i = 1; i < argc; ++i) printf("%s%s", i > 1 ? ", " : "", LoadLibraryW(argv[i]) ? "true" : "false");
    printf("]}\n");
    return 0;
}
