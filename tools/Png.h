#pragma once
// A minimal PNG writer (8-bit RGBA, stored deflate blocks, no compression
// library) and a reader for exactly the files it writes. Used by the host
// tools and by the golden-image tests.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv::png {

// Pixels as 0xAARRGGBB, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

inline std::uint32_t Crc32(std::string_view data, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (unsigned char b : data) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

inline std::uint32_t Adler32(std::string_view data) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

namespace detail {
inline void Be32(std::string& s, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift & 0xFF);
}
inline std::uint32_t ReadBe32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}
inline void Chunk(std::string& out, const char* type, std::string_view body) {
    Be32(out, static_cast<std::uint32_t>(body.size()));
    std::string typed(type, 4);
    typed.append(body);
    out += typed;
    Be32(out, Crc32(typed));
}
constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
}  // namespace detail

inline std::string Encode(const Image& img) {
    std::string raw;  // filter byte 0, then RGBA per row
    raw.reserve(static_cast<std::size_t>(img.height) * (1 + 4 * static_cast<std::size_t>(img.width)));
    for (int y = 0; y < img.height; ++y) {
        raw += '\0';
        for (int x = 0; x < img.width; ++x) {
            const std::uint32_t p = img.At(x, y);
            raw += static_cast<char>(p >> 16 & 0xFF);
            raw += static_cast<char>(p >> 8 & 0xFF);
            raw += static_cast<char>(p & 0xFF);
            raw += static_cast<char>(p >> 24 & 0xFF);
        }
    }
    std::string z = "\x78\x01";  // deflate, 32K window, no preset dictionary
    constexpr std::size_t kMaxBlock = 65535;
    std::size_t pos = 0;
    do {
        const std::size_t len = std::min(kMaxBlock, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z += static_cast<char>(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        z += static_cast<char>(len & 0xFF);
        z += static_cast<char>(len >> 8);
        z += static_cast<char>(~len & 0xFF);
        z += static_cast<char>((~len >> 8) & 0xFF);
        z.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    detail::Be32(z, Adler32(raw));

    std::string ihdr;
    detail::Be32(ihdr, static_cast<std::uint32_t>(img.width));
    detail::Be32(ihdr, static_cast<std::uint32_t>(img.height));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filter 0, no interlace

    std::string out(detail::kSignature);
    detail::Chunk(out, "IHDR", ihdr);
    detail::Chunk(out, "IDAT", z);
    detail::Chunk(out, "IEND", {});
    return out;
}

// Reads an 8-bit RGBA or RGB PNG whose image data uses stored deflate blocks
// and filter 0, as Encode writes it. Anything else gives nothing.
inline std::optional<Image> DecodeStored(std::string_view file) {
    using detail::ReadBe32;
    if (file.substr(0, 8) != detail::kSignature) return std::nullopt;
    Image img;
    int channels = 0;
    std::string z;
    for (std::size_t pos = 8;;) {
        if (file.size() - pos < 12) return std::nullopt;
        const std::uint32_t len = ReadBe32(file, pos);
        if (len > file.size() - pos - 12) return std::nullopt;
        const std::string_view typed = file.substr(pos + 4, 4 + len);
        if (Crc32(typed) != ReadBe32(file, pos + 8 + len)) return std::nullopt;
        const std::string_view type = typed.substr(0, 4), body = typed.substr(4);
        pos += 12 + len;
        if (type == "IHDR") {
            if (body.size() != 13 || body[8] != 8 || body[10] != 0 || body[11] != 0 || body[12] != 0)
                return std::nullopt;
            img.width = static_cast<int>(ReadBe32(body, 0));
            img.height = static_cast<int>(ReadBe32(body, 4));
            channels = body[9] == 6 ? 4 : body[9] == 2 ? 3 : 0;
            if (channels == 0 || img.width <= 0 || img.height <= 0 || img.width > 16384 || img.height > 16384)
                return std::nullopt;
        } else if (type == "IDAT") {
            z.append(body);
        } else if (type == "IEND") {
            break;
        }
    }
    if (channels == 0 || z.size() < 6) return std::nullopt;
    std::string raw;
    std::size_t p = 2;
    for (bool last = false; !last;) {
        if (z.size() - p < 5) return std::nullopt;
        const unsigned char head = static_cast<unsigned char>(z[p]);
        if ((head & 0x06) != 0) return std::nullopt;  // not a stored block
        last = head & 1;
        const std::size_t len = static_cast<unsigned char>(z[p + 1]) | static_cast<unsigned char>(z[p + 2]) << 8;
        const std::size_t nlen = static_cast<unsigned char>(z[p + 3]) | static_cast<unsigned char>(z[p + 4]) << 8;
        if ((len ^ nlen) != 0xFFFF || z.size() - p - 5 < len) return std::nullopt;
        raw.append(z, p + 5, len);
        p += 5 + len;
    }
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(channels) * img.width;
    if (raw.size() != rowBytes * img.height) return std::nullopt;
    img.argb.resize(static_cast<std::size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) {
        const char* row = raw.data() + rowBytes * y;
        if (row[0] != 0) return std::nullopt;
        for (int x = 0; x < img.width; ++x) {
            const auto b = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(row[1 + channels * x + i])); };
            const std::uint32_t a = channels == 4 ? b(3) : 0xFF;
            img.argb[static_cast<std::size_t>(y) * img.width + x] = a << 24 | b(0) << 16 | b(1) << 8 | b(2);
        }
    }
    return img;
}

// Each pixel becomes a scale by scale block.
inline Image Enlarge(const Image& img, int scale) {
    if (scale <= 1) return img;
    Image big{img.width * scale, img.height * scale, {}};
    big.argb.resize(static_cast<std::size_t>(big.width) * big.height);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) big.argb[static_cast<std::size_t>(y) * big.width + x] = img.At(x / scale, y / scale);
    return big;
}

}  // namespace tv::png
