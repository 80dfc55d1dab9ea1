// Booleans of shapes and of whole bodies: every face-bearing shell of one body against every one of another.
#pragma once

#include <BRepTools_History.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace kit {

enum BodyOperation : int { kBodyUnion = 1, kBodyDifference = 2, kBodyIntersection = 3 };

// The shape a boolean operation made and its history from the operands.
struct BooleanResult {
    TopoDS_Shape shape;
    Handle(BRepTools_History) history;
};

// Runs the operation (arguments or tools, arguments minus tools, arguments and tools) with its progress reported;
// false with kErrBooleanFailed when it fails. Open CASCADE checks every solid given for being inside out unless
// the caller knows they all face outwards.
bool runBoolean(BodyOperation op, const TopTools_ListOfShape& arguments, const TopTools_ListOfShape& tools,
                BooleanResult& result, bool allKnownOutward = false);

// Combines the solids and sheets of body b with those of body a (a or b, a minus b, a and b) in the current
// model; the result shells replace a's solids and sheets, a's wires stay, b is left as it was. False with the
// kit's error raised: a dead body, both the same body (3498), a negated shell (2005), a failed operation (2050).
bool bodyBoolean(int a, int b, BodyOperation op);

}  // namespace kit
