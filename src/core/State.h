#pragma once
// The program state: one record, zero-filled at start, living until the end.

#include <cstdint>
#include <string>

#include "platform/Platform.h"
#include "platform/Types.h"

namespace tv {

// LayerLv runs from 0 to kLayerLevels - 1, one level for each Layer item.
constexpr int kLayerLevels = 8;

// The two values of Dragging: no move, or a move that a left press started.
constexpr std::uint8_t kNotDragging = 0, kDragging = 255;
// The two values of InHandler: free, or a call of the subclass procedure running.
constexpr std::int16_t kNotInHandler = 0, kInHandler = -1;

// What the aging-rate window Form4 was last set up as; it keeps that after closing.
enum class DialogKind : std::uint8_t { None = 0, AgingRate = 1, Notice = 2 };

struct State {
    std::int32_t BattPer = 0;
    std::int32_t OldBattPer = 0;
    std::int32_t BattTime = 0;
    std::int32_t AcStat = 0;
    std::int32_t OldAcStat = 0;
    std::int32_t GaugeLv = 0;
    bool WideView = false;
    OsVersion OsVer;
    std::u16string TrayTip;   // what the tray icon's tip shows, up to its first NUL
    std::int32_t DragX = 0, DragY = 0;
    std::uint8_t Dragging = kNotDragging;
    std::uint8_t LastUpButton = 0;
    // The key the gadget last saw go down, until it comes up again (0: none):
    // a key whose press went to another window is not the gadget's.
    std::int32_t KeySeenDown = 0;
    std::int32_t LayerLv = 0;
    std::int32_t ScrH = 0;
    std::int32_t ScrW = 0;
    std::int16_t AgingRate = 0;
    std::uint8_t DialogOpen = 0;
    DialogKind DialogMode = DialogKind::None;
    std::u16string IniFile;
    std::u16string BmpFile;
    std::u16string UserName;
    std::u16string LogBuf;
    std::u16string LogFile;
    std::u16string AppDir;

    // Kept by the subclass procedure across calls.
    std::int16_t InHandler = kNotInHandler;
    // The open log file (0 while closed).
    FileHandle LogHandle = 0;
};

}  // namespace tv
