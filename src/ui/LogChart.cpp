#include "ui/LogChart.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Palette.h"
#include "resources/BuiltInSheet.h"
#include "resources/SkinLayout.h"
#include "settings/ValueForms.h"

namespace tv {

namespace {

// The layout in design pixels. The day is 480 columns of three minutes each;
// the charge takes two rows per percent, 0 % on the plot's last row.
constexpr int kPlotX = 36, kPlotY = 16, kPlotW = 480, kPlotH = 201;
constexpr LogSeconds kSecondsPerColumn = kSecondsPerDay / kPlotW;
constexpr int kAxisY = kPlotY + kPlotH;
constexpr int kHeaderY = 4, kHourLabelY = kAxisY + 5;
constexpr int kMargin = 4;
constexpr LogSeconds kHourMarkEvery = LogSeconds{3} * 3600;
constexpr int kMaxScale = 16;

static_assert(kSecondsPerDay % kPlotW == 0, "a column is a whole number of seconds");
static_assert(kHourLabelY + skin::kGlyphH + kMargin <= kLogChartHeight);
static_assert(kPlotX + kPlotW + kMargin <= kLogChartWidth);

constexpr std::uint32_t kBackground = kVgaPalette[Black];
constexpr std::uint32_t kMainsBand = kVgaPalette[Navy];
constexpr std::uint32_t kGrid = kVgaPalette[Grey];
constexpr std::uint32_t kText = kVgaPalette[Lime];

// Characters the sheet lacks, in the style of its glyphs: 6 by 7, '#' lit.
// The katakana are the half-width forms, in which the voicing mark is a
// character of its own, so that each fits the font's cell.
struct ExtraGlyph {
    char16_t ch;
    const char* rows[7];
};
constexpr ExtraGlyph kExtraGlyphs[] = {
    {u'-', {"......", "......", "......", ".####.", "......", "......", "......"}},
    {u'ﾛ', {"......", "######", "#....#", "#....#", "#....#", "#....#", "######"}},
    {u'ｸ', {"..#...", "..####", ".#...#", "#...#.", "...#..", "..#...", "##...."}},
    {u'ﾞ', {"#.#...", ".#.#..", "......", "......", "......", "......", "......"}},
    {u'ﾊ', {"......", ".#..#.", ".#..#.", ".#...#", "#....#", "#....#", "......"}},
    {u'ｶ', {"..#...", "######", "..#..#", "..#..#", ".#...#", "#....#", "...##."}},
    {u'ﾗ', {".####.", "......", "######", ".....#", "....#.", "...#..", "##...."}},
    {u'ﾃ', {".####.", "......", "######", "...#..", "...#..", "..#...", ".#...."}},
    {u'ｽ', {"######", ".....#", "....#.", "...#..", "..#.#.", ".#...#", "#....#"}},
};

// Draws in design pixels, each a scale by scale block, cut at the picture.
struct Canvas {
    PixelBuffer& out;
    int scale;

    void Fill(int x, int y, int w, int h, std::uint32_t colour) {
        const int x0 = std::max(x, 0), y0 = std::max(y, 0);
        const int x1 = std::min(x + w, kLogChartWidth), y1 = std::min(y + h, kLogChartHeight);
        if (x0 >= x1 || y0 >= y1) return;
        const auto from = static_cast<std::ptrdiff_t>(x0) * scale, to = static_cast<std::ptrdiff_t>(x1) * scale;
        for (int row = y0 * scale; row < y1 * scale; ++row) {
            std::uint32_t* line = &out.At(0, row);
            std::fill(line + from, line + to, colour);
        }
    }
    void Dot(int x, int y, std::uint32_t colour) { Fill(x, y, 1, 1, colour); }
};

// The sheet's capitals serve the small letters too.
std::optional<Point> SheetCell(char16_t c) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return skin::GlyphAt(c);
}

// The lit pixels only: the chart's colours stay around the glyph. A
// character neither the sheet nor the extra glyphs have stays blank.
void DrawGlyph(Canvas& canvas, const PixelBuffer& font, int x, int y, char16_t c) {
    if (const std::optional<Point> at = SheetCell(c)) {
        for (int row = 0; row < skin::kGlyphH; ++row)
            for (int col = 0; col < skin::kGlyphW; ++col) {
                const int sx = at->x + col, sy = at->y + row;
                if (sx >= font.width || sy >= font.height) continue;
                const std::uint32_t p = font.At(sx, sy);
                if (p != kVgaPalette[Black]) canvas.Dot(x + col, y + row, p);
            }
        return;
    }
    for (const ExtraGlyph& g : kExtraGlyphs) {
        if (g.ch != c) continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 6; ++col)
                if (g.rows[row][col] == '#') canvas.Dot(x + col, y + row, kText);
        return;
    }
}

int TextWidth(std::u16string_view text) { return skin::kGlyphW * static_cast<int>(text.size()); }

void DrawText(Canvas& canvas, const PixelBuffer& font, int x, int y, std::u16string_view text) {
    for (char16_t c : text) {
        DrawGlyph(canvas, font, x, y, c);
        x += skin::kGlyphW;
    }
}

// "2016-05-01 12:34": the date first, which reads the same in both languages.
std::u16string StampText(LogSeconds s) {
    const DateTime t = DateTimeOf(s);
    std::u16string text;
    AppendDigits(text, t.year, 4);
    text += u'-';
    AppendDigits(text, t.month, 2);
    text += u'-';
    AppendDigits(text, t.day, 2);
    text += u' ';
    AppendDigits(text, t.hour, 2);
    text += u':';
    AppendDigits(text, t.minute, 2);
    return text;
}

// The gauge's zones: red to 30 %, yellow to 60 %, green above.
std::uint32_t ChargeColour(int percent) {
    if (percent <= 30) return kVgaPalette[Red];
    if (percent <= 60) return kVgaPalette[Yellow];
    return kVgaPalette[Lime];
}

int ClampedPercent(std::int32_t percent) { return std::clamp(percent, 0, 100); }
int RowOf(int percent) { return kPlotY + (100 - percent) * 2; }
int ColumnOf(LogSeconds t, const TimeSpan& day) {
    return kPlotX + static_cast<int>((t - day.begin) / kSecondsPerColumn);
}

// The columns a span covers within the day, at least one; false when it lies
// outside it. The value that holds on is known at the very moment the day
// ends on now: a line logged in this second, as the tick that draws the
// chart logs a change, shows in the last column at once.
bool SpanColumns(const LogSpan& span, const TimeSpan& day, bool endsNow, int& from, int& to) {
    const LogSeconds b = std::max(span.begin, day.begin), e = std::min(span.end, day.end);
    if (endsNow && span.end == kHoldsOn && span.begin == day.end) {
        from = kPlotX + kPlotW - 1;
        to = kPlotX + kPlotW;
        return true;
    }
    if (b >= e) return false;
    from = ColumnOf(b, day);
    to = std::min(std::max(ColumnOf(e, day), from + 1), kPlotX + kPlotW);
    return true;
}

bool HasCharge(const LogSpan& span) { return span.state == PowerState::Battery || span.state == PowerState::Mains; }

void DrawGrid(Canvas& canvas, const PixelBuffer& font, const TimeSpan& day) {
    for (int percent = 0; percent <= 100; percent += 25) {
        const int y = RowOf(percent);
        for (int x = kPlotX; x < kPlotX + kPlotW; x += 2) canvas.Dot(x, y, kGrid);
        if (percent % 50 != 0) continue;
        std::u16string label;
        AppendDigits(label, percent, 1);
        label += u'%';
        DrawText(canvas, font, kPlotX - 3 - TextWidth(label), y - 3, label);
    }
    // The marks fall on the clock's hours 0, 3, 6...: a day is whole marks.
    LogSeconds mark = day.begin + (kHourMarkEvery - day.begin % kHourMarkEvery) % kHourMarkEvery;
    for (; mark <= day.end; mark += kHourMarkEvery) {
        const int x = ColumnOf(mark, day);
        for (int y = kPlotY; y < kAxisY; y += 2) canvas.Dot(x, y, kGrid);
        canvas.Fill(x, kAxisY + 1, 1, 3, kGrid);
        std::u16string label;
        AppendDigits(label, DateTimeOf(mark).hour, 2);
        label += u":00";
        DrawText(canvas, font, x - TextWidth(label) / 2, kHourLabelY, label);
    }
    canvas.Fill(kPlotX - 1, kPlotY, 1, kPlotH + 1, kGrid);
    canvas.Fill(kPlotX - 1, kAxisY, kPlotW + 2, 1, kGrid);
}

void DrawHeader(Canvas& canvas, const PixelBuffer& font, const TimeSpan& day) {
    DrawText(canvas, font, kPlotX, kHeaderY, StampText(day.begin));
    const std::u16string end = StampText(day.end);
    DrawText(canvas, font, kPlotX + kPlotW - TextWidth(end), kHeaderY, end);
    // What the band stands for: a swatch and the mark's word.
    constexpr std::u16string_view kMainsWord = u"AC";
    const int x = kPlotX + (kPlotW - skin::kGlyphW - TextWidth(kMainsWord)) / 2;
    canvas.Fill(x, kHeaderY, skin::kGlyphW - 1, skin::kGlyphH - 1, kMainsBand);
    DrawText(canvas, font, x + skin::kGlyphW + 2, kHeaderY, kMainsWord);
}

// The band goes first, so that the grid and the line stay on top of it.
void DrawMainsBand(Canvas& canvas, const LogChart& chart, const TimeSpan& day) {
    int from = 0, to = 0;
    for (const LogSpan& span : chart.History.Spans)
        if (span.state == PowerState::Mains && SpanColumns(span, day, chart.DayOffset == 0, from, to))
            canvas.Fill(from, kPlotY, to - from, kPlotH, kMainsBand);
}

// Each value holds until the next line; a span that follows the one before
// without a break is joined to it by a step.
void DrawChargeLine(Canvas& canvas, const LogChart& chart, const TimeSpan& day) {
    bool joined = false;
    LogSeconds lastEnd = 0;
    int lastRow = 0;
    int from = 0, to = 0;
    for (const LogSpan& span : chart.History.Spans) {
        if (!HasCharge(span) || !SpanColumns(span, day, chart.DayOffset == 0, from, to)) {
            joined = false;
            continue;
        }
        const int percent = ClampedPercent(span.percent);
        const int row = RowOf(percent);
        const std::uint32_t colour = ChargeColour(percent);
        if (joined && lastEnd == span.begin && lastRow != row)
            canvas.Fill(from, std::min(row, lastRow), 1, std::abs(row - lastRow) + 1, colour);
        canvas.Fill(from, row, to - from, 1, colour);
        joined = true;
        lastEnd = span.end;
        lastRow = row;
    }
}

}  // namespace

LogChart::LogChart() : Font(BuiltInSheet()) {}

void ReadLogChart(LogChart& chart, std::u16string_view logBuf) {
    if (logBuf.size() == chart.ReadChars) return;
    ReadLogHistory(logBuf, chart.History);
    chart.ReadChars = logBuf.size();
}

void StepLogChart(LogChart& chart, DayStep step, const DateTime& now) {
    chart.DayOffset = StepDay(chart.DayOffset, step, SecondsOf(now), chart.History);
}

void DrawLogChart(const LogChart& chart, const DateTime& now, int scale, std::u16string_view emptyText,
                  PixelBuffer& out) {
    scale = std::clamp(scale, 1, kMaxScale);
    if (out.width != kLogChartWidth * scale || out.height != kLogChartHeight * scale)
        out = PixelBuffer(kLogChartWidth * scale, kLogChartHeight * scale);
    Canvas canvas{out, scale};
    canvas.Fill(0, 0, kLogChartWidth, kLogChartHeight, kBackground);
    if (chart.History.Lines.empty()) {
        DrawText(canvas, chart.Font, (kLogChartWidth - TextWidth(emptyText)) / 2,
                 (kLogChartHeight - skin::kGlyphH) / 2, emptyText);
        return;
    }
    const TimeSpan day = ShownDay(SecondsOf(now), chart.DayOffset);
    DrawMainsBand(canvas, chart, day);
    DrawGrid(canvas, chart.Font, day);
    DrawHeader(canvas, chart.Font, day);
    DrawChargeLine(canvas, chart, day);
}

}  // namespace tv
