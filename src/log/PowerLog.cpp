#include "log/PowerLog.h"

#include <algorithm>

#include "settings/ValueForms.h"

namespace tv {

namespace {

// Enough for any run of starts within one second.
constexpr int kMaxRotationClash = 99;

// The date and time in a fixed form, whatever the user's regional settings.
void AppendLineHead(Platform& p, const PowerSample& sample, std::u16string& line) {
    const DateTime t = p.machine.Now();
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
    if (sample.BattPer() > 254) {
        line += u"Non,,";
        return;
    }
    line += sample.AcStat() == 1 ? u"AC," : u"DC,";
    line += IntegerText(sample.BattPer());
    line += u',';
}

// A second start within the same second finds its stamp taken; it moves the
// log to the next free "-n" name instead of failing and leaving the log
// closed. With no free name at all the log stays where it is and grows.
FileError RotateLog(Platform& p, const std::u16string& logFile) {
    const DateTime now = p.machine.Now();
    for (int clash = 0; clash <= kMaxRotationClash; ++clash) {
        const std::u16string target = RotatedLogName(logFile, now, clash);
        if (!p.files.FileExists(target)) return p.files.RenameFile(logFile, target);
    }
    return FileError::None;
}

}  // namespace

// After each write the file holds exactly LogBuf. Text read at startup can
// come back shorter once encoded (bytes the code page does not know), so the
// file is cut to what was written rather than left with a stale tail. A text
// that cannot be encoded is not written at all: writing nothing and then
// cutting would empty the file. The lines stay in LogBuf either way.
void PowerLog::Write(Platform& p) {
    if (handle_ == 0) return;
    std::string bytes;
    if (!p.files.ToAnsi(buf_, bytes)) return;
    if (p.files.WriteFromStart(handle_, bytes) != FileError::None) return;
    p.files.SetFileLength(handle_, static_cast<std::int64_t>(bytes.size()));
}

void PowerLog::OpenExisting(Platform& p) {
    FileError error = FileError::None;
    if (p.files.FileLength(file_) > kLogRotateAbove) error = RotateLog(p, file_);
    FileHandle handle = 0;
    if (error == FileError::None) error = p.files.OpenForReadWrite(file_, handle);
    if (error == FileError::None) {
        std::string bytes;
        error = p.files.ReadWholeFile(handle, bytes);
        // A write that stopped after it made room left filler after the old lines.
        bytes.erase(bytes.find_last_not_of(kReservedFill) + 1);
        std::u16string text;
        if (error == FileError::None && p.files.FromAnsi(bytes, text)) {
            buf_ = std::move(text);
            handle_ = handle;
        } else {
            // Writing over a log that could not be read, or not decoded,
            // would destroy it.
            p.files.CloseFile(handle);
        }
    }
    // Held by another process: the log items are of no use for this run.
    if (error == FileError::PermissionDenied) {
        p.menu.SetEnabled(MenuItem::LK, false);
        p.menu.SetEnabled(MenuItem::BL, false);
        p.menu.SetEnabled(MenuItem::LogOpen, false);
    }
}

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

void OpenLog(Platform& p, PowerLog& log, LogFileAction action) {
    if (action == LogFileAction::Close) {
        if (log.handle_ != 0) p.files.CloseFile(log.handle_);
        log.handle_ = 0;
        return;
    }
    if (p.files.FileExists(log.file_)) {
        log.OpenExisting(p);
        return;
    }
    FileHandle handle = 0;
    if (p.files.OpenForReadWrite(log.file_, handle) == FileError::None) log.handle_ = handle;
}

void LogEvent(Platform& p, PowerLog& log, const PowerSample& sample, LogCode code) {
    // "Log End" passes: logging has just been switched off when it arrives.
    const bool usable = p.menu.IsEnabled(MenuItem::BL) || p.menu.IsEnabled(MenuItem::LK);
    if (!p.menu.IsChecked(MenuItem::BL) || !usable) {
        p.menu.SetEnabled(MenuItem::LK, false);
        if (code != LogCode::LogEnd) return;
    }
    const auto index = static_cast<std::int32_t>(code);
    if (index >= 1 && index < static_cast<std::int32_t>(kLogEventNames.size())) {
        std::u16string line;
        line.reserve(48);
        AppendLineHead(p, sample, line);
        line += kLogEventNames[static_cast<std::size_t>(index)];
        line += u"\r\n";
        log.buf_.insert(0, line);
    }
    if (!p.menu.IsChecked(MenuItem::LK) || code == LogCode::LogEnd || code == LogCode::LogFileOpen) log.Write(p);
}

}  // namespace tv
