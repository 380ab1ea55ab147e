/*
 * Checks what the interface prepares for drawing, without looking at a screen. The fixture is
 * itself a running game: its tests put boxes on a canvas, ask Interface for the Overlay and
 * measure the triangles, batches and texture in it, or read back the text of a term. The last two
 * tests need no game and put their questions straight to the glyph and icon atlas and to the text
 * layout.
 */
#include <set>

#include "engine/services/localisation.hpp"
#include "engine/ui/atlas.hpp"
#include "engine/ui/interface.hpp"
#include "test_game.hpp"

namespace rw::ui {
namespace {

class UiDrawing : public testing::Test, public TestGame {
protected:
    UiDrawing() { canvas.add<Canvas>(); }

    Object& addBox(Vec2 size) {
        Object& object = canvas.addChild("Box");
        object.add<Box>(Placement::at(kCentre, {}, size));
        return object;
    }
    const Overlay& draw() { return scene().shared<Interface>().draw(); }
    float drawnArea() {
        const Overlay& overlay = draw();
        const auto at = [&](std::size_t i) { return overlay.vertices[overlay.indices[i]].position; };
        float area = 0;
        // Every three indices form a triangle, whose area is half the determinant of two of its
        // edges. The absolute value makes the winding irrelevant. A box of 100 by 100 gives two
        // triangles of 5000 each.
        for (std::size_t i = 0; i < overlay.indices.size(); i += 3)
            area += std::abs(determinant(glm::mat2(at(i + 1) - at(i), at(i + 2) - at(i)))) / 2;
        return area;
    }

    // Initialised after the TestGame base, whose scene it needs, and before the constructor body,
    // which adds the Canvas to it.
    Object& canvas = scene().addObject("Canvas");
};

TEST_F(UiDrawing, AFillShowsItsShareOfTheImage) {
    auto& image = addBox({100, 100}).add<Image>();
    // The amounts are multiples of an eighth because only there does a clockwise sweep over a
    // square cover the same share of area as of angle. An eighth is the triangle between centre,
    // middle of a side and corner: 50 * 50 / 2 = 1250 of 10000.
    for (const auto fill : {Image::Fill::Rightward, Image::Fill::Upward, Image::Fill::Clockwise})
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            image.fill = fill;
            image.fillAmount = amount;
            EXPECT_NEAR(drawnArea(), 10000 * amount, 1) << int(fill) << " " << amount;
        }
}

TEST_F(UiDrawing, GlyphsIconsAndCornersShareOneBatchEvenAfterTheAtlasFills) {
    addBox({300, 80}).add<Image>(Sprite::rounded(12));
    addBox({300, 80}).add<Text>().setText("Road 도로");
    Object& icon = addBox({48, 48});
    icon.add<Image>(Sprite::icon("plus"));
    const std::size_t vertices = draw().vertices.size();
    // Each of the 17 sizes asks the atlas for another large picture, enough to fill it. The vertex
    // count must not change, so nothing may drop out of the drawing, and one batch means that
    // everything still shares one texture.
    for (float size = 500; size < 700; size += 12) {
        icon.get<Box>()->placement.size = Vec2(size);
        const Overlay& overlay = draw();
        ASSERT_EQ(overlay.batches.size(), 1u);
        EXPECT_EQ(overlay.batches[0].texture, game().shared<Atlas>().texture());
        EXPECT_EQ(overlay.vertices.size(), vertices);
    }
}

TEST_F(UiDrawing, ATermFillsInItsArgumentsAndFollowsTheLanguage) {
    auto& text = addBox({300, 80}).add<Text>();
    text.setTerm("online.playerLeft", {"Mina {0}"});
    EXPECT_EQ(text.text(), "Mina {0} left the race, which ended it.") << "an argument is not a pattern";
    // The text remembers its term and arguments, so a new language rewrites it without another
    // setTerm.
    game().localisation().setLanguage("ko-KR");
    EXPECT_EQ(text.text(), "Mina {0} 님이 나가서 레이스가 끝났습니다.");
    text.setTerm("online.playerLeft");
    EXPECT_EQ(text.text(), "{0} 님이 나가서 레이스가 끝났습니다.") << "without arguments the places stay";
}

TEST(Atlas, GrowsAheadWhenCrowdedKeepingWhatItHoldsWhereItsCoordinatesFindIt) {
    Atlas atlas;
    const Atlas::Entry& letter = atlas.glyph(U'R', FontWeight::Bold, 40);
    // A copy, because letter refers to the atlas's own entry, whose coordinates change when the
    // page grows.
    const Atlas::Entry before = letter;
    const Bitmap small = atlas.texture()->bitmap();
    const auto middle = [](const Bitmap& page, Rect uv) {
        const Vec2 at = uv.centre() * Vec2(page.size);
        // Texture coordinates count from the bottom and bitmap rows from the top, so the row is
        // flipped: on a page 1024 high, a height of 256 is row 767.
        return page.at(int(at.x), page.size.y - 1 - int(at.y));
    };
    // The middle of the letter must hold ink, or the comparison after the growth would also pass
    // on two empty pixels.
    ASSERT_GT(middle(small, before.uv).w, 0);
    atlas.makeRoomAhead();
    EXPECT_EQ(atlas.texture()->size(), Int2(1024)) << "not while it is nearly empty";

    // Ever larger icons crowd the page until one no longer fits, which is what makes the next
    // makeRoomAhead double it.
    for (int size = 96; !atlas.overflowed(); size += 4)
        atlas.icon("plus", Int2(size));
    EXPECT_EQ(atlas.icon("plus", Int2(2000)).uv.width, 0) << "what does not fit is drawn as nothing";
    atlas.makeRoomAhead();
    EXPECT_FALSE(atlas.overflowed());
    EXPECT_EQ(atlas.texture()->size(), Int2(2048));
    EXPECT_EQ(&atlas.glyph(U'R', FontWeight::Bold, 40), &letter) << "kept, not drawn again";
    EXPECT_EQ(middle(atlas.texture()->bitmap(), letter.uv), middle(small, before.uv));
    EXPECT_EQ(letter.size, before.size);
    EXPECT_GT(atlas.icon("plus", Int2(900)).uv.width, 0) << "and the new room is there";
}

TEST(TextLayout, WrapsAtSpacesThenShrinksToFit) {
    const struct {
        const char* text;
        Vec2 box;
        std::size_t lines;
        bool shrunk;
    } cases[] = {
        {"Fasten your belt", {300, 30}, 1, false},  {"Fasten your belt", {120, 60}, 2, false},
        {"Fasten your belt", {120, 24}, 1, true},   {"Fasten\nyour\n\nbelt", {300, 200}, 3, false},
        {"안전벨트를 매세요", {110, 60}, 2, false}, {"띄어쓰기없이아주길게이어지는문장입니다", {140, 60}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = layOutText(c.text, {c.box, 20, FontWeight::Regular, kCentre, true});
        // Counts the lines by the distinct heights of their glyphs. A blank line has no glyphs, so
        // the text with an empty line in it counts three and not four.
        std::set<float> baselines;
        for (const TextLayout::Glyph& glyph : layout.glyphs)
            baselines.insert(glyph.pen.y);
        EXPECT_EQ(baselines.size(), c.lines);
        // In a box 120 wide the same words take two lines at full size if it is 60 high, but one
        // smaller line if it is only 24 high.
        EXPECT_EQ(layout.size < 20, c.shrunk);
        EXPECT_LE(layout.bounds.width, c.box.x);
        EXPECT_LE(layout.bounds.height, c.box.y);
    }
}

} // namespace
} // namespace rw::ui
