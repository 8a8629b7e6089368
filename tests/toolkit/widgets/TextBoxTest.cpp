/*
 * Unit tests for the TextBox widget, run with GoogleTest against a real SDL screen surface. A
 * fixture builds one box spanning 10,20 to 210,50 and attaches a Recorder that counts the box's
 * change and click notifications. Helpers send keys and measure text with the box's own font. The
 * tests cover construction, the key-to-character table, insertion and removal at the cursor,
 * length limits, focus from mouse presses, read-only mode, and drawing of the fill, bevel, text
 * and blinking cursor. Most key tests call focus() first, because the tests expect an unfocused
 * box to refuse keys.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Recorder.h"
#include "SdlSupport.h"
#include "WidgetFixture.h"
#include "toolkit/Font.h"
#include "toolkit/widgets/TextBox.h"

namespace {

// Bitmap font used by the tests that measure text; the directory prefix comes from the
// ZX_SOURCE_GFX_DIR string macro.
const char* const fontPath = ZX_SOURCE_GFX_DIR "/font-bauhaus93-blue-18pt.png";

class TextBoxTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the box and probe and destroyed after them.
    zxtest::SdlScreen screen;
    // Rect takes two corners, so this box is 200 wide and 30 high, as the first test checks.
    TextBox box{Rect(10, 20, 210, 50)};
    zxtest::Recorder probe;

    // Attaching in SetUp lets every test count notifications from zero.
    void SetUp() override { probe.attach(box); }

    // Gives the box the focus the way a user does.
    void focus() { ASSERT_TRUE(box.mouseDown(15, 25, 1)); }

    // Returns whether the box handled the key; the modifier and unicode character default to none.
    bool key(int sym, int mod = 0, Uint16 unicode = 0) { return box.onKey(sym, mod, unicode); }

    // Passes the text through "%s" so that a '%' inside s is measured as a character. It needs a
    // font set first, because the box starts with a null font.
    int widthOf(const std::string& s) { return box.font->textWidth("%s", s.c_str()); }
};

TEST_F(TextBoxTest, StartsEmptySunkenAndUnfocused) {
    EXPECT_EQ(box.x, 10u);
    EXPECT_EQ(box.y, 20u);
    EXPECT_EQ(box.width, 200u);
    EXPECT_EQ(box.height, 30u);
    EXPECT_STREQ(box.getText(), "");
    EXPECT_EQ(box.length, 0);
    EXPECT_EQ(box.cursor, 0);
    // The default maximum length of 1023 matches the cut that setText applies in a later test.
    EXPECT_EQ(box.getMaxLength(), 1023);
    EXPECT_EQ(box.font, nullptr);
    EXPECT_EQ(box.cursorX, 10);
    EXPECT_EQ(box.blink, 0);
    EXPECT_FALSE(box.hasFocus());
    EXPECT_EQ(box.borderStyle, BorderStyle::Sunken);
    EXPECT_EQ(box.cursorColour, zxtest::mapRGB(screen.surface(), 255, 0, 0));

    // Sunken: the darker bevel on the top and left edges.
    box.setBackColour(zxtest::mapRGB(screen.surface(), 247, 215, 140));
    // The bevel is the back colour shifted by 48 per channel and clamped. The top-left edge is
    // 247-48=199, 215-48=167 and 140-48=92. The bottom-right edge is 247+48 and 215+48, both
    // clamped to 255, and 140+48=188.
    EXPECT_EQ(box.topLeftEdgeColour, zxtest::mapRGB(screen.surface(), 199, 167, 92));
    EXPECT_EQ(box.bottomRightEdgeColour, zxtest::mapRGB(screen.surface(), 255, 255, 188));
}

TEST_F(TextBoxTest, FractionalRectangleIsTruncated) {
    // Position truncates, 10.7 to 10 and 20.9 to 20. Size is truncated from the float difference,
    // 50.2-10.7=39.5 to 39 and 45.8-20.9=24.9 to 24, not from the truncated corners.
    TextBox other(Rect(10.7f, 20.9f, 50.2f, 45.8f));
    EXPECT_EQ(other.x, 10u);
    EXPECT_EQ(other.y, 20u);
    EXPECT_EQ(other.width, 39u);
    EXPECT_EQ(other.height, 24u);
}

// One row of the typing table: the key sent and the byte expected at the end of the text.
struct TypedKey {
    int sym;
    int mod;
    Uint16 unicode;
    int expected; // the character stored, 0 for none
};

// Gives each parameterised case a readable name in the test output instead of a byte dump.
void PrintTo(const TypedKey& k, std::ostream* os) {
    *os << "sym" << k.sym << "_mod" << k.mod << "_u" << k.unicode;
}

class TextBoxTyping : public TextBoxTest, public ::testing::WithParamInterface<TypedKey> {};

// setText leaves the cursor after "ab", so an accepted key appends and raises both length and
// cursor to 3. A refused key returns false and fires no change.
TEST_P(TextBoxTyping, KeyGivesCharacterOrNothing) {
    const TypedKey& k = GetParam();
    focus();
    box.setText("ab");
    bool handled = key(k.sym, k.mod, k.unicode);
    if (k.expected != 0) {
        EXPECT_TRUE(handled);
        std::string want = std::string("ab") + static_cast<char>(k.expected);
        EXPECT_EQ(std::string(box.getText()), want);
        EXPECT_EQ(box.length, 3);
        EXPECT_EQ(box.cursor, 3);
        EXPECT_EQ(probe.changes, 1);
    } else {
        EXPECT_FALSE(handled);
        EXPECT_STREQ(box.getText(), "ab");
        EXPECT_EQ(box.length, 2);
        EXPECT_EQ(box.cursor, 2);
        EXPECT_EQ(probe.changes, 0);
    }
}

// Shift upper-cases letters but leaves '1' and ';' alone, and Ctrl is ignored. Keypad digits and
// the keypad period map to characters. A nonzero unicode value overrides the key code, and only
// its low byte is kept: 0x141 stores 0x41, while 0x100 and 0x3000 have a zero low byte and are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Keys, TextBoxTyping,
    ::testing::Values(TypedKey{'a', 0, 0, 'a'}, TypedKey{'q', KMOD_LSHIFT, 0, 'Q'},
                      TypedKey{'z', KMOD_RSHIFT, 0, 'Z'}, TypedKey{'m', KMOD_LCTRL, 0, 'm'},
                      TypedKey{'1', KMOD_LSHIFT, 0, '1'}, TypedKey{';', KMOD_RSHIFT, 0, ';'},
                      TypedKey{' ', 0, 0, ' '}, TypedKey{'!', 0, 0, '!'}, TypedKey{'@', 0, 0, '@'},
                      TypedKey{'[', 0, 0, '['}, TypedKey{'_', 0, 0, '_'},
                      TypedKey{SDLK_KP0, 0, 0, '0'}, TypedKey{SDLK_KP7, 0, 0, '7'},
                      TypedKey{SDLK_KP9, 0, 0, '9'}, TypedKey{SDLK_KP_PERIOD, 0, 0, '.'},
                      // keys outside the table
                      TypedKey{'`', 0, 0, 0}, TypedKey{'H', 0, 0, 0}, TypedKey{'{', 0, 0, 0},
                      TypedKey{SDLK_RETURN, 0, 0, 0}, TypedKey{SDLK_UP, 0, 0, 0},
                      TypedKey{SDLK_DOWN, 0, 0, 0}, TypedKey{SDLK_F1, 0, 0, 0},
                      TypedKey{SDLK_KP_PLUS, 0, 0, 0}, TypedKey{SDLK_LSHIFT, KMOD_LSHIFT, 0, 0},
                      // the character wins over the key code, stored as its low 8 bits
                      TypedKey{'a', 0, 'x', 'x'}, TypedKey{SDLK_F1, 0, 0xE9, 0xE9},
                      TypedKey{'a', 0, 0x141, 0x41},
                      // low 8 bits 0: refused, never a NUL inside the text
                      TypedKey{'a', 0, 0x100, 0}, TypedKey{'a', 0, 0x3000, 0}));

// HOME puts the cursor at 0, so 'x' is inserted at the front. RIGHT then moves past 'a', so 'b'
// lands at index 2. cursorX is the left edge 10 plus the width of the text before the cursor.
TEST_F(TextBoxTest, InsertsAtTheCursor) {
    box.setFont(FontManager::instance()->getFont(fontPath));
    focus();
    box.setText("ace");
    EXPECT_TRUE(key(SDLK_HOME));
    EXPECT_TRUE(key('x'));
    EXPECT_STREQ(box.getText(), "xace");
    EXPECT_EQ(box.cursor, 1);
    EXPECT_TRUE(key(SDLK_RIGHT));
    EXPECT_TRUE(key('b'));
    EXPECT_STREQ(box.getText(), "xabce");
    EXPECT_EQ(box.cursor, 3);
    EXPECT_EQ(box.length, 5);
    EXPECT_EQ(box.cursorX, 10 + widthOf("xab"));
    EXPECT_EQ(probe.changes, 2);
}

// One removal case: the starting text and cursor, the key sent, whether it is handled, and the
// text and cursor expected afterwards.
struct Removal {
    const char* text;
    int cursor;
    int sym;
    bool handled;
    const char* after;
    int cursorAfter;
};

void PrintTo(const Removal& r, std::ostream* os) {
    *os << (r.text[0] ? r.text : "empty") << "_at" << r.cursor << "_sym" << r.sym;
}

class TextBoxRemoval : public TextBoxTest, public ::testing::WithParamInterface<Removal> {};

// Setting the cursor field directly does not move cursorX; updateCursor recomputes it from the
// font.
TEST_P(TextBoxRemoval, RemovesOrRefuses) {
    const Removal& r = GetParam();
    box.setFont(FontManager::instance()->getFont(fontPath));
    focus();
    box.setText(r.text);
    box.cursor = r.cursor;
    box.updateCursor();
    EXPECT_EQ(key(r.sym), r.handled);
    EXPECT_STREQ(box.getText(), r.after);
    EXPECT_EQ(box.length, static_cast<int>(std::string(r.after).size()));
    EXPECT_EQ(box.cursor, r.cursorAfter);
    EXPECT_EQ(probe.changes, r.handled ? 1 : 0);
    // Only the prefix before the new cursor counts toward cursorX, for example "a" for "ac" at
    // cursor 1.
    std::string before(r.after, static_cast<size_t>(r.cursorAfter));
    EXPECT_EQ(box.cursorX, 10 + widthOf(before));
}

// Backspace at position 0 and Delete at the end have nothing to remove. They return false, leave
// the text unchanged and fire no change notification.
INSTANTIATE_TEST_SUITE_P(Keys, TextBoxRemoval,
                         ::testing::Values(Removal{"abc", 3, SDLK_BACKSPACE, true, "ab", 2},
                                           Removal{"abc", 2, SDLK_BACKSPACE, true, "ac", 1},
                                           Removal{"abc", 1, SDLK_BACKSPACE, true, "bc", 0},
                                           Removal{"abc", 0, SDLK_BACKSPACE, false, "abc", 0},
                                           Removal{"abc", 0, SDLK_DELETE, true, "bc", 0},
                                           Removal{"abc", 1, SDLK_DELETE, true, "ac", 1},
                                           Removal{"abc", 2, SDLK_DELETE, true, "ab", 2},
                                           Removal{"abc", 3, SDLK_DELETE, false, "abc", 3},
                                           Removal{"a", 1, SDLK_BACKSPACE, true, "", 0},
                                           Removal{"", 0, SDLK_BACKSPACE, false, "", 0},
                                           Removal{"", 0, SDLK_DELETE, false, "", 0}));

// A cursor key at the limit of the text is still reported as handled, for example RIGHT at 3 stays
// at 3. Cursor moves never fire a change notification.
TEST_F(TextBoxTest, CursorKeysStopAtBothEndsButAreHandled) {
    box.setFont(FontManager::instance()->getFont(fontPath));
    focus();
    box.setText("abc");
    struct Step {
        int sym;
        int cursor;
    };
    const Step steps[] = {{SDLK_RIGHT, 3}, {SDLK_END, 3},   {SDLK_LEFT, 2}, {SDLK_HOME, 0},
                          {SDLK_LEFT, 0},  {SDLK_RIGHT, 1}, {SDLK_END, 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.sym);
        EXPECT_TRUE(key(s.sym));
        EXPECT_EQ(box.cursor, s.cursor);
        EXPECT_EQ(box.cursorX, 10 + widthOf(std::string("abc", static_cast<size_t>(s.cursor))));
    }
    EXPECT_STREQ(box.getText(), "abc");
    EXPECT_EQ(probe.changes, 0);
}

// setText keeps the first 1023 of 2000 characters, puts the cursor at the end, and fires no
// change.
TEST_F(TextBoxTest, SetTextCutsAt1023AndTypingStopsThere) {
    focus();
    box.setText(std::string(2000, 'k').c_str());
    EXPECT_EQ(box.length, 1023);
    EXPECT_EQ(box.cursor, 1023);
    EXPECT_EQ(std::string(box.getText()), std::string(1023, 'k'));
    EXPECT_EQ(probe.changes, 0);

    EXPECT_FALSE(key('a'));
    // Raising the maximum above 1023 does not allow more typing, so the buffer size is a second
    // limit.
    box.setMaxLength(5000); // the buffer still limits typing
    EXPECT_FALSE(key('a'));
    EXPECT_EQ(box.length, 1023);

    // Backspace frees one slot, so exactly one character fits again, at index 1022.
    EXPECT_TRUE(key(SDLK_BACKSPACE));
    EXPECT_TRUE(key('a'));
    EXPECT_EQ(box.length, 1023);
    EXPECT_EQ(box.getText()[1022], 'a');
    EXPECT_FALSE(key('b'));
}

// The maximum length only blocks typing. setText with a longer text keeps all six characters, and
// deletion still works.
TEST_F(TextBoxTest, MaxLengthStopsTypingButDoesNotCut) {
    focus();
    box.setMaxLength(3);
    EXPECT_EQ(box.getMaxLength(), 3);
    box.setText("abcdef");
    EXPECT_STREQ(box.getText(), "abcdef");
    EXPECT_FALSE(key('g'));

    box.setText("a");
    EXPECT_TRUE(key('b'));
    EXPECT_TRUE(key('c'));
    EXPECT_FALSE(key('d'));
    EXPECT_STREQ(box.getText(), "abc");
    // Removing still works in a full box.
    EXPECT_TRUE(key(SDLK_BACKSPACE));
    EXPECT_STREQ(box.getText(), "ab");
}

// A null text is ignored, and setText never fires a change or click notification.
TEST_F(TextBoxTest, SetTextIgnoresNullAndFiresNothing) {
    box.setText("keep");
    box.setText(nullptr);
    EXPECT_STREQ(box.getText(), "keep");
    EXPECT_EQ(box.length, 4);
    EXPECT_EQ(box.cursor, 4);
    EXPECT_EQ(probe.changes, 0);
    EXPECT_EQ(probe.clicks, 0);
    // Without a font the cursor stays at the left.
    EXPECT_EQ(box.cursorX, 10);
}

// The cursor position is the sum, over '5', '%' and 'd', of each glyph's width plus one pixel.
// This shows "%d" is measured as two characters and not read as a format directive.
TEST_F(TextBoxTest, PercentSignIsMeasuredAsACharacter) {
    Font* font = FontManager::instance()->getFont(fontPath);
    box.setFont(font);
    box.setText("5%d");
    auto glyphWidth = [&](char c) {
        return font->glyphs[fontCharIndex[static_cast<unsigned char>(c)]].width + 1;
    };
    EXPECT_EQ(box.cursorX, 10 + glyphWidth('5') + glyphWidth('%') + glyphWidth('d'));
}

// loadFont and setFont leave cursorX at 10 until updateCursor is called.
TEST_F(TextBoxTest, FontSettersDoNotMoveTheCursorLine) {
    box.setText("abc");
    EXPECT_EQ(box.cursorX, 10);
    box.loadFont(fontPath);
    EXPECT_EQ(box.font, FontManager::instance()->getFont(fontPath));
    EXPECT_EQ(box.cursorX, 10);
    box.updateCursor();
    EXPECT_EQ(box.cursorX, 10 + widthOf("abc"));
}

// Both far edges count as inside. Each inside press returns true, gives focus and adds one click.
// Each outside press returns false and removes focus.
TEST_F(TextBoxTest, PressFocusesInsideAndUnfocusesOutside) {
    // The box spans 10..210 by 20..50, both far edges inside.
    const zxtest::HitCase presses[] = {{10, 20, true},   {210, 50, true},  {9, 30, false},
                                       {211, 30, false}, {100, 19, false}, {100, 51, false},
                                       {-1, 30, false},  {100, 35, true}};
    int clicks = 0;
    for (const zxtest::HitCase& p : presses) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(box.mouseDown(p.x, p.y, 1), p.inside);
        EXPECT_EQ(box.hasFocus(), p.inside);
        if (p.inside) ++clicks;
        EXPECT_EQ(probe.clicks, clicks);
    }
}

// A press far to the right does not move the cursor from 0.
TEST_F(TextBoxTest, PressDoesNotMoveTheCursor) {
    box.setText("abc");
    focus();
    EXPECT_TRUE(key(SDLK_HOME));
    EXPECT_TRUE(box.mouseDown(200, 30, 1));
    EXPECT_EQ(box.cursor, 0);
}

TEST_F(TextBoxTest, KeysNeedTheFocus) {
    box.setText("abc");
    for (int sym :
         std::initializer_list<int>{'a', SDLK_LEFT, SDLK_HOME, SDLK_BACKSPACE, SDLK_DELETE}) {
        SCOPED_TRACE(sym);
        EXPECT_FALSE(key(sym));
    }
    EXPECT_STREQ(box.getText(), "abc");
    EXPECT_EQ(box.cursor, 3);
    focus();
    // The press is outside the box, so it takes the focus away.
    box.mouseDown(500, 500, 1); // a press elsewhere takes the focus away
    EXPECT_FALSE(key('a'));
    EXPECT_STREQ(box.getText(), "abc");
}

// Read-only boxes still report and count clicks but never take focus from a press.
TEST_F(TextBoxTest, ReadOnlyBoxClicksButNeverFocusesOrEdits) {
    box.setText("abc");
    box.setReadOnly(true);
    EXPECT_TRUE(box.mouseDown(15, 25, 1));
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_FALSE(box.hasFocus());

    // Forcing the focus flag does not matter: every key in this list is refused.
    box.setFocus(true); // even with the flag forced, every key is refused
    for (int sym : std::initializer_list<int>{'a', SDLK_LEFT, SDLK_HOME, SDLK_END, SDLK_BACKSPACE,
                                              SDLK_DELETE}) {
        SCOPED_TRACE(sym);
        EXPECT_FALSE(key(sym));
    }
    EXPECT_STREQ(box.getText(), "abc");
    EXPECT_EQ(box.cursor, 3);
    EXPECT_EQ(probe.changes, 0);
}

// Drawing onto the screen surface, with distinct colours for each part.
class TextBoxDrawing : public TextBoxTest {
protected:
    // Filled in SetUp with the screen surface and with distinct fill, inactive and cursor colours
    // over a green background.
    SDL_Surface* s = nullptr;
    Uint32 back = 0, inactive = 0, red = 0;

    void SetUp() override {
        TextBoxTest::SetUp();
        s = screen.surface();
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, zxtest::mapRGB(s, 0, 255, 0));
        back = zxtest::mapRGB(s, 250, 250, 250);
        inactive = zxtest::mapRGB(s, 100, 100, 100);
        red = zxtest::mapRGB(s, 255, 0, 0);
        box.setBackColour(back);
        box.setInactiveColour(inactive);
    }

    // Samples the pixel 2 right of a cursor position at row 30. A red pixel there means the cursor
    // line was drawn.
    bool cursorShownAt(int cx) { return zxtest::pixelAt(s, cx + 2, 30) == red; }
};

// Unfocused, the box fills with the inactive colour; focused, it fills with the back colour. The
// frame lines lie on y=20, x=10, y=50 and x=210, and x=211 keeps the green background.
TEST_F(TextBoxDrawing, FillAndFrame) {
    box.draw(s);
    EXPECT_EQ(zxtest::pixelAt(s, 100, 35), inactive);
    EXPECT_EQ(zxtest::pixelAt(s, 100, 20), box.topLeftEdgeColour);
    EXPECT_EQ(zxtest::pixelAt(s, 10, 35), box.topLeftEdgeColour);
    // Right and bottom lines lie one pixel outside the fill.
    EXPECT_EQ(zxtest::pixelAt(s, 100, 50), box.bottomRightEdgeColour);
    EXPECT_EQ(zxtest::pixelAt(s, 210, 35), box.bottomRightEdgeColour);
    EXPECT_EQ(zxtest::pixelAt(s, 211, 35), zxtest::mapRGB(s, 0, 255, 0));
    EXPECT_FALSE(cursorShownAt(10)); // no cursor without the focus
    EXPECT_EQ(box.blink, 0);

    focus();
    box.draw(s);
    EXPECT_EQ(zxtest::pixelAt(s, 100, 35), back);
}

// With one glyph that has ink in 2 columns and 10 rows, the ink appears at x 12..13 and y 22..31.
// This places the text 2 pixels in from the corner at 10,20.
TEST_F(TextBoxDrawing, TextStartsTwoPixelsInFromTheTopLeftCorner) {
    box.setFont(zxtest::makeStripFont(10)); // every glyph 2 columns of ink, 10 rows high
    box.setText("A");
    box.draw(s);
    const Uint32 ink = zxtest::stripInk(s->format);
    for (int y = 20; y <= 35; ++y) {
        for (int x = 10; x <= 15; ++x) {
            bool inGlyph = (x == 12 || x == 13) && y >= 22 && y <= 31;
            EXPECT_EQ(zxtest::pixelAt(s, x, y) == ink, inGlyph) << x << "," << y;
        }
    }
}

// Each focused draw advances blink modulo 17. The cursor shows while the phase is 0..8, which is 9
// draws on and 8 off.
TEST_F(TextBoxDrawing, CursorBlinksWithAPeriodOf17Draws) {
    focus();
    for (int draw = 1; draw <= 35; ++draw) {
        SCOPED_TRACE(draw);
        box.draw(s);
        int phase = (draw - 1) % 17;
        EXPECT_EQ(cursorShownAt(10), phase <= 8);
        EXPECT_EQ(box.blink, (phase + 1) % 17);
    }
    // The cursor line runs from y + 2 to y + h - 4.
    box.blink = 0;
    box.draw(s);
    EXPECT_EQ(zxtest::pixelAt(s, 12, 22), red);
    EXPECT_EQ(zxtest::pixelAt(s, 12, 46), red);
    EXPECT_NE(zxtest::pixelAt(s, 12, 47), red);
    EXPECT_NE(zxtest::pixelAt(s, 12, 21), red);
}

// Draws while unfocused leave the counter at 5, and counting resumes at 6 once focus returns.
TEST_F(TextBoxDrawing, BlinkCounterHoldsWhileUnfocused) {
    focus();
    for (int i = 0; i < 5; ++i) box.draw(s);
    EXPECT_EQ(box.blink, 5);
    box.mouseDown(500, 500, 1);
    for (int i = 0; i < 20; ++i) box.draw(s);
    EXPECT_EQ(box.blink, 5);
    focus();
    box.draw(s);
    EXPECT_EQ(box.blink, 6);
}

TEST_F(TextBoxDrawing, CursorFollowsTheTextAndTextIsCutInside) {
    box.setFont(FontManager::instance()->getFont(fontPath));
    focus();
    // Shift with 'h' types 'H', so the text becomes "Hello" and the cursor follows its width.
    EXPECT_TRUE(key('h', KMOD_LSHIFT));
    for (char c : std::string("ello")) EXPECT_TRUE(key(c));
    box.draw(s);
    EXPECT_TRUE(cursorShownAt(10 + widthOf("Hello")));
    EXPECT_FALSE(cursorShownAt(10));

    // Text is drawn in the inset area: some pixel there is neither fill nor cursor.
    auto inkBetween = [&](int x0, int x1) {
        for (int y = 22; y < 46; ++y)
            for (int x = x0; x <= x1; ++x) {
                Uint32 p = zxtest::pixelAt(s, x, y);
                if (p != back && p != red) return true;
            }
        return false;
    };
    EXPECT_TRUE(inkBetween(12, 10 + widthOf("Hello")));

    // A long text stops at the inner right edge (x + w - 4); nothing is drawn beyond it.
    box.setText(std::string(200, 'W').c_str());
    // Blink 9 is in the hidden phase, so the cursor stays off for this draw.
    box.blink = 9; // keep the cursor out of the picture
    box.draw(s);
    EXPECT_TRUE(inkBetween(12, 150));
    // The inner right edge is 210-4=206, so x 207..209 must hold only fill even with 200 wide
    // glyphs.
    EXPECT_FALSE(inkBetween(207, 209));
}

} // namespace
