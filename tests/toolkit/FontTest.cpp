// Cutting font strips, measuring and drawing text, and the font manager's cache.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Pictures.h"
#include "SdlSupport.h"
#include "TestSupport.h"
#include "toolkit/Font.h"

using zxtest::Span;
using zxtest::spansAt;

namespace {

class FontTest : public ::testing::Test {
protected:
    zxtest::ScopedWorkDir dir;
    zxtest::SdlScreen sdl;
    FontManager manager;

    Font* stripFont(const std::string& columns, const std::string& name = "strip.bmp",
                    int height = zxtest::stripHeight) {
        zxtest::writeStrip(name, columns, height);
        return manager.getFont(name.c_str());
    }
    Font* fullFont() { return stripFont(zxtest::runsOf(zxtest::fullStripWidths()), "full.bmp"); }
    SDL_Surface* screen() { return sdl.surface(); }
    // The glyphs drawn along the bottom row of a text drawn at top y (every test glyph has ink
    // there).
    std::vector<Span> drawnAt(int top) { return spansAt(screen(), top + zxtest::stripHeight - 1); }
};

struct CutCase {
    const char* name;
    std::string columns;
    std::vector<std::pair<int, int>> glyphs;  // (x, width) of glyph 0, 1, ...
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class StripCutTest : public FontTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(StripCutTest, CutsRunsOfNonBackgroundColumnsInOrder) {
    const CutCase& c = GetParam();
    Font* font = stripFont(c.columns);
    for (size_t i = 0; i < c.glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(font->glyphs[i].x, c.glyphs[i].first);
        EXPECT_EQ(font->glyphs[i].width, c.glyphs[i].second);
        EXPECT_EQ(font->glyphs[i].y, 0);
        EXPECT_EQ(font->glyphs[i].height, zxtest::stripHeight);
        EXPECT_EQ(font->glyphs[i].character, fontCharOrder[i]);
    }
    // Positions beyond the strip's runs stay empty records.
    for (size_t i = c.glyphs.size(); i < 94; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(font->glyphs[i].width, 0);
    }
    EXPECT_EQ(font->getHeight(), zxtest::stripHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Strips, StripCutTest,
    ::testing::Values(
        // (0, 0) is background, but column 0 holds ink below it.
        CutCase{"FirstColumnSet", "##..###.x", {{0, 2}, {4, 3}, {8, 1}}},
        CutCase{"RunTouchingRightEdge", "..#.####", {{2, 1}, {4, 4}}},
        CutCase{"OnePixelJoinsColumns", ".#x#..x", {{1, 3}, {6, 1}}},
        // A blank column inside what looks like one glyph makes two of it.
        CutCase{"InternalGapSplits", "##.##..#", {{0, 2}, {3, 2}, {7, 1}}},
        CutCase{"AllBlank", "......", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontTest, RunsAfterThe94thAreIgnored) {
    std::vector<int> widths(100, 1);
    widths[93] = 3;
    Font* font = stripFont(zxtest::runsOf(widths));
    EXPECT_EQ(font->glyphs[93].x, 2 * 93);
    EXPECT_EQ(font->glyphs[93].width, 3);
    EXPECT_EQ(font->glyphs[92].x, 2 * 92);
    // Nothing of the runs behind it reaches a glyph: they are not drawn.
    zxtest::fillWhite(screen());
    font->drawText(screen(), Rect(0, 0, 800, 20), 0, 0, "%s", ">");
    EXPECT_EQ(drawnAt(0), (std::vector<Span>{{0, 3, 93}}));
}

TEST_F(FontTest, The94thRunTouchingTheRightEdgeEndsAtTheStripWidth) {
    std::vector<int> widths(94, 1);
    std::string columns = zxtest::runsOf(widths);
    columns.back() = '#';  // the last run now has two columns and touches the edge
    Font* font = stripFont(columns);
    EXPECT_EQ(font->glyphs[93].x, 186);
    EXPECT_EQ(font->glyphs[93].width, 2);
}

TEST_F(FontTest, SpaceIsAsWideAsTheJ) {
    std::vector<int> widths = zxtest::fullStripWidths();
    widths[9] = 7;
    Font* font = stripFont(zxtest::runsOf(widths));
    EXPECT_EQ(font->spaceWidth, 7);
    EXPECT_EQ(font->textWidth("   "), 21);
}

TEST_F(FontTest, ShortStripDrawsNothingForMissingGlyphsAndFallsBackForTheSpace) {
    // Three glyphs, A B C, in a strip 12 rows high: no J, so a third of the height.
    Font* font = stripFont(zxtest::runsOf({1, 2, 3}), "short.bmp", 12);
    EXPECT_EQ(font->spaceWidth, 4);
    EXPECT_EQ(font->textWidth("AZB"), 2 + 3);
    EXPECT_EQ(font->textWidth("Z"), 0);

    zxtest::fillWhite(screen());
    font->drawText(screen(), Rect(10, 10, 200, 40), 0, 0, "%s", "AZ B");
    EXPECT_EQ(spansAt(screen(), 21), (std::vector<Span>{{10, 1, 0}, {16, 2, 1}}));
}

TEST_F(FontTest, SpaceFallbackIsAtLeastOnePixel) {
    Font* font = stripFont("#.#", "tiny.bmp", 2);
    EXPECT_EQ(font->spaceWidth, 1);
}

struct WidthCase {
    const char* name;
    std::string text;
    int width;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class TextWidthTest : public FontTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TextWidthTest, AddsGlyphWidthPlusOneAndSpaceWidth) {
    Font* font = fullFont();
    EXPECT_EQ(font->textWidth("%s", GetParam().text.c_str()), GetParam().width);
}

// Widths: A 1, B 2, C 3, D 4, space (J) 2, 0 1, 5 2; '%' is glyph 66 (3), the pound sign
// glyph 64 (1).
INSTANTIATE_TEST_SUITE_P(
    Texts, TextWidthTest,
    ::testing::Values(WidthCase{"Empty", "", 0}, WidthCase{"ASpaceB", "A B", 2 + 2 + 3},
                      WidthCase{"OnlySpaces", "  ", 4}, WidthCase{"ABCD", "ABCD", 2 + 3 + 4 + 5},
                      WidthCase{"TabGraveE9TakeNoRoom", "A\t`\xE9" "B", 2 + 3},
                      WidthCase{"PoundSign", "\xA3", 2}, WidthCase{"Percent", "50%", 3 + 2 + 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontTest, FormatsItsArguments) {
    Font* font = fullFont();
    EXPECT_EQ(font->textWidth("%c%d", 'A', 12), font->textWidth("A12"));
    EXPECT_EQ(font->textWidth("%%"), font->textWidth("%s", "%"));
    EXPECT_EQ(font->textWidth("%%"), 4);
}

TEST_F(FontTest, LongTextIsCutTo1023Characters) {
    Font* font = fullFont();
    std::string text(1500, 'B');
    EXPECT_EQ(font->textWidth("%s", text.c_str()), 1023 * 3);
    EXPECT_EQ(manager.textWidth("full.bmp", "%s", text.c_str()), 1023 * 3);
    // The cut text is what gets drawn: its first 1023 characters, at their usual places.
    text = std::string(1023, ' ') + "A";
    zxtest::fillWhite(screen());
    font->drawText(screen(), Rect(0, 0, 3000, 20), 0, 0, "%s", text.c_str());
    EXPECT_TRUE(drawnAt(0).empty());
    text = std::string(300, ' ') + "A";
    font->drawText(screen(), Rect(0, 0, 3000, 20), 0, 0, "%s", text.c_str());
    EXPECT_EQ(drawnAt(0), (std::vector<Span>{{600, 1, 0}}));
}

TEST_F(FontTest, DrawsEachGlyphWithOnePixelGapAndSkipsBytesWithoutGlyph) {
    Font* font = fullFont();
    zxtest::fillWhite(screen());
    font->drawText(screen(), Rect(10, 20, 300, 60), 0, 0, "%s", "AB\t\xE9`C D");
    EXPECT_EQ(drawnAt(20), (std::vector<Span>{{10, 1, 0}, {12, 2, 1}, {15, 3, 2}, {21, 4, 3}}));
    SDL_Rect box = zxtest::inkBox(screen());
    EXPECT_EQ(box.y, 21);  // the strip's top row is background
    EXPECT_EQ(box.h, zxtest::stripHeight - 1);
}

TEST_F(FontTest, PoundSignAndPercentDrawTheirGlyphs) {
    Font* font = fullFont();
    zxtest::fillWhite(screen());
    font->drawText(screen(), Rect(0, 0, 300, 20), 0, 0, "%s", "\xA3%");
    EXPECT_EQ(drawnAt(0), (std::vector<Span>{{0, 1, 64}, {2, 3, 66}}));
    // Centred and right-aligned too.
    zxtest::fillWhite(screen());
    font->drawText(screen(), Rect(0, 0, 100, 20), 0, 1, "%s", "%");
    EXPECT_EQ(drawnAt(0), (std::vector<Span>{{50 - 2, 3, 66}}));
    zxtest::fillWhite(screen());
    font->drawText(screen(), Rect(0, 0, 100, 20), 0, 3, "%s", "%");
    EXPECT_EQ(drawnAt(0), (std::vector<Span>{{96, 3, 66}}));
}

TEST_F(FontTest, TheManagerDrawsItsFormattedTextUnchanged) {
    fullFont();
    zxtest::fillWhite(screen());
    // The argument "%d" must show as the two characters, not be formatted a second time.
    manager.drawText("full.bmp", screen(), Rect(0, 0, 300, 20), 0, 0, "%s", "%d");
    EXPECT_EQ(drawnAt(0), (std::vector<Span>{{0, 3, 66}, {4, 2, fontCharIndex['d']}}));
    EXPECT_EQ(manager.textWidth("full.bmp", "%s", "%d"), 4 + 3);
    EXPECT_EQ(manager.getFontHeight("full.bmp"), zxtest::stripHeight);
}

struct StopCase {
    const char* name;
    float x1;
    float x2;
    int hAlign;
    std::vector<Span> drawn;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class TextStopTest : public FontTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TextStopTest, StopsAtTheFirstGlyphCrossingAnEdge) {
    const StopCase& c = GetParam();
    Font* font = fullFont();
    zxtest::fillWhite(screen());
    font->drawText(screen(), Rect(c.x1, 0, c.x2, 20), 0, c.hAlign, "%s", "ABC");
    EXPECT_EQ(drawnAt(0), c.drawn);
}

// "ABC" is 9 wide: A at +0 (1), B at +2 (2), C at +5 (3, ending at +8).
INSTANTIATE_TEST_SUITE_P(
    Edges, TextStopTest,
    ::testing::Values(
        StopCase{"RightEndOnX2IsDrawn", 10, 18, 0, {{10, 1, 0}, {12, 2, 1}, {15, 3, 2}}},
        StopCase{"OnePixelMoreStops", 10, 17, 0, {{10, 1, 0}, {12, 2, 1}}},
        StopCase{"FractionOfAPixelMoreStops", 10, 17.9f, 0, {{10, 1, 0}, {12, 2, 1}}},
        StopCase{"FractionalX1StartsLeftOfIt", 10.5f, 100, 0, {}},
        StopCase{"WholeX1", 10, 100, 0, {{10, 1, 0}, {12, 2, 1}, {15, 3, 2}}},
        StopCase{"CentredTooWideDrawsNothing", 10, 17, 1, {}},
        StopCase{"RightAlignedTooWideDrawsNothing", 10, 17, 3, {}},
        StopCase{"CodeFourAtColumnZero", 0, 100, 4, {{0, 1, 0}, {2, 2, 1}, {5, 3, 2}}},
        StopCase{"CodeFourWithX1AboveZero", 1, 100, 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AlignCase {
    const char* name;
    Rect rect;
    int vAlign;
    int hAlign;
    int x;  // left end of the text
    int y;  // top of the text
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class TextAlignTest : public FontTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheTextByTheCodes) {
    const AlignCase& c = GetParam();
    Font* font = fullFont();
    zxtest::fillWhite(screen());
    font->drawText(screen(), c.rect, c.vAlign, c.hAlign, "%s", "AB");  // 5 wide
    EXPECT_EQ(drawnAt(c.y), (std::vector<Span>{{c.x, 1, 0}, {c.x + 2, 2, 1}}));
    SDL_Rect box = zxtest::inkBox(screen());
    EXPECT_EQ(box.y, c.y + 1);
    EXPECT_EQ(box.h, zxtest::stripHeight - 1);
}

// The strip is 6 rows high; "AB" is 5 wide.
INSTANTIATE_TEST_SUITE_P(
    Codes, TextAlignTest,
    ::testing::Values(AlignCase{"TopLeft", Rect(20, 30, 60, 50), 0, 0, 20, 30},
                      AlignCase{"Centred", Rect(20, 30, 60, 50), 1, 1, 38, 37},
                      AlignCase{"CentredHalvesTruncate", Rect(20, 30, 61, 51), 1, 1, 38, 37},
                      AlignCase{"CentredOddRect", Rect(20, 31, 63, 52), 1, 1, 39, 38},
                      AlignCase{"BottomAndTwoIsLeft", Rect(20, 30, 60, 50), 2, 2, 20, 44},
                      AlignCase{"RightAndThreeIsRowZero", Rect(20, 30, 60, 50), 3, 3, 55, 0},
                      AlignCase{"OtherCodeIsRowZero", Rect(20, 30, 60, 50), 9, 0, 20, 0},
                      AlignCase{"FractionalCornersTruncate", Rect(20.7f, 30.9f, 60.2f, 50), 0, 3,
                                55, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontTest, TheManagerCachesByExactName) {
    zxtest::writeStrip("strip.bmp", zxtest::runsOf({1, 2}));
    char name[] = "strip.bmp";
    Font* first = manager.getFont(name);
    name[0] = 'X';  // the font keeps its own copy of the name
    EXPECT_STREQ(first->getFileName(), "strip.bmp");
    EXPECT_EQ(manager.getFont("strip.bmp"), first);
    Font* dotted = manager.getFont("./strip.bmp");
    EXPECT_NE(dotted, first);
    EXPECT_EQ(manager.fonts.size(), 2);
    EXPECT_EQ(manager.getFont("./strip.bmp"), dotted);
    EXPECT_EQ(manager.fonts.size(), 2);
    // Names that differ only in case are different files, and so different fonts.
    zxtest::writeStrip("STRIP.bmp", zxtest::runsOf({1, 2}));
    Font* upper = manager.getFont("STRIP.bmp");
    EXPECT_NE(upper, first);
    EXPECT_STREQ(upper->getFileName(), "STRIP.bmp");
    EXPECT_EQ(manager.fonts.size(), 3);
    EXPECT_EQ(manager.getFont("strip.bmp"), first);
}

TEST_F(FontTest, InstanceIsOneManager) {
    EXPECT_NE(FontManager::instance(), nullptr);
    EXPECT_EQ(FontManager::instance(), FontManager::instance());
}

TEST_F(FontTest, BlankNameIsFatal) {
    EXPECT_EXIT(manager.getFont(""), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(zxtest::lastLogLine(), "Font::load unable to load blank filename");
    EXPECT_EXIT(Font font(nullptr), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(zxtest::lastLogLine(), "Font::load unable to load blank filename");
}

TEST_F(FontTest, MissingStripIsFatal) {
    EXPECT_EXIT(manager.getFont("nothing.png"), ::testing::ExitedWithCode(1), "");
    auto lines = zxtest::readLines("log.txt");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Font::load fontfile nothing.png");
    EXPECT_EQ(lines.back(), "Font::load unable to load file nothing.png");
}

// The game's own strip, cut the way the game cuts it.
class GameFontTest : public ::testing::Test {
protected:
    zxtest::SdlScreen sdl;
    FontManager manager;
    std::string path = std::string(ZX_SOURCE_GFX_DIR) + "/font-bauhaus93-blue-18pt.png";
    Font* font = manager.getFont(path.c_str());

    int width(char c) { return font->glyphs[fontCharIndex[static_cast<unsigned char>(c)]].width; }
};

TEST_F(GameFontTest, Cuts94PlausibleGlyphsAndUsesTheWholeStrip) {
    ASSERT_NE(font->image, nullptr);
    EXPECT_EQ(font->getHeight(), 24);
    int end = 0;
    for (int i = 0; i < 94; ++i) {
        SCOPED_TRACE(std::string(1, fontCharOrder[i]));
        const Glyph& g = font->glyphs[i];
        EXPECT_GE(g.width, 2);
        EXPECT_LE(g.width, 16);
        EXPECT_GT(g.x, end - (i == 0 ? 1 : 0));  // at least one blank column between glyphs
        end = g.x + g.width;
    }
    // The last glyph ends at the strip's right edge or just before it: no ink was left over.
    EXPECT_LE(end, font->image->w);
    EXPECT_GE(end, font->image->w - 2);
    EXPECT_EQ(font->spaceWidth, width('J'));
}

TEST_F(GameFontTest, GlyphsAreNeitherSplitNorMerged) {
    // A split glyph shifts every glyph after it by one position and a merged one the other way;
    // the shapes of the face would then no longer match these relations.
    EXPECT_GT(width('W'), width('I'));
    EXPECT_GT(width('M'), width('l'));
    EXPECT_GT(width('m'), width('n'));
    EXPECT_GT(width('n'), width('i'));
    EXPECT_GT(width('w'), width('r'));
    EXPECT_GT(width('@'), width('.'));
    EXPECT_GT(width('%'), width('!'));
    EXPECT_GT(width('"'), width('\''));  // the double quote is one glyph, not two strokes
    EXPECT_LE(width('.'), 5);
    EXPECT_LE(width('|'), 5);
    for (auto pair : {"()", "[]", "{}", "<>", "bd", "pq", "/\\", "69"}) {
        SCOPED_TRACE(pair);
        EXPECT_NEAR(width(pair[0]), width(pair[1]), 1);
    }
    // The digits of this face are all about as wide as each other.
    for (char d = '1'; d <= '9'; ++d) EXPECT_NEAR(width(d), width('0'), 2) << d;
}

TEST_F(GameFontTest, DrawnTextSpansTheMeasuredWidth) {
    SDL_Surface* screen = sdl.surface();
    for (const char* text : {"New Game", "Undo Move", "Hint", "Player 1's turn", "Won: 0"}) {
        SCOPED_TRACE(text);
        zxtest::fillWhite(screen);
        int tw = font->textWidth("%s", text);
        font->drawText(screen, Rect(100, 50, 500, 80), 0, 0, "%s", text);
        SDL_Rect box = zxtest::inkBox(screen);
        // Ink begins at the first glyph and ends at the last glyph's right edge, one pixel of
        // gap before the measured end; anti-aliased edges may leave a pixel or so blank.
        EXPECT_GE(box.x, 100);
        EXPECT_LE(box.x, 102);
        EXPECT_LE(box.x + box.w, 100 + tw - 1);
        EXPECT_GE(box.x + box.w, 100 + tw - 3);
        EXPECT_GE(box.y, 50);
        EXPECT_LE(box.y + box.h, 50 + 24);
    }
}

TEST_F(GameFontTest, OpaqueInkKeepsTheGlyphColourAndTheBackgroundStays) {
    SDL_Surface* screen = sdl.surface();
    Uint32 back = SDL_MapRGB(screen->format, 247, 215, 140);
    SDL_FillRect(screen, nullptr, back);
    font->drawText(screen, Rect(10, 10, 400, 40), 0, 0, "%s", "HIWM");
    int glyphColour = 0;
    int other = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 420; ++x) {
            auto rgb = zxtest::rgbAt(screen, x, y);
            // SDL's alpha blend can be one step off even for opaque pixels.
            auto [r, g, b] = rgb;
            if (std::abs(r - 12) <= 1 && std::abs(g - 28) <= 1 && std::abs(b - 110) <= 1)
                ++glyphColour;
            if (x >= 10 + font->textWidth("HIWM") || y < 10 || y >= 34)
                if (rgb != std::make_tuple(247, 215, 140)) ++other;
        }
    EXPECT_GT(glyphColour, 100);
    EXPECT_EQ(other, 0);
}

} // namespace
