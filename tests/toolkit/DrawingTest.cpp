#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SdlSupport.h"
#include "TestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/Utilities.h"

namespace {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

const Uint32 ink = 0x00ff8040;

// A cleared 32-bit software surface; shapes are drawn relative to an origin inside it so that
// negative offsets stay on the surface.
class Canvas {
public:
    Canvas(int w = 64, int h = 64, int depth = 32) {
        surface = SDL_CreateRGBSurface(0, w, h, depth, 0, 0, 0, 0);
    }
    ~Canvas() { SDL_FreeSurface(surface); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Every pixel that is not 0, relative to (ox, oy).
    PixelSet inked(int ox = 0, int oy = 0) const {
        PixelSet set;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (zxtest::pixelAt(surface, x, y) != 0) set.insert({x - ox, y - oy});
        return set;
    }
    std::vector<Uint8> bytes() const {
        const Uint8* p = static_cast<const Uint8*>(surface->pixels);
        return std::vector<Uint8>(p, p + surface->h * surface->pitch);
    }

    SDL_Surface* surface;
};

struct LineCase {
    int x1, y1, x2, y2;
    PixelSet expected;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
}

class LineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTest, PlotsExactlyTheStatedPixels) {
    const LineCase& c = GetParam();
    Canvas canvas;
    const int o = 20;
    Drawing::drawLine(canvas.surface, ink, c.x1 + o, c.y1 + o, c.x2 + o, c.y2 + o);
    EXPECT_EQ(canvas.inked(o, o), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, LineTest,
    ::testing::Values(LineCase{0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
                      LineCase{3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
                      LineCase{0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
                      LineCase{0, 0, 2, -2, {{0, 0}, {1, -1}, {2, -2}}},
                      LineCase{5, -3, 5, -3, {{5, -3}}},
                      LineCase{0, 0, -4, 0, {{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}}},
                      LineCase{0, 0, 0, -3, {{0, 0}, {0, -1}, {0, -2}, {0, -3}}},
                      LineCase{0, 0, -3, -3, {{0, 0}, {-1, -1}, {-2, -2}, {-3, -3}}}));

// A 32-bit surface whose rows lie fewer bytes apart than a pixel is wide, so that the pixels of
// a steep or rising line share bytes with their neighbours: whichever is written later keeps
// the shared bytes, and the memory shows the order in which the pixels were plotted.
class OverlappingRows {
public:
    OverlappingRows(int w, int h, int pitch)
        : w(w), h(h), pitch(pitch), memory(static_cast<std::size_t>((h - 1) * pitch + 4 * w)) {
        surface = SDL_CreateRGBSurfaceFrom(memory.data(), w, h, 32, pitch, 0, 0, 0, 0);
    }
    ~OverlappingRows() { SDL_FreeSurface(surface); }
    OverlappingRows(const OverlappingRows&) = delete;
    OverlappingRows& operator=(const OverlappingRows&) = delete;

    // The memory that writing the pixels one after another in this order leaves.
    std::vector<Uint8> writtenInOrder(const std::vector<Pixel>& order) const {
        std::vector<Uint8> bytes(memory.size(), 0);
        for (const Pixel& p : order)
            std::memcpy(&bytes[static_cast<std::size_t>(p.second * pitch + p.first * 4)], &ink,
                        4);
        return bytes;
    }

    int w, h, pitch;
    std::vector<Uint8> memory;
    SDL_Surface* surface;
};

struct OrderCase {
    int x1, y1, x2, y2;
    int pitch;
    std::vector<Pixel> order; // the pixels from the first end point to the second
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") pitch " << c.pitch;
}

class LineOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(LineOrderTest, PlotsFromTheFirstEndPointToTheSecond) {
    const OrderCase& c = GetParam();
    OverlappingRows canvas(4, 4, c.pitch);
    ASSERT_NE(canvas.surface, nullptr);
    std::vector<Pixel> backwards(c.order.rbegin(), c.order.rend());
    ASSERT_NE(canvas.writtenInOrder(c.order), canvas.writtenInOrder(backwards))
        << "the case cannot tell the two orders apart";
    Drawing::drawLine(canvas.surface, ink, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(canvas.memory, canvas.writtenInOrder(c.order));
}

// The long axis upwards and downwards, along y (rows 1 byte apart) and along x on a rising
// diagonal (rows 3 bytes apart, so each pixel starts 1 byte after the one left of it).
INSTANTIATE_TEST_SUITE_P(
    Figures, LineOrderTest,
    ::testing::Values(OrderCase{0, 0, 1, 3, 1, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
                      OrderCase{1, 3, 0, 0, 1, {{1, 3}, {1, 2}, {0, 1}, {0, 0}}},
                      OrderCase{0, 2, 2, 0, 3, {{0, 2}, {1, 1}, {2, 0}}},
                      OrderCase{2, 0, 0, 2, 3, {{2, 0}, {1, 1}, {0, 2}}}));

TEST(DrawingTest, PointAndRectOverloadsTruncateTowardZero) {
    Canvas a, b;
    Drawing::drawLine(a.surface, ink, Point(2.9f, 3.9f), Point(10.99f, 7.5f));
    Drawing::drawLine(b.surface, ink, 2, 3, 10, 7);
    EXPECT_EQ(a.inked(), b.inked());

    Canvas rect;
    Drawing::drawRect(rect.surface, ink, Rect(2.7f, 3.2f, 6.9f, 5.5f));
    PixelSet outline;
    for (int x = 2; x <= 6; ++x) outline.insert({x, 3}), outline.insert({x, 5});
    outline.insert({2, 4});
    outline.insert({6, 4});
    EXPECT_EQ(rect.inked(), outline);

    Canvas circle, disc;
    Drawing::drawCircle(circle.surface, ink, Point(20.9f, 20.9f), 3);
    Drawing::fillCircle(disc.surface, ink, Point(20.9f, 20.9f), 3);
    Canvas circleInt, discInt;
    Drawing::drawCircle(circleInt.surface, ink, 20, 20, 3);
    Drawing::fillCircle(discInt.surface, ink, 20, 20, 3);
    EXPECT_EQ(circle.inked(), circleInt.inked());
    EXPECT_EQ(disc.inked(), discInt.inked());
}

TEST(DrawingTest, CirclesOfRadiusZeroOneAndEight) {
    Canvas zero;
    Drawing::drawCircle(zero.surface, ink, 20, 20, 0);
    EXPECT_EQ(zero.inked(20, 20), (PixelSet{{0, 0}}));

    Canvas one;
    Drawing::drawCircle(one.surface, ink, 20, 20, 1);
    EXPECT_EQ(one.inked(20, 20), (PixelSet{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}));

    PixelSet octant = {{0, 8}, {1, 8}, {2, 8}, {3, 7}, {4, 7}, {5, 6}};
    PixelSet expected;
    for (const Pixel& p : octant)
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                expected.insert({sx * p.first, sy * p.second});
                expected.insert({sx * p.second, sy * p.first});
            }
    Canvas eight;
    Drawing::drawCircle(eight.surface, ink, 20, 20, 8);
    EXPECT_EQ(eight.inked(20, 20), expected);
}

TEST(DrawingTest, FilledDiscOfRadiusFiveRowByRow) {
    Canvas canvas;
    Drawing::fillCircle(canvas.surface, ink, 20, 20, 5);
    const int halves[] = {0, 3, 4, 5, 5, 5}; // from the outermost row inwards
    PixelSet expected;
    for (int k = 0; k <= 5; ++k) {
        int n = 5 - k;
        for (int x = -halves[k]; x <= halves[k]; ++x) {
            expected.insert({x, n});
            expected.insert({x, -n});
        }
    }
    PixelSet drawn = canvas.inked(20, 20);
    EXPECT_EQ(drawn, expected);
    std::vector<int> rowWidths;
    for (int y = -5; y <= 5; ++y) {
        int width = 0;
        for (const Pixel& p : drawn)
            if (p.second == y) ++width;
        rowWidths.push_back(width);
    }
    EXPECT_EQ(rowWidths, (std::vector<int>{1, 7, 9, 11, 11, 11, 11, 11, 9, 7, 1}));

    Canvas dot;
    Drawing::fillCircle(dot.surface, ink, 20, 20, 0);
    EXPECT_EQ(dot.inked(20, 20), (PixelSet{{0, 0}}));
}

TEST(AngleTest, QuadrantsAxesAndFlip) {
    struct Case {
        double dx, dy;
        bool flip;
        double expected;
    };
    const double pi = 3.141592653589793;
    for (Case c : {Case{0, 0, false, 0}, Case{-1, 0, false, pi}, Case{0, 1, false, pi / 2},
                   Case{0, 1, true, 3 * pi / 2}, Case{1, -1, false, 7 * pi / 4},
                   Case{1, 1, false, pi / 4}, Case{-1, 1, false, 3 * pi / 4},
                   Case{-1, -1, false, 5 * pi / 4}, Case{2, 0, true, 0}})
        EXPECT_FLOAT_EQ(angleOf(c.dx, c.dy, c.flip), static_cast<float>(c.expected))
            << c.dx << "," << c.dy << (c.flip ? " flipped" : "");
    EXPECT_FLOAT_EQ(angleBetween(Point(5, 5), Point(5, 2), false), static_cast<float>(3 * pi / 2));
}

// Arcs of radius 4 around (32, 32). Whole degrees never fall on a rounding tie at this radius,
// so the points are, for 0 to 90 degrees: (4, 0) up to 7 degrees, (4, 1) up to 22, (4, 2) up
// to 28, (3, 2) up to 38, (3, 3) up to 51, (2, 3) up to 61, (2, 4) up to 67, (1, 4) up to 82,
// then (0, 4); neighbouring points touch, so the joining lines add nothing. On screen y grows
// downwards: that quarter lies above and right of the centre.
// Quadrants count counter-clockwise on screen from the right: 1 is above right, 3 below left.
PixelSet quartersOfRadiusFour(std::vector<int> quadrants) {
    const Pixel firstQuadrant[] = {{4, 0}, {4, 1}, {4, 2}, {3, 2}, {3, 3},
                                   {2, 3}, {2, 4}, {1, 4}, {0, 4}};
    PixelSet set;
    for (int q : quadrants) {
        const int sx = q == 1 || q == 4 ? 1 : -1;
        const int sy = q <= 2 ? -1 : 1;
        for (const Pixel& p : firstQuadrant) set.insert({sx * p.first, sy * p.second});
    }
    return set;
}

struct ArcCase {
    const char* name;
    std::function<void(SDL_Surface*)> draw;
    PixelSet expected; // relative to the centre
};

void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }

class ArcTest : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcTest, PlotsExactlyTheStatedPixels) {
    Canvas canvas;
    GetParam().draw(canvas.surface);
    EXPECT_EQ(canvas.inked(32, 32), GetParam().expected);
}

const double halfPi = 1.5707963267948966;
const double degree = 0.017453292519943295;

std::function<void(SDL_Surface*)> byAngles(int direction, double a1, double a2,
                                           Point centre = Point(32.6f, 32.6f)) {
    return [=](SDL_Surface* s) { Drawing::drawArcAngles(s, ink, centre, direction, a1, a2, 4); };
}

// From (36, 32), at angle 0, to (32, 28): above the centre, but at 3 pi / 2 since the point
// operation takes its angles unflipped, and the arc plots that angle below the centre.
std::function<void(SDL_Surface*)> byPoints(int direction) {
    return [=](SDL_Surface* s) {
        Drawing::drawArc(s, ink, Point(32, 32), Point(36, 32), Point(32, 28), direction);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcTest,
    ::testing::Values(
        ArcCase{"angles 0 to pi/2, direction 1", byAngles(1, 0, halfPi),
                quartersOfRadiusFour({1})},
        ArcCase{"angles 0 to pi/2, direction 0: 0 becomes 2 pi", byAngles(0, 0, halfPi),
                quartersOfRadiusFour({2, 3, 4})},
        ArcCase{"angles pi/2 to 0, direction 0: no wrap", byAngles(0, halfPi, 0),
                quartersOfRadiusFour({1})},
        ArcCase{"angles pi/2 to 0, direction 1: 0 becomes 2 pi", byAngles(1, halfPi, 0),
                quartersOfRadiusFour({2, 3, 4})},
        ArcCase{"angles pi/2 to 0, direction 7: no wrap", byAngles(7, halfPi, 0),
                quartersOfRadiusFour({1})},
        ArcCase{"angles 0 to 29.5 degrees, direction 1: the last step is at 29 degrees",
                byAngles(1, 0, 29.5 * degree, Point(32, 32)), {{4, 0}, {4, -1}, {4, -2}, {3, -2}}},
        ArcCase{"points at 0 and 3 pi/2, direction 1", byPoints(1),
                quartersOfRadiusFour({1, 2, 3})},
        ArcCase{"points at 0 and 3 pi/2, direction 0", byPoints(0), quartersOfRadiusFour({4})}));

// Every pixel of a bevel as 'L' (top-left colour) or 'D' (bottom-right colour), row by row from
// (0, 0); '.' is untouched.
TEST(DrawingTest, BevelLinesAndTheirOrder) {
    struct Case {
        const char* name;
        int w, h;
        bool bottomBeforeTop;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"5 x 4", 5, 4, false, {"LLLLL", "L...D", "L...D", "DDDDD"}},
        {"5 x 4, bottom first", 5, 4, true, {"LLLLL", "L...D", "L...D", "DDDDD"}},
        // One row high: the later of the top and bottom lines wins; the right line reaches one
        // row below.
        {"5 x 1", 5, 1, false, {"DDDDD", "....D"}},
        {"5 x 1, bottom first", 5, 1, true, {"DLLLD", "....D"}},
    };
    const Uint32 light = 0x00aaaaaa, dark = 0x00333333;
    for (const Case& c : cases) {
        Canvas canvas(8, 8);
        Drawing::drawBevel(canvas.surface, 0, 0, c.w, c.h, light, dark, c.bottomBeforeTop);
        std::vector<std::string> rows;
        for (int y = 0; y < static_cast<int>(c.rows.size()); ++y) {
            std::string row;
            for (int x = 0; x < c.w; ++x) {
                Uint32 p = zxtest::pixelAt(canvas.surface, x, y);
                row += p == light ? 'L' : p == dark ? 'D' : p == 0 ? '.' : '?';
            }
            rows.push_back(row);
        }
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST(DrawingTest, ShapesAreClippedAtTheEdges) {
    Canvas canvas(8, 6);
    Drawing::drawLine(canvas.surface, ink, -5, 2, 12, 2);
    Drawing::drawLine(canvas.surface, ink, 3, -4, 3, 20);
    PixelSet expected;
    for (int x = 0; x < 8; ++x) expected.insert({x, 2});
    for (int y = 0; y < 6; ++y) expected.insert({3, y});
    EXPECT_EQ(canvas.inked(), expected);

    Canvas corner(8, 6);
    Drawing::fillCircle(corner.surface, ink, 0, 0, 2);
    EXPECT_EQ(corner.inked(),
              (PixelSet{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}));

    // Shapes that lie wholly outside draw nothing; a very long line is drawn where it is on.
    Canvas empty(8, 6);
    Drawing::drawCircle(empty.surface, ink, -50, -50, 8);
    Drawing::fillCircle(empty.surface, ink, 100, 3, 5);
    Drawing::drawLine(empty.surface, ink, 8, 0, 8, 5);
    Drawing::drawLine(empty.surface, ink, 0, 6, 7, 6);
    Drawing::drawLine(empty.surface, ink, 100000, 5, -100000, 5);
    EXPECT_EQ(empty.inked(), (PixelSet{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5},
                                       {7, 5}}));
}

// End points at the ends of the int range: the loop still ends.
TEST(DrawingTest, LinesReachingTheEndsOfTheIntRange) {
    const int top = INT_MAX;
    const int bottom = INT_MIN;
    const int ends[][4] = {{top - 3, 2, top, 2},       {top, 2, top - 3, 2},
                           {bottom + 3, 2, bottom, 2}, {bottom, 2, bottom + 3, 2},
                           {3, top - 3, 3, top},       {3, bottom + 3, 3, bottom},
                           {top, top, top, top},       {bottom, bottom, bottom, bottom}};
    for (const auto& e : ends) {
        Canvas canvas(8, 6);
        Drawing::drawLine(canvas.surface, ink, e[0], e[1], e[2], e[3]);
        EXPECT_TRUE(canvas.inked().empty())
            << "(" << e[0] << "," << e[1] << ")-(" << e[2] << "," << e[3] << ")";
    }
}

// A line longer than INT_MAX pixels (2^31 + 1 here, the shortest such line) is drawn where it
// crosses the canvas.
TEST(DrawingTest, LineLongerThanTheIntRangeIsDrawnWhereItCrosses) {
    Canvas canvas(8, 6);
    Drawing::drawLine(canvas.surface, ink, -1073741825, 3, 1073741824, 3);
    PixelSet row;
    for (int x = 0; x < 8; ++x) row.insert({x, 3});
    EXPECT_EQ(canvas.inked(), row);
}

// Radius 46341 is the smallest whose square overflows an int. The disc's top pixel lands on
// (4, 2); the next row is 2 x 304 + 1 pixels wide and fills the canvas, as do those below it.
TEST(DrawingTest, DiscWhoseRadiusSquaredExceedsAnInt) {
    const int radius = 46341;
    Canvas canvas(8, 6);
    Drawing::fillCircle(canvas.surface, ink, 4, 2 + radius, radius);
    PixelSet expected = {{4, 2}};
    for (int y = 3; y < 6; ++y)
        for (int x = 0; x < 8; ++x) expected.insert({x, y});
    EXPECT_EQ(canvas.inked(), expected);
}

TEST(PixelTest, PutPixelOutsideChangesNothing) {
    Canvas canvas(8, 6);
    std::vector<Uint8> before = canvas.bytes();
    for (Pixel p : {Pixel{8, 0}, Pixel{0, 6}, Pixel{-1, 0}, Pixel{0, -1}, Pixel{8, 6}})
        putPixel(canvas.surface, p.first, p.second, ink);
    EXPECT_EQ(canvas.bytes(), before);
    putPixel(canvas.surface, 7, 5, ink);
    EXPECT_EQ(getPixel(canvas.surface, 7, 5), ink);
}

TEST(PixelTest, RoundTripForEverySize) {
    struct SizeCase {
        int depth;
        Uint32 value;
    };
    for (SizeCase c : {SizeCase{8, 0xa5}, SizeCase{16, 0xbeef}, SizeCase{24, 0x563412},
                       SizeCase{32, 0x89abcdef}}) {
        Canvas canvas(4, 3, c.depth);
        putPixel(canvas.surface, 2, 1, c.value);
        EXPECT_EQ(getPixel(canvas.surface, 2, 1), c.value) << c.depth;
        EXPECT_EQ(getPixel(canvas.surface, 1, 1), 0u) << c.depth;
        EXPECT_EQ(getPixel(canvas.surface, 3, 1), 0u) << c.depth;
    }
}

// 3-byte pixels use the order of SDL's channel masks, which follows the machine's byte order:
// the bytes 0x12, 0x34, 0x56 read as 0x563412 on a little-endian machine and as 0x123456 on a
// big-endian one, as SDL itself stores that value.
TEST(PixelTest, ThreeBytePixelsFollowSdlsLayout) {
    const Uint32 value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0x563412 : 0x123456;
    Canvas canvas(4, 2, 24);
    ASSERT_EQ(canvas.surface->format->BytesPerPixel, 3);
    Uint8* p = static_cast<Uint8*>(canvas.surface->pixels) + canvas.surface->pitch + 3;
    p[0] = 0x12;
    p[1] = 0x34;
    p[2] = 0x56;
    EXPECT_EQ(getPixel(canvas.surface, 1, 1), value);

    putPixel(canvas.surface, 2, 1, value);
    EXPECT_EQ(p[3], 0x12);
    EXPECT_EQ(p[4], 0x34);
    EXPECT_EQ(p[5], 0x56);

    // SDL agrees: filling with the value lays down the same bytes, and the channels split the
    // way SDL's masks say.
    SDL_Rect cell = {3, 0, 1, 1};
    SDL_FillRect(canvas.surface, &cell, value);
    const Uint8* q = static_cast<const Uint8*>(canvas.surface->pixels) + 9;
    EXPECT_EQ(q[0], 0x12);
    EXPECT_EQ(q[1], 0x34);
    EXPECT_EQ(q[2], 0x56);
    Uint8 r, g, b;
    SDL_GetRGB(getPixel(canvas.surface, 3, 0), canvas.surface->format, &r, &g, &b);
    Uint8 er, eg, eb;
    SDL_GetRGB(value, canvas.surface->format, &er, &eg, &eb);
    EXPECT_EQ(r, er);
    EXPECT_EQ(g, eg);
    EXPECT_EQ(b, eb);
}

// Picture placement. Tests here write "log.txt" in their own directory.
class BlitTest : public ::testing::Test {
protected:
    zxtest::ScopedWorkDir dir;
    Canvas target{64, 64};
    Canvas image{10, 6};

    void SetUp() override { SDL_FillRect(image.surface, nullptr, ink); }

    // The top-left corner of the blitted image on the target.
    Pixel corner() const {
        PixelSet set = target.inked();
        return set.empty() ? Pixel{-999, -999} : *set.begin();
    }
    void clear() { SDL_FillRect(target.surface, nullptr, 0); }
};

TEST_F(BlitTest, PivotPercentagesAreClamped) {
    Drawing::blitPivot(target.surface, image.surface, Point(20, 20), -5, 250, 0);
    std::vector<Uint8> clamped = target.bytes();
    EXPECT_EQ(corner(), Pixel(20, 14));
    EXPECT_EQ(target.inked().size(), 60u);
    EXPECT_EQ(zxtest::lastLogLine(), "pos (20,14), (20.000000,14.000000)");

    clear();
    Drawing::blitPivot(target.surface, image.surface, Point(20, 20), 0, 100, 0);
    EXPECT_EQ(target.bytes(), clamped);

    clear();
    Drawing::blitPivot(target.surface, image.surface, Point(30.25f, 20), 130, -1, 0);
    EXPECT_EQ(corner(), Pixel(20, 20));
    EXPECT_EQ(zxtest::lastLogLine(), "pos (20,20), (20.250000,20.000000)");
}

TEST_F(BlitTest, CentrePivotLandsOnTheRoundedPositionAtAnyAngle) {
    Canvas odd(7, 5);
    putPixel(odd.surface, 3, 2, ink); // (w/2, h/2) with the halves truncated
    for (float angle : {0.0f, 0.5f, 1.0f, 3.0f, -2.0f}) {
        clear();
        Drawing::blitPivot(target.surface, odd.surface, Point(20.4f, 30.6f), 50, 50, angle);
        EXPECT_EQ(target.inked(), (PixelSet{{20, 31}})) << angle;
    }
}

TEST_F(BlitTest, AngleMovesThePivotAroundTheCentre) {
    // Pivot (50, 100) of a 10 x 6 image is 3 below the centre; at angle pi/2 it lies 3 to the
    // right of it, so the image's corner is 5 + 3 left of and 3 above pos.
    Drawing::blitPivot(target.surface, image.surface, Point(30, 30), 50, 100,
                       1.5707963267948966f);
    EXPECT_EQ(corner(), Pixel(22, 27));
    EXPECT_EQ(zxtest::lastLogLine(), "pos (22,27), (22.000000,27.000000)");
}

TEST_F(BlitTest, BlitAtIgnoresTheAngleAndBlitAtOffsetSubtracts) {
    Drawing::blitAt(target.surface, image.surface, Point(12.5f, 7.49f), 2.0f);
    EXPECT_EQ(corner(), Pixel(13, 7));
    EXPECT_EQ(zxtest::lastLogLine(), "pos (13,7), (12.500000,7.490000)");

    clear();
    Drawing::blitAtOffset(target.surface, image.surface, Point(12, 7), Point(2, -3), 1.0f);
    EXPECT_EQ(corner(), Pixel(10, 10));
}

TEST_F(BlitTest, CreateSurfaceLikeCopiesFormatAndColourKey) {
    SDL_SetColorKey(image.surface, SDL_SRCCOLORKEY, 0x123456);
    SDL_SetAlpha(image.surface, SDL_SRCALPHA, 77);
    SDL_Surface* made = Drawing::createSurfaceLike(image.surface, 5, 4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->w, 5);
    EXPECT_EQ(made->h, 4);
    EXPECT_EQ(made->format->BitsPerPixel, image.surface->format->BitsPerPixel);
    EXPECT_EQ(made->format->Rmask, image.surface->format->Rmask);
    EXPECT_EQ(made->format->Gmask, image.surface->format->Gmask);
    EXPECT_EQ(made->format->Bmask, image.surface->format->Bmask);
    EXPECT_TRUE(made->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(made->format->colorkey, 0x123456u);
    EXPECT_EQ(made->format->alpha, 255); // the per-surface alpha is not copied
    EXPECT_EQ(zxtest::pixelAt(made, 0, 0), 0u); // nor are the pixels
    SDL_FreeSurface(made);

    Canvas paletted(4, 4, 8);
    SDL_Color colours[3] = {{1, 2, 3, 0}, {40, 50, 60, 0}, {200, 100, 0, 0}};
    SDL_SetColors(paletted.surface, colours, 0, 3);
    SDL_Surface* copy = Drawing::createSurfaceLike(paletted.surface, 2, 2);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->format->palette, nullptr);
    EXPECT_EQ(copy->format->palette->colors[1].g, 50);
    EXPECT_EQ(copy->format->palette->colors[2].r, 200);
    SDL_FreeSurface(copy);
}

TEST_F(BlitTest, CreateSurfaceLikeReportsFailures) {
    EXPECT_EQ(Drawing::createSurfaceLike(image.surface, 20000, 4), nullptr);
    std::string line = zxtest::lastLogLine();
    EXPECT_EQ(line.rfind("Create surface failed ", 0), 0u) << line;
    EXPECT_GT(line.size(), std::string("Create surface failed ").size());

    SDL_PixelFormat* format = image.surface->format;
    Uint8 saved = format->BytesPerPixel;
    format->BytesPerPixel = 0;
    EXPECT_EQ(Drawing::createSurfaceLike(image.surface, 2, 2), nullptr);
    format->BytesPerPixel = saved;
    EXPECT_EQ(zxtest::lastLogLine(), "Create surface. Unsupported Surface bit depth for transform");
}

} // namespace
