#include "platform/fake/FakeText.h"

#include <iterator>

namespace tv::fake {

namespace {
constexpr const char* kMenuNames[] = {
    "Menu",   "Zyou",   "Bar3",   "DenP",   "HardP",  "PcLock", "ScrK",       "Syouden", "Bar2",
    "IColor", "LK",     "BL",     "BR",     "BLM",    "HoKo",   "AutoStart", "FS",         "Layer(0)", "Layer(1)",
    "Layer(2)", "Layer(3)", "Layer(4)", "Layer(5)", "Layer(6)", "Layer(7)", "Ber5", "ReadmeOpen", "LogOpen",
    "LogChart",
    "Bar1",   "OfSite", "Ver",    "Bar4",   "End"};
static_assert(std::size(kMenuNames) == static_cast<std::size_t>(MenuItem::Count));

}  // namespace

std::string Str(FormId f) {
    static constexpr const char* n[] = {"Form1", "Form2", "Form3", "Form4"};
    return n[static_cast<int>(f)];
}
std::string Str(MenuItem m) { return kMenuNames[static_cast<int>(m)]; }
std::string Str(Ctl c) {
    static constexpr const char* n[] = {"None", "Image1", "Label1", "Label2", "Label7",
                                        "Label8", "Text1", "Command1", "Command2"};
    return n[static_cast<int>(c)];
}
std::string Str(const Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
           std::to_string(r.h) + ")";
}

std::string Utf8(const std::u16string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t c = s[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            out += '?';
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string Utf16(const std::string& s) {
    std::u16string out;
    std::size_t i = 0;
    auto cont = [&](std::size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        std::uint32_t c = 0xFFFD;
        std::size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && cont(i + 1)) {
            c = ((b & 0x1F) << 6) | (s[i + 1] & 0x3F);
            n = 2;
            if (c < 0x80) c = 0xFFFD;
        } else if ((b & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
            c = ((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            n = 3;
            if (c < 0x800 || (c >= 0xD800 && c < 0xE000)) c = 0xFFFD;
        } else if ((b & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            c = ((b & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            n = 4;
            if (c < 0x10000 || c > 0x10FFFF) c = 0xFFFD;
        } else {
            // An invalid or truncated sequence: skip its continuation bytes as one unit.
            while (i + n < s.size() && cont(i + n) && n < 4) ++n;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += n;
    }
    return out;
}

}  // namespace tv::fake
