/*
 * Checks the decoder for 4-bit and 8-bit run-length coded bitmaps on small hand-written streams.
 * Each case gives the picture's size, the size of the part to keep and the stream, with either the
 * expected indices or a refusal. The indices are compared as a string of hex digits, top row
 * first, although streams store the bottom row first. Every stream is decoded three times with
 * different bytes lying just behind its end, so reading too far changes the outcome.
 */
#include "platform/BmpRle.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tv {
namespace {

// Takes ints so that values such as 0xFF and embedded zeros can be listed plainly; a string built
// from a char pointer would end at the first zero.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// One hex digit a pixel, top row first.
std::string Digits(const std::vector<std::uint8_t>& indices) {
    std::string s;
    // Only the low four bits are printed, so the expected indices must stay below 16.
    for (std::uint8_t i : indices) s += "0123456789ABCDEF"[i & 0x0F];
    return s;
}

TEST(BmpRle, DecodesEveryCodeAndRefusesABrokenStreamWhole) {
    struct Case {
        const char* name;
        // Sets how data bytes split into pixels. At 4 bits the high half comes first, so {5, 0x12}
        // gives 1 2 1 2 1. Absolute runs are padded to an even byte count: five 4-bit pixels take
        // three bytes and a pad, three take two bytes and no pad.
        int bpp;
        int width, height;
        // The top-left part to return. With 4 by 3 cut to 2 by 2, the stored rows 1111, 2222, 3456
        // read from the top as 3456, 2222, 1111, leaving "3422". Rows outside the part are still
        // checked for overruns.
        int keepWidth, keepHeight;
        // Codes are byte pairs: a count and a value, or 0 and then 0 for end-of-line, 1 for
        // end-of-bitmap, 2 for a skip with its two distances, 3 or more for an absolute run. {1,
        // 5, 0, 2, 2, 1, 1, 6, 0, 1} writes 5 at x = 0, skips from x = 1 to x = 3 one row up and
        // writes 6 there.
        std::string stream;
        std::optional<std::string> pixels;  // none: refused
    } cases[] = {
        // Rows are stored bottom row first.
        {"8 bits: runs and end-of-line", 8, 4, 2, 4, 2, Bytes({4, 1, 0, 0, 2, 2, 2, 3, 0, 1}), "22331111"},
        {"8 bits: odd absolute run and its pad byte", 8, 4, 1, 4, 1, Bytes({0, 3, 5, 6, 7, 0, 1, 8, 0, 1}), "5678"},
        {"8 bits: even absolute run", 8, 4, 1, 4, 1, Bytes({0, 4, 1, 2, 3, 4, 0, 1}), "1234"},
        {"a skip leaves index 0", 8, 4, 2, 4, 2, Bytes({1, 5, 0, 2, 2, 1, 1, 6, 0, 1}), "00065000"},
        {"end-of-bitmap early leaves the rest 0", 8, 4, 2, 4, 2, Bytes({2, 7, 0, 1}), "00007700"},
        {"end-of-line after the last row", 8, 4, 1, 4, 1, Bytes({4, 1, 0, 0, 0, 1}), "1111"},
        {"a skip to the end of the row", 8, 4, 1, 4, 1, Bytes({0, 2, 4, 0, 0, 1}), "0000"},
        {"a skip to the row above the picture", 8, 4, 1, 4, 1, Bytes({0, 2, 0, 1, 0, 1}), "0000"},
        {"bytes after end-of-bitmap", 8, 1, 1, 1, 1, Bytes({1, 1, 0, 1, 0xFF, 0xFF}), "1"},
        {"only the top-left part is kept", 8, 4, 3, 2, 2,
         Bytes({4, 1, 0, 0, 4, 2, 0, 0, 0, 4, 3, 4, 5, 6, 0, 1}), "3422"},
        {"a part larger than the picture", 8, 2, 1, 200, 60, Bytes({2, 9, 0, 1}), "99"},
        {"4 bits: a run alternates the halves", 4, 5, 1, 5, 1, Bytes({5, 0x12, 0, 1}), "12121"},
        {"4 bits: odd absolute run and its pad byte", 4, 5, 1, 5, 1, Bytes({0, 5, 0x34, 0x56, 0x70, 0, 0, 1}),
         "34567"},
        {"4 bits: absolute run of whole words", 4, 3, 1, 3, 1, Bytes({0, 3, 0xAB, 0xC0, 0, 1}), "ABC"},
        {"4 bits: a run starts high wherever it lies", 4, 3, 1, 3, 1, Bytes({1, 0x45, 2, 0x67, 0, 1}), "467"},

        {"empty", 8, 4, 1, 4, 1, "", std::nullopt},
        {"a lone byte", 8, 4, 1, 4, 1, Bytes({4}), std::nullopt},
        {"no end-of-bitmap", 8, 4, 1, 4, 1, Bytes({4, 1, 0, 0}), std::nullopt},
        {"an end-of-bitmap cut in half", 8, 4, 1, 4, 1, Bytes({4, 1, 0}), std::nullopt},
        {"a run past the row", 8, 4, 1, 4, 1, Bytes({5, 1, 0, 1}), std::nullopt},
        {"a run past the row outside the part", 8, 4, 2, 4, 1, Bytes({5, 1, 0, 1}), std::nullopt},
        {"an absolute run past the row", 8, 4, 1, 4, 1, Bytes({0, 5, 1, 2, 3, 4, 5, 0, 0, 1}), std::nullopt},
        {"a run past the bitmap", 8, 4, 1, 4, 1, Bytes({4, 1, 0, 0, 1, 1, 0, 1}), std::nullopt},
        {"an end-of-line past the bitmap", 8, 4, 1, 4, 1, Bytes({0, 0, 0, 0, 0, 1}), std::nullopt},
        {"a skip off the right", 8, 4, 1, 4, 1, Bytes({2, 1, 0, 2, 3, 0, 0, 1}), std::nullopt},
        {"a skip off the top", 8, 4, 2, 4, 2, Bytes({0, 2, 0, 3, 0, 1}), std::nullopt},
        {"a skip cut off", 8, 4, 2, 4, 2, Bytes({1, 1, 0, 2, 1}), std::nullopt},
        {"an absolute run cut off", 8, 4, 1, 4, 1, Bytes({0, 4, 1, 2, 3}), std::nullopt},
        {"an absolute run without its pad byte", 8, 4, 1, 4, 1, Bytes({0, 3, 1, 2, 3}), std::nullopt},
        {"a pad byte taken from the end-of-bitmap", 8, 4, 1, 4, 1, Bytes({0, 3, 1, 2, 3, 0, 1}), std::nullopt},
        {"4 bits: an absolute run cut off", 4, 5, 1, 5, 1, Bytes({0, 5, 0x34, 0x56}), std::nullopt},
        {"4 bits: a run past the row", 4, 5, 1, 5, 1, Bytes({6, 0x12, 0, 1}), std::nullopt},
        {"24 bits", 24, 1, 1, 1, 1, Bytes({1, 1, 0, 1}), std::nullopt},
    };
    for (const Case& c : cases) {
        // What follows each stream would read as an end-of-bitmap mark, its
        // second half, or a pad byte and the mark: a decoder that looked past
        // the stream's end would take what it must refuse.
        for (const std::string& after : {Bytes({0, 1}), Bytes({1}), Bytes({0, 0, 1})}) {
            const std::string backing = c.stream + after;
            // The view ends where the stream does while the extra bytes stay in memory behind it.
            // It points into backing, which must therefore outlive it.
            const std::string_view stream = std::string_view(backing).substr(0, c.stream.size());
            // One marker value, which prints as "E". A refusal must leave it in place, and a
            // success must replace it rather than append to it.
            std::vector<std::uint8_t> indices = {0xEE};
            const bool ok = DecodeBmpRle(stream, c.bpp, c.width, c.height, c.keepWidth, c.keepHeight, indices);
            EXPECT_EQ(ok, c.pixels.has_value()) << c.name;
            EXPECT_EQ(Digits(indices), c.pixels.value_or("E")) << c.name;
        }
    }
}

}  // namespace
}  // namespace tv
