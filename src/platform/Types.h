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

// The transparency levels run from 0 to kLayerLevels - 1, one for each Layer item.
constexpr int kLayerLevels = 8;
constexpr MenuItem LayerItem(int n) { return static_cast<MenuItem>(static_cast<int>(MenuItem::Layer0) + n); }

// The power supply as the system reports it, byte for byte. In the three
// small fields 255 means the system does not know; secondsLeft and
// secondsWhenFull are 0xFFFFFFFF when it does not know.
struct PowerStatus {
    std::uint8_t lineStatus = 0;        // 0 offline, 1 online (mains power)
    std::uint8_t batteryFlags = 0;      // charge level and charging bits; 128 no battery
    std::uint8_t percent = 0;           // 0 to 100
    std::uint8_t saverOn = 0;           // 1 while battery saver is on
    std::uint32_t secondsLeft = 0;      // on battery only
    std::uint32_t secondsWhenFull = 0;  // from a full charge
};
static_assert(sizeof(PowerStatus) == 12);

struct OsVersion {
    std::uint8_t major = 0, minor = 0;
};

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Raster operations of the renderer's rectangle copies.
enum class Rop : std::uint8_t { SrcCopy, SrcAnd, SrcPaint };

// Result of a file operation that the power log reacts to.
enum class FileError : std::uint8_t { None, NotFound, PermissionDenied, Other };

using FileHandle = std::intptr_t;   // 0 is "no file"

// WriteFromStart makes sure of the room for a text longer than the file by
// filling the part past the old end with this byte, and then writes the text
// from the first byte. A write that stops in between leaves the old text
// followed by nothing but these bytes: no line end, nothing that reads as a line.
constexpr char kReservedFill = ' ';

}  // namespace tv
