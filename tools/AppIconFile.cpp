// The icon file the resource script embeds. Only the tool that writes it and
// the tests use this, so the program carries neither it nor the PNG coder.
#include <string>

#include "AppIconFile.h"
#include "Png.h"
#include "platform/Palette.h"
#include "resources/AppIcon.h"

namespace tv {

namespace {

// The 32-bit images are kept as compressed PNGs, which the system reads at
// any size from Vista on: as bitmaps with a mask the seven of them would be
// 300 KiB of the program file, as PNGs they are a few KiB. Systems older than
// Vista, which the program does not run on, would take the 4-bit images.

void Put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Rows of a device-independent bitmap are padded to four bytes.
int RowBytes(int bits) { return (bits + 31) / 32 * 4; }
int ImageBytes(const IconPicture& p) {
    return 40 + 16 * 4 + (RowBytes(p.size * 4) + RowBytes(p.size)) * p.size;
}

void PutHeader(std::string& out, int size, int bits, std::uint32_t imageBytes, std::uint32_t colours) {
    // The header's height counts the colour and the mask bitmap together.
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, 0);
    Put32(out, imageBytes);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, colours);
    Put32(out, 0);
}

// Bottom row first, one bit a pixel, set where the desktop shows through.
template <class IsTransparent>
void PutMask(std::string& out, int size, IsTransparent transparent) {
    const int andRow = RowBytes(size);
    for (int y = size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(andRow), '\0');
        for (int x = 0; x < size; ++x)
            if (transparent(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        out += row;
    }
}

void PutImage(std::string& out, const IconPicture& p) {
    const int xorRow = RowBytes(p.size * 4);
    PutHeader(out, p.size, 4, static_cast<std::uint32_t>(ImageBytes(p) - 40 - 16 * 4), 16);
    for (std::uint32_t rgb : kVgaPalette) {
        out += static_cast<char>(rgb & 0xFF);
        out += static_cast<char>((rgb >> 8) & 0xFF);
        out += static_cast<char>((rgb >> 16) & 0xFF);
        out += '\0';
    }
    // Both bitmaps are stored bottom row first.
    for (int y = p.size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(xorRow), '\0');
        for (int x = 0; x < p.size; ++x) {
            const int shift = (x % 2 == 0) ? 4 : 0;
            row[static_cast<std::size_t>(x / 2)] |= static_cast<char>(p.ColourIndex(x, y) << shift);
        }
        out += row;
    }
    PutMask(out, p.size, [&](int x, int y) { return p.Transparent(x, y); });
}

std::string PngImage(int size) {
    const IconBitmap icon = AppIconBitmap(size);
    return png::Encode(png::Image{size, size, icon.argb}, png::Compression::Fixed);
}

// The directory's width and height are one byte each; 0 stands for 256.
void PutEntry(std::string& out, int size, int colours, int bits, std::uint32_t bytes, std::uint32_t offset) {
    out += static_cast<char>(size & 0xFF);
    out += static_cast<char>(size & 0xFF);
    out += static_cast<char>(colours);
    out += '\0';
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, bytes);
    Put32(out, offset);
}

}  // namespace

std::string AppIconFile() {
    const auto pictures = AppIconPictures();
    const auto trueColour = AppIconTrueColourSizes();
    std::string header, images;
    const std::size_t count = pictures.size() + trueColour.size();
    Put16(header, 0);
    Put16(header, 1);  // an icon, not a cursor
    Put16(header, static_cast<unsigned>(count));
    const auto offset = static_cast<std::uint32_t>(6 + 16 * count);
    for (const IconPicture& p : pictures) {
        const std::size_t at = images.size();
        PutImage(images, p);
        PutEntry(header, p.size, 16, 4, static_cast<std::uint32_t>(images.size() - at),
                 offset + static_cast<std::uint32_t>(at));
    }
    for (int size : trueColour) {
        const std::size_t at = images.size();
        images += PngImage(size);
        PutEntry(header, size, 0, 32, static_cast<std::uint32_t>(images.size() - at),
                 offset + static_cast<std::uint32_t>(at));
    }
    return header + images;
}

}  // namespace tv
