// Shell booleans on Open CASCADE's boolean operations, numbered through their history.
#include <algorithm>
#include <memory>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <TopExp_Explorer.hxx>

#include "Arguments.h"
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

// The values are those of the op argument, and nsShellBoolean checks it against the first and last
// of them, so they have to stay contiguous.
enum Operation { kUnion = 1, kDifference = 2, kIntersection = 3 };

// A negated (inside-out) shell stands for the complement of its shape. The operation on two operands, each
// possibly negated, becomes a plain operation whose result may itself be negated.
struct Plan {
    Operation op;
    // Set only with kDifference, the one operation where the order of the operands matters.
    bool swap;           // the second operand goes first
    bool negateResult;
};

// Rewrites a difference as an intersection with the second negation flipped, so only union and
// intersection need their four cases. Example: A minus a negated B' arrives as op 2 with negA
// false and negB true; negB turns false, and the plan is the plain intersection of A and B'.
Plan planFor(int op, bool negA, bool negB)
{
    if (op == kDifference) {
        // A - B = A and not B.
        op = kIntersection;
        negB = !negB;
    }
    if (op == kUnion) {
        if (!negA && !negB) return {kUnion, false, false};
        if (negA && !negB) return {kDifference, false, true};   // not(A' - B)
        if (!negA && negB) return {kDifference, true, true};    // not(B' - A)
        return {kIntersection, false, true};                    // not(A' and B')
    }
    if (!negA && !negB) return {kIntersection, false, false};
    if (negA && !negB) return {kDifference, true, false};       // B - A'
    if (!negA && negB) return {kDifference, false, false};      // A - B'
    return {kUnion, false, true};                               // not(A' or B')
}

}  // namespace

extern "C" {

// Both outputs are cleared before the first check, so every early return leaves them that way. The
// two shells may belong to one body as long as they are different shells.
void nsShellBoolean(int bodyA, int shellA, int bodyB, int shellB, int op, int flag, int** shells, int* n)
{
    clearOut(shells);
    clearOut(n);
    const auto [model, a] = currentModelBody(bodyA);
    const Body* b = a ? liveBody(*model, bodyB) : nullptr;
    if (!b)
        return;
    if (op < kUnion || op > kIntersection) {
        raiseError(kErrOutOfRange);
        return;
    }
    const int posA = liveShell(*a, shellA);
    // The second lookup is skipped when the first fails, so the single test of posB covers both
    // shells.
    const int posB = posA < 0 ? -1 : liveShell(*b, shellB);
    if (posB < 0)
        return;
    if (bodyA == bodyB && posA == posB) {
        raiseError(kErrBooleanSame);
        return;
    }
    const TopoDS_Shape& shapeA = a->shells[posA].shape;
    const TopoDS_Shape& shapeB = b->shells[posB].shape;
    // Both operands need at least one face; a shell of bare wires or edges is turned away before
    // the algorithm runs.
    if (!TopExp_Explorer(shapeA, TopAbs_FACE).More() || !TopExp_Explorer(shapeB, TopAbs_FACE).More()) {
        raiseError(kErrBooleanEmpty);
        return;
    }

    const Plan plan = planFor(op, shapeA.Orientation() == TopAbs_REVERSED, shapeB.Orientation() == TopAbs_REVERSED);
    TopTools_ListOfShape arguments, tools;
    // The plan already accounts for the negation, so the operands go in forward; passing a
    // reversed shape would count it twice.
    arguments.Append(shapeA.Oriented(TopAbs_FORWARD));
    tools.Append(shapeB.Oriented(TopAbs_FORWARD));
    // Cut takes the tools away from the arguments, so exchanging the lists turns A - B into B - A.
    if (plan.swap)
        std::swap(arguments, tools);
    std::unique_ptr<BRepAlgoAPI_BooleanOperation> algo;
    switch (plan.op) {
    case kUnion: algo = std::make_unique<BRepAlgoAPI_Fuse>(); break;
    case kDifference: algo = std::make_unique<BRepAlgoAPI_Cut>(); break;
    case kIntersection: algo = std::make_unique<BRepAlgoAPI_Common>(); break;
    }
    algo->SetArguments(arguments);
    algo->SetTools(tools);
    {
        ProgressReport progress;
        algo->Build(progress.range());
    }
    if (!algo->IsDone() || algo->HasErrors()) {
        raiseError(kErrBooleanFailed);
        return;
    }

    std::vector<TopoDS_Shape> results = shellsOf(algo->Shape());
    if (plan.negateResult)
        for (TopoDS_Shape& shape : results)
            shape.Reverse();

    // The results replace both operands in body A; operand B leaves its body.
    const std::shared_ptr<const Body> beforeB = model->content.bodies[bodyB - 1];
    // Within one body both operands are dropped in a single step: with four shells and positions 1
    // and 3, shells 0 and 2 are kept and the results start at index 2.
    std::vector<TopoDS_Shape> shapesA =
        shellShapesWithout(*a, bodyA == bodyB ? std::set<int>{posA, posB} : std::set<int>{posA});
    const size_t firstResult = shapesA.size();
    shapesA.insert(shapesA.end(), results.begin(), results.end());
    std::vector<const Body*> sources;
    // The raw pointer stays valid because beforeB shares ownership of the old body until the
    // function ends.
    if (bodyB != bodyA)
        sources.push_back(beforeB.get());
    const Handle(BRepTools_History) history = algo->History();
    const std::vector<int> numbers = replaceShells(*model, bodyA, shapesA, history, sources);
    if (bodyB != bodyA)
        replaceShells(*model, bodyB, shellShapesWithout(*beforeB, {posB}), nullptr);

    // The numbers run parallel to shapesA, so those past firstResult belong to the results. Zeros
    // are dropped so that the count and the array agree: with two kept shells, 1, 4, 7, 0 gives
    // the single number 7.
    std::vector<int> made(numbers.begin() + static_cast<long>(firstResult), numbers.end());
    made.erase(std::remove(made.begin(), made.end(), 0), made.end());
    if (n)
        *n = static_cast<int>(made.size());
    // An operation that leaves nothing, such as the intersection of disjoint solids, still removes
    // the operands; it reports a count of 0 and no array.
    if (shells && !made.empty())
        *shells = kitArray(made, nullptr);
}

}  // extern "C"
