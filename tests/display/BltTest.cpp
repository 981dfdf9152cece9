/*
 * Checks Blt on small buffers whose results can be worked out by hand: how the raster operations
 * combine colours, how a copy is clipped, and what happens when source and destination are the
 * same buffer. The clipping and overlap tests fill a buffer with position numbers and compare
 * whole buffers as text, so a failure prints both pictures.
 */
#include "display/Blt.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

namespace tv {
namespace {

// A buffer whose pixel at (x, y) holds 100 * y + x + 1, so a misplaced copy shows.
PixelBuffer Numbered(int w, int h) {
    // Values stay distinct while w is at most 100. None is 0, so a 0 in a destination means that
    // nothing was copied there.
    PixelBuffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.At(x, y) = static_cast<std::uint32_t>(100 * y + x + 1);
    return b;
}

std::string Rows(const PixelBuffer& b) {
    std::string s;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) s += (x ? " " : "") + std::to_string(b.At(x, y));
        s += "\n";
    }
    return s;
}

TEST(Blt, RasterOperationsCombineWithTheDestination) {
    const PixelBuffer src(1, 1, 0x00F0F00F);
    // Worked by byte, F0F00F over FF00FF: AND gives F0, 00, 0F and OR gives FF, F0, FF.
    struct Case {
        Rop rop;
        std::uint32_t expected;
    } cases[] = {{Rop::SrcCopy, 0x00F0F00F}, {Rop::SrcAnd, 0x00F0000F}, {Rop::SrcPaint, 0x00FFF0FF}};
    for (const Case& c : cases) {
        PixelBuffer dst(1, 1, 0x00FF00FF);
        Blt(dst, 0, 0, 1, 1, src, 0, 0, c.rop);
        EXPECT_EQ(dst.At(0, 0), c.expected) << static_cast<int>(c.rop);
    }
}

TEST(Blt, ClipsAtEveryEdgeOfBothBuffers) {
    const PixelBuffer src = Numbered(3, 2);
    struct Case {
        // Clipping one side shifts the other by as much: at dx, dy = -1, -1 the first pixel to
        // land is source (1, 1), value 102. With sx, sy = -1, -1 and the copy placed at (1, 1),
        // source pixel (0, 0) lands at (2, 2).
        int dx, dy, w, h, sx, sy;
        const char* expected;  // a 4x3 destination that starts at 0
    } cases[] = {
        {0, 0, 3, 2, 0, 0, "1 2 3 0\n101 102 103 0\n0 0 0 0\n"},
        {2, 1, 3, 2, 0, 0, "0 0 0 0\n0 0 1 2\n0 0 101 102\n"},       // past the destination's corner
        {-1, -1, 3, 2, 0, 0, "102 103 0 0\n0 0 0 0\n0 0 0 0\n"},    // before the destination's corner
        {0, 0, 3, 2, 1, 1, "102 103 0 0\n0 0 0 0\n0 0 0 0\n"},      // past the source's corner
        {1, 1, 3, 2, -1, -1, "0 0 0 0\n0 0 0 0\n0 0 1 2\n"},        // before the source's corner
        {-1, 0, 2, 1, 0, 0, "2 0 0 0\n0 0 0 0\n0 0 0 0\n"},         // from before the left edge to inside both
        {0, 0, 1, 2, 0, -1, "0 0 0 0\n1 0 0 0\n0 0 0 0\n"},         // from above the source to inside both
        {0, 0, 0, 2, 0, 0, "0 0 0 0\n0 0 0 0\n0 0 0 0\n"},
        {0, 0, -3, -2, 0, 0, "0 0 0 0\n0 0 0 0\n0 0 0 0\n"},
        {INT_MAX, 0, 3, 2, 0, 0, "0 0 0 0\n0 0 0 0\n0 0 0 0\n"},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, "0 0 0 0\n0 0 0 0\n0 0 0 0\n"},
        {0, 0, INT_MAX, INT_MAX, INT_MIN, 0, "0 0 0 0\n0 0 0 0\n0 0 0 0\n"},
        {0, 0, INT_MAX, INT_MAX, 0, 0, "1 2 3 0\n101 102 103 0\n0 0 0 0\n"},
    };
    for (const Case& c : cases) {
        PixelBuffer dst(4, 3);
        // For the case with dx at INT_MAX, dx + w does not fit in an int, so the limits cannot be
        // found by plain addition.
        Blt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, Rop::SrcCopy);
        EXPECT_EQ(Rows(dst), c.expected) << c.dx << "," << c.dy << " " << c.w << "x" << c.h << " from " << c.sx << ","
                                         << c.sy;
    }
}

TEST(Blt, OverlappingCopyWithinOneBufferKeepsTheSource) {
    for (Rop rop : {Rop::SrcCopy, Rop::SrcPaint}) {
        PixelBuffer b = Numbered(4, 3);
        // Source and destination share (1, 1) and (2, 1). A copy running from the top left would
        // overwrite (1, 1) before reading it for (2, 2).
        Blt(b, 1, 1, 3, 2, b, 0, 0, rop);  // down and right
        PixelBuffer want = Numbered(4, 3);
        const PixelBuffer orig = Numbered(4, 3);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                want.At(x + 1, y + 1) = rop == Rop::SrcCopy ? orig.At(x, y) : orig.At(x + 1, y + 1) | orig.At(x, y);
        EXPECT_EQ(Rows(b), Rows(want));

        b = Numbered(4, 3);
        // Here the danger is reversed: a copy running from the bottom right would overwrite (2, 1)
        // before reading it for (1, 0).
        Blt(b, 0, 0, 3, 2, b, 1, 1, rop);  // up and left
        want = Numbered(4, 3);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                want.At(x, y) = rop == Rop::SrcCopy ? orig.At(x + 1, y + 1) : orig.At(x, y) | orig.At(x + 1, y + 1);
        EXPECT_EQ(Rows(b), Rows(want));
    }
}

}  // namespace
}  // namespace tv
