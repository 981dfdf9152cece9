#pragma once
// Which of the two dialogs is up, what the aging-rate window was last set up
// as, and the user's name that the version dialog shows and edits. The
// dialogs own it; the program reads whether one is open to hold back the
// gadget's drag and mouse menu, the tray's clicks and the low-battery notice.

#include <cstdint>
#include <string>

namespace tv {

// What the aging-rate window Form4 was last set up as; it keeps that after closing.
enum class DialogKind : std::uint8_t { None = 0, AgingRate = 1, Notice = 2 };

class DialogState {
public:
    bool DialogOpen() const { return open_; }
    DialogKind DialogMode() const { return mode_; }
    const std::u16string& UserName() const { return userName_; }
    void SetUserName(const std::u16string& name) { userName_ = name; }

    // A dialog came up (Form4 says as what); a dialog went.
    void Opened() { open_ = true; }
    void Opened(DialogKind mode) {
        open_ = true;
        mode_ = mode;
    }
    void Closed() { open_ = false; }

private:
    bool open_ = false;
    DialogKind mode_ = DialogKind::None;
    std::u16string userName_;
};

}  // namespace tv
