/*
 * Draws on SDL surfaces: fillArea uses SDL_FillRect, while lines, circles, discs, rectangles and
 * arcs are plotted through putPixel. drawLine steps in 16.16 fixed point along the longer axis and
 * clips its walk to the surface, and discs, rectangles and arcs are built from its lines. The
 * bevel and frame helpers draw the widgets' edges in colours that shadesOf derives, the blit
 * helpers place whole images by a pivot or an offset, and createSurfaceLike makes surfaces in a
 * model's format.
 */
#include "toolkit/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Logger.h"
#include "toolkit/Utilities.h"

namespace {

// Holds shadesOf's sums to a byte: 230 + 48 gives 255 and 20 - 48 gives 0.
int clampChannel(int value) {
    if (value > 255) return 255;
    if (value < 0) return 0;
    return value;
}

} // namespace

SDL_Rect Drawing::sdlRect(int x, int y, int w, int h) {
    SDL_Rect r;
    r.x = static_cast<Sint16>(x);
    r.y = static_cast<Sint16>(y);
    r.w = static_cast<Uint16>(w);
    r.h = static_cast<Uint16>(h);
    return r;
}

void Drawing::fillArea(SDL_Surface* target, int x, int y, int w, int h, Uint32 colour) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect r = sdlRect(x, y, w, h);
    SDL_FillRect(target, &r, colour);
}

void Drawing::drawBevel(SDL_Surface* target, int x, int y, int w, int h, Uint32 topLeft,
                        Uint32 bottomRight, bool bottomBeforeTop) {
    // right and bottom are the last pixels inside: x 5 with w 10 gives right 14.
    const int right = x + w - 1;
    const int bottom = y + h - 1;
    drawLine(target, topLeft, x, y, x, bottom);
    if (bottomBeforeTop) drawLine(target, bottomRight, x, bottom, right, bottom);
    // The top line starts at x + 1, leaving the top-left corner to the left line; the right line
    // starts at y + 1, so the top line keeps the top-right corner and the right line ends on the
    // bottom-right one.
    drawLine(target, topLeft, x + 1, y, right, y);
    if (!bottomBeforeTop) drawLine(target, bottomRight, x, bottom, right, bottom);
    drawLine(target, bottomRight, right, y + 1, right, bottom);
}

void Drawing::drawFilledFrame(SDL_Surface* target, int x, int y, int w, int h, Uint32 fill,
                              Uint32 topLeft, Uint32 bottomRight) {
    fillArea(target, x, y, w, h, fill);
    // The frame lines reach x + w and y + h, one past the fill. Drawn top, bottom, left, right,
    // the corner (x, y + h) ends in topLeft and the corner (x + w, y) in bottomRight.
    drawLine(target, topLeft, x, y, x + w, y);
    drawLine(target, bottomRight, x, y + h, x + w, y + h);
    drawLine(target, topLeft, x, y, x, y + h);
    drawLine(target, bottomRight, x + w, y, x + w, y + h);
}

Drawing::Shades Drawing::shadesOf(Uint32 pixel, const SDL_PixelFormat* from,
                                  const SDL_PixelFormat* to) {
    Uint8 r, g, b;
    SDL_GetRGB(pixel, from, &r, &g, &b);
    Shades shades;
    // Example: (200, 100, 20) gives light (248, 148, 68) and dark (152, 52, 0).
    shades.light = SDL_MapRGB(to, clampChannel(r + 48), clampChannel(g + 48), clampChannel(b + 48));
    shades.dark = SDL_MapRGB(to, clampChannel(r - 48), clampChannel(g - 48), clampChannel(b - 48));
    return shades;
}

// Lengths, positions and the fixed-point value are 64-bit: the same pixels as 32-bit integers
// give, and no overflow for end points anywhere in the int range.
void Drawing::drawLine(SDL_Surface* target, Uint32 colour, int x1, int y1, int x2, int y2) {
    long long shortLen = static_cast<long long>(y2) - y1;
    long long longLen = static_cast<long long>(x2) - x1;
    bool yLonger = false;
    if (std::llabs(shortLen) > std::llabs(longLen)) {
        long long swap = shortLen;
        shortLen = longLen;
        longLen = swap;
        yLonger = true;
    }
    // Example: (0, 0) to (4, 2) gives step 2 * 65536 / 4 = 32768; with across starting at 32768, j
    // runs 32768, 65536, 98304, 131072, 163840, so y is 0, 1, 1, 2, 2. A zero-length line has step
    // 0 and goes to the else branch, which plots its one pixel.
    long long step = longLen == 0 ? 0 : (shortLen * 65536) / longLen;
    const long long along = yLonger ? y1 : x1;
    // The 0x8000 is half a pixel, so taking the top 16 bits rounds the across position to the
    // nearest pixel.
    const long long across = static_cast<long long>(yLonger ? x1 : y1) * 65536 + 0x8000;
    const long long end = along + longLen;
    // A step off the surface along the long axis plots nothing, so the walk starts and stops
    // at the surface's edges: the same pixels, and never more steps than the surface is long.
    const long long lastOnSurface = (yLonger ? target->h : target->w) - 1;
    if (longLen > 0) {
        const long long first = std::max(along, 0LL);
        const long long last = std::min(end, lastOnSurface);
        // j is advanced by the steps skipped before the surface, so a clipped line keeps the same
        // across positions as the unclipped one.
        long long j = across + (first - along) * step;
        for (long long i = first; i <= last; ++i) {
            if (yLonger)
                putPixel(target, static_cast<int>(j >> 16), static_cast<int>(i), colour);
            else
                putPixel(target, static_cast<int>(i), static_cast<int>(j >> 16), colour);
            j += step;
        }
    } else {
        // A negative longLen walks down from along to end, clamped to lastOnSurface and 0, with j
        // moved back by the steps skipped above the surface.
        const long long first = std::min(along, lastOnSurface);
        const long long last = std::max(end, 0LL);
        long long j = across - (along - first) * step;
        for (long long i = first; i >= last; --i) {
            if (yLonger)
                putPixel(target, static_cast<int>(j >> 16), static_cast<int>(i), colour);
            else
                putPixel(target, static_cast<int>(i), static_cast<int>(j >> 16), colour);
            j -= step;
        }
    }
}

void Drawing::drawLine(SDL_Surface* target, Uint32 colour, const Point& a, const Point& b) {
    drawLine(target, colour, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
             static_cast<int>(b.y));
}

void Drawing::drawCircle(SDL_Surface* target, Uint32 colour, int cx, int cy, int radius) {
    int x = 0;
    int y = radius;
    // Integer midpoint decision value; radius 10 starts p at (5 - 40) / 4 = -8, since the division
    // truncates toward zero.
    int p = (5 - 4 * radius) / 4;
    plotCirclePoints(target, colour, cx, cy, x, y);
    while (x < y) {
        ++x;
        if (p < 0) {
            p += 2 * x + 1;
        } else {
            --y;
            p += 2 * (x - y) + 1;
        }
        plotCirclePoints(target, colour, cx, cy, x, y);
    }
}

void Drawing::drawCircle(SDL_Surface* target, Uint32 colour, const Point& centre, int radius) {
    drawCircle(target, colour, static_cast<int>(centre.x), static_cast<int>(centre.y), radius);
}

void Drawing::plotCirclePoints(SDL_Surface* target, Uint32 colour, int cx, int cy, int x,
                               int y) {
    // On an axis (x 0) and on the diagonal (x equal to y) the mirror images coincide in pairs, so
    // four points are plotted instead of eight; once x passes y nothing is plotted.
    if (x == 0) {
        putPixel(target, cx, cy + y, colour);
        putPixel(target, cx, cy - y, colour);
        putPixel(target, cx + y, cy, colour);
        putPixel(target, cx - y, cy, colour);
    } else if (x == y) {
        putPixel(target, cx + x, cy + y, colour);
        putPixel(target, cx - x, cy + y, colour);
        putPixel(target, cx + x, cy - y, colour);
        putPixel(target, cx - x, cy - y, colour);
    } else if (x < y) {
        putPixel(target, cx + x, cy + y, colour);
        putPixel(target, cx - x, cy + y, colour);
        putPixel(target, cx + x, cy - y, colour);
        putPixel(target, cx - x, cy - y, colour);
        putPixel(target, cx + y, cy + x, colour);
        putPixel(target, cx - y, cy + x, colour);
        putPixel(target, cx + y, cy - x, colour);
        putPixel(target, cx - y, cy - x, colour);
    }
}

void Drawing::fillCircle(SDL_Surface* target, Uint32 colour, int cx, int cy, int radius) {
    // 64-bit squares: a radius above 46340 overflows an int.
    const long long rr = static_cast<long long>(radius) * radius;
    // Each row offset n from radius down to 0 gets a half width of sqrt(r² - n²), rounded: radius
    // 5 and n 3 give 4, a line from cx - 4 to cx + 4. Row 0 is drawn twice, as cy + 0 and cy - 0.
    for (int n = radius; n >= 0; --n) {
        const long long nn = static_cast<long long>(n) * n;
        int half = static_cast<int>(std::floor(std::sqrt(double(rr) - double(nn)) + 0.5));
        drawLine(target, colour, cx - half, cy + n, cx + half, cy + n);
        drawLine(target, colour, cx - half, cy - n, cx + half, cy - n);
    }
}

void Drawing::fillCircle(SDL_Surface* target, Uint32 colour, const Point& centre, int radius) {
    fillCircle(target, colour, static_cast<int>(centre.x), static_cast<int>(centre.y), radius);
}

void Drawing::drawRect(SDL_Surface* target, Uint32 colour, const Point& p1, const Point& p2) {
    int x1 = static_cast<int>(p1.x);
    int y1 = static_cast<int>(p1.y);
    int x2 = static_cast<int>(p2.x);
    int y2 = static_cast<int>(p2.y);
    drawLine(target, colour, x1, y1, x2, y1);
    drawLine(target, colour, x2, y1, x2, y2);
    drawLine(target, colour, x1, y2, x2, y2);
    drawLine(target, colour, x1, y1, x1, y2);
}

void Drawing::drawRect(SDL_Surface* target, Uint32 colour, const Rect& r) {
    drawRect(target, colour, r.p1, r.p2);
}

void Drawing::drawArc(SDL_Surface* target, Uint32 colour, const Point& centre, const Point& from,
                      const Point& to, int direction) {
    // The radius is the distance to from, truncated; to only gives the end angle, and its distance
    // is not used.
    int radius = static_cast<int>(centre.distanceTo(from));
    Point fromVector = from;
    fromVector -= centre;
    Point toVector = to;
    toVector -= centre;
    double startAngle = angleOf(fromVector.x, fromVector.y, false);
    double endAngle = angleOf(toVector.x, toVector.y, false);
    drawArcAngles(target, colour, centre, direction, startAngle, endAngle, radius);
}

void Drawing::drawArcAngles(SDL_Surface* target, Uint32 colour, const Point& centre,
                            int direction, double startAngle, double endAngle, double radius) {
    const double twoPi = 6.283185307179586;
    const double degree = 0.017453292519943295;
    double a1 = startAngle;
    double a2 = endAngle;
    // Example: direction 0 with start 0.5 and end 1.0 turns the start into about 6.78, so the arc
    // covers 1.0 to 6.78. Any direction other than 0 or 1 leaves the angles as given and draws
    // between the smaller and the larger.
    if (direction == 0) {
        if (a1 < a2) a1 += twoPi;
    } else if (direction == 1) {
        if (a2 < a1) a2 += twoPi;
    }
    const double lo = a1 < a2 ? a1 : a2;
    const double hi = a1 < a2 ? a2 : a1;
    const int cx = static_cast<int>(centre.x);
    const int cy = static_cast<int>(centre.y);

    // Sine is subtracted because screen y grows downward; the arc is a chain of one-degree chords,
    // the last ending at the last whole-degree step not past hi.
    int px = static_cast<int>(std::floor(cx + radius * std::cos(lo) + 0.5));
    int py = static_cast<int>(std::floor(cy - radius * std::sin(lo) + 0.5));
    for (double t = lo + degree; t <= hi; t += degree) {
        int nx = cx + static_cast<int>(std::floor(radius * std::cos(t) + 0.5));
        int ny = cy - static_cast<int>(std::floor(radius * std::sin(t) + 0.5));
        drawLine(target, colour, px, py, nx, ny);
        px = nx;
        py = ny;
    }
}

void Drawing::blitPivot(SDL_Surface* target, SDL_Surface* image, const Point& pos,
                        int pivotXPercent, int pivotYPercent, float angle) {
    const int w = image->w;
    const int h = image->h;
    int px = pivotXPercent;
    int py = pivotYPercent;
    if (px > 100) px = 100;
    if (px < 0) px = 0;
    if (py > 100) py = 100;
    if (py < 0) py = 0;

    // Pivot 0, 0 leaves both offsets at 0, so pos is the top-left corner whatever the angle;
    // blitAt always asks for this.
    int offX = 0;
    int offY = 0;
    if (px > 0 || py > 0) {
        if (px > 0) offX = w * px / 100;
        if (py > 0) offY = h * py / 100;
        // Example: a 40 by 20 image at pivot 50, 50 gives offsets 20 and 10, so the image is
        // centred on pos. A non-zero angle keeps the pivot's distance from the centre, rounded,
        // and points it along (sin angle, cos angle).
        int dx = offX - (w >> 1);
        int dy = offY - (h >> 1);
        if (angle != 0) {
            double r = std::floor(std::sqrt(double(dx * dx + dy * dy)) + 0.5);
            dx = static_cast<int>(std::floor(std::sin(double(angle)) * r + 0.5));
            dy = static_cast<int>(std::floor(std::cos(double(angle)) * r + 0.5));
        }
        offX = (w >> 1) + dx;
        offY = (h >> 1) + dy;
    }

    SDL_Rect source;
    source.x = 0;
    source.y = 0;
    source.w = static_cast<Uint16>(w);
    source.h = static_cast<Uint16>(h);
    SDL_Rect destination;
    // pos is rounded to the nearest pixel: 10.6 gives 11.
    destination.x = static_cast<Sint16>(static_cast<int>(std::floor(pos.x + 0.5)) - offX);
    destination.y = static_cast<Sint16>(static_cast<int>(std::floor(pos.y + 0.5)) - offY);
    // SDL_BlitSurface reads only the position of destination and writes the clipped rectangle back
    // into it.
    destination.w = 0;
    destination.h = 0;

    float logX = pos.x - static_cast<float>(offX);
    float logY = pos.y - static_cast<float>(offY);
    Logger::instance()->log("pos (%d,%d), (%f,%f)", destination.x, destination.y, logX, logY);
    SDL_BlitSurface(image, &source, target, &destination);
}

void Drawing::blitAt(SDL_Surface* target, SDL_Surface* image, const Point& pos, float angle) {
    blitPivot(target, image, pos, 0, 0, angle);
}

void Drawing::blitAtOffset(SDL_Surface* target, SDL_Surface* image, const Point& pos,
                           const Point& offset, float angle) {
    Point corner = pos;
    corner -= offset;
    blitAt(target, image, corner, angle);
}

SDL_Surface* Drawing::createSurfaceLike(SDL_Surface* model, int width, int height) {
    SDL_PixelFormat* format = model->format;
    if (format->BytesPerPixel == 0 || format->BytesPerPixel > 4) {
        Logger::instance()->log("Create surface. Unsupported Surface bit depth for transform");
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurface(model->flags, width, height, format->BitsPerPixel, format->Rmask,
                             format->Gmask, format->Bmask, format->Amask);
    if (surface == nullptr) {
        Logger::instance()->log("Create surface failed %s", SDL_GetError());
        return nullptr;
    }
    // An 8-bit copy gets the model's palette, so the same indices show the same colours; the
    // colour key is copied along with the model's RLE flag.
    if (format->BytesPerPixel == 1 && format->palette)
        SDL_SetColors(surface, format->palette->colors, 0, format->palette->ncolors);
    if (model->flags & SDL_SRCCOLORKEY)
        SDL_SetColorKey(surface, SDL_SRCCOLORKEY | (model->flags & SDL_RLEACCEL),
                        format->colorkey);
    return surface;
}
