// Shell booleans on Open CASCADE's boolean operations, numbered through their history.
#include <algorithm>
#include <memory>

#include <TopExp_Explorer.hxx>

#include "Arguments.h"
#include "BodyBoolean.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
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

    const Plan plan = planFor(op, shapeA.Orientation() == TopAbs_REVERSED, shapeB.Orientation() == TopAbs_REVERSED);
    TopTools_ListOfShape arguments, tools;
    arguments.Append(shapeA.Oriented(TopAbs_FORWARD));
    tools.Append(shapeB.Oriented(TopAbs_FORWARD));
    if (plan.swap)
        std::swap(arguments, tools);
    BooleanResult result;
    if (!runBoolean(plan.op, arguments, tools, result))
        return;

    std::vector<TopoDS_Shape> results = shellsOf(result.shape);
    if (plan.negateResult)
        for (TopoDS_Shape& shape : results)
            shape.Reverse();

    // The results replace both operands in body A; operand B leaves its body.
    const std::shared_ptr<const Body> beforeB = model->content.bodies[bodyB - 1];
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
    made.erase(std::remove(made.begin(), made.end(), 0), made.end());
    if (n)
        *n = static_cast<int>(made.size());
    if (shells && !made.empty())
        *shells = kitArray(made, nullptr);
} catch (...) {
    kit::failed();
}

}  // extern "C"
