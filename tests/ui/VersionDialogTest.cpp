/*
 * Runs the version dialog through the program's own entry points on `app` and reads the outcome
 * back from the fakes in `fp`. The menu item opens Form3 with the user name in Label8; a
 * double-click on Label7 then opens Text1 over it for editing. Return in that box stores the text,
 * while moving the focus to OK or double-clicking again drops it. The label is filled when the
 * dialog is created, so a test sets the user name before the menu click, and a table row has to
 * leave the dialog closed for the next one.
 */
#include "ui/VersionDialog.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/Gadget.h"

namespace tv {
namespace {

using fake::Utf8;

struct Form3Test : ::testing::Test, test::Gadget {
    // Set before any opening, so a test that picks no name of its own finds なし in Label8.
    Form3Test() { app.dialogs.SetUserName(u"なし"); }

    fake::FakeWindow& Window() { return fp.forms.Form(FormId::Form3); }
    const fake::FakeControl& Control(Ctl c) const { return fp.dialogs.Control(FormId::Form3, c); }
    Ctl Focus() const { return fp.dialogs.Focus(FormId::Form3); }
    void DblClickName() { app.ControlDblClick(FormId::Form3, Ctl::Label7); }
    // Replaces the whole text of the box at once and sends no key through `app`: after Type(u"X")
    // over "Old" the box holds "X", not "OldX".
    void Type(const std::u16string& text) { fp.dialogs.SetControlText(FormId::Form3, Ctl::Text1, text); }
    // The result tells whether the dialog took the key: true for Return in the edit box, false for
    // an ordinary letter.
    bool Key(Ctl c, int key) { return app.ControlKeyPress(FormId::Form3, c, key); }
};

TEST_F(Form3Test, OpensWithTheUserNameAndTheIcon) {
    app.MenuClick(MenuItem::Ver);
    EXPECT_TRUE(Window().visible);
    EXPECT_TRUE(Window().topmost);
    EXPECT_GT(Window().raised, fp.forms.Form(FormId::Form1).raised);
    EXPECT_EQ(Utf8(Control(Ctl::Label8).text), "なし");
    EXPECT_TRUE(app.dialogs.DialogOpen());
    EXPECT_EQ(Utf8(Window().caption), "Tavolen - [バージョン情報]");
    EXPECT_FALSE(Control(Ctl::Text1).visible);

    // Activation and focus are sent by hand here; the icon and the focus on OK are checked after
    // the event that each belongs to.
    app.FormActivate(FormId::Form3);
    EXPECT_EQ(Control(Ctl::Image1).icon, "APPICON");
    app.FormGotFocus(FormId::Form3);
    EXPECT_EQ(Focus(), Ctl::Command1);
}

TEST_F(Form3Test, SecondOpenOnlyBringsItToTheTop) {
    app.MenuClick(MenuItem::Ver);
    app.dialogs.SetUserName(u"Changed elsewhere");
    // Hidden, not closed: the form still exists, so the next menu click takes the reopening path,
    // which shows and raises it but leaves the old name in Label8.
    fp.forms.HideForm(FormId::Form3);
    fp.forms.SetTopmost(FormId::Form1);  // something else came to the front meanwhile
    app.MenuClick(MenuItem::Ver);
    EXPECT_TRUE(Window().visible);
    EXPECT_GT(Window().raised, fp.forms.Form(FormId::Form1).raised);
    EXPECT_EQ(Utf8(Control(Ctl::Label8).text), "なし");
}

TEST_F(Form3Test, DesignLaysTheNameAndItsEditBoxToEndTogether) {
    const FormDesign d = Form3Design();
    EXPECT_EQ(d.width, 3300);
    EXPECT_EQ(d.height, 1635);
    auto find = [&](Ctl id) {
        for (const ControlDesign& c : d.controls)
            if (c.id == id) return c;
        // A missing control is recorded as a failure and a default design returned, so the
        // remaining checks still run.
        ADD_FAILURE() << "no " << fake::Str(id);
        return ControlDesign{};
    };
    const ControlDesign label8 = find(Ctl::Label8), text1 = find(Ctl::Text1);
    // Right edges are compared, not widths: label and box may differ in width as long as both end
    // at 2850.
    EXPECT_EQ(label8.left + label8.width, 2850);
    EXPECT_EQ(text1.left + text1.width, 2850);
    // Comparing with both bits demands both flags; a plain truth test would pass with just one.
    EXPECT_EQ(label8.flags & (kRightAlign | kAutoSize), kRightAlign | kAutoSize);
    EXPECT_EQ(text1.kind, ControlKind::Edit);
    EXPECT_EQ(text1.flags & (kHidden | kNoBorder), kHidden | kNoBorder);
    EXPECT_TRUE(find(Ctl::Label7).flags & kNotifyDblClick);
    EXPECT_EQ(find(Ctl::Image1).kind, ControlKind::Image);
    // OK comes first in tab order, the edit box last.
    for (const ControlDesign& c : d.controls) {
        if (c.id != Ctl::Command1) {
            EXPECT_GT(c.tabIndex, find(Ctl::Command1).tabIndex) << fake::Str(c.id);
        }
        // Image1 is exempt from this upper bound only; it must still come after OK.
        if (c.id != Ctl::Text1 && c.id != Ctl::Image1) {
            EXPECT_LT(c.tabIndex, text1.tabIndex) << fake::Str(c.id);
        }
    }
}

TEST_F(Form3Test, DoubleClickOpensTheEditWithTheNameSelected) {
    app.dialogs.SetUserName(u"Taro");
    app.MenuClick(MenuItem::Ver);
    DblClickName();
    EXPECT_TRUE(Control(Ctl::Text1).visible);
    EXPECT_EQ(Control(Ctl::Text1).text, u"Taro");
    EXPECT_EQ(Control(Ctl::Text1).selStart, 0);
    // Four is the length of "Taro", so the selection covers the whole name.
    EXPECT_EQ(Control(Ctl::Text1).selLength, 4);
    EXPECT_EQ(Focus(), Ctl::Text1);
}

TEST_F(Form3Test, UserNameEditingTable) {
    struct Case {
        const char* name;
        std::function<void(Form3Test&)> act;
        // Expected both as the stored name and as the text of Label8.
        const char* userName;
        bool editVisible;
    };
    const Case cases[] = {
        {"Enter stores",
         [](Form3Test& t) {
             t.Type(u"山田 太郎 & co");
             EXPECT_TRUE(t.Key(Ctl::Text1, ascii::Return));
         },
         "山田 太郎 & co", false},
        {"Enter on an empty box stores なし",
         [](Form3Test& t) {
             t.Type(u"");
             EXPECT_TRUE(t.Key(Ctl::Text1, ascii::Return));
         },
         "なし", false},
        {"focus to OK drops the edit",
         [](Form3Test& t) {
             t.Type(u"X");
             t.app.ControlGotFocus(FormId::Form3, Ctl::Command1);
         },
         "Old", false},
        {"second double-click drops the edit",
         [](Form3Test& t) {
             t.Type(u"X");
             t.DblClickName();
         },
         "Old", false},
        {"Esc in the box is editing",
         [](Form3Test& t) {
             t.Type(u"X");
             // Not taken here, so the edit stays open; the same key on OK closes the dialog.
             EXPECT_FALSE(t.Key(Ctl::Text1, ascii::Escape));
         },
         "Old", true},
        {"typing is editing",
         [](Form3Test& t) { EXPECT_FALSE(t.Key(Ctl::Text1, 'a')); },
         "Old", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to precede the menu click, since an earlier row may have stored another name and the
        // label is filled on opening.
        app.dialogs.SetUserName(u"Old");
        app.MenuClick(MenuItem::Ver);
        DblClickName();
        c.act(*this);
        EXPECT_EQ(Utf8(app.dialogs.UserName()), c.userName);
        EXPECT_EQ(Utf8(Control(Ctl::Label8).text), c.userName);
        EXPECT_EQ(Control(Ctl::Text1).visible, c.editVisible);
        EXPECT_TRUE(fp.forms.FormExists(FormId::Form3));
        EXPECT_TRUE(app.dialogs.DialogOpen());
        // A dropped edit leaves nothing behind: the next edit starts from the name.
        if (!c.editVisible) {
            DblClickName();
            EXPECT_EQ(Utf8(Control(Ctl::Text1).text), c.userName);
        }
        // Without this the next row would reopen an existing dialog, and its label would keep this
        // row's name.
        fp.forms.CloseForm(FormId::Form3);
    }
}

TEST_F(Form3Test, StoredNameShowsOnTheNextOpening) {
    app.MenuClick(MenuItem::Ver);
    DblClickName();
    Type(u"Hanako");
    Key(Ctl::Text1, ascii::Return);
    // OK closes the dialog, so the following menu click creates it afresh and reads the stored
    // name.
    app.ControlClick(FormId::Form3, Ctl::Command1);
    app.MenuClick(MenuItem::Ver);
    EXPECT_EQ(Control(Ctl::Label8).text, u"Hanako");
}

TEST_F(Form3Test, WaysToClose) {
    struct Case {
        const char* name;
        std::function<void(Form3Test&)> act;
    };
    const Case cases[] = {
        {"OK", [](Form3Test& t) { t.app.ControlClick(FormId::Form3, Ctl::Command1); }},
        {"Enter on OK", [](Form3Test& t) { EXPECT_TRUE(t.Key(Ctl::Command1, ascii::Return)); }},
        {"Esc on OK", [](Form3Test& t) { EXPECT_TRUE(t.Key(Ctl::Command1, ascii::Escape)); }},
        {"Enter on the dialog", [](Form3Test& t) { t.app.FormKeyPress(FormId::Form3, ascii::Return); }},
        {"Esc on the dialog", [](Form3Test& t) { t.app.FormKeyPress(FormId::Form3, ascii::Escape); }},
        {"close box", [](Form3Test& t) { t.fp.forms.CloseForm(FormId::Form3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts on the row before having closed the dialog; if one fails to, later rows start
        // from an open one.
        app.MenuClick(MenuItem::Ver);
        c.act(*this);
        EXPECT_FALSE(fp.forms.FormExists(FormId::Form3));
        EXPECT_FALSE(app.dialogs.DialogOpen());
    }
}

TEST_F(Form3Test, OtherKeysAndClicksLeaveItOpen) {
    app.MenuClick(MenuItem::Ver);
    EXPECT_FALSE(Key(Ctl::Command1, ' '));
    EXPECT_FALSE(Key(Ctl::Command1, 'x'));
    app.FormKeyPress(FormId::Form3, 'x');
    app.ControlClick(FormId::Form3, Ctl::Label1);
    // The label showing the name does not start the edit; the double-click has to land on Label7.
    app.ControlDblClick(FormId::Form3, Ctl::Label8);
    EXPECT_TRUE(fp.forms.FormExists(FormId::Form3));
    EXPECT_FALSE(Control(Ctl::Text1).visible);
}

}  // namespace
}  // namespace tv
