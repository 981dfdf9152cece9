#pragma once
// Writes small BMP files for the tests, one field at a time, so a test can
// build any depth, orientation or broken header it needs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"

namespace tv::test {

struct BmpShape {
    int width = 1, height = 1;   // height as stored: negative for top-down
    int bpp = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> masks = {};   // written after a 40-byte header
    std::vector<std::uint32_t> palette = {}; // 0x00RRGGBB
    std::uint32_t clrUsed = 0;
};

inline void Le(std::string& s, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

// raw(x, y) gives the stored value of a pixel, y counted from the top of the image.
inline std::string MakeBmp(const BmpShape& b, const std::function<std::uint32_t(int, int)>& raw) {
    const int rows = b.height < 0 ? -b.height : b.height;
    const std::size_t stride = (static_cast<std::size_t>(b.width) * b.bpp + 31) / 32 * 4;
    std::string info;
    Le(info, 40, 4);
    Le(info, static_cast<std::uint32_t>(b.width), 4);
    Le(info, static_cast<std::uint32_t>(b.height), 4);
    Le(info, 1, 2);
    Le(info, static_cast<std::uint32_t>(b.bpp), 2);
    Le(info, b.compression, 4);
    Le(info, stride * rows, 4);
    Le(info, 2834, 4);
    Le(info, 2834, 4);
    Le(info, b.clrUsed, 4);
    Le(info, 0, 4);
    for (std::uint32_t m : b.masks) Le(info, m, 4);
    for (std::uint32_t c : b.palette) Le(info, c, 4);  // blue, green, red, 0
    std::string data;
    for (int r = 0; r < rows; ++r) {
        const int y = b.height < 0 ? r : rows - 1 - r;
        std::string row(stride, '\0');
        for (int x = 0; x < b.width; ++x) {
            const std::uint32_t v = raw(x, y);
            if (b.bpp < 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * b.bpp;
                row[bit / 8] = static_cast<char>(row[bit / 8] | v << (8 - b.bpp - bit % 8));
            } else {
                for (int i = 0; i < b.bpp / 8; ++i) row[static_cast<std::size_t>(x) * (b.bpp / 8) + i] = static_cast<char>(v >> (8 * i));
            }
        }
        data += row;
    }
    std::string file = "BM";
    Le(file, 14 + info.size() + data.size(), 4);
    Le(file, 0, 4);
    Le(file, 14 + info.size(), 4);
    return file + info + data;
}

inline std::string Bmp24(const PixelBuffer& img) {
    return MakeBmp({.width = img.width, .height = img.height, .bpp = 24}, [&](int x, int y) { return img.At(x, y); });
}

}  // namespace tv::test
