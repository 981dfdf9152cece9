#include "platform/BandIcons.h"

#include <array>

namespace tv {

namespace {

// The meter fills columns 1 to 14; columns 0 and 15 stay transparent so the
// icon does not touch its neighbours in the notification area. Top and bottom
// rows are the outline; the grey rows 3, 6, 9 and 12 split the inside into
// five compartments of two rows each.
constexpr int kLeftEdge = 1, kRightEdge = 14;
constexpr int kTopEdge = 0, kBottomEdge = 15;

constexpr bool IsSeparatorRow(int y) { return y % 3 == 0; }

// Fillable rows are counted from the bottom, 1 to 10; 0 for outline rows.
constexpr int FillRow(int y) {
    if (IsSeparatorRow(y)) return 0;
    const int fromBottom = kBottomEdge - y;     // 1..15 for the inner rows
    return fromBottom - fromBottom / 3;         // skips the separators below
}

constexpr std::uint8_t FillColour(int k) {
    if (k <= 3) return kBandRed;
    if (k <= 6) return kBandYellow;
    return kBandLime;
}

// The "empty or no battery" mark of Image1(0): a tick across the lower left,
// red with a dark-red shadow under each stroke. Columns 2 to 9, rows 8 to 14.
constexpr int kTickLeft = 2, kTickTop = 8;
constexpr const char* kTick[] = {
    ".......R",
    "......RM",
    ".....RM.",
    "R...RM..",
    "MR.RM...",
    ".MRM....",
    "..M.....",
};

constexpr IconImage Draw(int k) {
    IconImage image{};
    for (int y = 0; y < kBandIconSize; ++y) {
        for (int x = 0; x < kBandIconSize; ++x) {
            std::uint8_t colour = kBandWhite;
            bool clear = false;
            if (x < kLeftEdge || x > kRightEdge) {
                clear = true;
                colour = kBandBlack;
            } else if (x == kLeftEdge || x == kRightEdge || y == kTopEdge || y == kBottomEdge ||
                       IsSeparatorRow(y)) {
                colour = kBandGrey;
            } else if (FillRow(y) <= k) {
                colour = FillColour(k);
            }
            image.colorIndex[y][x] = colour;
            image.transparent[y][x] = clear;
        }
    }
    if (k == 0) {
        for (int row = 0; row < static_cast<int>(std::size(kTick)); ++row)
            for (int col = 0; kTick[row][col] != '\0'; ++col) {
                const char c = kTick[row][col];
                if (c == 'R') image.colorIndex[kTickTop + row][kTickLeft + col] = kBandRed;
                if (c == 'M') image.colorIndex[kTickTop + row][kTickLeft + col] = kBandMaroon;
            }
    }
    return image;
}

constexpr std::array<IconImage, kBandIconCount> kIcons = [] {
    std::array<IconImage, kBandIconCount> icons{};
    for (int k = 0; k < kBandIconCount; ++k) icons[static_cast<std::size_t>(k)] = Draw(k);
    return icons;
}();

}  // namespace

const IconImage& BandIcon(int k) {
    if (k < 0 || k >= kBandIconCount) k = 0;
    return kIcons[static_cast<std::size_t>(k)];
}

IconBitmap BandIconBitmap(int k, int size) {
    const IconImage& image = BandIcon(k);
    const auto& palette = kVgaPalette;
    std::array<std::uint32_t, static_cast<std::size_t>(kBandIconSize) * kBandIconSize> art{};
    for (int y = 0; y < kBandIconSize; ++y)
        for (int x = 0; x < kBandIconSize; ++x)
            if (!image.transparent[y][x])
                art[static_cast<std::size_t>(y) * kBandIconSize + static_cast<std::size_t>(x)] = kIconOpaque | palette[image.colorIndex[y][x] & 15];
    return ScaleIconArt(art, kBandIconSize, size);
}

}  // namespace tv
