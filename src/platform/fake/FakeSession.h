#pragma once
// The process as the test arranges it: another instance or not, its
// folders; and what the program did with it: the timer, an early end.

#include <string>

#include "platform/Session.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

class FakeSession final : public tv::Session {
public:
    struct In {
        bool anotherInstance = false;
        bool activateSucceeds = true;  // the running instance takes the hand-over
        std::u16string currentDirectory = u"C:\\Tools";
        std::u16string systemDirectory = u"C:\\Windows\\system32";
        std::u16string programDirectory = u"C:\\Apps\\Tavolen";
    } in;

    struct Seen {
        bool endedProcess = false;
        bool timerEnabled = false;
        int timerInterval = 0;
    };
    const Seen& seen() const { return seen_; }
    // Where the fake's windows send their events: the program, once it listens.
    EventSink* const& Sink() const { return sink_; }

    explicit FakeSession(Journal& journal) : journal_(journal) {}

    void SetEventSink(EventSink* sink) override { sink_ = sink; }
    bool AnotherInstanceRunning() override { return in.anotherInstance; }
    bool HandOverToRunningInstance(const std::u16string& title) override;
    void EndProcessNow() override;
    std::u16string CurrentDirectory() override { return in.currentDirectory; }
    std::u16string SystemDirectory() override { return in.systemDirectory; }
    std::u16string ProgramDirectory() override { return in.programDirectory; }
    void DoEvents() override { journal_.Note("DoEvents"); }
    void SetTimer1(bool enabled, int intervalMs) override;

private:
    Journal& journal_;
    EventSink* sink_ = nullptr;
    Seen seen_;
};

}  // namespace tv::fake
