#pragma once
// Where everything lies in the sprite sheet and in the gadget window.
// Rectangles are (x, y, width, height) in pixels.

#include <optional>

#include "platform/Types.h"

namespace tv::skin {

constexpr int kSheetWidth = 182, kSheetHeight = 39;

// Sheet regions.
constexpr Rect kFrame{0, 0, 102, 23};
constexpr Rect kFrameOneRow{0, 0, 102, 12};
constexpr int kCellW = 3, kCellH = 6;
struct GaugeZone {
    int firstCell;
    int litX;    // lit cell at (litX, 0), unlit cell at (unlitX, 0)
    int unlitX;
};
constexpr GaugeZone kZones[] = {{0, 102, 105}, {6, 108, 111}, {12, 114, 117}};
constexpr int kGaugeCells = 20;
constexpr int kAcW = 14, kAcH = 8;
constexpr Point kAcOn{102, 6};
constexpr Point kAcOff{116, 6};
constexpr Point kAcMask{130, 6};
constexpr int kGlyphW = 7, kGlyphH = 8;
constexpr int kLetterRowY = 23;   // "A" to "Z" at (7k, 23)
constexpr int kDigitRowY = 31;    // "0" to "9" and ":" at (7k, 31)
constexpr Point kPercentGlyph{77, 31};
constexpr Point kExclamationGlyph{84, 31};
constexpr Point kBlankGlyph{91, 31};

// The glyph cell of a character: the capital letters, the digits with ':',
// '%' and '!'. The sheet has no other glyphs.
constexpr std::optional<Point> GlyphAt(char32_t code) {
    if (code >= U'A' && code <= U'Z') return Point{kGlyphW * static_cast<int>(code - U'A'), kLetterRowY};
    if (code >= U'0' && code <= U':') return Point{kGlyphW * static_cast<int>(code - U'0'), kDigitRowY};
    if (code == U'%') return kPercentGlyph;
    if (code == U'!') return kExclamationGlyph;
    return std::nullopt;
}

// Window layout.
constexpr int kGaugeX = 20, kGaugeY = 3, kGaugePitch = 4;
constexpr Point kAcMarkAt{1, 2};
constexpr int kTextCells = 13;
constexpr int kTextX = 8, kTextY = 13;

// Window heights in twips; fixed values, not scaled with the pixel density.
constexpr int kTwoRowHeightTwips = 345, kOneRowHeightTwips = 180;

// The zone a gauge cell belongs to.
constexpr const GaugeZone& ZoneOf(int cell) {
    return cell >= kZones[2].firstCell ? kZones[2] : cell >= kZones[1].firstCell ? kZones[1] : kZones[0];
}

}  // namespace tv::skin
