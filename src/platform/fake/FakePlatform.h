#pragma once
// A simulated machine for tests. It keeps the state that the commands leave
// behind (windows, marks, files, the tray icon, the tip...), so that tests can
// check the outcome; every command is also recorded, as its name and its
// arguments in text, for the few places where the order is the behaviour.
// Queries answer what the test arranged and are not recorded. It asserts nothing.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/fake/FakeCommandMenu.h"
#include "platform/fake/FakeDialogs.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeMachine.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeShell.h"
#include "platform/fake/FakeText.h"
#include "platform/fake/FakeTray.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

struct FakeForm {
    bool exists = false;
    bool visible = false;
    bool topmost = false;
    std::u16string caption;
    TwipRect rect;
    std::uint32_t exStyle = 0;
    std::uint8_t alpha = 255;
    std::optional<std::pair<Rect, Rect>> region;
    bool active = false;  // shown by ShowForm, which also activates; not by ShowFormWithoutActivating
    int raised = 0;     // when SetTopmost last put it in front (0: never); the highest is in front
    int refreshes = 0;  // frames presented
};

struct FakeToolTip {
    bool created = false, hasTool = false;
    FormId owner = FormId::Form1;
    Rect rect{};
    std::u16string text;
};

class FakePlatform final : public tv::Session, public tv::Forms, public tv::Gadget, public tv::ToolTip, public tv::HotKeys {
public:
    FakePlatform();
    // Its fakes hold references to the journal and to each other.
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;
    // The roles this object plays for the program.
    Platform Roles();

    // --- Arranged by the test -------------------------------------------------
    Journal journal;  // what the program asked of the machine, in order
    EventSink* sink = nullptr;
    FakeDialogs dialogs{journal, FakeDialogs::Windows{
                                     [this](FormId f, const FormDesign& d) { return MakeDialogWindow(f, d); },
                                     [this](FormId f) {
                                         if (sink) sink->FormLoad(f);
                                     }}};
    FakeFiles files{journal};
    FakeProfile profile{journal, files};
    FakeMachine machine;
    FakeShell shell{journal, files};

    bool anotherInstance = false;
    bool activateSucceeds = true;
    bool endedProcess = false;
    std::u16string currentDirectory = u"C:\\Tools";
    std::u16string systemDirectory = u"C:\\Windows\\system32";
    std::u16string programDirectory = u"C:\\Apps\\Tavolen";
    int tppX = 15, tppY = 15;
    int screenWidthPx = 1920, screenHeightPx = 1080;
    Point cursor{100, 100};
    std::uint32_t windowColor = 0xFFFFFF;
    FakeTray tray{journal};
    FakeToolTip tip;
    std::uint16_t nextAtom = 0xC000;
    bool formsRefused = false;      // CreateForm makes no window, as when the system refuses one
    bool timerEnabled = false;
    int timerInterval = 0;
    bool captured = false;
    bool anotherProgramHasKeyboard = false;  // a window of another process is the foreground one
    std::map<std::uint16_t, std::string> atoms;                              // live atoms by value
    std::map<std::int32_t, std::pair<std::uint32_t, std::uint32_t>> hotKeys;  // id: modifiers, key
    NativeHandle hookedPrevious = 0x5150;
    bool hooked = false;                    // the program's procedure is in front of the gadget's
    NativeHandle restoredProc = 0;          // what the unhook put back
    std::map<std::u16string, PixelBuffer> bitmaps;  // a bitmap the "system loader" returns for a path
    FakeCommandMenu menu{journal, &MenuWindowMade, this};
    std::array<FakeForm, 4> forms{};
    const PixelBuffer* backBuffer = nullptr;

    FakeForm& Form(FormId f) { return forms[static_cast<std::size_t>(f)]; }

    // --- Platform -------------------------------------------------------------
    void SetEventSink(EventSink* s) override { sink = s; }
    bool AnotherInstanceRunning() override;
    bool HandOverToRunningInstance(const std::u16string& title) override;
    void EndProcessNow() override;
    std::u16string CurrentDirectory() override;
    std::u16string SystemDirectory() override;
    std::u16string ProgramDirectory() override;
    void DoEvents() override;

    bool FormExists(FormId form) override;
    void DestroyForm(FormId form) override;
    void CloseForm(FormId form) override;
    void SetFormCaption(FormId form, const std::u16string& caption) override;
    TwipRect GetFormRect(FormId form) override;
    void SetFormLeft(FormId form, int twips) override;
    void SetFormTop(FormId form, int twips) override;
    void SetFormWidth(FormId form, int twips) override;
    void SetFormHeight(FormId form, int twips) override;
    void ShowForm(FormId form) override;
    void ShowFormWithoutActivating(FormId form) override;
    void HideForm(FormId form) override;
    void SetTopmost(FormId form) override;
    int TwipsPerPixelX() override { return tppX; }
    int TwipsPerPixelY() override { return tppY; }
    int ScreenWidthTwips() override { return screenWidthPx * tppX; }
    int ScreenHeightTwips() override { return screenHeightPx * tppY; }
    Rect GetClientRect(FormId form) override;
    void MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) override;
    void MoveWindowGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) override;
    std::uint32_t GetExStyle(FormId form) override;
    void SetExStyle(FormId form, std::uint32_t exStyle) override;
    void SetLayeredAlpha(FormId form, std::uint8_t alpha) override;
    void SetWindowRegion(FormId form, Rect a, Rect b) override;
    void SetCapture(FormId form) override;
    void ReleaseCapture() override;
    Point GetCursorPos() override;
    bool AnotherProgramHasKeyboard() override { return anotherProgramHasKeyboard; }
    void NudgeForm(FormId form, int dx, int dy) override;

    void AttachBackBuffer(const PixelBuffer* buffer) override;
    void RefreshForm(FormId form) override;
    std::uint32_t SystemWindowColor() override { return windowColor; }
    bool LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) override;

    void SetTimer1(bool enabled, int intervalMs) override;

    NativeHandle CreateToolTipWindow(FormId owner) override;
    void ToolTipAddTool(NativeHandle tip, FormId owner, Rect client) override;
    void ToolTipNewRect(NativeHandle tip, FormId owner, Rect client) override;
    void ToolTipUpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text) override;

    std::uint16_t GlobalAddAtom(const char* name) override;
    void GlobalDeleteAtom(std::uint16_t atom) override;
    void RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) override;
    void UnregisterHotKey(FormId form, std::int32_t id) override;
    NativeHandle HookGadget(FormId form) override;
    void UnhookGadget(FormId form, NativeHandle previous) override;

private:
    // The menu window Form2, made by the command menu.
    static void MenuWindowMade(void* self, const std::u16string& caption, TwipRect rect);
    bool MakeDialogWindow(FormId form, const FormDesign& design);  // the dialogs' window, for FakeDialogs
    int raises_ = 0;
};

}  // namespace tv::fake
