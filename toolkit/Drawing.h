// Shape and picture operations on SDL surfaces, pixel by pixel through putPixel. Colours are
// pixel values already mapped to the target's format; shapes are clipped pixel by pixel. The
// target must allow direct pixel access: callers lock surfaces that need it (SDL_MUSTLOCK).
#pragma once

#include <SDL.h>

#include "toolkit/Geometry.h"

class Drawing {
public:
    virtual ~Drawing() {}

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
