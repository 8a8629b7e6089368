// Float positions and extents. Widgets keep integer geometry; Control and IWidget convert.
#pragma once

// A float coordinate or extent as a widget stores it: truncated toward zero to a signed integer,
// then taken as unsigned 32-bit, so a negative value wraps (-3.7 becomes 2^32 - 3). A float
// goes straight to unsigned only where its value fits, which a negative one never does. The
// 64-bit step also keeps values from 2^31 to 2^32 as they are.
inline unsigned widgetUnits(float value) {
    return static_cast<unsigned>(static_cast<long long>(value));
}

struct Point {
    float x;
    float y;

    Point() : x(0), y(0) {}
    Point(float px, float py) { set(px, py); }

    void set(float px, float py) {
        x = px;
        y = py;
    }
    Point& operator-=(const Point& other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    double distanceTo(Point other) const;
};

// Two corners stored as given; every user treats p1 as top-left and p2 as bottom-right.
struct Rect {
    Point p1;
    Point p2;

    Rect(float x1, float y1, float x2, float y2) : p1(x1, y1), p2(x2, y2) {}

    float width() const { return p2.x > p1.x ? p2.x - p1.x : p1.x - p2.x; }
    float height() const { return p2.y > p1.y ? p2.y - p1.y : p1.y - p2.y; }
    void offset(int dx, int dy) {
        p1.x += static_cast<float>(dx);
        p2.x += static_cast<float>(dx);
        p1.y += static_cast<float>(dy);
        p2.y += static_cast<float>(dy);
    }
};
