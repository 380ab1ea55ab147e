/*
 * Breaks a text into lines, shrinks it towards its box and places the glyphs. layOutText tries
 * sizes from the one asked for downwards; Paragraph decodes and measures once, in ems, and breaks
 * the lines anew for each size. The pens are then set from the top line down.
 */
#include "engine/ui/text_layout.hpp"

#include "engine/core/utf8.hpp"
#include "engine/render/font.hpp"

namespace rw::ui {

namespace {

constexpr float kShrinkStep = 0.95f;
// Shares of the size asked for.
constexpr float kSplitWordsBelow = 0.65f;
constexpr float kSmallest = 0.3f;

struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0; ///< ems
};

class Paragraph {
public:
    Paragraph(std::string_view text, FontWeight weight) : characters(decodeUtf8(text)) {
        for (const char32_t character : characters)
            advances.push_back(character < U' ' ? 0 : font::advance(character, weight));
    }

    std::vector<Line> breakLines(float maxWidth, bool splitWords) const {
        std::vector<Line> lines;
        // The test lets an empty text, or the end after a trailing newline, still make a line, so
        // the list is not empty. A space or newline at the break is swallowed; a split word loses
        // nothing.
        for (std::size_t next = 0; next <= characters.size();) {
            const Line line = lines.emplace_back(takeLine(next, maxWidth, splitWords));
            next = line.end + (line.end == characters.size() || characters[line.end] <= U' ' ? 1 : 0);
        }
        return lines;
    }

    std::u32string characters;
    std::vector<float> advances; ///< ems

private:
    Line takeLine(std::size_t begin, float maxWidth, bool splitWords) const {
        Line line{begin, begin}, upToSpace = line;
        // With advances of 0.5 and room for 2.5, "ab cde" overflows at the e and falls back to
        // "ab", the line before the last space.
        for (; line.end < characters.size() && characters[line.end] != U'\n'; line.width += advances[line.end++]) {
            if (characters[line.end] == U' ')
                upToSpace = line;
            else if (line.end > begin && line.width + advances[line.end] > maxWidth) {
                if (upToSpace.end > begin)
                    return upToSpace;
                // Without splitting, a word that is too wide runs past the edge. Splitting still
                // takes at least one character, so breakLines moves on.
                if (splitWords)
                    break;
            }
        }
        return line;
    }
};

float widest(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

/// The gap above the first line and below the last may stick out of the box.
float heightInEms(const std::vector<Line>& lines) {
    return 1 + float(lines.size() - 1) * font::kLineHeight;
}

/// Narrows the lines for as long as that adds none, so that the last one is not left with a single word.
std::vector<Line> balanced(const Paragraph& paragraph, std::vector<Line> lines) {
    constexpr float kNarrowing = 0.1f; // ems
    while (true) {
        std::vector<Line> narrower = paragraph.breakLines(widest(lines) - kNarrowing, false);
        // The second test ends the loop when a long word keeps the width from shrinking.
        if (narrower.size() != lines.size() || widest(narrower) >= widest(lines))
            return lines;
        lines = std::move(narrower);
    }
}

} // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format) {
    const Paragraph paragraph(text, format.weight);
    TextLayout layout;
    std::vector<Line> lines;
    // Words may be split from the tenth try on, at a share of about 0.63. The try at about 0.29 is
    // taken whether it fits or not.
    for (float share = 1;; share *= kShrinkStep) {
        layout.size = format.size * share;
        // In ems: a box 200 wide has room for 10 at size 20.
        const Vec2 room = format.box / layout.size;
        lines = paragraph.breakLines(format.wrap ? room.x : kInfinity, share < kSplitWordsBelow);
        if ((widest(lines) <= room.x && heightInEms(lines) <= room.y) || share < kSmallest)
            break;
    }

    if (format.align.x > 0 && lines.size() > 1)
        lines = balanced(paragraph, std::move(lines));

    const Vec2 extent = Vec2(widest(lines), heightInEms(lines)) * layout.size;
    const Vec2 corner = (format.box - extent) * format.align;
    layout.bounds = {corner.x, corner.y, extent.x, extent.y};
    float baseline = layout.bounds.max().y - (0.5f + font::kBaselineDrop) * layout.size;
    for (const Line& line : lines) {
        layout.end = {(format.box.x - line.width * layout.size) * format.align.x, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Spaces and control characters get no glyph. After the last line, layout.end is where
            // the caret goes.
            if (paragraph.characters[i] > U' ')
                layout.glyphs.push_back({paragraph.characters[i], layout.end});
            layout.end.x += paragraph.advances[i] * layout.size;
        }
        baseline -= font::kLineHeight * layout.size;
    }
    return layout;
}

} // namespace rw::ui
