/*
 * Paints the whole sprite sheet from colour runs, bit rows and one text picture, so no image file
 * is read here. PaintBuiltInSheet checks the canvas size, blackens the sheet area and then calls
 * the Paint functions, which share one Painter writing straight into the caller's pixels.
 * Positions come mostly from SkinLayout.h, so the sprites land where that layout says they are.
 * The black fill has to come first: the later steps leave many pixels untouched and count on them
 * being black.
 */
#include "resources/BuiltInSheet.h"

#include <initializer_list>

#include "platform/Palette.h"
#include "resources/SkinLayout.h"

namespace tv {

namespace {

// A run of one colour along a row, x from..to inclusive.
struct Run {
    Vga colour;
    int from, to;
};

// Glyph shapes: one number per row 0 to 6, bit 5 is column 0, bit 0 column 5.
struct Glyph {
    // Decides where the glyph lands in the sheet, so the order of the table's entries doesn't
    // matter.
    char ch;
    std::uint8_t rows[7];
};

constexpr Glyph kGlyphs[] = {
    {'A', {0x1E, 0x31, 0x31, 0x31, 0x3F, 0x31, 0x31}}, {'B', {0x3E, 0x31, 0x31, 0x3E, 0x31, 0x31, 0x3E}},
    {'C', {0x1F, 0x30, 0x30, 0x30, 0x30, 0x30, 0x1F}}, {'D', {0x3E, 0x31, 0x31, 0x31, 0x31, 0x31, 0x3E}},
    {'E', {0x1F, 0x30, 0x30, 0x3F, 0x30, 0x30, 0x1F}}, {'F', {0x1F, 0x30, 0x30, 0x3F, 0x30, 0x30, 0x30}},
    {'G', {0x1F, 0x30, 0x30, 0x37, 0x31, 0x31, 0x1F}}, {'H', {0x31, 0x31, 0x31, 0x3F, 0x31, 0x31, 0x31}},
    {'I', {0x1E, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x1E}}, {'J', {0x03, 0x03, 0x03, 0x03, 0x23, 0x23, 0x1E}},
    {'K', {0x31, 0x32, 0x34, 0x38, 0x34, 0x32, 0x31}}, {'L', {0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x1F}},
    {'M', {0x3E, 0x35, 0x35, 0x35, 0x35, 0x35, 0x35}}, {'N', {0x31, 0x39, 0x35, 0x33, 0x31, 0x31, 0x31}},
    {'O', {0x1E, 0x31, 0x31, 0x31, 0x31, 0x31, 0x1E}}, {'P', {0x3E, 0x31, 0x31, 0x3E, 0x30, 0x30, 0x30}},
    {'Q', {0x1E, 0x31, 0x31, 0x31, 0x35, 0x32, 0x1D}}, {'R', {0x3E, 0x31, 0x31, 0x3E, 0x34, 0x32, 0x31}},
    {'S', {0x1F, 0x30, 0x30, 0x1E, 0x03, 0x03, 0x3E}}, {'T', {0x3F, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C}},
    {'U', {0x31, 0x31, 0x31, 0x31, 0x31, 0x31, 0x1E}}, {'V', {0x31, 0x31, 0x31, 0x31, 0x31, 0x1A, 0x0C}},
    {'W', {0x35, 0x35, 0x35, 0x35, 0x35, 0x35, 0x1A}}, {'X', {0x31, 0x31, 0x1A, 0x0C, 0x16, 0x23, 0x23}},
    {'Y', {0x31, 0x31, 0x31, 0x1E, 0x0C, 0x0C, 0x0C}}, {'Z', {0x3F, 0x03, 0x06, 0x0C, 0x18, 0x30, 0x3F}},
    {'0', {0x1E, 0x31, 0x33, 0x35, 0x39, 0x31, 0x1E}}, {'1', {0x06, 0x0E, 0x16, 0x06, 0x06, 0x06, 0x06}},
    {'2', {0x1E, 0x23, 0x03, 0x06, 0x18, 0x20, 0x3F}}, {'3', {0x3E, 0x03, 0x03, 0x1E, 0x03, 0x03, 0x3E}},
    {'4', {0x32, 0x32, 0x32, 0x32, 0x1F, 0x02, 0x02}}, {'5', {0x3F, 0x30, 0x3E, 0x03, 0x03, 0x23, 0x1E}},
    {'6', {0x1E, 0x30, 0x30, 0x3E, 0x31, 0x31, 0x1E}}, {'7', {0x3F, 0x03, 0x03, 0x06, 0x0C, 0x0C, 0x0C}},
    {'8', {0x1E, 0x31, 0x31, 0x1E, 0x23, 0x23, 0x1E}}, {'9', {0x1E, 0x23, 0x23, 0x23, 0x1F, 0x03, 0x1E}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'%', {0x33, 0x36, 0x04, 0x0C, 0x08, 0x1B, 0x33}},
    {'!', {0x1B, 0x1B, 0x1B, 0x1B, 0x00, 0x1B, 0x1B}},
};

// The "on" sprite, one string per sprite row; '#' is blue, '.' black.
constexpr const char* kAcOnRows[8] = {
    "..............",
    ".....##..###..",
    "....#.#.#...#.",
    "....#.#.#.....",
    "...#..#.#.....",
    "...####.#...#.",
    "..#...#..###..",
    "..............",
};

// Gauge cell colours per zone, low to high.
struct CellColours {
    Vga bright, dark;
};
// Indexed in step with skin::kZones, so the two must keep the same order and length.
constexpr CellColours kCellColours[] = {{Red, Maroon}, {Yellow, Olive}, {Lime, Green}};

// Does no bounds checks of its own; PaintBuiltInSheet makes one only after checking the canvas
// size.
struct Painter {
    PixelBuffer& sheet;

    void Set(int x, int y, Vga c) { sheet.At(x, y) = kVgaPalette[c]; }
    void Fill(int x, int y, int w, int h, Vga c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Set(i, j, c);
    }
    // Frame rows first..last, each painted with the same runs.
    void Rows(int first, int last, std::initializer_list<Run> runs) {
        // Both ends of a run count, hence the + 1: {Silver, 2, 99} is 98 pixels wide. Later runs
        // paint over earlier ones, and pixels outside the runs keep their colour.
        for (int y = first; y <= last; ++y)
            for (const Run& r : runs) Fill(r.from, y, r.to - r.from + 1, 1, r.colour);
    }
    // The mask starts at 0x20 for column 0 and reaches 0x01 at column 5. Clear bits paint nothing,
    // so the background shows through. A glyph is 6 by 7 in a cell of 7 by 8, which leaves a blank
    // column and row as spacing.
    void GlyphAt(int x, int y, const Glyph& g) {
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 6; ++col)
                if (g.rows[row] & (0x20 >> col)) Set(x + col, y + row, Lime);
    }
};

void PaintFrame(Painter& p) {
    p.Rows(0, 0, {{Silver, 0, 100}, {Black, 101, 101}});
    p.Rows(1, 1, {{Silver, 0, 0}, {White, 1, 99}, {Grey, 100, 100}, {Black, 101, 101}});
    p.Rows(2, 9, {{Silver, 0, 0}, {White, 1, 1}, {Silver, 2, 99}, {Grey, 100, 100}, {Black, 101, 101}});
    // Must follow the call for rows 2 to 9, whose silver run from 2 to 99 would otherwise cover
    // the groove.
    p.Rows(3, 8, {{Grey, 16, 16}, {White, 17, 17}});  // the groove between the mark and the gauge
    p.Rows(10, 10, {{Silver, 0, 0}, {Grey, 1, 100}, {Black, 101, 101}});
    // The last row of kFrameOneRow, which is 12 rows high, so this line closes the one-row frame
    // as well as dividing the full one.
    p.Rows(11, 11, {{Black, 0, 101}});
    p.Rows(12, 20, {{Black, 0, 0}, {Grey, 1, 1}, {Black, 2, 99}, {Grey, 100, 100}, {Black, 101, 101}});
    p.Rows(21, 21, {{Black, 0, 1}, {Grey, 2, 99}, {Black, 100, 101}});
    p.Rows(22, 22, {{White, 0, 0}, {Black, 1, 100}, {White, 101, 101}});
}

void PaintGaugeCells(Painter& p) {
    for (int z = 0; z < 3; ++z) {
        const skin::GaugeZone& zone = skin::kZones[z];
        const CellColours& c = kCellColours[z];
        p.Fill(zone.litX, 0, skin::kCellW, skin::kCellH, c.dark);
        // One pixel narrower and lower than the dark fill before it, so a lit cell keeps a dark
        // right column and bottom row: 2 by 5 bright pixels within 3 by 6.
        p.Fill(zone.litX, 0, skin::kCellW - 1, skin::kCellH - 1, c.bright);
        p.Fill(zone.unlitX, 0, skin::kCellW, skin::kCellH, c.dark);
    }
}

// The mask is white except where the "on" sprite is blue, so both must be painted from the same
// picture at the same offsets.
void PaintAcSprites(Painter& p) {
    p.Fill(skin::kAcMask.x, skin::kAcMask.y, skin::kAcW, skin::kAcH, White);
    for (int row = 0; row < skin::kAcH; ++row)
        for (int col = 0; col < skin::kAcW; ++col)
            if (kAcOnRows[row][col] == '#') {
                p.Set(skin::kAcOn.x + col, skin::kAcOn.y + row, Blue);
                p.Set(skin::kAcMask.x + col, skin::kAcMask.y + row, Black);
            }
    // The "off" sprite stays black throughout.
}

void PaintGlyphs(Painter& p) {
    for (const Glyph& g : kGlyphs) {
        if (g.ch >= 'A' && g.ch <= 'Z') p.GlyphAt(skin::kGlyphW * (g.ch - 'A'), skin::kLetterRowY, g);
        // ':' follows '9' in ASCII, so it takes the eleventh cell, at x = 7 * 10 = 70. '%' and '!'
        // come before '0' and need their own positions.
        if (g.ch >= '0' && g.ch <= ':') p.GlyphAt(skin::kGlyphW * (g.ch - '0'), skin::kDigitRowY, g);
        if (g.ch == '%') p.GlyphAt(skin::kPercentGlyph.x, skin::kPercentGlyph.y, g);
        if (g.ch == '!') p.GlyphAt(skin::kExclamationGlyph.x, skin::kExclamationGlyph.y, g);
    }
}

}  // namespace

void PaintBuiltInSheet(PixelBuffer& canvas) {
    // A canvas that is too small is left wholly untouched, with no error reported.
    if (canvas.width < skin::kSheetWidth || canvas.height < skin::kSheetHeight) return;
    Painter p{canvas};
    p.Fill(0, 0, skin::kSheetWidth, skin::kSheetHeight, Black);
    PaintFrame(p);
    PaintGaugeCells(p);
    // This and the two white fills below cover the areas right of the frame that hold no sprite.
    p.Fill(120, 0, 62, 6, White);
    PaintAcSprites(p);
    p.Fill(144, 6, 38, 8, White);
    p.Fill(102, 14, 80, 9, White);
    PaintGlyphs(p);
}

// The buffer has exactly the sheet's size, so the size check in PaintBuiltInSheet passes.
PixelBuffer BuiltInSheet() {
    PixelBuffer sheet(skin::kSheetWidth, skin::kSheetHeight);
    PaintBuiltInSheet(sheet);
    return sheet;
}

}  // namespace tv
