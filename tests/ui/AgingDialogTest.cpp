#include "ui/AgingDialog.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/Gadget.h"
#include "ui/VersionDialog.h"

namespace tv {
namespace {

using fake::Utf8;

constexpr char kAgingTitle[] = "Tavolen - バッテリー老化率の設定";
constexpr char kAgingPrompt[] =
    "バッテリー老化率を入力してください｡(0%～100%)\r\n"
    "ただしこの機能を使用した際、\r\n"
    "「バッテリー容量低下の通知をする」機能が\r\n"
    "正常に働かなくなる場合があります。";

struct Form4Test : ::testing::Test, test::Gadget {
    Form4Test() { fp.menu.Item(MenuItem::BL).checked = true; }  // logging on, so that a commit would leave a line

    fake::FakeWindow& Window() { return fp.forms.Form(FormId::Form4); }
    const fake::FakeControl& Control(Ctl c) const { return fp.dialogs.Control(FormId::Form4, c); }
    Ctl Focus() const { return fp.dialogs.Focus(FormId::Form4); }
    void Type(const std::u16string& text) { fp.dialogs.SetControlText(FormId::Form4, Ctl::Text1, text); }
    bool Key(Ctl c, int key) { return app.ControlKeyPress(FormId::Form4, c, key); }
    void Click(Ctl c) { app.ControlClick(FormId::Form4, c); }
};

TEST_F(Form4Test, AgingDialogShowsTheRateAsPlainDecimal) {
    struct Case {
        std::int16_t rate;
        const char* text;
    };
    for (const Case c : {Case{25, "25"}, Case{0, "0"}, Case{-5, "-5"}, Case{100, "100"}}) {
        app.sample.SetAgingRate(c.rate);
        app.MenuClick(MenuItem::BR);
        EXPECT_TRUE(Window().visible);
        EXPECT_GT(Window().raised, fp.forms.Form(FormId::Form1).raised);
        EXPECT_EQ(Utf8(Control(Ctl::Text1).text), c.text);
        EXPECT_EQ(Utf8(Window().caption), kAgingTitle);
        EXPECT_EQ(Utf8(Control(Ctl::Label1).text), kAgingPrompt);
        EXPECT_TRUE(app.dialogs.DialogOpen());
        EXPECT_EQ(app.dialogs.DialogMode(), DialogKind::AgingRate);
        fp.forms.CloseForm(FormId::Form4);
    }
}

TEST_F(Form4Test, DesignPutsTheEditBoxFirstAndOkAsDefault) {
    const FormDesign d = Form4Design();
    EXPECT_EQ(d.width, 3900);
    EXPECT_EQ(d.height, 1935);
    const ControlDesign* first = nullptr;
    // The lowest tab index is searched for, so the order of the controls in the design does not
    // matter.
    for (const ControlDesign& c : d.controls)
        if (!first || c.tabIndex < first->tabIndex) first = &c;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, Ctl::Text1);
    EXPECT_EQ(first->kind, ControlKind::Edit);
    EXPECT_TRUE(first->flags & kRightAlign);
    for (const ControlDesign& c : d.controls) {
        // Compares both ways: Command1 must carry the flag and no other control may.
        EXPECT_EQ((c.flags & kDefaultButton) != 0, c.id == Ctl::Command1) << fake::Str(c.id);
        EXPECT_FALSE(c.flags & kHidden) << fake::Str(c.id);
    }
}

// The entry as OK and as Enter in the box commit it; the rate starts at 7 so
// that an accepted 0 is visible.
TEST_F(Form4Test, CommitTable) {
    struct Case {
        std::string text;
        bool accepted;
        std::int16_t rate;  // when accepted
    };
    const Case cases[] = {
        {"100", true, 100}, {"0", true, 0},     {"101", false, 0},   {"abc", true, 0},    {"12.5", true, 12},
        {"13.5", true, 14}, {"2.5", true, 2},   {"99.5", true, 100}, {"100.5", false, 0}, {"-1", false, 0},
        {"-0", true, 0},    {"+42", true, 42},  {"7kg", true, 7},    {".5", true, 0},     {"50.49", true, 50},
        {"99999999999999999999", false, 0}, {"12.5" + std::string(400, '0'), true, 12},
    };
    const std::function<void(Form4Test&)> triggers[] = {
        [](Form4Test& t) { t.Click(Ctl::Command1); },
        [](Form4Test& t) { EXPECT_TRUE(t.Key(Ctl::Text1, ascii::Return)); },
    };
    for (const auto& trigger : triggers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text.substr(0, 20));
            app.sample.SetAgingRate(7);
            const std::size_t logBefore = app.log.LogBuf().size();
            app.MenuClick(MenuItem::BR);
            const std::u16string text = fake::Utf16(c.text);
            Type(text);
            fp.journal.Clear();
            trigger(*this);
            if (c.accepted) {
                EXPECT_EQ(app.sample.AgingRate(), c.rate);
                const std::u16string added = app.log.LogBuf().substr(0, app.log.LogBuf().size() - logBefore);
                EXPECT_TRUE(added.ends_with(u",Battery%\r\n")) << Utf8(added);
                EXPECT_EQ(added.find(u"\r\n"), added.size() - 2) << "one line";
                EXPECT_FALSE(fp.forms.FormExists(FormId::Form4));
                EXPECT_FALSE(app.dialogs.DialogOpen());
            } else {
                EXPECT_EQ(app.sample.AgingRate(), 7);
                EXPECT_EQ(app.log.LogBuf().size(), logBefore);
                ASSERT_TRUE(fp.forms.FormExists(FormId::Form4));
                EXPECT_EQ(Control(Ctl::Text1).selStart, 0);
                EXPECT_EQ(Control(Ctl::Text1).selLength, static_cast<int>(text.size()));
                EXPECT_EQ(Focus(), Ctl::Text1);
                EXPECT_TRUE(app.dialogs.DialogOpen());
                fp.forms.CloseForm(FormId::Form4);
            }
        }
    }
}

TEST_F(Form4Test, EmptyEntryIsIgnoredByOkAndEnter) {
    app.MenuClick(MenuItem::BR);
    app.sample.SetAgingRate(7);
    Type(u"");
    fp.dialogs.FocusControl(FormId::Form4, Ctl::Command2);
    Click(Ctl::Command1);
    EXPECT_TRUE(Key(Ctl::Text1, ascii::Return));
    EXPECT_TRUE(fp.forms.FormExists(FormId::Form4));
    EXPECT_EQ(app.sample.AgingRate(), 7);
    EXPECT_EQ(app.log.LogBuf(), u"");
    EXPECT_TRUE(app.dialogs.DialogOpen());
    // Not even taken for a wrong entry: nothing selected, the focus where it was.
    EXPECT_EQ(Control(Ctl::Text1).selLength, 0);
    EXPECT_EQ(Focus(), Ctl::Command2);
}

TEST_F(Form4Test, EveryWayOutButCommitLeavesTheRateAndTheLogAlone) {
    struct Case {
        const char* name;
        std::function<void(Form4Test&)> act;
    };
    const Case cases[] = {
        {"Esc in the box", [](Form4Test& t) { EXPECT_TRUE(t.Key(Ctl::Text1, ascii::Escape)); }},
        {"Esc on OK", [](Form4Test& t) { EXPECT_TRUE(t.Key(Ctl::Command1, ascii::Escape)); }},
        {"Esc on Cancel", [](Form4Test& t) { EXPECT_TRUE(t.Key(Ctl::Command2, ascii::Escape)); }},
        {"Cancel", [](Form4Test& t) { t.Click(Ctl::Command2); }},
        {"close box", [](Form4Test& t) { t.fp.forms.CloseForm(FormId::Form4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.sample.SetAgingRate(7);
        app.MenuClick(MenuItem::BR);
        Type(u"55");
        c.act(*this);
        EXPECT_FALSE(fp.forms.FormExists(FormId::Form4));
        EXPECT_EQ(app.sample.AgingRate(), 7);
        EXPECT_EQ(app.log.LogBuf(), u"");
        EXPECT_FALSE(app.dialogs.DialogOpen());
        EXPECT_EQ(app.dialogs.DialogMode(), DialogKind::AgingRate);  // kept after closing
    }
}

TEST_F(Form4Test, OtherKeysAreOrdinaryEditing) {
    app.MenuClick(MenuItem::BR);
    for (Ctl c : {Ctl::Text1, Ctl::Command1, Ctl::Command2})
        for (int key : {int{'5'}, int{' '}, 8, 9}) EXPECT_FALSE(Key(c, key)) << fake::Str(c) << " " << key;
    // Enter on the buttons is the window system's (the default button), not the program's.
    EXPECT_FALSE(Key(Ctl::Command2, ascii::Return));
    EXPECT_TRUE(fp.forms.FormExists(FormId::Form4));
}

TEST_F(Form4Test, GettingTheFocusMakesTheBoxDigitsOnlyAndSelectsIt) {
    app.MenuClick(MenuItem::BR);
    Type(u"42");
    EXPECT_FALSE(Control(Ctl::Text1).digitsOnly);
    app.FormGotFocus(FormId::Form4);
    EXPECT_TRUE(Control(Ctl::Text1).digitsOnly);
    EXPECT_EQ(Control(Ctl::Text1).selStart, 0);
    EXPECT_EQ(Control(Ctl::Text1).selLength, 2);
    EXPECT_EQ(Focus(), Ctl::Text1);
}

TEST_F(Form4Test, NoticeFor30) {
    ShowLowBatteryNotice(app.P, app.dialogs, 30);
    EXPECT_EQ(Window().rect.width, 2400);
    EXPECT_EQ(Window().rect.height, 1395);  // 1400 twips, held in whole pixels
    EXPECT_TRUE(app.dialogs.DialogOpen());
    EXPECT_EQ(app.dialogs.DialogMode(), DialogKind::Notice);
    EXPECT_EQ(Utf8(Window().caption), "Tavolen");
    EXPECT_EQ(Utf8(Control(Ctl::Label1).text), "バッテリー残量 30% です。");
    EXPECT_EQ(Control(Ctl::Label1).left, 180);
    EXPECT_EQ(Control(Ctl::Label1).top, 180);
    EXPECT_FALSE(Control(Ctl::Text1).visible);
    EXPECT_FALSE(Control(Ctl::Command2).visible);
    EXPECT_TRUE(Control(Ctl::Command1).visible);
    EXPECT_EQ(Control(Ctl::Command1).left, 530);
    EXPECT_EQ(Control(Ctl::Command1).top, 530);
    EXPECT_TRUE(Window().visible);

    // The hidden box cannot take the focus, so OK gets it.
    fp.dialogs.FocusLeaves(FormId::Form4);
    app.FormGotFocus(FormId::Form4);
    EXPECT_EQ(Focus(), Ctl::Command1);
}

// Someone typing in another program keeps the keyboard: the notice comes up
// on top without being activated. With the keyboard here, or nowhere, it is
// shown and activated as before.
TEST(LowBatteryNotice, LeavesTheKeyboardWhereAnotherProgramHasIt) {
    for (const bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere ? "another program has the keyboard" : "no other program has it");
        test::Gadget g;
        g.fp.machine.SetPower(0, 31, 3600);
        g.Start();
        g.Mark(MenuItem::BLM);
        g.fp.gadget.in.anotherProgramHasKeyboard = elsewhere;
        g.fp.machine.SetPower(0, 30, 3600);
        g.Tick();
        const fake::FakeWindow& notice = g.fp.forms.Form(FormId::Form4);
        ASSERT_TRUE(notice.exists);
        EXPECT_TRUE(notice.visible);
        EXPECT_TRUE(notice.topmost);
        EXPECT_EQ(notice.active, !elsewhere);
        EXPECT_TRUE(g.app.dialogs.DialogOpen());
    }
}

TEST_F(Form4Test, NoticeMessagesAndWaysToCloseIt) {
    struct Case {
        int percent;
        const char* message;
        std::function<void(Form4Test&)> close;
    };
    const Case cases[] = {
        {50, "バッテリー残量 50% です。", [](Form4Test& t) { t.Click(Ctl::Command1); }},
        {30, "バッテリー残量 30% です。", [](Form4Test& t) { EXPECT_TRUE(t.Key(Ctl::Command1, ascii::Escape)); }},
        {15, "バッテリー残量 15% です。", [](Form4Test& t) { t.fp.forms.CloseForm(FormId::Form4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        app.sample.SetAgingRate(7);
        ShowLowBatteryNotice(app.P, app.dialogs, c.percent);
        EXPECT_EQ(Utf8(Control(Ctl::Label1).text), c.message);
        c.close(*this);
        EXPECT_FALSE(fp.forms.FormExists(FormId::Form4));
        EXPECT_FALSE(app.dialogs.DialogOpen());
        EXPECT_EQ(app.sample.AgingRate(), 7);
    }
}

TEST_F(Form4Test, AgingDialogOverAnOpenNoticeKeepsTheNoticeLayout) {
    app.sample.SetAgingRate(20);
    ShowLowBatteryNotice(app.P, app.dialogs, 30);
    app.MenuClick(MenuItem::BR);
    EXPECT_EQ(app.dialogs.DialogMode(), DialogKind::AgingRate);
    EXPECT_EQ(Utf8(Window().caption), kAgingTitle);
    EXPECT_EQ(Utf8(Control(Ctl::Label1).text), kAgingPrompt);
    EXPECT_FALSE(Control(Ctl::Text1).visible);
    EXPECT_FALSE(Control(Ctl::Command2).visible);
    EXPECT_EQ(Window().rect.width, 2400);
    EXPECT_EQ(Window().rect.height, 1395);
    EXPECT_EQ(Control(Ctl::Label1).left, 180);
    EXPECT_EQ(Control(Ctl::Command1).left, 530);
    EXPECT_EQ(Utf8(Control(Ctl::Text1).text), "20");

    // Out of range in the hidden box: selected, the focus fails, the dialog stays.
    Type(u"150");
    Click(Ctl::Command1);
    EXPECT_TRUE(fp.forms.FormExists(FormId::Form4));
    EXPECT_EQ(Control(Ctl::Text1).selLength, 3);
    EXPECT_EQ(app.sample.AgingRate(), 20);

    // OK now commits the hidden box's text.
    Type(u"40");
    Click(Ctl::Command1);
    EXPECT_FALSE(fp.forms.FormExists(FormId::Form4));
    EXPECT_EQ(app.sample.AgingRate(), 40);
}

TEST_F(Form4Test, AgingDialogAfterAClosedNoticeHasTheDesignLayout) {
    ShowLowBatteryNotice(app.P, app.dialogs, 15);
    Click(Ctl::Command1);
    app.MenuClick(MenuItem::BR);
    EXPECT_EQ(Window().rect.width, 3900);
    EXPECT_EQ(Window().rect.height, 1935);
    EXPECT_TRUE(Control(Ctl::Text1).visible);
    EXPECT_TRUE(Control(Ctl::Command2).visible);
    EXPECT_EQ(Control(Ctl::Label1).left, 135);
    EXPECT_EQ(Control(Ctl::Command1).left, 495);
    EXPECT_EQ(Control(Ctl::Command1).top, 1440);
}

// A window the dialogs never set up (a fresh record) has no mode.
TEST_F(Form4Test, OkWithNoModeDoesNothing) {
    app.MenuClick(MenuItem::BR);
    Type(u"50");
    const DialogState neverSetUp;
    Form4_ControlClick(app.P, neverSetUp, app.sample, app.log, Ctl::Command1);
    EXPECT_TRUE(fp.forms.FormExists(FormId::Form4));
    EXPECT_EQ(app.sample.AgingRate(), 0);
}

// DialogOpen is a flag: closing either dialog clears it while the other stays.
TEST_F(Form4Test, ClosingEitherOfTwoOpenDialogsClearsDialogOpen) {
    for (FormId closed : {FormId::Form3, FormId::Form4}) {
        SCOPED_TRACE(fake::Str(closed));
        app.MenuClick(MenuItem::Ver);
        app.MenuClick(MenuItem::BR);
        fp.forms.CloseForm(closed);
        EXPECT_FALSE(app.dialogs.DialogOpen());
        EXPECT_TRUE(fp.forms.FormExists(closed == FormId::Form3 ? FormId::Form4 : FormId::Form3));
        CloseDialogsForExit(app.P);
    }
}

// With a dialog open the tick shows no notice, and the threshold is not shown later.
TEST_F(Form4Test, TickShowsNoNoticeWhileADialogIsOpen) {
    fp.menu.Item(MenuItem::BLM).checked = true;
    fp.machine.SetPower(0, 31, 3600);
    Tick();
    fp.machine.SetPower(0, 30, 3600);
    app.MenuClick(MenuItem::BR);
    Tick();
    EXPECT_EQ(app.dialogs.DialogMode(), DialogKind::AgingRate);
    EXPECT_EQ(Utf8(Window().caption), kAgingTitle);
    Click(Ctl::Command2);
    Tick();
    EXPECT_FALSE(fp.forms.FormExists(FormId::Form4));

    // Without a dialog the same drop shows it.
    fp.machine.SetPower(0, 31, 3600);
    Tick();
    fp.machine.SetPower(0, 30, 3600);
    Tick();
    ASSERT_TRUE(fp.forms.FormExists(FormId::Form4));
    EXPECT_EQ(app.dialogs.DialogMode(), DialogKind::Notice);
}

TEST_F(Form4Test, ExitClosesOpenDialogsWithoutCommitting) {
    app.sample.SetAgingRate(7);
    app.dialogs.SetUserName(u"Old");
    app.MenuClick(MenuItem::Ver);
    app.ControlDblClick(FormId::Form3, Ctl::Label7);
    fp.dialogs.SetControlText(FormId::Form3, Ctl::Text1, u"New");
    app.MenuClick(MenuItem::BR);
    Type(u"55");
    CloseDialogsForExit(app.P);
    EXPECT_FALSE(fp.forms.FormExists(FormId::Form3));
    EXPECT_FALSE(fp.forms.FormExists(FormId::Form4));
    EXPECT_FALSE(app.dialogs.DialogOpen());
    EXPECT_EQ(app.sample.AgingRate(), 7);
    EXPECT_EQ(app.dialogs.UserName(), u"Old");
    EXPECT_EQ(app.log.LogBuf(), u"");

    // Again, with nothing open: nothing happens.
    CloseDialogsForExit(app.P);
    EXPECT_FALSE(fp.forms.FormExists(FormId::Form3));
    EXPECT_FALSE(fp.forms.FormExists(FormId::Form4));
    EXPECT_FALSE(app.dialogs.DialogOpen());
}

}  // namespace
}  // namespace tv
