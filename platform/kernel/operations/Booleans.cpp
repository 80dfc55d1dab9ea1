// Shell booleans on Open CASCADE's boolean operations, numbered through their history.
#include <algorithm>
#include <memory>

#include <BRepAlgoAPI_Splitter.hxx>
#include <TopExp_Explorer.hxx>

#include "Arguments.h"
#include "BodyBoolean.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "Progress.h"
#include "ShellShapes.h"

using namespace kit;

namespace {

// A negated (inside-out) shell stands for the complement of its shape. The operation on two operands, each
// possibly negated, becomes a plain operation whose result may itself be negated.
struct Plan {
    BodyOperation op;
    bool swap;           // the second operand goes first
    bool negateResult;
};

Plan planFor(int op, bool negA, bool negB)
{
    if (op == kBodyDifference) {
        // A - B = A and not B.
        op = kBodyIntersection;
        negB = !negB;
    }
    if (op == kBodyUnion) {
        if (!negA && !negB) return {kBodyUnion, false, false};
        if (negA && !negB) return {kBodyDifference, false, true};   // not(A' - B)
        if (!negA && negB) return {kBodyDifference, true, true};    // not(B' - A)
        return {kBodyIntersection, false, true};                    // not(A' and B')
    }
    if (!negA && !negB) return {kBodyIntersection, false, false};
    if (negA && !negB) return {kBodyDifference, true, false};       // B - A'
    if (!negA && negB) return {kBodyDifference, false, false};      // A - B'
    return {kBodyUnion, false, true};                               // not(A' or B')
}

// The solid divided where the sheet runs through it: its pieces, or the solid itself when the sheet does not
// divide it.
bool divideSolid(const TopoDS_Shape& solid, const TopoDS_Shape& sheet, BooleanResult& result,
                 std::vector<TopoDS_Shape>& pieces)
{
    BRepAlgoAPI_Splitter splitter;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(solid);
    tools.Append(sheet);
    splitter.SetArguments(arguments);
    splitter.SetTools(tools);
    {
        ProgressReport progress;
        splitter.Build(progress.range());
    }
    if (!splitter.IsDone() || splitter.HasErrors()) {
        raiseError(kErrBooleanFailed);
        return false;
    }
    pieces = shellsOf(splitter.Shape());
    if (pieces.size() <= 1) {
        pieces = {solid};
        return true;
    }
    result = {splitter.Shape(), splitter.History()};
    return true;
}

// A solid and a sheet, neither negated. A sheet has no inside: the union keeps the solid and the sheet's pieces
// outside it, the solid less the sheet is the solid divided where the sheet runs through it, the sheet less the
// solid its pieces outside and the intersection its pieces inside. The results in the operands' order.
bool solidAndSheet(int op, const TopoDS_Shape& a, const TopoDS_Shape& b, BooleanResult& result,
                   std::vector<TopoDS_Shape>& results)
{
    const bool solidFirst = a.ShapeType() == TopAbs_SOLID;
    if (op == kBodyDifference && solidFirst)
        return divideSolid(a, b, result, results);
    TopTools_ListOfShape arguments, tools;
    if (op != kBodyUnion) {
        arguments.Append(a);
        tools.Append(b);
        if (!runBoolean(static_cast<BodyOperation>(op), arguments, tools, result))
            return false;
        results = shellsOf(result.shape);
        return true;
    }
    const TopoDS_Shape& solid = solidFirst ? a : b;
    arguments.Append(solidFirst ? b : a);
    tools.Append(solid);
    if (!runBoolean(kBodyDifference, arguments, tools, result))
        return false;
    results = shellsOf(result.shape);
    results.insert(solidFirst ? results.begin() : results.end(), solid);
    return true;
}

}  // namespace

extern "C" {

void nsShellBoolean(int bodyA, int shellA, int bodyB, int shellB, int op, int flag, int** shells, int* n)
try {
    clearOut(shells);
    clearOut(n);
    const auto [model, a] = currentModelBody(bodyA);
    const Body* b = a ? liveBody(*model, bodyB) : nullptr;
    if (!b)
        return;
    if (op < kBodyUnion || op > kBodyIntersection) {
        raiseError(kErrOutOfRange);
        return;
    }
    const int posA = liveShell(*a, shellA);
    const int posB = posA < 0 ? -1 : liveShell(*b, shellB);
    if (posB < 0)
        return;
    if (bodyA == bodyB && posA == posB) {
        raiseError(kErrBooleanSame);
        return;
    }
    const TopoDS_Shape& shapeA = a->shells[posA].shape;
    const TopoDS_Shape& shapeB = b->shells[posB].shape;
    if (!TopExp_Explorer(shapeA, TopAbs_FACE).More() || !TopExp_Explorer(shapeB, TopAbs_FACE).More()) {
        raiseError(kErrBooleanEmpty);
        return;
    }

    BooleanResult result;
    std::vector<TopoDS_Shape> results;
    bool outward = false;  // both operands solids facing outwards, and so the results
    if ((shapeA.ShapeType() == TopAbs_SOLID) != (shapeB.ShapeType() == TopAbs_SOLID)) {
        const TopoDS_Shape& solid = shapeA.ShapeType() == TopAbs_SOLID ? shapeA : shapeB;
        if (solid.Orientation() == TopAbs_REVERSED) {
            raiseError(kErrWrongKind);
            return;
        }
        if (!solidAndSheet(op, shapeA, shapeB, result, results))
            return;
    } else {
        const Plan plan =
            planFor(op, shapeA.Orientation() == TopAbs_REVERSED, shapeB.Orientation() == TopAbs_REVERSED);
        TopTools_ListOfShape arguments, tools;
        arguments.Append(shapeA.Oriented(TopAbs_FORWARD));
        tools.Append(shapeB.Oriented(TopAbs_FORWARD));
        if (plan.swap)
            std::swap(arguments, tools);
        outward = a->shells[posA].knownOutward() && b->shells[posB].knownOutward();
        if (!runBoolean(plan.op, arguments, tools, result, outward))
            return;
        results = shellsOf(result.shape);
        if (plan.negateResult)
            for (TopoDS_Shape& shape : results)
                shape.Reverse();
    }

    // The results replace both operands in body A; operand B leaves its body.
    const std::shared_ptr<const Body> beforeB = model->content.bodies[bodyB - 1].shared();
    std::vector<TopoDS_Shape> shapesA =
        shellShapesWithout(*a, bodyA == bodyB ? std::set<int>{posA, posB} : std::set<int>{posA});
    const size_t firstResult = shapesA.size();
    shapesA.insert(shapesA.end(), results.begin(), results.end());
    std::vector<const Body*> sources;
    if (bodyB != bodyA)
        sources.push_back(beforeB.get());
    const std::vector<int> numbers = replaceShells(*model, bodyA, shapesA, result.history, sources);
    if (bodyB != bodyA)
        replaceShells(*model, bodyB, shellShapesWithout(*beforeB, {posB}), nullptr);

    std::vector<int> made(numbers.begin() + static_cast<long>(firstResult), numbers.end());
    if (outward)
        editBodyRecords(*model, bodyA).markMadeOutward(made);
    made.erase(std::remove(made.begin(), made.end(), 0), made.end());
    if (n)
        *n = static_cast<int>(made.size());
    if (shells && !made.empty())
        *shells = kitArray(made, nullptr);
} catch (...) {
    kit::failed();
}

}  // extern "C"
