/*
 * Computes a band's outline as an ordered, closed chain of pieces, each starting where the one
 * before ended, so the caller can glue them one by one.
 */
#include "SashSection.h"

#include <cmath>

BandOffsets OffsetsFor(int align, double width)
{
    // Any value other than 0 or 2 centres the band.
    switch (align) {
    case 0: return {0, width};
    case 2: return {width, 0};
    default: return {width / 2, width / 2};
    }
}

namespace {

SectionPiece Line(std::array<double, 2> start, std::array<double, 2> end)
{
    return {false, start, end, {}, 0};
}

SectionPiece Arc(std::array<double, 2> centre, double radius, std::array<double, 2> start, std::array<double, 2> end)
{
    return {true, start, end, centre, radius};
}

}  // namespace

std::vector<SectionPiece> SashSection(bool circular, BandOffsets offsets, double reach, double depth, bool arcPath)
{
    const double a = offsets.above, b = offsets.below;
    if (!circular)
        return {Line({depth, a}, {-reach, a}), Line({-reach, a}, {-reach, -b}), Line({-reach, -b}, {depth, -b}),
                Line({depth, -b}, {depth, a})};
    // For a = 3 and b = 1 the radius is 2 and the centre height 1, so the circle spans exactly -1
    // to 3.
    const double r = (a + b) / 2, cy = (a - b) / 2;
    const std::array<double, 2> c{0, cy}, top{0, cy + r}, left{-r, cy}, bottom{0, cy - r}, right{r, cy};
    // A circle that does not pass x = -reach stays whole, which also keeps the square root below
    // from going negative; r = 5 and reach = 3 give h = 4.
    if (!arcPath || reach >= r)
        return {Arc(c, r, top, left), Arc(c, r, left, bottom), Arc(c, r, bottom, right), Arc(c, r, right, top)};
    // The circle crosses x = -R at heights cy ± h: the arcs run round to those points, a line joins them.
    const double h = std::sqrt(r * r - reach * reach);
    const std::array<double, 2> upper{-reach, cy + h}, lower{-reach, cy - h};
    return {Arc(c, r, top, upper), Line(upper, lower), Arc(c, r, lower, bottom), Arc(c, r, bottom, right),
            Arc(c, r, right, top)};
}
