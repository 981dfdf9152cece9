/*
 * Turns ARGB pixels into PNG bytes and back, entirely in memory. Encode lays the pixels out as
 * filtered rows, wraps them in a zlib stream through DeflateStored or DeflateFixed and frames that
 * with checksummed chunks. Decode walks the same layers in the other direction: chunks, then
 * Inflate, then the row filters. The writer relies on its callers for valid sizes, whereas the
 * reader checks lengths, checksums and limits before it uses them and reports failure as an empty
 * optional. Nothing is kept between calls except the constant CRC table.
 */
#pragma once
// A minimal PNG writer (8-bit RGBA, no compression library) and a reader for
// the files it writes. The plain form keeps the image data in stored deflate
// blocks; the compact form, for the program's icon file, filters each row and
// codes it with the fixed Huffman codes and back-references. Used by the host
// tools, the icon file and the golden-image tests.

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
    // The vector holds width * height pixels row after row; At does no range check, so x and y
    // must lie inside the image.
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// The result of one call can be passed as crc to continue over more data: the inversion on entry
// undoes the one on return. Empty data returns crc unchanged.
inline std::uint32_t Crc32(std::string_view data, std::uint32_t crc = 0) {
    // Built once, on the first call: entry n is the effect of shifting the byte n through the
    // reflected CRC-32 polynomial.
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

// Both sums are reduced at every byte, so they stay below 65521 and b fits the upper half of the
// result. Empty data gives 1; the single byte 97 gives a = b = 98, or 0x00620062.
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
// The length counts the body alone, while the CRC covers type and body, which is why the two are
// joined first. An empty body gives a 12-byte chunk. The type must have at least four characters.
inline void Chunk(std::string& out, const char* type, std::string_view body) {
    Be32(out, static_cast<std::uint32_t>(body.size()));
    std::string typed(type, 4);
    typed.append(body);
    out += typed;
    Be32(out, Crc32(typed));
}
constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
}  // namespace detail

namespace detail {

// The deflate tables of the length and distance codes: base value and extra bits.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
// Code 27 could reach 258 as 227 + 31, but 258 has code 28 to itself with no extra bits. PutMatch
// searches from the top and so picks that one.
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The last code reaches 24577 + 8191 = 32768, exactly the window of DeflateFixed.
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                         33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                         1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out least significant first; Huffman codes most significant first.
struct BitWriter {
    std::string out;
    std::uint32_t acc = 0;
    int count = 0;
    // Bits gather in acc from the bottom up, and a byte is written as soon as eight are there.
    // Put(1, 1) followed by Put(1, 2) leaves acc = 3 and count = 3.
    void Put(std::uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) {
            acc |= (value >> i & 1) << count;
            if (++count == 8) {
                out += static_cast<char>(acc);
                acc = 0;
                count = 0;
            }
        }
    }
    void PutCode(std::uint32_t code, int bits) {
        for (int i = bits - 1; i >= 0; --i) Put(code >> i & 1, 1);
    }
    // Fills the unfinished byte with zero bits; on a byte boundary it adds nothing. The checksum
    // after the block has to start on a whole byte.
    void Flush() {
        if (count > 0) out += static_cast<char>(acc);
        acc = 0;
        count = 0;
    }
};

// The fixed literal/length code of a symbol from 0 to 287.
inline void PutFixedSymbol(BitWriter& w, int symbol) {
    // Four ranges with codes of 8, 9, 7 and 8 bits. Symbol 65 becomes 0x71 in 8 bits, 200 becomes
    // 0x1C8 in 9 bits, and 256 becomes seven zero bits.
    if (symbol < 144) w.PutCode(0x30 + static_cast<std::uint32_t>(symbol), 8);
    else if (symbol < 256) w.PutCode(0x190 + static_cast<std::uint32_t>(symbol - 144), 9);
    else if (symbol < 280) w.PutCode(static_cast<std::uint32_t>(symbol - 256), 7);
    else w.PutCode(0xC0 + static_cast<std::uint32_t>(symbol - 280), 8);
}

// Length must be 3 to 258 and distance 1 to 32768, or the searches find no entry. Length 20 at
// distance 100 gives symbol 269 (base 19) with extra value 1 in 2 bits, then distance code 13
// (base 97) with extra value 3 in 5 bits.
inline void PutMatch(BitWriter& w, std::size_t length, std::size_t distance) {
    int l = 28;
    while (kLengthBase[l] > length) --l;
    PutFixedSymbol(w, 257 + l);
    w.Put(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    w.PutCode(static_cast<std::uint32_t>(d), 5);
    w.Put(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// A zlib stream of one fixed-Huffman block: the longest earlier match of each
// place within the 32 KiB window, found through chains of three-byte hashes.
inline std::string DeflateFixed(std::string_view raw) {
    constexpr std::size_t kWindow = 32768, kMaxLength = 258, kMinLength = 3;
    // Limits the earlier places tried for one position, which bounds the time spent on very
    // repetitive data at the price of perhaps missing a longer match.
    constexpr int kChain = 128;
    constexpr std::uint32_t kHashBits = 15;
    // head holds the newest position for a hash and previous links each position to the next older
    // one with the same hash; -1 ends a chain.
    std::vector<std::int64_t> head(std::size_t{1} << kHashBits, -1), previous(raw.size(), -1);
    const auto hash = [&](std::size_t at) {
        const std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(raw[at])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(raw[at + 1])) << 8 |
                                static_cast<unsigned char>(raw[at + 2]);
        // The product wraps at 32 bits and its top 15 bits index head. Different bytes can share a
        // hash, so a candidate still has to be compared byte by byte.
        return (v * 2654435761u) >> (32 - kHashBits);
    };
    const auto insert = [&](std::size_t at) {
        // The last two positions have no three bytes to hash, and hashing them would read past the
        // end.
        if (raw.size() - at < kMinLength) return;
        const std::uint32_t h = hash(at);
        previous[at] = head[h];
        head[h] = static_cast<std::int64_t>(at);
    };
    BitWriter w;
    w.out = "\x78\x01";  // deflate, 32K window, no preset dictionary
    w.Put(1, 1);         // BFINAL
    w.Put(1, 2);         // BTYPE 01: fixed Huffman codes
    for (std::size_t pos = 0; pos < raw.size();) {
        std::size_t bestLength = 0, bestDistance = 0;
        if (raw.size() - pos >= kMinLength) {
            const std::size_t limit = std::min(kMaxLength, raw.size() - pos);
            std::int64_t candidate = head[hash(pos)];
            // Candidates run from near to far. Hence the first one outside the window ends the
            // search, and since only a longer match replaces the best, equal lengths keep the
            // shorter distance.
            for (int n = 0; candidate >= 0 && n < kChain; ++n, candidate = previous[static_cast<std::size_t>(candidate)]) {
                const auto from = static_cast<std::size_t>(candidate);
                if (pos - from > kWindow) break;
                // The match may run on past pos into the bytes it produces itself: "aaaaa" becomes
                // one literal and a match of length 4 at distance 1.
                std::size_t length = 0;
                while (length < limit && raw[from + length] == raw[pos + length]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = pos - from;
                    if (length == limit) break;
                }
            }
        }
        // A hash collision can leave a best length below 3, for which there is no length code;
        // such a byte goes out as a literal.
        if (bestLength >= kMinLength) {
            PutMatch(w, bestLength, bestDistance);
            // Positions inside the match are entered as well, so that later matches can start
            // there. Entering them after the search keeps a position from finding itself.
            for (std::size_t i = 0; i < bestLength; ++i) insert(pos + i);
            pos += bestLength;
        } else {
            PutFixedSymbol(w, static_cast<unsigned char>(raw[pos]));
            insert(pos);
            ++pos;
        }
    }
    PutFixedSymbol(w, 256);  // end of block
    w.Flush();
    // The checksum is taken over the uncompressed data and, unlike the deflate bits, stored high
    // byte first.
    Be32(w.out, Adler32(raw));
    return w.out;
}

// The 16-bit length field limits a block to 65535 bytes: 70000 bytes become blocks of 65535 and
// 4465. The loop runs at least once, so empty input still gets its final block.
inline std::string DeflateStored(std::string_view raw) {
    std::string z = "\x78\x01";  // deflate, 32K window, no preset dictionary
    constexpr std::size_t kMaxBlock = 65535;
    std::size_t pos = 0;
    do {
        const std::size_t len = std::min(kMaxBlock, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z += static_cast<char>(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        z += static_cast<char>(len & 0xFF);
        z += static_cast<char>(len >> 8);
        // The length is repeated as its complement, which Inflate compares.
        z += static_cast<char>(~len & 0xFF);
        z += static_cast<char>((~len >> 8) & 0xFF);
        z.append(raw.substr(pos, len));
        pos += len;
    } while (pos < raw.size());
    Be32(z, Adler32(raw));
    return z;
}

// The counterpart of BitWriter: Get takes plain values low bit first, GetCode takes Huffman codes
// high bit first. Has must confirm the bits beforehand, which also keeps pos from passing the end
// and its subtraction from wrapping.
struct BitReader {
    std::string_view in;
    std::size_t pos = 0;  // in bits
    bool Has(std::size_t bits) const { return in.size() * 8 - pos >= bits; }
    std::uint32_t Get(int bits) {  // callers check Has first
        std::uint32_t v = 0;
        for (int i = 0; i < bits; ++i, ++pos)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[pos / 8]) >> (pos % 8) & 1) << i;
        return v;
    }
    std::uint32_t GetCode(int bits) {
        std::uint32_t v = 0;
        for (int i = 0; i < bits; ++i) v = v << 1 | Get(1);
        return v;
    }
};

// The next fixed literal/length symbol, or -1 at the end of the data.
inline int GetFixedSymbol(BitReader& r) {
    // Reads 7 bits and adds one at a time until the code falls into a range. No code is the start
    // of a longer one, so the first hit is final. The 8-bit values left over begin at 0xC8, which
    // one more bit turns into 0x190.
    if (!r.Has(7)) return -1;
    std::uint32_t code = r.GetCode(7);
    if (code <= 0x17) return 256 + static_cast<int>(code);
    if (!r.Has(1)) return -1;
    code = code << 1 | r.Get(1);
    if (code >= 0x30 && code <= 0xBF) return static_cast<int>(code - 0x30);
    if (code >= 0xC0 && code <= 0xC7) return 280 + static_cast<int>(code - 0xC0);
    if (!r.Has(1)) return -1;
    code = code << 1 | r.Get(1);
    return 144 + static_cast<int>(code - 0x190);  // 0x190 to 0x1FF are all that remain
}

// The data of a zlib stream of stored and fixed-Huffman blocks, at most
// maxSize bytes; nothing for any other block, a bad check or too much data.
inline std::optional<std::string> Inflate(std::string_view z, std::size_t maxSize) {
    // Two header bytes and four checksum bytes are the minimum. The header must name deflate, be a
    // multiple of 31 as a 16-bit number (0x7801 is 31 * 991), and ask for no preset dictionary.
    if (z.size() < 6 || (static_cast<unsigned char>(z[0]) & 0x0F) != 8 ||
        (static_cast<unsigned char>(z[0]) << 8 | static_cast<unsigned char>(z[1])) % 31 != 0 || (z[1] & 0x20) != 0)
        return std::nullopt;
    // The four checksum bytes are left out of the reader so that no block can consume them;
    // reading starts behind the 16 header bits.
    BitReader r{z.substr(0, z.size() - 4), 16};
    std::string out;
    for (bool last = false; !last;) {
        if (!r.Has(3)) return std::nullopt;
        last = r.Get(1) != 0;
        const std::uint32_t type = r.Get(2);
        if (type == 0) {
            // Stored data starts on a byte boundary, so the rest of the current byte is skipped.
            r.pos = (r.pos + 7) / 8 * 8;
            if (!r.Has(32)) return std::nullopt;
            const std::uint32_t len = r.Get(16), nlen = r.Get(16);
            // out is kept at or below maxSize throughout, so the subtraction cannot wrap.
            if ((len ^ nlen) != 0xFFFF || !r.Has(8 * std::size_t{len}) || maxSize - out.size() < len) return std::nullopt;
            out.append(r.in.substr(r.pos / 8, len));
            r.pos += 8 * std::size_t{len};
        } else if (type == 1) {
            for (;;) {
                const int symbol = GetFixedSymbol(r);
                // Symbols 286 and 287 have codes but no entry in the length tables.
                if (symbol < 0 || symbol > 285) return std::nullopt;
                if (symbol == 256) break;
                if (symbol < 256) {
                    if (out.size() == maxSize) return std::nullopt;
                    out += static_cast<char>(symbol);
                    continue;
                }
                const int l = symbol - 257;
                if (!r.Has(kLengthExtra[l] + 5)) return std::nullopt;
                const std::size_t length = kLengthBase[l] + r.Get(kLengthExtra[l]);
                const std::uint32_t d = r.GetCode(5);
                // Five bits can also give 30 and 31, which lie beyond the distance tables.
                if (d > 29 || !r.Has(kDistanceExtra[d])) return std::nullopt;
                const std::size_t distance = kDistanceBase[d] + r.Get(kDistanceExtra[d]);
                if (distance > out.size() || maxSize - out.size() < length) return std::nullopt;
                // Copied byte by byte because source and target may overlap: distance 1 repeats
                // the last byte length times.
                for (std::size_t i = 0; i < length; ++i) out += out[out.size() - distance];
            }
        } else {
            return std::nullopt;
        }
    }
    if (ReadBe32(z, z.size() - 4) != Adler32(out)) return std::nullopt;
    return out;
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 15 the estimate is 15, so c is chosen.
inline int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace detail

enum class Compression {
    Stored,  // filter 0, stored blocks: the bytes show the pixels as they are
    Fixed,   // filters None, Sub or Up by row, fixed-Huffman codes
};

// Each row goes into raw as a filter byte followed by its RGBA bytes, and raw is compressed as a
// whole at the end. The image must hold width * height pixels.
inline std::string Encode(const Image& img, Compression compression = Compression::Stored) {
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(img.width);
    std::string raw, previous(rowBytes, '\0'), row;
    raw.reserve(static_cast<std::size_t>(img.height) * (1 + rowBytes));
    for (int y = 0; y < img.height; ++y) {
        row.clear();
        for (int x = 0; x < img.width; ++x) {
            const std::uint32_t p = img.At(x, y);
            row += static_cast<char>(p >> 16 & 0xFF);
            row += static_cast<char>(p >> 8 & 0xFF);
            row += static_cast<char>(p & 0xFF);
            row += static_cast<char>(p >> 24 & 0xFF);
        }
        if (compression == Compression::Stored) {
            raw += '\0';
            raw += row;
            // previous is not updated on this path, since filter 0 never looks at the row above.
            continue;
        }
        // The filter that leaves the smallest differences: in block-scaled art
        // a repeated row becomes zeros under Up, a run of one colour under Sub.
        std::string best;
        long bestCost = -1;
        for (int filter = 0; filter <= 2; ++filter) {
            std::string f(1, static_cast<char>(filter));
            long cost = 0;
            for (std::size_t i = 0; i < rowBytes; ++i) {
                // Four bytes back is the same channel of the pixel to the left; the first pixel
                // has 0 there.
                const int left = i >= 4 ? static_cast<unsigned char>(row[i - 4]) : 0;
                const int up = static_cast<unsigned char>(previous[i]);
                const int base = filter == 1 ? left : filter == 2 ? up : 0;
                // The difference wraps at 256, and the decoder's addition wraps back. The cost
                // takes it as signed: 10 under a base of 12 gives 254, which costs 2.
                const auto v = static_cast<unsigned char>(static_cast<unsigned char>(row[i]) - base);
                f += static_cast<char>(v);
                cost += v < 128 ? v : 256 - v;
            }
            // On a tie the lower filter number stays. The first row has zeros above it, so there
            // Up never beats None.
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = std::move(f);
            }
        }
        raw += best;
        // The unfiltered bytes are kept, because the decoder predicts from rows it has already
        // restored.
        previous = row;
    }
    const std::string z = compression == Compression::Stored ? detail::DeflateStored(raw) : detail::DeflateFixed(raw);

    std::string ihdr;
    detail::Be32(ihdr, static_cast<std::uint32_t>(img.width));
    detail::Be32(ihdr, static_cast<std::uint32_t>(img.height));
    // The explicit length is needed because the string contains zero bytes.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filter 0, no interlace

    std::string out(detail::kSignature);
    detail::Chunk(out, "IHDR", ihdr);
    detail::Chunk(out, "IDAT", z);
    detail::Chunk(out, "IEND", {});
    return out;
}

// Reads an 8-bit RGBA or RGB PNG without interlace whose image data uses
// stored or fixed-Huffman deflate blocks, as Encode writes it, with any of the
// five row filters. Anything else gives nothing.
inline std::optional<Image> Decode(std::string_view file) {
    using detail::ReadBe32;
    if (file.substr(0, 8) != detail::kSignature) return std::nullopt;
    Image img;
    int channels = 0;
    std::string z;
    for (std::size_t pos = 8;;) {
        // Length, type and CRC take 12 bytes even when the body is empty. The next check subtracts
        // instead of adding, so a huge length cannot overflow it.
        if (file.size() - pos < 12) return std::nullopt;
        const std::uint32_t len = ReadBe32(file, pos);
        if (len > file.size() - pos - 12) return std::nullopt;
        const std::string_view typed = file.substr(pos + 4, 4 + len);
        if (Crc32(typed) != ReadBe32(file, pos + 8 + len)) return std::nullopt;
        const std::string_view type = typed.substr(0, 4), body = typed.substr(4);
        pos += 12 + len;
        // Chunks of other types are passed over once their CRC has matched.
        if (type == "IHDR") {
            if (body.size() != 13 || body[8] != 8 || body[10] != 0 || body[11] != 0 || body[12] != 0)
                return std::nullopt;
            img.width = static_cast<int>(ReadBe32(body, 0));
            img.height = static_cast<int>(ReadBe32(body, 4));
            channels = body[9] == 6 ? 4 : body[9] == 2 ? 3 : 0;
            // A size with its top bit set has turned negative and is refused here. The upper limit
            // keeps the products below small: at most 65537 * 16384 bytes of rows.
            if (channels == 0 || img.width <= 0 || img.height <= 0 || img.width > 16384 || img.height > 16384)
                return std::nullopt;
        } else if (type == "IDAT") {
            // The zlib stream may be split over several chunks, so it is inflated only after the
            // last one.
            z.append(body);
        } else if (type == "IEND") {
            break;
        }
    }
    if (channels == 0) return std::nullopt;
    const std::size_t rowBytes = static_cast<std::size_t>(channels) * img.width;
    // The exact size is known from the header and serves as the limit, so inflating stops before
    // it can outgrow the image; too little data is refused next.
    const auto raw = detail::Inflate(z, (1 + rowBytes) * img.height);
    if (!raw || raw->size() != (1 + rowBytes) * img.height) return std::nullopt;
    img.argb.resize(static_cast<std::size_t>(img.width) * img.height);
    std::string previous(rowBytes, '\0'), row(rowBytes, '\0');
    for (int y = 0; y < img.height; ++y) {
        const char* in = raw->data() + (1 + rowBytes) * y;
        const int filter = static_cast<unsigned char>(in[0]);
        if (filter > 4) return std::nullopt;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // a is the byte to the left, b the one above and c the one above left, all already
            // restored; outside the image they count as 0.
            const int a = i >= static_cast<std::size_t>(channels) ? static_cast<unsigned char>(row[i - channels]) : 0;
            const int b = static_cast<unsigned char>(previous[i]);
            const int c = i >= static_cast<std::size_t>(channels) ? static_cast<unsigned char>(previous[i - channels]) : 0;
            const int base = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : filter == 4 ? detail::Paeth(a, b, c) : 0;
            row[i] = static_cast<char>(static_cast<unsigned char>(in[1 + i]) + base);
        }
        for (int x = 0; x < img.width; ++x) {
            const auto v = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(row[channels * x + i])); };
            const std::uint32_t alpha = channels == 4 ? v(3) : 0xFF;
            img.argb[static_cast<std::size_t>(y) * img.width + x] = alpha << 24 | v(0) << 16 | v(1) << 8 | v(2);
        }
        // The restored row becomes the one above. The old bytes now in row are overwritten before
        // they are read.
        std::swap(previous, row);
    }
    return img;
}

// Each pixel becomes a scale by scale block.
inline Image Enlarge(const Image& img, int scale) {
    if (scale <= 1) return img;
    Image big{img.width * scale, img.height * scale, {}};
    big.argb.resize(static_cast<std::size_t>(big.width) * big.height);
    // Integer division picks the source pixel: at scale 3, columns 0 to 2 come from column 0 and 3
    // to 5 from column 1.
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) big.argb[static_cast<std::size_t>(y) * big.width + x] = img.At(x / scale, y / scale);
    return big;
}

}  // namespace tv::png
