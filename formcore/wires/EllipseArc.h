// The pieces of an elliptic arc: its angles brought into one turn and split at the quadrant boundaries.
#pragma once

#include <utility>
#include <vector>

// Angles in radians, measured about z from the first radius. The end comes after the start and at most one turn
// beyond it; angles both below zero are moved up a turn.
std::pair<double, double> NormaliseEllipseAngles(double start, double end);

// One piece within one quadrant (1 to 4) of the ellipse, from one angle to another; an end on the quadrant's
// boundary is not trimmed.
struct EllipsePiece {
    int quadrant;
    double from;
    double to;
    bool trimFrom;
    bool trimTo;
};

// The pieces from start to end (normalised); none when the start lies a whole turn or more up.
std::vector<EllipsePiece> EllipseQuadrantPieces(double start, double end);
