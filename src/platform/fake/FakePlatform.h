#pragma once
// A simulated machine for tests: one small fake per role, each keeping what
// the test arranged apart from what it saw the program do, so that tests
// check the outcome (windows, marks, files, the tray icon, the tip...). The
// commands are also noted in one journal, in order, for the few places where
// the order is the behaviour. It asserts nothing.

#include <map>
#include <string>

#include "platform/Platform.h"
#include "platform/fake/FakeCommandMenu.h"
#include "platform/fake/FakeDialogs.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeForms.h"
#include "platform/fake/FakeGadget.h"
#include "platform/fake/FakeHotKeys.h"
#include "platform/fake/FakeLogChartWindow.h"
#include "platform/fake/FakeMachine.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeSession.h"
#include "platform/fake/FakeShell.h"
#include "platform/fake/FakeText.h"
#include "platform/fake/FakeToolTip.h"
#include "platform/fake/FakeTray.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

class FakePlatform final {
public:
    FakePlatform();
    // Its fakes hold references to the journal and to each other.
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;
    // The roles this object plays for the program.
    Platform Roles();

    Journal journal;  // what the program asked of the machine, in order
    FakeSession session{journal};
    FakeForms forms{journal, session.Sink()};
    FakeGadget gadget{forms};
    FakeCommandMenu menu{journal, &MenuWindowMade, this};
    FakeTray tray{journal};
    FakeDialogs dialogs{journal, FakeDialogs::Windows{
                                     [this](FormId f, const FormDesign& d) { return MakeDialogWindow(f, d); },
                                     [this](FormId f) {
                                         if (EventSink* sink = session.Sink()) sink->FormLoad(f);
                                     }}};
    FakeFiles files{journal};
    FakeProfile profile{journal, files};
    FakeMachine machine;
    FakeShell shell{journal, files};
    FakeLogChartWindow chart{journal};

    FakeToolTip tip{journal, [this] { return forms.ClientArea(FormId::Form1); }};
    FakeHotKeys hotKeys{journal, session.Sink()};

private:
    // The menu window Form2, made by the command menu.
    static void MenuWindowMade(void* self, const std::u16string& caption, TwipRect rect);
    bool MakeDialogWindow(FormId form, const FormDesign& design);  // the dialogs' window, for FakeDialogs
};

}  // namespace tv::fake
