// Covers tv::OpenLog and tv::LogEvent, the shipped power log code, over the
// fake platform's files. The shipped program reads the old tv.log with
// ReadWholeFile, which tests/win32/Win32ReadersOnFuzzInputsTest.cpp checks on
// this corpus under Wine.
//
// The power log opened over an arbitrary existing file, then written: the
// file must hold exactly the log text afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/PowerSample.h"
#include "log/PowerLog.h"
#include "platform/fake/FakePlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tv::fake::FakePlatform fp;
    fp.journal.recording = false;
    tv::Platform p = fp.Roles();
    tv::PowerLog log;
    tv::PowerSample sample;
    const std::u16string file = u"C:\\Tools\\tv.log";
    log.SetFile(file);
    fp.files.disk[file].bytes.assign(reinterpret_cast<const char*>(data), size);
    fp.menu.SetChecked(tv::MenuItem::BL, true);
    tv::OpenLog(p, log, tv::LogFileAction::Open);
    tv::LogEvent(p, log, sample, tv::LogCode::Logging);
    tv::LogEvent(p, log, sample, tv::LogCode::AppEnd);
    tv::OpenLog(p, log, tv::LogFileAction::Close);
    for (const auto& [path, bytes] : fp.files.disk)
        if (path == file && bytes.bytes != tv::fake::FakeFiles::Ansi(log.LogBuf())) std::abort();
    return 0;
}
