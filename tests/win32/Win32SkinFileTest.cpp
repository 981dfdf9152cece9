// Hostile skin files through the real loader: whatever a file's headers claim,
// the loader hands back at most the canvas's 200 by 60 pixels or nothing, and
// the process lives on.
#include "platform/win32/Win32Platform.h"
#include "platform/win32/UniqueHandle.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "win32/Win32TestSupport.h"

#include <winioctl.h>  // FSCTL_SET_SPARSE

namespace tv::win32 {
namespace {

using fixture::TempFolder;
using fixture::Wide;

constexpr int kCanvasW = 200, kCanvasH = 60;

void Put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint64_t Stride(std::int64_t width, int bits) { return (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4; }

// The file and info headers of an uncompressed bitmap; 1-bit files carry a
// palette of white (index 0) and black (index 1).
std::string Headers(std::int32_t width, std::int32_t height, int bits, std::uint64_t fileSize) {
    const std::uint32_t offset = 14 + 40 + (bits == 1 ? 8 : 0);
    std::string out = "BM";
    Put(out, static_cast<std::uint32_t>(std::min<std::uint64_t>(fileSize, UINT32_MAX)), 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, 40, 4);
    Put(out, static_cast<std::uint32_t>(width), 4);
    Put(out, static_cast<std::uint32_t>(height), 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(bits), 2);
    for (int i = 0; i < 6; ++i) Put(out, 0, 4);  // compression, image size, resolution, colours
    if (bits == 1) {
        Put(out, 0xFFFFFF, 4);
        Put(out, 0x000000, 4);
    }
    return out;
}

// Writes head at the start and marker at markerAt, then extends the file to
// size bytes. The rest reads as zeros and, where the file system can, takes no
// disk space.
void SaveSparse(const std::u16string& path, const std::string& head, std::uint64_t size, std::uint64_t markerAt = 0,
                const std::string& marker = {}) {
    UniqueFile f(::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                               nullptr));
    ASSERT_TRUE(f);
    DWORD written = 0;
    DWORD ignored = 0;
    ::DeviceIoControl(f.get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
    ASSERT_TRUE(::WriteFile(f.get(), head.data(), static_cast<DWORD>(head.size()), &written, nullptr));
    LARGE_INTEGER at{};
    if (!marker.empty()) {
        at.QuadPart = static_cast<LONGLONG>(markerAt);
        ASSERT_TRUE(::SetFilePointerEx(f.get(), at, nullptr, FILE_BEGIN));
        ASSERT_TRUE(::WriteFile(f.get(), marker.data(), static_cast<DWORD>(marker.size()), &written, nullptr));
    }
    at.QuadPart = static_cast<LONGLONG>(size);
    ASSERT_TRUE(::SetFilePointerEx(f.get(), at, nullptr, FILE_BEGIN));
    ASSERT_TRUE(::SetEndOfFile(f.get()));
}

TEST(Win32SkinFile, HugeSizesLoadOnlyTheCanvasPartOrNothing) {
    struct Case {
        const char* name;
        std::int32_t width, height;
        int bits;
        std::optional<std::pair<int, int>> loads;  // the size that comes back; none: rejected
    } cases[] = {
        {"1 bit, 23170 square", 23170, 23170, 1, std::nullopt},
        {"1 bit, 65536 by 65537", 65536, 65537, 1, std::nullopt},
        {"24 bits, 16385 by 1", 16385, 1, 24, std::nullopt},
        {"1 bit, 16384 square", 16384, 16384, 1, std::pair{kCanvasW, kCanvasH}},
        {"24 bits, 16384 by 1", 16384, 1, 24, std::pair{kCanvasW, 1}},
        {"32 bits, 150 by 16384", 150, 16384, 32, std::pair{150, kCanvasH}},
        {"24 bits, 200 by -60", 200, -60, 24, std::pair{kCanvasW, kCanvasH}},
        {"1 bit, 16384 by -16384", 16384, -16384, 1, std::pair{kCanvasW, kCanvasH}},
        {"24 bits, 3 by -16385", 3, -16385, 24, std::nullopt},
        {"24 bits, 3 by the most negative height", 3, INT_MIN, 24, std::nullopt},
    };
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::u16string path = folder.File(L"TV.BMP");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t rows = c.height < 0 ? -static_cast<std::int64_t>(c.height) : c.height;
        const std::uint64_t stride = Stride(c.width, c.bits);
        // Every file is as long as its headers say (up to 1 GiB), so only the sizes are at stake.
        const std::uint64_t headSize = 54 + (c.bits == 1 ? 8 : 0);
        const std::uint64_t size = std::min(headSize + stride * static_cast<std::uint64_t>(rows), std::uint64_t{1} << 30);
        const std::string head = Headers(c.width, c.height, c.bits, size);
        // A black and a white pixel at the picture's top-left corner: in a
        // bottom-up file's last stored row, in a top-down file's first.
        const bool bottomUp = c.height > 0;
        const std::uint64_t topRow = headSize + (bottomUp ? stride * static_cast<std::uint64_t>(rows - 1) : 0);
        // 1 bit: index 1 (black), then index 0 (white); else a black and a white pixel.
        const std::size_t pixelBytes = static_cast<std::size_t>(c.bits / 8);
        const std::string marker = c.bits == 1 ? std::string(1, '\x80')
                                               : std::string(pixelBytes, '\0') + std::string(pixelBytes, '\xFF');
        SaveSparse(path, head, size, topRow, marker);

        PixelBuffer out(5, 5, 0x123456);
        const bool loaded = platform.Roles().gadget.LoadSkin(path, kCanvasW, kCanvasH, out);
        ASSERT_EQ(loaded, c.loads.has_value());
        if (!loaded) {
            EXPECT_EQ(out.width, 5);
            EXPECT_EQ(out.px, std::vector<std::uint32_t>(25, 0x123456));
            continue;
        }
        EXPECT_EQ(out.width, c.loads->first);
        EXPECT_EQ(out.height, c.loads->second);
        ASSERT_EQ(out.px.size(), static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
        EXPECT_EQ(out.At(0, 0), 0u);
        EXPECT_EQ(out.At(1, 0), 0xFFFFFFu);
    }
}

// A 24-bit 3 by 2 file, and an 8-bit one with a 3-entry palette.
std::string Small(int bits) {
    const std::uint64_t stride = Stride(3, bits);
    std::string out = "BM";
    const std::uint32_t palette = bits == 8 ? 3 * 4 : 0;
    const std::uint32_t offset = 54 + palette;
    Put(out, offset + static_cast<std::uint32_t>(stride * 2), 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, 40, 4);
    Put(out, 3, 4);
    Put(out, 2, 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(bits), 2);
    for (int i = 0; i < 4; ++i) Put(out, 0, 4);
    Put(out, bits == 8 ? 3 : 0, 4);
    Put(out, 0, 4);
    for (std::uint32_t i = 0; i < palette / 4; ++i) Put(out, 0x102030 * (i + 1), 4);
    return out + std::string(static_cast<std::size_t>(stride * 2), '\x55');
}

std::string Patch(std::string s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.at(at + i) = static_cast<char>(v >> (8 * i));
    return s;
}

// Files that promise more than they hold never reach the system's loader,
// which would read past their end; they count as a missing skin.
TEST(Win32SkinFile, HeadersThatOutrunTheFileAreRejected) {
    constexpr std::size_t kDataOffset = 10, kInfoSize = 14, kClrUsed = 46;
    const std::string good = Small(24), pal = Small(8);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"file header only", good.substr(0, 14)},
        {"cut in the info header", good.substr(0, 40)},
        {"last row cut", good.substr(0, good.size() - 1)},
        {"data offset far past the end", Patch(good, kDataOffset, 0xFFFFFFF0u)},
        {"data offset at the end", Patch(good, kDataOffset, static_cast<std::uint32_t>(good.size()))},
        {"data offset one row late", Patch(good, kDataOffset, 54 + 12)},
        {"info size past the end", Patch(good, kInfoSize, 0x7FFFFFFF)},
        {"palette past the end", Patch(pal, kClrUsed, 0)},  // 256 entries claimed, 3 stored
        {"headers alone claim 23170 square", Headers(23170, 23170, 1, 67193062)},
        {"headers alone claim 16384 square", Headers(16384, 16384, 1, 33554494)},
    };
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::u16string path = folder.File(L"TV.BMP");
    PixelBuffer fine;
    SaveSparse(path, good, good.size());
    ASSERT_TRUE(platform.Roles().gadget.LoadSkin(path, kCanvasW, kCanvasH, fine));  // the unbroken file loads
    EXPECT_EQ(fine.width, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSparse(path, c.bytes, c.bytes.size());
        PixelBuffer out(5, 5, 0x123456);
        EXPECT_FALSE(platform.Roles().gadget.LoadSkin(path, kCanvasW, kCanvasH, out));
        EXPECT_EQ(out.width, 5);
        EXPECT_EQ(out.px, std::vector<std::uint32_t>(25, 0x123456));
    }
}

}  // namespace
}  // namespace tv::win32
