#include "ui/Commands.h"

#include "core/App.h"
#include "log/PowerLog.h"

namespace tv {

namespace {

// Log events of the two log switches (the power log's codes).
constexpr std::int32_t kLogStart = 4, kLogEnd = 5, kLogFileOpen = 7, kCacheOn = 8, kCacheOff = 9;

void Toggle(App& app, MenuItem item) { app.P.SetChecked(item, !app.P.IsChecked(item)); }

}  // namespace

// System programs are named by their full path, so that a file of the same
// name in the working directory is never started in their place.
std::u16string SystemProgramPath(App& app, std::u16string_view fileName) {
    std::u16string path = app.P.SystemDirectory();
    path += u'\\';
    path += fileName;
    return path;
}

std::u16string ControlPanelCommandLine(App& app, std::u16string_view module) {
    std::u16string program = SystemProgramPath(app, u"rundll32.exe");
    // Unquoted, a blank in the path would end the program name early.
    if (program.find_first_of(u" \t") != std::u16string::npos) program = u'"' + program + u'"';
    std::u16string line = program + u" shell32.dll,Control_RunDLL ";
    line += module;
    line += u",,0";
    return line;
}

void DenP_Click(App& app) {
    app.P.RunCommandLine(ControlPanelCommandLine(app, u"powercfg.cpl"), win::SW_SHOWMINIMIZED);
}

void HardP_Click(App& app) {
    app.P.RunCommandLine(ControlPanelCommandLine(app, u"hotplug.dll"), win::SW_SHOWMINIMIZED);
}

void PcLock_Click(App& app) { app.P.LockWorkStation(); }

void ScrK_Click(App& app) { app.P.SendScreenSaveCommand(); }

// The item is hidden; choosing it does nothing.
void Syouden_Click(App&) {}

// The mark changes before the event is logged: the log decides from the marks
// whether a line is held back or written at once.
void LK_Click(App& app) {
    if (app.P.IsChecked(MenuItem::LK)) {
        app.P.SetChecked(MenuItem::LK, false);
        LogEvent(app, kCacheOff);
    } else {
        app.P.SetChecked(MenuItem::LK, true);
        LogEvent(app, kCacheOn);
    }
}

void BL_Click(App& app) {
    if (app.P.IsChecked(MenuItem::BL)) {
        app.P.SetChecked(MenuItem::BL, false);
        app.P.SetEnabled(MenuItem::LK, false);
        LogEvent(app, kLogEnd);
    } else {
        app.P.SetChecked(MenuItem::BL, true);
        app.P.SetEnabled(MenuItem::LK, true);
        LogEvent(app, kLogStart);
    }
}

void BLM_Click(App& app) { Toggle(app, MenuItem::BLM); }

void ReadmeOpen_Click(App& app) { app.P.ShellOpen(app.S.AppDir + u"\\readme.txt"); }

// The event first, so that the file opened holds every line so far.
void LogOpen_Click(App& app) {
    LogEvent(app, kLogFileOpen);
    app.P.ShellOpen(app.S.AppDir + u"\\tv.log");
}

void OfSite_Click(App& app) { app.P.ShellOpen(TAVOLEN_OFFICIAL_SITE); }

// The shortcut in the Startup folder is the setting itself; tv.ini keeps no
// copy. Its "Start in" is the folder the program runs in now, so a start with
// Windows finds the same tv.ini and tv.log. The state is read again rather
// than taken from the mark, which may be older than the folder's content.
void AutoStart_Click(App& app) {
    app.P.SetStartupShortcut(!app.P.StartupShortcutPointsHere(), app.P.CurrentDirectory());
    RefreshAutoStartMark(app);
}

void RefreshAutoStartMark(App& app) { app.P.SetChecked(MenuItem::AutoStart, app.P.StartupShortcutPointsHere()); }

// Closing the gadget runs the shutdown sequence.
void End_Click(App& app) { app.P.CloseForm(FormId::Form1); }

}  // namespace tv
