// Drawing on SDL surfaces: filled areas, the widgets' bevels and frames and the colours they are
// drawn in, and shapes and pictures pixel by pixel through putPixel. Colours are pixel values
// already mapped to the target's format; shapes are clipped pixel by pixel. The target must allow
// direct pixel access: callers lock surfaces that need it (SDL_MUSTLOCK).
#pragma once

#include <SDL.h>

#include "toolkit/Geometry.h"

class Drawing {
public:
    // The two colours of a bevel derived from one colour.
    struct Shades {
        Uint32 light;
        Uint32 dark;
    };

    virtual ~Drawing() {}

    // The SDL rectangle at (x, y) of w by h pixels, in SDL 1.2's 16-bit fields.
    static SDL_Rect sdlRect(int x, int y, int w, int h);
    // Fills the rectangle at (x, y) of w by h pixels; a size of 0 or less fills nothing (SDL's
    // 16-bit sizes would otherwise wrap around).
    static void fillArea(SDL_Surface* target, int x, int y, int w, int h, Uint32 colour);
    // A one-pixel bevel on the inner edge of the w by h rectangle at (x, y): left and top lines in
    // topLeft, bottom and right lines in bottomRight; the bottom line covers the left line's last
    // pixel. The lines go left, top, bottom, right, or with bottomBeforeTop left, bottom, top,
    // right: only a rectangle one pixel high tells the two apart, the later line winning.
    static void drawBevel(SDL_Surface* target, int x, int y, int w, int h, Uint32 topLeft,
                          Uint32 bottomRight, bool bottomBeforeTop = false);
    // The w by h rectangle at (x, y) filled, with a frame whose top and left lines lie over the
    // fill's first row and column (in topLeft) and whose bottom and right lines lie one pixel
    // outside it (in bottomRight); drawn top, bottom, left, right.
    static void drawFilledFrame(SDL_Surface* target, int x, int y, int w, int h, Uint32 fill,
                                Uint32 topLeft, Uint32 bottomRight);
    // pixel, split in the format from, with 48 added to each channel (light) and taken from it
    // (dark), each channel held within 0..255 on its own; both mapped in the format to.
    static Shades shadesOf(Uint32 pixel, const SDL_PixelFormat* from, const SDL_PixelFormat* to);

    // Both end points drawn, 16.16 fixed point along the longer axis.
    static void drawLine(SDL_Surface* target, Uint32 colour, int x1, int y1, int x2, int y2);
    static void drawLine(SDL_Surface* target, Uint32 colour, const Point& a, const Point& b);
    // Midpoint circle outline.
    static void drawCircle(SDL_Surface* target, Uint32 colour, int cx, int cy, int radius);
    static void drawCircle(SDL_Surface* target, Uint32 colour, const Point& centre, int radius);
    static void plotCirclePoints(SDL_Surface* target, Uint32 colour, int cx, int cy, int x,
                                 int y);
    // Filled disc made of horizontal lines.
    static void fillCircle(SDL_Surface* target, Uint32 colour, int cx, int cy, int radius);
    static void fillCircle(SDL_Surface* target, Uint32 colour, const Point& centre, int radius);
    static void drawRect(SDL_Surface* target, Uint32 colour, const Point& p1, const Point& p2);
    static void drawRect(SDL_Surface* target, Uint32 colour, const Rect& r);
    // Arc around centre from the angle of from to the angle of to; direction 0 or 1 picks the
    // way round (see drawArcAngles).
    static void drawArc(SDL_Surface* target, Uint32 colour, const Point& centre, const Point& from,
                        const Point& to, int direction);
    // Runs counter-clockwise on screen from the smaller angle to the larger, in 1 degree steps.
    // Direction 0 adds 2 pi to startAngle when it is below endAngle, direction 1 adds 2 pi to
    // endAngle when it is below startAngle.
    static void drawArcAngles(SDL_Surface* target, Uint32 colour, const Point& centre,
                              int direction, double startAngle, double endAngle, double radius);

    // Blits the whole image so that its pivot (percent of width and height from the top-left
    // corner, clamped to 0..100) lands on pos; a non-zero angle moves the pivot round the
    // image's centre. Logs the placement.
    static void blitPivot(SDL_Surface* target, SDL_Surface* image, const Point& pos,
                          int pivotXPercent, int pivotYPercent, float angle);
    static void blitAt(SDL_Surface* target, SDL_Surface* image, const Point& pos, float angle);
    static void blitAtOffset(SDL_Surface* target, SDL_Surface* image, const Point& pos,
                             const Point& offset, float angle);
    // A new empty surface in the model's format (palette and colour key copied), owned by the
    // caller; null on failure (logged).
    static SDL_Surface* createSurfaceLike(SDL_Surface* model, int width, int height);
};
