// A stand-in for a system library dropped beside a program: when a process
// loads it, it writes a file named after itself plus ".loaded" beside
// itself, holding the path of the program that loaded it.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t marker[MAX_PATH + 8];
    const DWORD n = GetModuleFileNameW(self, marker, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return TRUE;
    lstrcatW(marker, L".loaded");
    char program[MAX_PATH * 3];
    wchar_t wide[MAX_PATH];
    const DWORD m = GetModuleFileNameW(NULL, wide, MAX_PATH);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, (int)m, program, sizeof program, NULL, NULL);
    HANDLE file = CreateFileW(marker, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(file, program, bytes > 0 ? (DWORD)bytes : 0, &written, NULL);
        CloseHandle(file);
    }
    return TRUE;
}
