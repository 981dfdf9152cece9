/*
 * Builds JSON by joining strings: Quote, Num and Bool make the values, and DescribeMenu sets them
 * into an array of objects, one level per submenu.
 */
#pragma once
// A minimal JSON writer for the probe's answers: UTF-16 in, UTF-8 out.

#include <windows.h>

#include <cstdio>
#include <string>

namespace probe {

inline std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    // The first call measures, the second fills. The length is passed explicitly, so no
    // terminating NUL is counted.
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

inline std::string Quote(const std::wstring& text) {
    std::string out = "\"";
    // Unsigned matters: as signed values, UTF-8 bytes from 0x80 up would be negative and fall
    // under the control character test below.
    for (unsigned char c : Utf8(text)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

inline std::string Num(long long value) { return std::to_string(value); }
inline std::string Bool(bool value) { return value ? "true" : "false"; }

// Describes every item of a menu, recursing into submenus.
inline std::string DescribeMenu(HMENU menu) {
    std::string out = "[";
    // On failure the count is -1, so the loop does not run and the result is "[]".
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t caption[512] = {};
        // Set up anew for each item, because the call overwrites cch with the caption's length.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = caption;
        info.cch = static_cast<UINT>(std::size(caption) - 1);
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
        // Tests the output and not i, since a skipped first item would otherwise leave a leading
        // comma.
        if (out.size() > 1) out += ",";
        out += "{\"caption\":" + Quote(caption);
        out += ",\"id\":" + Num(info.wID);
        out += ",\"separator\":" + Bool(info.fType & MFT_SEPARATOR);
        out += ",\"checked\":" + Bool(info.fState & MFS_CHECKED);
        out += ",\"enabled\":" + Bool(!(info.fState & (MFS_DISABLED | MFS_GRAYED)));
        if (info.hSubMenu) out += ",\"submenu\":" + DescribeMenu(info.hSubMenu);
        out += "}";
    }
    return out + "]";
}

}  // namespace probe
