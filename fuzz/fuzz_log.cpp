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

#include "app/App.h"
#include "log/PowerLog.h"
#include "platform/fake/FakePlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tv::fake::FakePlatform fp;
    fp.journal.recording = false;
    tv::App app(fp.Roles());
    fp.SetEventSink(&app);
    app.S.LogFile = u"C:\\Tools\\tv.log";
    fp.files.disk[app.S.LogFile].bytes.assign(reinterpret_cast<const char*>(data), size);
    fp.menu.SetChecked(tv::MenuItem::BL, true);
    tv::OpenLog(app, tv::LogFileAction::Open);
    tv::LogEvent(app, tv::LogCode::Logging);
    tv::LogEvent(app, tv::LogCode::AppEnd);
    tv::OpenLog(app, tv::LogFileAction::Close);
    for (const auto& [path, file] : fp.files.disk)
        if (path == app.S.LogFile && file.bytes != fake::FakeFiles::Ansi(app.S.LogBuf)) std::abort();
    return 0;
}
