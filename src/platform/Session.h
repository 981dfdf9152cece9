#pragma once
// The process: one instance, its folders, its event loop and its timer.

#include <string>

#include "platform/Events.h"

namespace tv {

class Session {
public:
    virtual ~Session() = default;

    virtual void SetEventSink(EventSink* sink) = 0;
    virtual bool AnotherInstanceRunning() = 0;
    // The running instance's gadget, found by its title, is asked to come back
    // into view (its AnotherStartAsked) and given the keyboard.
    virtual bool HandOverToRunningInstance(const std::u16string& title) = 0;
    virtual void EndProcessNow() = 0;                     // second instance only
    virtual std::u16string CurrentDirectory() = 0;
    virtual std::u16string SystemDirectory() = 0;         // no trailing backslash
    virtual std::u16string ProgramDirectory() = 0;        // the folder of the program's own file, likewise
    virtual void DoEvents() = 0;                          // what is waiting now: input, paints, timers
    // Step `step` (1 to 19) of the start is done. Only a benchmark build's
    // timing listens; otherwise nothing happens.
    virtual void StartupStepDone(int step) { (void)step; }
    // The gadget's one timer: Timer1_Timer every intervalMs while enabled.
    virtual void SetTimer1(bool enabled, int intervalMs) = 0;
};

}  // namespace tv
