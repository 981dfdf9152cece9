#include "display/Renderer.h"

#include <cmath>
#include <string_view>

#include "core/Topmost.h"
#include "display/Blt.h"
#include "display/StatusTexts.h"
#include "resources/BuiltInSheet.h"
#include "resources/SkinLayout.h"

namespace tv {

namespace {

void CopyFromSheet(GadgetView& view, int dx, int dy, int w, int h, Point from, Rop rop) {
    Blt(view.BackBuffer(), dx, dy, w, h, view.Picture1(), from.x, from.y, rop);
}

// The glyph cell for a character code. The line text holds ASCII only, and
// every ASCII character keeps its code in the system's ANSI code page, so a
// code point below 128 is its own ANSI code. Anything else would be a
// non-ASCII character, whose ANSI code (a high byte, or a double-byte code)
// never falls on a glyph; it shows as the blank.
Point GlyphFor(char32_t code) { return skin::GlyphAt(code).value_or(skin::kBlankGlyph); }

// Right-aligns the text in the 13 cells: blanks on the left of a short text,
// the leading characters of a long one dropped. Every cell is drawn.
void DrawCells(GadgetView& view, std::string_view text) {
    for (int k = skin::kTextCells - 1, i = static_cast<int>(text.size()) - 1; k >= 0; --k, --i) {
        const char32_t code = i >= 0 ? static_cast<char32_t>(static_cast<unsigned char>(text[i])) : U' ';
        CopyFromSheet(view, skin::kTextX + skin::kGlyphW * k, skin::kTextY, skin::kGlyphW, skin::kGlyphH,
                      GlyphFor(code), Rop::SrcCopy);
    }
}

}  // namespace

std::int32_t GaugeLevel(std::int32_t battPer) {
    if (battPer > 254) return -1;
    return static_cast<std::int32_t>(std::floor((battPer - 1) / 5.0));
}

StatusTexts RedrawGadget(Platform& p, GadgetView& view, const PowerSample& sample) {
    if (view.WideView()) {
        p.forms.SetFormHeight(FormId::Form1, skin::kTwoRowHeightTwips);
        CopyFromSheet(view, 0, 0, skin::kFrame.w, skin::kFrame.h, {skin::kFrame.x, skin::kFrame.y}, Rop::SrcCopy);
        // All rows but the last at full width, the last without its two corner pixels.
        const Rect c = p.forms.ClientArea(FormId::Form1);
        const Rect a{c.x, c.y, c.w - c.x, c.h - 1 - c.y};
        const Rect b{c.x + 1, c.y + 22, c.w - 1 - (c.x + 1), c.h - (c.y + 22)};
        p.gadget.SetShape(a, b);
    } else {
        // The region of an earlier two-row view stays: it covers the whole one-row window.
        p.forms.SetFormHeight(FormId::Form1, skin::kTwoRowHeightTwips);
        CopyFromSheet(view, 0, 0, skin::kFrameOneRow.w, skin::kFrameOneRow.h,
                      {skin::kFrameOneRow.x, skin::kFrameOneRow.y}, Rop::SrcCopy);
        p.forms.SetFormHeight(FormId::Form1, skin::kOneRowHeightTwips);
    }
    StatusTexts texts = DrawStatus(view, sample);
    DrawAcMark(view, sample.AcStat());
    p.gadget.PresentBackBuffer();
    return texts;
}

StatusTexts DrawStatus(GadgetView& view, const PowerSample& sample) {
    StatusTexts texts = BuildStatusTexts(sample.AcStat(), sample.BattPer(), sample.BattTime());
    DrawCells(view, texts.LineText);
    view.SetGaugeLv(GaugeLevel(sample.BattPer()));
    for (int i = 0; i < skin::kGaugeCells; ++i) {
        const skin::GaugeZone& zone = skin::ZoneOf(i);
        const int srcX = i <= view.GaugeLv() ? zone.litX : zone.unlitX;
        CopyFromSheet(view, skin::kGaugeX + skin::kGaugePitch * i, skin::kGaugeY, skin::kCellW, skin::kCellH, {srcX, 0},
                      Rop::SrcCopy);
    }
    return texts;
}

// The mask clears the letter pixels first, so the mark comes out right after
// any number of calls without a fresh frame.
void DrawAcMark(GadgetView& view, std::int32_t acStat) {
    const Point at = skin::kAcMarkAt;
    CopyFromSheet(view, at.x, at.y, skin::kAcW, skin::kAcH, skin::kAcMask, Rop::SrcAnd);
    CopyFromSheet(view, at.x, at.y, skin::kAcW, skin::kAcH, acStat == 1 ? skin::kAcOn : skin::kAcOff, Rop::SrcPaint);
}

// A user's sheet covers only its own area if smaller, and is cut at the
// canvas edge if larger. Without a sheet that loads (no file, or one the
// loader refuses) the built-in one is drawn: otherwise the first start with
// the option on would show a blank field, with no gauge, mark or line.
StatusTexts LoadSkin(Platform& p, GadgetView& view, const PowerSample& sample, const FilePaths& paths) {
    PixelBuffer bmp;
    if (p.menu.IsChecked(MenuItem::IColor) && p.gadget.LoadSkin(paths.BmpFile, kCanvasWidth, kCanvasHeight, bmp))
        Blt(view.Picture1(), 0, 0, bmp.width, bmp.height, bmp, 0, 0, Rop::SrcCopy);
    else
        PaintBuiltInSheet(view.Picture1());
    return RedrawGadget(p, view, sample);
}

StatusTexts ToggleUserSkin(Platform& p, GadgetView& view, const PowerSample& sample, const FilePaths& paths) {
    MakeTopmost(p, FormId::Form1);
    p.menu.SetChecked(MenuItem::IColor, !p.menu.IsChecked(MenuItem::IColor));
    LoadSkin(p, view, sample, paths);
    return DrawStatus(view, sample);
}

}  // namespace tv
