// The fuzzers' inputs through the readers the shipped program really uses:
// the system's bitmap loader for the skin, the system's profile functions for
// tv.ini and the file functions for tv.log. These cannot run under libFuzzer,
// so the seed corpora and hand-made broken files go through them here: each
// call must return, and what it returns must stay within what the caller
// expects.
#include "platform/BmpHeader.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Profile.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "settings/Settings.h"
#include "win32/Win32TestSupport.h"

namespace tv::win32 {
namespace {

using fixture::TempFolder;
using fixture::Wide;

struct Input {
    std::string name;
    std::string bytes;
};

std::filesystem::path CorpusFolder(const char* reader) {
    std::string folder = TV_FUZZ_CORPUS;
    // A Unix path from the build: Wine shows the Unix root as drive Z:.
    if (!folder.empty() && folder.front() == '/') folder = "Z:" + folder;
    return std::filesystem::path(folder) / reader;
}

std::vector<Input> Corpus(const char* reader) {
    std::vector<Input> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder(reader))) {
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.push_back({entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
    }
    std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.name < b.name; });
    return inputs;
}

const Input& Named(const std::vector<Input>& inputs, const std::string& name) {
    const auto it = std::find_if(inputs.begin(), inputs.end(), [&](const Input& i) { return i.name == name; });
    if (it == inputs.end()) throw std::runtime_error("no corpus file " + name);
    return *it;
}

void Save(const std::u16string& path, const std::string& bytes) {
    std::ofstream(std::filesystem::path(Wide(path)), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Patched(std::string bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Offsets in a bitmap file with a 40-byte header.
constexpr std::size_t kPixelOffset = 10, kHeaderSize = 14, kWidth = 18, kHeight = 22, kBitCount = 28, kCompression = 30,
                      kColoursUsed = 46;

// Which check turns a file away: the headers' (before the system's loader
// sees the file), the coded stream's, or none.
enum class Refused { No, ByHeaders, ByStream };

struct Breakage {
    const char* name;
    const char* seed;
    std::size_t at;
    std::uint32_t value;
    int width;  // bytes written at `at`; 0 cuts the file to `at` bytes
    Refused refused;
};

// Offsets in the 8-bit coded seed: its stream starts at 118 with a run of 7
// pixels and an end-of-line, then an absolute run of 7 and an end-of-line,
// then a skip of (4, 0).
constexpr std::size_t kStream = 118, kSkipUp = kStream + 16 + 3;

// "wine" marks the files on which Wine's LoadImageA reads past the file's end
// and faults: the header check must turn them away before it gets there.
constexpr Breakage kBrokenBitmaps[] = {
    {"cut after the file header", "24bit.bmp", 14, 0, 0, Refused::ByHeaders},
    {"cut inside the info header", "24bit.bmp", 30, 0, 0, Refused::ByHeaders},
    {"cut before the pixels", "24bit.bmp", 54, 0, 0, Refused::ByHeaders},
    {"cut inside the pixels", "24bit.bmp", 60, 0, 0, Refused::ByHeaders},
    {"pixels start past the end", "24bit.bmp", kPixelOffset, 0x10000, 4, Refused::ByHeaders},
    {"pixels start at 4 GB", "24bit.bmp", kPixelOffset, 0xFFFFFFFF, 4, Refused::ByHeaders},  // wine
    {"header size 0", "24bit.bmp", kHeaderSize, 0, 4, Refused::ByHeaders},
    {"header size 4 GB", "24bit.bmp", kHeaderSize, 0xFFFFFFFF, 4, Refused::ByHeaders},
    {"width 0", "24bit.bmp", kWidth, 0, 4, Refused::ByHeaders},
    {"width negative", "24bit.bmp", kWidth, static_cast<std::uint32_t>(-3), 4, Refused::ByHeaders},
    {"width 2^31 - 1", "24bit.bmp", kWidth, INT_MAX, 4, Refused::ByHeaders},
    {"height most negative", "24bit.bmp", kHeight, static_cast<std::uint32_t>(INT_MIN), 4, Refused::ByHeaders},
    {"width 30000", "24bit.bmp", kWidth, 30000, 4, Refused::ByHeaders},    // wine
    {"height 30000", "24bit.bmp", kHeight, 30000, 4, Refused::ByHeaders},  // wine
    {"0 bits per pixel", "24bit.bmp", kBitCount, 0, 2, Refused::ByHeaders},
    {"7 bits per pixel", "24bit.bmp", kBitCount, 7, 2, Refused::ByHeaders},
    {"64 bits per pixel", "24bit.bmp", kBitCount, 64, 2, Refused::ByHeaders},
    {"run-length coded 24 bits", "24bit.bmp", kCompression, 1, 4, Refused::ByHeaders},
    {"bit fields without masks", "24bit.bmp", kCompression, 3, 4, Refused::ByHeaders},
    {"JPEG inside", "24bit.bmp", kCompression, 4, 4, Refused::ByHeaders},
    // A true-colour file has no palette, whatever it says it uses.
    {"4 G palette entries", "24bit.bmp", kColoursUsed, 0xFFFFFFFF, 4, Refused::No},
    {"coded top-down", "8bit_rle.bmp", kHeight, static_cast<std::uint32_t>(-4), 4, Refused::ByHeaders},
    {"4-bit coding on 8 bits", "8bit_rle.bmp", kCompression, 2, 4, Refused::ByHeaders},
    {"coded, no end-of-bitmap", "8bit_rle.bmp", 154, 0, 0, Refused::ByStream},
    {"coded run past the row", "8bit_rle.bmp", kStream, 8, 1, Refused::ByStream},
    {"coded skip past the top", "8bit_rle.bmp", kSkipUp, 9, 1, Refused::ByStream},
    {"coded absolute run cut", "8bit_rle.bmp", kStream + 8, 0, 0, Refused::ByStream},
};

// Either a whole picture of plain RGB pixels, or the buffer as it was.
bool ExpectBoundedLoad(Win32Platform& platform, const std::u16string& path) {
    PixelBuffer out(5, 5, 0x123456);
    // The canvas's size: the loader never returns more than this.
    const bool loaded = platform.Roles().gadget.LoadSkin(path, 200, 60, out);
    if (loaded) {
        EXPECT_GT(out.width, 0);
        EXPECT_GT(out.height, 0);
        EXPECT_LE(out.width, 200);
        EXPECT_LE(out.height, 60);
        EXPECT_EQ(out.px.size(), static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
        EXPECT_TRUE(std::all_of(out.px.begin(), out.px.end(), [](std::uint32_t p) { return p <= 0xFFFFFF; }));
    } else {
        EXPECT_EQ(out.width, 5);
        EXPECT_EQ(out.height, 5);
        EXPECT_EQ(out.At(4, 4), 0x123456u);
    }
    return loaded;
}

TEST(Win32ReadersOnFuzzInputs, SkinLoaderReadsEverySeed) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::vector<Input> seeds = Corpus("bmp");
    ASSERT_FALSE(seeds.empty());
    for (const Input& seed : seeds) {
        SCOPED_TRACE(seed.name);
        const std::u16string path = folder.File(L"TV.BMP");
        Save(path, seed.bytes);
        EXPECT_TRUE(ExpectBoundedLoad(platform, path));
    }
}

TEST(Win32ReadersOnFuzzInputs, SkinLoaderSurvivesBrokenBitmaps) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::vector<Input> seeds = Corpus("bmp");
    for (const Breakage& b : kBrokenBitmaps) {
        SCOPED_TRACE(b.name);
        const std::string& seed = Named(seeds, b.seed).bytes;
        const std::string bytes = b.width ? Patched(seed, b.at, b.value, b.width) : seed.substr(0, b.at);
        const std::u16string path = folder.File(L"TV.BMP");
        Save(path, bytes);
        BmpLayout layout;
        EXPECT_EQ(ReadBmpLayout(bytes, bytes.size(), layout), b.refused != Refused::ByHeaders);
        EXPECT_EQ(ExpectBoundedLoad(platform, path), b.refused == Refused::No);
    }
}

// Every key the program reads, from every profile seed and from broken ones:
// a value never outgrows the 1023 bytes the call can return.
TEST(Win32ReadersOnFuzzInputs, ProfileReaderStaysWithinItsBuffer) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    std::vector<Input> files = Corpus("ini");
    ASSERT_FALSE(files.empty());
    const std::string longValue(5000, '7');
    files.push_back({"a 5000-byte value", "[FCONF]\r\nLAYERLV=" + longValue + "\r\n"});
    files.push_back({"a 5000-byte section name", "[" + longValue + "]\r\nLAYERLV=1\r\n"});
    files.push_back({"NUL bytes", std::string("[FCONF]\r\nLAYER\0LV=1\0 2\r\n", 24)});
    files.push_back({"a lead byte at the end", "[USER]\r\nNAME=\x82"});
    files.push_back({"only a bracket", "["});
    files.push_back(
        {"bytes 0x80 to 0xFF", "[USER]\r\nNAME=" + std::string(1, '\x80') + "\xA0\xDF\xE0\xFC\xFD\xFE\xFF"});
    // The value seeds, each as the text of a key.
    for (const Input& value : Corpus("value"))
        files.push_back({"value " + value.name, "[FCONF]\r\nLAYERLV=" + value.bytes});

    const std::u16string path = folder.File(L"tv.ini");
    for (const Input& file : files) {
        SCOPED_TRACE(file.name);
        Save(path, file.bytes);
        for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
            const SettingKey& k = kSettingKeys[i];
            const std::u16string value = platform.Roles().profile.ReadValue(k.section, k.key, DefaultText(k), path);
            EXPECT_LE(ToAnsi(value).size(), 1023u) << "key " << i;
            EXPECT_EQ(value.find(u'\0'), std::u16string::npos) << "key " << i;
        }
    }
    Save(path, Named(files, "a 5000-byte value").bytes);
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"FCONF", u"LAYERLV", u"0", path), std::u16string(1023, u'7'));
    Save(path, Named(files, "tv.ini").bytes);
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"POINT", u"LEFT", u"0", path), u"1530");
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"FCONF", u"LAYERLV", u"0", path), u"3");
    EXPECT_EQ(platform.Roles().profile.ReadValue(u"TRAY", u"IN", u"FALSE", path), u"FALSE");
}

// The log is read back whole before it is rewritten: every byte, CR and NUL included.
TEST(Win32ReadersOnFuzzInputs, LogReaderReturnsTheFileExactly) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::vector<Input> logs = Corpus("log");
    ASSERT_FALSE(logs.empty());
    for (const Input& log : logs) {
        SCOPED_TRACE(log.name);
        const std::u16string path = folder.File(L"tv.log");
        Save(path, log.bytes);
        FileHandle file = 0;
        ASSERT_EQ(platform.Roles().files.OpenForReadWrite(path, file), FileError::None);
        std::string bytes;
        EXPECT_EQ(platform.Roles().files.ReadWholeFile(file, bytes), FileError::None);
        platform.Roles().files.CloseFile(file);
        EXPECT_EQ(bytes, log.bytes);
    }
}

}  // namespace
}  // namespace tv::win32
