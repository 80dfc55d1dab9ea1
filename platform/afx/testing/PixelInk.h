// Test support: the pixels of one colour in a DC's image as a set of points ("ink"), and the
// moves, turns and bounds that compare one drawing with another.
#pragma once

#include "Gdi.h"

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

using Ink = std::set<std::pair<int, int>>;

inline Ink InkOf(const CDC& dc, int width, int height, COLORREF colour)
{
    Ink ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (dc.GetPixel(x, y) == colour) ink.insert({x, y});
    return ink;
}

inline Ink Moved(const Ink& ink, int dx, int dy)
{
    Ink moved;
    for (auto [x, y] : ink) moved.insert({x + dx, y + dy});
    return moved;
}

// A quarter turn clockwise about the origin: the pixel at (x, y) goes to (-y - 1, x).
inline Ink TurnedClockwise(const Ink& ink)
{
    Ink turned;
    for (auto [x, y] : ink) turned.insert({-y - 1, x});
    return turned;
}

// Every pixel of the ink and its eight neighbours.
inline Ink Ringed(const Ink& ink)
{
    Ink ringed;
    for (auto [x, y] : ink)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) ringed.insert({x + dx, y + dy});
    return ringed;
}

inline Ink Without(const Ink& ink, const Ink& removed)
{
    Ink kept;
    std::set_difference(ink.begin(), ink.end(), removed.begin(), removed.end(), std::inserter(kept, kept.end()));
    return kept;
}

// Every pixel of the rectangle, right and bottom edges outside.
inline Ink Filled(const RECT& rect)
{
    Ink ink;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) ink.insert({x, y});
    return ink;
}

// The smallest rectangle holding the ink, right and bottom edges outside.
inline RECT BoundsOf(const Ink& ink)
{
    RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (auto [x, y] : ink) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
    return box;
}
