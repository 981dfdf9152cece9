#pragma once
// Plain types shared by the program's logic and the platform layer.
// Nothing here depends on an operating system header.

#include <cstdint>
#include <string>

namespace tv {

// Rectangles are (x, y, width, height) in pixels unless a name says twips.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A window's position and size in twips, as the program reads and sets them.
struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// The program's windows.
enum class FormId : std::uint8_t { Form1, Form2, Form3, Form4 };

// Controls of the two dialogs, addressed together with their FormId.
enum class Ctl : std::uint8_t { None, Image1, Label1, Label2, Label7, Label8, Text1, Command1, Command2 };

// Every item of the command menu, in display order. Ids are stable and
// double as indexes into the menu table (`MenuTable` in app/Menu.h).
enum class MenuItem : std::uint8_t {
    Menu,
    Zyou, Bar3, DenP, HardP, PcLock, ScrK, Syouden, Bar2,
    IColor, LK, BL, BR, BLM, HoKo, AutoStart, FS,
    Layer0, Layer1, Layer2, Layer3, Layer4, Layer5, Layer6, Layer7,
    Ber5, ReadmeOpen, LogOpen,
    LogChart,
    Bar1, OfSite, Ver, Bar4, End,
    Count
};

constexpr MenuItem LayerItem(int n) { return static_cast<MenuItem>(static_cast<int>(MenuItem::Layer0) + n); }

// The twelve bytes of SYSTEM_POWER_STATUS, as the system fills them.
struct PowerStatusRecord {
    std::uint8_t ACLineStatus = 0;
    std::uint8_t BatteryFlag = 0;
    std::uint8_t BatteryLifePercent = 0;
    std::uint8_t SystemStatusFlag = 0;
    std::uint32_t BatteryLifeTime = 0;
    std::uint32_t BatteryFullLifeTime = 0;
};
static_assert(sizeof(PowerStatusRecord) == 12);

struct OsVersion {
    std::uint8_t major = 0, minor = 0;
};

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Raster operations of the renderer's rectangle copies.
enum class Rop : std::uint8_t { SrcCopy, SrcAnd, SrcPaint };

// Shell_NotifyIcon operations.
enum class TrayOp : std::uint8_t { Add, Modify, Delete };

// The notification-icon record in the program's terms. The platform turns it
// into the system's record for each call.
struct TrayRecord {
    std::uint32_t cbSize = 0;
    FormId hWnd = FormId::Form2;
    bool hasOwner = false;          // false until startup fills the fixed fields
    std::uint32_t uID = 0;
    std::uint32_t uFlags = 0;
    std::uint32_t uCallbackMessage = 0;
    int hIcon = -1;                 // band icon index 0..10, -1 none
    char16_t szTip[64] = {};
};

// Result of a file operation that the power log reacts to.
enum class FileError : std::uint8_t { None, NotFound, PermissionDenied, Other };

using FileHandle = std::intptr_t;   // 0 is "no file"
using NativeHandle = std::uintptr_t;  // opaque to the logic; 0 is none

// WriteFromStart makes sure of the room for a text longer than the file by
// filling the part past the old end with this byte, and then writes the text
// from the first byte. A write that stops in between leaves the old text
// followed by nothing but these bytes: no line end, nothing that reads as a line.
constexpr char kReservedFill = ' ';

// Values the program passes to the system; fixed by the program's design.
namespace win {
constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_HOTKEY = 0x0312;
constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
constexpr std::uint32_t SC_SCREENSAVE = 0xF140;
constexpr std::uint32_t WS_EX_LAYERED = 0x00080000;
constexpr std::uint32_t WS_EX_LAYERED_CLEAR_MASK = 0xFFF7FFFF;
constexpr std::uint32_t LWA_ALPHA = 0x2;
constexpr std::uint32_t ES_NUMBER = 0x2000;
constexpr std::uint32_t MOD_WIN = 0x0008;
constexpr std::uint32_t NIF_MESSAGE = 1, NIF_ICON = 2, NIF_TIP = 4;
constexpr std::uint32_t TPM_RIGHTBUTTON = 2;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOW = 5;
constexpr std::uint32_t TTF_SUBCLASS = 0x10;
constexpr std::uint32_t TTS_STYLE = 0x80000003;  // WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP
}  // namespace win

}  // namespace tv
