// Labels (text at the top left, truncation, percent signs) and images (fixed destination, own
// size, fatal load).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

using zxtest::RGB;
using zxtest::Span;

namespace {

const RGB white{255, 255, 255};
const RGB red{200, 0, 0};
const RGB blue{0, 0, 200};

using LabelTest = zxtest::WidgetTest;
using ImageTest = zxtest::WidgetTest;

// Fractions are dropped: the first label's corner 10.5, 20.5 becomes 10, 20 and its 40 x 20.4 size
// becomes 40 x 20. A fresh label has empty text and no font.
TEST_F(LabelTest, GeometryFromRectangleOrTwoPoints) {
    Label a(Rect(10.5f, 20.5f, 50.5f, 40.9f));
    EXPECT_EQ(a.x, 10u);
    EXPECT_EQ(a.y, 20u);
    EXPECT_EQ(a.width, 40u);
    EXPECT_EQ(a.height, 20u);
    Label b(Point(5, 6), Point(25.9f, 16));
    EXPECT_EQ(b.x, 5u);
    EXPECT_EQ(b.y, 6u);
    EXPECT_EQ(b.width, 20u);
    EXPECT_EQ(b.height, 10u);
    EXPECT_STREQ(b.getText(), "");
    EXPECT_EQ(b.font, nullptr);
}

struct LengthCase {
    size_t length;
    size_t stored;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.length << "_chars"; }

class LabelLengthTest : public LabelTest, public ::testing::WithParamInterface<LengthCase> {};

// The text repeats the alphabet, so a wrong cut shows up as a prefix mismatch. The kept length is
// the smaller of the input length and 1023, so 1024 and 5000 characters both keep exactly the
// first 1023.
TEST_P(LabelLengthTest, KeepsAtMost1023Characters) {
    std::string text;
    for (size_t i = 0; i < GetParam().length; ++i) text += static_cast<char>('a' + i % 26);
    Label label(Rect(0, 0, 10, 10));
    label.setText(text.c_str());
    EXPECT_EQ(std::strlen(label.getText()), GetParam().stored);
    EXPECT_EQ(std::string(label.getText()), text.substr(0, GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LabelLengthTest,
                         ::testing::Values(LengthCase{0, 0}, LengthCase{1022, 1022},
                                           LengthCase{1023, 1023}, LengthCase{1024, 1023},
                                           LengthCase{5000, 1023}));

TEST_F(LabelTest, ShorterTextReplacesLongerOne) {
    Label label(Rect(0, 0, 10, 10));
    label.setText("Player 1's turn");
    label.setText("Won");
    EXPECT_STREQ(label.getText(), "Won");
}

// A lands at the corner x 20 and B at 22. The ink box is only 4 wide, A, the gap and B, which
// shows the label fills nothing else of its 180 x 30 rectangle.
TEST_F(LabelTest, DrawsAtTheTopLeftWithoutFilling) {
    Label label(Rect(20, 30, 200, 60));
    label.setFont(testFont());
    label.setText("AB");
    clear();
    label.draw(screen());
    EXPECT_EQ(glyphsAt(30), (std::vector<Span>{{20, 1, 0}, {22, 2, 1}}));
    SDL_Rect box = zxtest::inkBox(screen());
    EXPECT_EQ(box.x, 20);
    EXPECT_EQ(box.y, 31);
    EXPECT_EQ(box.w, 4);
}

// The text is stored and drawn as given, with no format expansion: both percent signs come out as
// the same glyph, with d between them.
TEST_F(LabelTest, PercentSignIsAnOrdinaryCharacter) {
    Label label(Rect(0, 0, 200, 20));
    label.setFont(testFont());
    label.setText("%d%");
    EXPECT_STREQ(label.getText(), "%d%");
    clear();
    label.draw(screen());
    EXPECT_EQ(glyphsAt(0),
              (std::vector<Span>{{0, 3, 66}, {4, 2, fontCharIndex['d']}, {7, 3, 66}}));
}

// The label runs from x 10 to 17. A ends at 11 and B at 14, but C would end at 18, past the edge,
// so only A and B are drawn. The height is not clipped at all.
TEST_F(LabelTest, TextEndsWithTheLastGlyphInsideTheRightEdge) {
    Label label(Rect(10, 0, 17, 2)); // "ABC": C would end at 18; only 2 rows high
    label.setFont(testFont());
    label.setText("ABC");
    clear();
    label.draw(screen());
    EXPECT_EQ(glyphsAt(0), (std::vector<Span>{{10, 1, 0}, {12, 2, 1}}));
    // A font taller than the label still draws its full height.
    SDL_Rect box = zxtest::inkBox(screen());
    EXPECT_EQ(box.y + box.h, zxtest::stripHeight);
}

// Without a font, draw leaves every pixel as clear() left it.
TEST_F(LabelTest, WithoutFontNothingIsDrawn) {
    Label label(Rect(0, 0, 200, 20));
    label.setText("AB");
    clear();
    label.draw(screen());
    EXPECT_EQ(zxtest::inkBox(screen()).w, 0);
}

// Two labels loading the same file must end up sharing one font pointer, not two loads.
TEST_F(LabelTest, LoadFontUsesTheSharedManager) {
    zxtest::writeStrip("shared.bmp", zxtest::runsOf({1, 2, 3}));
    Label a(Rect(0, 0, 10, 10));
    Label b(Rect(0, 0, 10, 10));
    a.loadFont("shared.bmp");
    b.loadFont("shared.bmp");
    EXPECT_NE(a.font, nullptr);
    EXPECT_EQ(a.font, b.font);
}

// The destination is taken from the rectangle at construction. Moving the widget to 100, 100
// afterwards leaves the 10 x 10 picture at 20..29, 30..39.
TEST_F(ImageTest, DrawsAtThePlaceCapturedWhenMade) {
    zxtest::writePicture("pic.bmp", 10, 10, red);
    Image image(Rect(20, 30, 40, 50));
    EXPECT_EQ(image.destRect.x, 20);
    EXPECT_EQ(image.destRect.y, 30);
    EXPECT_EQ(image.destRect.w, 20);
    EXPECT_EQ(image.destRect.h, 20);
    image.load("pic.bmp");
    image.setPosition(100u, 100u);
    clear();
    image.draw(screen());
    EXPECT_EQ(at(20, 30), red);
    EXPECT_EQ(at(29, 39), red);
    EXPECT_EQ(at(30, 30), white);
    EXPECT_EQ(at(100, 100), white);
}

// The 10 x 10 rectangle does not scale or crop: the 50 x 40 picture covers 20..69 and 30..69.
TEST_F(ImageTest, DrawsThePictureAtItsOwnSize) {
    zxtest::writePicture("big.bmp", 50, 40, red);
    Image image(Rect(20, 30, 30, 40)); // 10 x 10
    image.load("big.bmp");
    clear();
    image.draw(screen());
    EXPECT_EQ(at(69, 69), red);
    EXPECT_EQ(at(70, 69), white);
    EXPECT_EQ(at(69, 70), white);
}

// Only the picture's right half falls on the target, at x 0..4. The second pass checks the picture
// stays put: SDL's blit writes the clipped rectangle back into the destination it is given, which
// would move the red half to x 0 next time.
TEST_F(ImageTest, PartlyOffTheTargetStaysWhereItWas) {
    // Left half red, right half blue; the widget starts 5 pixels left of the target.
    zxtest::writePicture("pic.bmp", 10, 10, blue, 5, red);
    Image image(Rect(-5, 0, 5, 10));
    image.load("pic.bmp");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        clear();
        image.draw(screen());
        EXPECT_EQ(at(0, 0), blue);
        EXPECT_EQ(at(4, 9), blue);
        EXPECT_EQ(at(5, 0), white);
    }
}

// No ink appears in two cases: when no picture was loaded, and when a loaded picture is hidden.
TEST_F(ImageTest, InvisibleOrWithoutPictureDrawsNothing) {
    Image empty(Rect(0, 0, 10, 10));
    clear();
    empty.draw(screen());
    EXPECT_EQ(zxtest::inkBox(screen()).w, 0);

    zxtest::writePicture("pic.bmp", 10, 10, red);
    Image image(Rect(0, 0, 10, 10));
    image.load("pic.bmp");
    image.setVisible(false);
    image.draw(screen());
    EXPECT_EQ(zxtest::inkBox(screen()).w, 0);
}

// Only the 6 x 6 blue picture is drawn. Pixel 6, 6 stays white, so nothing of the red 10 x 10
// picture remains.
TEST_F(ImageTest, SecondLoadReplacesThePicture) {
    zxtest::writePicture("red.bmp", 10, 10, red);
    zxtest::writePicture("blue.bmp", 6, 6, blue);
    Image image(Rect(0, 0, 10, 10));
    image.load("red.bmp");
    image.load("blue.bmp");
    clear();
    image.draw(screen());
    EXPECT_EQ(at(0, 0), blue);
    EXPECT_EQ(at(6, 6), white);
}

// Unlike the button, the image ends the process with code 1 when a load fails. The death test runs
// the load in a child process, so the log line checked afterwards must have reached the log before
// that exit.
TEST_F(ImageTest, PictureThatFailsToLoadIsFatal) {
    zxtest::writePicture("red.bmp", 10, 10, red);
    Image image(Rect(0, 0, 10, 10));
    image.load("red.bmp");
    EXPECT_EXIT(image.load("../gfx/no-logo.png"), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(zxtest::lastLogLine(), "Trouble loading image ../gfx/no-logo.png");
}

} // namespace
