/*
 * Turns an image comparison into a gtest result. MatchesGolden reads and decodes the named PNG,
 * then either rewrites it or compares it with the rendered image, size first and then pixel by
 * pixel. On a mismatch without an update it saves the rendered image in the test temp directory
 * and names that file in the message.
 */
#pragma once
// Compares a rendered gadget with a golden PNG under tests/data/gadget.
// TV_UPDATE_GOLDENS=1 in the environment writes a golden that differs (or is
// missing) instead, and still fails that check, so that a run that changed a
// golden never passes: review the new file and run again without it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../../tools/GadgetImage.h"
#include "../../tools/Png.h"

namespace tv::test {

inline std::string GoldenPath(const std::string& name) { return std::string(TV_TEST_DATA) + "/gadget/" + name + ".png"; }

inline std::string Hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

// Binary mode keeps newline bytes as they are. The stream is a temporary, so it is closed when the
// statement ends.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline ::testing::AssertionResult MatchesGolden(const png::Image& got, const std::string& name) {
    const std::string path = GoldenPath(name);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Closed before the update branch, which may write to the same path.
    in.close();
    const auto want = png::Decode(bytes.str());
    const char* update = std::getenv("TV_UPDATE_GOLDENS");
    // The test of want comes first because the comparisons after it dereference it.
    if (update && *update == '1' && (!want || want->width != got.width || want->height != got.height ||
                                     want->argb != got.argb)) {
        WriteBytes(path, png::Encode(got));
        return ::testing::AssertionFailure() << "wrote the golden " << path
                                             << "; review it and run again without TV_UPDATE_GOLDENS";
    }
    if (!want) return ::testing::AssertionFailure() << "no readable golden " << path << " (TV_UPDATE_GOLDENS=1 writes it)";

    const std::string actual = ::testing::TempDir() + name + ".actual.png";
    // Sizes must agree before the loop, which reads both images with the coordinates of got.
    if (want->width != got.width || want->height != got.height) {
        WriteBytes(actual, png::Encode(got));
        return ::testing::AssertionFailure() << name << ": size " << got.width << "x" << got.height << ", golden "
                                             << want->width << "x" << want->height << "; actual in " << actual;
    }
    int diffs = 0, fx = -1, fy = -1;
    // diffs++ == 0 holds at the first difference alone, so fx and fy keep that pixel, in row
    // order, while diffs goes on counting.
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x)
            if (got.At(x, y) != want->At(x, y) && diffs++ == 0) fx = x, fy = y;
    if (diffs == 0) return ::testing::AssertionSuccess();
    WriteBytes(actual, png::Encode(got));
    return ::testing::AssertionFailure() << name << ": " << diffs << " pixels differ, first at (" << fx << ", " << fy
                                         << "): got ARGB " << Hex(got.At(fx, fy)) << ", golden "
                                         << Hex(want->At(fx, fy)) << "; actual in " << actual;
}

}  // namespace tv::test
