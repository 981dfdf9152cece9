#pragma once
// A gadget over the fake platform, ready to start: the app receives the
// platform's events, and the working directory is C:\Tools.
#include <string>

#include <gtest/gtest.h>

#include "app/App.h"
#include "platform/fake/FakePlatform.h"

namespace tv::test {

struct Gadget {
    fake::FakePlatform fp;
    App app{fp.Roles()};

    Gadget() { fp.session.SetEventSink(&app); }

    // The settings file of the working directory, as INI text.
    void Ini(const std::string& text) { fp.files.disk[u"C:\\Tools\\tv.ini"].bytes = text; }

    // A check mark set behind the program's back, as the user would by the menu.
    void Mark(MenuItem item, bool checked = true) { fp.menu.Item(item).checked = checked; }

    void Start() { ASSERT_TRUE(app.Form1_Load()); }
    void Tick() { app.Timer1_Timer(); }
};

}  // namespace tv::test
