// The process: one instance, its folders, its loop and its timer.
#include "platform/win32/Win32Session.h"

#include "platform/win32/Win32AnotherStart.h"
#include "platform/win32/Win32Forms.h"
#include "platform/win32/Win32GadgetWindow.h"
#include "platform/win32/Win32StartupShortcut.h"
#include "platform/win32/Win32SystemQueries.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

// The session namespace: one gadget per logged-on user.
constexpr wchar_t kInstanceMutex[] = L"Local\\Tavolen.Gadget.SingleInstance";

}  // namespace

void Session::SetEventSink(EventSink* sink) { forms_.SetSink(sink); }

bool Session::AnotherInstanceRunning() {
    instanceMutex_.reset(CreateMutexW(nullptr, FALSE, kInstanceMutex));
    return instanceMutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

// The notice shares the gadget's title, hence the class as well. Sent, not
// posted: a gadget in the tray is hidden, and only a shown window can be
// brought to the foreground afterwards.
bool Session::HandOverToRunningInstance(const std::u16string& title) {
    HWND window = FindWindowW(kGadgetClass, AsWide(title));
    if (!window) return false;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, AnotherStartMessage(), 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    return SetForegroundWindow(window) != FALSE;
}

// Nothing has been read or written yet; nothing needs to be put away.
void Session::EndProcessNow() { ExitProcess(0); }

std::u16string Session::CurrentDirectory() { return system_.CurrentDirectory(); }
std::u16string Session::SystemDirectory() { return system_.SystemDirectory(); }
std::u16string Session::ProgramDirectory() {
    const std::wstring program = ThisProgramPath();
    const std::size_t slash = program.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::u16string()
                                       : std::u16string(reinterpret_cast<const char16_t*>(program.data()), slash);
}

void Session::DoEvents() { PumpMessages(dialogs_); }

void Session::StartupStepDone(int step) {
    if (stepObserver_) stepObserver_(step, stepContext_);
}

void Session::SetTimer1(bool enabled, int intervalMs) { gadget_.SetTimer1(enabled, intervalMs); }

}  // namespace tv::win32
