#include "ui/Commands.h"

#include "core/AppContext.h"
#include "log/PowerLog.h"

namespace tv {

namespace {

void Toggle(AppContext& app, MenuItem item) { app.P.menu.SetChecked(item, !app.P.menu.IsChecked(item)); }

}  // namespace

// System programs are named by their full path, so that a file of the same
// name in the working directory is never started in their place.
std::u16string SystemProgramPath(AppContext& app, std::u16string_view fileName) {
    std::u16string path = app.P.session.SystemDirectory();
    path += u'\\';
    path += fileName;
    return path;
}

std::u16string ControlPanelCommandLine(AppContext& app, std::u16string_view module) {
    std::u16string program = SystemProgramPath(app, u"rundll32.exe");
    // Unquoted, a blank in the path would end the program name early.
    if (program.find_first_of(u" \t") != std::u16string::npos) program = u'"' + program + u'"';
    std::u16string line = program + u" shell32.dll,Control_RunDLL ";
    line += module;
    line += u",,0";
    return line;
}

void DenP_Click(AppContext& app) {
    app.P.shell.Start(ControlPanelCommandLine(app, u"powercfg.cpl"), StartShown::Minimized);
}

void HardP_Click(AppContext& app) {
    app.P.shell.Start(ControlPanelCommandLine(app, u"hotplug.dll"), StartShown::Minimized);
}

void PcLock_Click(AppContext& app) { app.P.shell.LockSession(); }

void ScrK_Click(AppContext& app) { app.P.shell.StartScreenSaver(); }

// The item is hidden; choosing it does nothing.
void Syouden_Click(AppContext&) {}

// The mark changes before the event is logged: the log decides from the marks
// whether a line is held back or written at once.
void LK_Click(AppContext& app) {
    if (app.P.menu.IsChecked(MenuItem::LK)) {
        app.P.menu.SetChecked(MenuItem::LK, false);
        LogEvent(app, LogCode::CacheOff);
    } else {
        app.P.menu.SetChecked(MenuItem::LK, true);
        LogEvent(app, LogCode::CacheOn);
    }
}

void BL_Click(AppContext& app) {
    if (app.P.menu.IsChecked(MenuItem::BL)) {
        app.P.menu.SetChecked(MenuItem::BL, false);
        app.P.menu.SetEnabled(MenuItem::LK, false);
        LogEvent(app, LogCode::LogEnd);
    } else {
        app.P.menu.SetChecked(MenuItem::BL, true);
        app.P.menu.SetEnabled(MenuItem::LK, true);
        LogEvent(app, LogCode::LogStart);
    }
}

void BLM_Click(AppContext& app) { Toggle(app, MenuItem::BLM); }

// The guide is looked for in the working directory first, then beside the
// program, where the release puts it: a shortcut may start the gadget in any
// folder. Found in neither, the working directory's name goes to the shell,
// which then shows nothing.
void ReadmeOpen_Click(AppContext& app) {
    const std::u16string here = app.S.AppDir + u"\\readme.txt";
    const std::u16string programDirectory = app.P.session.ProgramDirectory();
    const std::u16string besideProgram = programDirectory + u"\\readme.txt";
    const bool useBeside = !app.P.files.FileExists(here) && !programDirectory.empty() && app.P.files.FileExists(besideProgram);
    app.P.shell.Open(useBeside ? besideProgram : here);
}

// The event first, so that the file opened holds every line so far.
void LogOpen_Click(AppContext& app) {
    LogEvent(app, LogCode::LogFileOpen);
    app.P.shell.Open(app.S.AppDir + u"\\tv.log");
}

void OfSite_Click(AppContext& app) { app.P.shell.Open(TAVOLEN_OFFICIAL_SITE); }

// The shortcut in the Startup folder is the setting itself; tv.ini keeps no
// copy. Its "Start in" is the folder the program runs in now, so a start with
// Windows finds the same tv.ini and tv.log. The state is read again rather
// than taken from the mark, which may be older than the folder's content.
void AutoStart_Click(AppContext& app) {
    app.P.shell.SetStartupShortcut(!app.P.shell.StartupShortcutPointsHere(), app.P.session.CurrentDirectory());
    RefreshAutoStartMark(app);
}

void RefreshAutoStartMark(AppContext& app) { app.P.menu.SetChecked(MenuItem::AutoStart, app.P.shell.StartupShortcutPointsHere()); }

// Closing the gadget runs the shutdown sequence.
void End_Click(AppContext& app) { app.P.forms.CloseForm(FormId::Form1); }

}  // namespace tv
