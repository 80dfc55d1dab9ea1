// The boolean runner and body booleans on Open CASCADE's boolean operations, numbered through their history.
#include "BodyBoolean.h"

#include <memory>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "Progress.h"
#include "ShellShapes.h"

namespace kit {

namespace {

// The body's solids and sheets, and the rest (wires); false when a face-bearing shell is negated.
bool splitShells(const Body& body, std::vector<TopoDS_Shape>& solids, std::vector<TopoDS_Shape>& rest)
{
    for (const Shell& shell : body.shells) {
        if (!hasFaces(shell.shape)) {
            rest.push_back(shell.shape);
            continue;
        }
        if (shell.shape.Orientation() == TopAbs_REVERSED)
            return false;
        solids.push_back(shell.shape);
    }
    return true;
}

// True when every solid of the body faces outwards by how it was made.
bool solidsKnownOutward(const Body& body)
{
    for (const Shell& shell : body.shells)
        if (shell.shape.ShapeType() == TopAbs_SOLID && !shell.knownOutward())
            return false;
    return true;
}

}  // namespace

bool runBoolean(BodyOperation op, const TopTools_ListOfShape& arguments, const TopTools_ListOfShape& tools,
                BooleanResult& result, bool allKnownOutward)
{
    std::unique_ptr<BRepAlgoAPI_BooleanOperation> algo;
    switch (op) {
    case kBodyUnion: algo = std::make_unique<BRepAlgoAPI_Fuse>(); break;
    case kBodyDifference: algo = std::make_unique<BRepAlgoAPI_Cut>(); break;
    case kBodyIntersection: algo = std::make_unique<BRepAlgoAPI_Common>(); break;
    }
    algo->SetArguments(arguments);
    algo->SetTools(tools);
    algo->SetCheckInverted(!allKnownOutward);
    {
        ProgressReport progress;
        algo->Build(progress.range());
    }
    if (!algo->IsDone() || algo->HasErrors()) {
        raiseError(kErrBooleanFailed);
        return false;
    }
    result = {algo->Shape(), algo->History()};
    return true;
}

bool bodyBoolean(int a, int b, BodyOperation op)
{
    const auto [model, bodyA] = currentModelBody(a);
    const Body* bodyB = bodyA ? liveBody(*model, b) : nullptr;
    if (!bodyB)
        return false;
    if (a == b) {
        raiseError(kErrBooleanSame);
        return false;
    }
    std::vector<TopoDS_Shape> arguments, kept, tools, toolWires;
    if (!splitShells(*bodyA, arguments, kept) || !splitShells(*bodyB, tools, toolWires)) {
        raiseError(kErrWrongKind);
        return false;
    }

    // The tools are copies, so body a never shares a shape with body b; the copy's history leads the numbering
    // from b's faces to their images.
    BRep_Builder builder;
    TopoDS_Compound originals;
    builder.MakeCompound(originals);
    for (const TopoDS_Shape& tool : tools)
        builder.Add(originals, tool);
    BRepBuilderAPI_Copy copier(originals);
    TopTools_ListOfShape copiedFrom;
    copiedFrom.Append(originals);
    Handle(BRepTools_History) history = new BRepTools_History(copiedFrom, copier);
    TopTools_ListOfShape argumentList, toolList;
    for (const TopoDS_Shape& shape : arguments)
        argumentList.Append(shape);
    for (const TopoDS_Shape& tool : tools)
        toolList.Append(copier.ModifiedShape(tool));

    std::vector<TopoDS_Shape> results;
    const bool outward = solidsKnownOutward(*bodyA) && solidsKnownOutward(*bodyB);
    if (arguments.empty() || tools.empty()) {
        // Nothing to combine with: a union keeps whichever side has solids, the others keep a or nothing.
        if (op == kBodyUnion)
            for (const TopoDS_Shape& tool : toolList)
                results.push_back(tool);
        if (op != kBodyIntersection)
            results.insert(results.end(), arguments.begin(), arguments.end());
    } else {
        BooleanResult made;
        if (!runBoolean(op, argumentList, toolList, made, outward))
            return false;
        results = shellsOf(made.shape);
        if (!made.history.IsNull())
            history->Merge(made.history);
    }

    const std::shared_ptr<const Body> source = model->content.bodies[b - 1].shared();
    const size_t firstResult = kept.size();
    kept.insert(kept.end(), results.begin(), results.end());
    const std::vector<int> numbers = replaceShells(*model, a, kept, history, {source.get()});
    if (outward)
        editBodyRecords(*model, a).markMadeOutward({numbers.begin() + static_cast<long>(firstResult), numbers.end()});
    return true;
}

}  // namespace kit
