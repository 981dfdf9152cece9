#pragma once
// The process: the one instance and the hand-over of a second start, the
// program's folders, the event sink, the pending messages, the gadget's
// timer and the start's steps.

#include "platform/Platform.h"

#include <windows.h>

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

class Dialogs;
class Forms;
class GadgetWindow;
class SystemQueries;

class Session final : public tv::Session {
public:
    Session(Forms& forms, GadgetWindow& gadget, Dialogs& dialogs, SystemQueries& system)
        : forms_(forms), gadget_(gadget), dialogs_(dialogs), system_(system) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Called at the end of each startup step (a benchmark build's timing).
    void ObserveStartupSteps(void (*observer)(int step, void* context), void* context) {
        stepObserver_ = observer;
        stepContext_ = context;
    }

    void SetEventSink(EventSink* sink) override;
    bool AnotherInstanceRunning() override;
    bool HandOverToRunningInstance(const std::u16string& title) override;
    void EndProcessNow() override;
    std::u16string CurrentDirectory() override;
    std::u16string SystemDirectory() override;
    std::u16string ProgramDirectory() override;
    void DoEvents() override;
    void StartupStepDone(int step) override;
    void SetTimer1(bool enabled, int intervalMs) override;

private:
    Forms& forms_;
    GadgetWindow& gadget_;
    Dialogs& dialogs_;
    SystemQueries& system_;
    UniqueKernelHandle instanceMutex_;   // held for the whole run
    void (*stepObserver_)(int, void*) = nullptr;
    void* stepContext_ = nullptr;
};

}  // namespace tv::win32
