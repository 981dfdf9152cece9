#include "ui/Commands.h"

#include "log/PowerLog.h"

namespace tv {

namespace {

void Toggle(Platform& p, MenuItem item) { p.menu.SetChecked(item, !p.menu.IsChecked(item)); }

}  // namespace

// System programs are named by their full path, so that a file of the same
// name in the working directory is never started in their place.
std::u16string SystemProgramPath(Platform& p, std::u16string_view fileName) {
    std::u16string path = p.session.SystemDirectory();
    path += u'\\';
    path += fileName;
    return path;
}

std::u16string ControlPanelCommandLine(Platform& p, std::u16string_view module) {
    std::u16string program = SystemProgramPath(p, u"rundll32.exe");
    // Unquoted, a blank in the path would end the program name early.
    if (program.find_first_of(u" \t") != std::u16string::npos) program = u'"' + program + u'"';
    std::u16string line = program + u" shell32.dll,Control_RunDLL ";
    line += module;
    line += u",,0";
    return line;
}

void DenP_Click(Platform& p) {
    p.shell.Start(ControlPanelCommandLine(p, u"powercfg.cpl"), StartShown::Minimized);
}

void HardP_Click(Platform& p) {
    p.shell.Start(ControlPanelCommandLine(p, u"hotplug.dll"), StartShown::Minimized);
}

void PcLock_Click(Platform& p) { p.shell.LockSession(); }

void ScrK_Click(Platform& p) { p.shell.StartScreenSaver(); }

// The item is hidden; choosing it does nothing.
void Syouden_Click(Platform&) {}

// The mark changes before the event is logged: the log decides from the marks
// whether a line is held back or written at once.
void LK_Click(Platform& p, PowerLog& log, const PowerSample& sample) {
    if (p.menu.IsChecked(MenuItem::LK)) {
        p.menu.SetChecked(MenuItem::LK, false);
        LogEvent(p, log, sample, LogCode::CacheOff);
    } else {
        p.menu.SetChecked(MenuItem::LK, true);
        LogEvent(p, log, sample, LogCode::CacheOn);
    }
}

void BL_Click(Platform& p, PowerLog& log, const PowerSample& sample) {
    if (p.menu.IsChecked(MenuItem::BL)) {
        p.menu.SetChecked(MenuItem::BL, false);
        p.menu.SetEnabled(MenuItem::LK, false);
        LogEvent(p, log, sample, LogCode::LogEnd);
    } else {
        p.menu.SetChecked(MenuItem::BL, true);
        p.menu.SetEnabled(MenuItem::LK, true);
        LogEvent(p, log, sample, LogCode::LogStart);
    }
}

void BLM_Click(Platform& p) { Toggle(p, MenuItem::BLM); }

// The guide is looked for in the working directory first, then beside the
// program, where the release puts it: a shortcut may start the gadget in any
// folder. Found in neither, the working directory's name goes to the shell,
// which then shows nothing.
void ReadmeOpen_Click(Platform& p, const FilePaths& paths) {
    const std::u16string here = paths.AppDir + u"\\readme.txt";
    const std::u16string programDirectory = p.session.ProgramDirectory();
    const std::u16string besideProgram = programDirectory + u"\\readme.txt";
    const bool useBeside = !p.files.FileExists(here) && !programDirectory.empty() && p.files.FileExists(besideProgram);
    p.shell.Open(useBeside ? besideProgram : here);
}

// The event first, so that the file opened holds every line so far.
void LogOpen_Click(Platform& p, PowerLog& log, const PowerSample& sample, const FilePaths& paths) {
    LogEvent(p, log, sample, LogCode::LogFileOpen);
    p.shell.Open(paths.AppDir + u"\\tv.log");
}

void OfSite_Click(Platform& p) { p.shell.Open(TAVOLEN_OFFICIAL_SITE); }

// The shortcut in the Startup folder is the setting itself; tv.ini keeps no
// copy. Its "Start in" is the folder the program runs in now, so a start with
// Windows finds the same tv.ini and tv.log. The state is read again rather
// than taken from the mark, which may be older than the folder's content.
void AutoStart_Click(Platform& p) {
    p.shell.SetStartupShortcut(!p.shell.StartupShortcutPointsHere(), p.session.CurrentDirectory());
    RefreshAutoStartMark(p);
}

void RefreshAutoStartMark(Platform& p) { p.menu.SetChecked(MenuItem::AutoStart, p.shell.StartupShortcutPointsHere()); }

// Closing the gadget runs the shutdown sequence.
void End_Click(Platform& p) { p.forms.CloseForm(FormId::Form1); }

}  // namespace tv
