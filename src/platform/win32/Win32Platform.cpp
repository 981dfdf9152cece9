// The front of the real platform: every call goes to the object of its concern.
#include "platform/win32/Win32Platform.h"

#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Forms.h"
#include "platform/win32/Win32GadgetWindow.h"
#include "platform/win32/Win32HotKeys.h"
#include "platform/win32/Win32LogChartWindow.h"
#include "platform/win32/Win32Machine.h"
#include "platform/win32/Win32MenuWindow.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/Win32Session.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32StartupShortcut.h"
#include "platform/win32/Win32SystemQueries.h"
#include "platform/win32/Win32ToolTip.h"
#include "platform/win32/Win32Tray.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

// Everything the platform holds. The form table comes first: the others
// reach the windows and the event sink through it.
struct Win32Platform::Backend {
    explicit Backend(HINSTANCE instance)
        : forms(instance), tray(forms), menu(forms, tray, system, dialogs), gadget(forms), toolTip(forms), hotKeys(forms),
          dialogs(forms), session(forms, gadget, dialogs, system) {
        forms.KeepDialogSizesWith(dialogs);
    }

    win32::Forms forms;
    win32::SystemQueries system;
    win32::Tray tray;
    win32::MenuWindow menu;
    win32::GadgetWindow gadget;
    win32::ToolTip toolTip;
    win32::HotKeys hotKeys;
    win32::Dialogs dialogs;
    win32::Files files;
    win32::Profile profile;
    win32::Machine machine;
    win32::Shell shell;
    win32::Session session;
    win32::LogChartWindow chart{forms};
};

Win32Platform::Win32Platform(HINSTANCE instance) : backend_(std::make_unique<Backend>(instance)) {
    // The lambda below keeps a reference to the Backend, not to this object. The gadget that
    // stores the lambda is part of that same Backend, so the reference cannot outlast what it
    // names.
    Backend& b = *backend_;
    b.toolTip.Prepare();
    // The gadget calls this after it has taken the new scale and size and before it asks for a
    // repaint, so the tooltip can work from the new scale.
    b.gadget.OnRescaled([&b] { b.toolTip.Rescale(); });
}

// The windows go first, while every object that handles their last messages
// is still there. The icons and the menu outlive them.
Win32Platform::~Win32Platform() { backend_->forms.DestroyAll(); }

bool Win32Platform::CreateGadgetWindow() { return backend_->gadget.Create(); }
int Win32Platform::Run() {
    backend_->forms.ApplyPendingPlacement();
    return RunMessageLoop(backend_->dialogs);
}
HWND Win32Platform::Hwnd(FormId form) const { return backend_->forms.Hwnd(form); }
HMENU Win32Platform::CommandMenu() const { return backend_->menu.Menu(); }
void Win32Platform::ObserveStartupSteps(void (*observer)(int step, void* context), void* context) {
    backend_->session.ObserveStartupSteps(observer, context);
}

Platform Win32Platform::Roles() {
    // Each role is played by the object that owns that part of the machine.
    return Platform{
        .session = backend_->session,
        .forms = backend_->forms,
        .gadget = backend_->gadget,
        .menu = backend_->menu,
        .tray = backend_->tray,
        .tip = backend_->toolTip,
        .hotKeys = backend_->hotKeys,
        .dialogs = backend_->dialogs,
        .files = backend_->files,
        .profile = backend_->profile,
        .machine = backend_->machine,
        .shell = backend_->shell,
        .chart = backend_->chart,
    };
}

}  // namespace tv::win32
