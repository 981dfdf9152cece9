#include "log/PowerLog.h"

#include <algorithm>
#include <array>

#include "core/AppContext.h"
#include "settings/ValueForms.h"

namespace tv {

namespace {

// The line text of each LogCode, by its code.
constexpr std::array<const char16_t*, 10> kEventNames = {
    nullptr,          u"App Start",   u"App End",        u"Logging",        u"Log Start",
    u"Log End",       u"Battery%",    u"LogFileOpen",    u"LogFileCacheOn", u"LogFileCacheOff",
};

// Enough for any run of starts within one second.
constexpr int kMaxRotationClash = 99;

void AppendDigits(std::u16string& out, int value, std::size_t width) {
    std::u16string digits;
    for (unsigned v = static_cast<unsigned>(std::max(value, 0)); v != 0 || digits.empty(); v /= 10)
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + v % 10));
    if (digits.size() < width) out.append(width - digits.size(), u'0');
    out += digits;
}

// The date and time in a fixed form, whatever the user's regional settings.
void AppendLineHead(AppContext& app, std::u16string& line) {
    const DateTime t = app.P.machine.Now();
    AppendDigits(line, t.month, 2);
    line += u'-';
    AppendDigits(line, t.day, 2);
    line += u'-';
    AppendDigits(line, t.year, 4);
    line += u' ';
    AppendDigits(line, t.hour, 2);
    line += u':';
    AppendDigits(line, t.minute, 2);
    line += u':';
    AppendDigits(line, t.second, 2);
    line += u',';
    if (app.S.BattPer > 254) {
        line += u"Non,,";
        return;
    }
    line += app.S.AcStat == 1 ? u"AC," : u"DC,";
    line += IntegerText(app.S.BattPer);
    line += u',';
}

// After each write the file holds exactly LogBuf. Text read at startup can
// come back shorter once encoded (bytes the code page does not know), so the
// file is cut to what was written rather than left with a stale tail. A text
// that cannot be encoded is not written at all: writing nothing and then
// cutting would empty the file. The lines stay in LogBuf either way.
void WriteLog(AppContext& app) {
    if (app.S.LogHandle == 0) return;
    std::string bytes;
    if (!app.P.files.ToAnsi(app.S.LogBuf, bytes)) return;
    if (app.P.files.WriteFromStart(app.S.LogHandle, bytes) != FileError::None) return;
    app.P.files.SetFileLength(app.S.LogHandle, static_cast<std::int64_t>(bytes.size()));
}

// A second start within the same second finds its stamp taken; it moves the
// log to the next free "-n" name instead of failing and leaving the log
// closed. With no free name at all the log stays where it is and grows.
FileError RotateLog(AppContext& app) {
    const DateTime now = app.P.machine.Now();
    for (int clash = 0; clash <= kMaxRotationClash; ++clash) {
        const std::u16string target = RotatedLogName(app.S.LogFile, now, clash);
        if (!app.P.files.FileExists(target)) return app.P.files.RenameFile(app.S.LogFile, target);
    }
    return FileError::None;
}

void OpenExistingLog(AppContext& app) {
    FileError error = FileError::None;
    if (app.P.files.FileLength(app.S.LogFile) > kLogRotateAbove) error = RotateLog(app);
    FileHandle handle = 0;
    if (error == FileError::None) error = app.P.files.OpenForReadWrite(app.S.LogFile, handle);
    if (error == FileError::None) {
        std::string bytes;
        error = app.P.files.ReadWholeFile(handle, bytes);
        // A write that stopped after it made room left filler after the old lines.
        bytes.erase(bytes.find_last_not_of(kReservedFill) + 1);
        std::u16string text;
        if (error == FileError::None && app.P.files.FromAnsi(bytes, text)) {
            app.S.LogBuf = std::move(text);
            app.S.LogHandle = handle;
        } else {
            // Writing over a log that could not be read, or not decoded,
            // would destroy it.
            app.P.files.CloseFile(handle);
        }
    }
    // Held by another process: the log items are of no use for this run.
    if (error == FileError::PermissionDenied) {
        app.P.menu.SetEnabled(MenuItem::LK, false);
        app.P.menu.SetEnabled(MenuItem::BL, false);
        app.P.menu.SetEnabled(MenuItem::LogOpen, false);
    }
}

}  // namespace

std::u16string RotatedLogName(const std::u16string& logFile, const DateTime& when, int clash) {
    std::u16string name = logFile.substr(0, logFile.size() - std::min<std::size_t>(4, logFile.size()));
    for (int part : {when.year % 100, when.month, when.day, when.hour, when.minute, when.second})
        AppendDigits(name, part, 2);
    if (clash > 0) {
        name += u'-';
        AppendDigits(name, clash, 1);
    }
    return name + u".log";
}

void OpenLog(AppContext& app, LogFileAction action) {
    if (action == LogFileAction::Close) {
        if (app.S.LogHandle != 0) app.P.files.CloseFile(app.S.LogHandle);
        app.S.LogHandle = 0;
        return;
    }
    if (app.P.files.FileExists(app.S.LogFile)) {
        OpenExistingLog(app);
        return;
    }
    FileHandle handle = 0;
    if (app.P.files.OpenForReadWrite(app.S.LogFile, handle) == FileError::None) app.S.LogHandle = handle;
}

void LogEvent(AppContext& app, LogCode code) {
    // "Log End" passes: logging has just been switched off when it arrives.
    const bool usable = app.P.menu.IsEnabled(MenuItem::BL) || app.P.menu.IsEnabled(MenuItem::LK);
    if (!app.P.menu.IsChecked(MenuItem::BL) || !usable) {
        app.P.menu.SetEnabled(MenuItem::LK, false);
        if (code != LogCode::LogEnd) return;
    }
    const auto index = static_cast<std::int32_t>(code);
    if (index >= 1 && index < static_cast<std::int32_t>(kEventNames.size())) {
        std::u16string line;
        line.reserve(48);
        AppendLineHead(app, line);
        line += kEventNames[static_cast<std::size_t>(index)];
        line += u"\r\n";
        app.S.LogBuf.insert(0, line);
    }
    if (!app.P.menu.IsChecked(MenuItem::LK) || code == LogCode::LogEnd || code == LogCode::LogFileOpen) WriteLog(app);
}

}  // namespace tv
