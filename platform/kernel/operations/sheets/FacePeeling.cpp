// Faces taken off their shells: a face set peeled into a body of its own (moPeelFcset) and a face's surface taken
// off, leaving the face an outline that needs a surface again (prKsf).
#include <algorithm>
#include <set>
#include <vector>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "Arguments.h"
#include "Coordinates.h"
#include "FeatureResults.h"
#include "GeometryConvert.h"
#include "KitArrays.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "ShellShapes.h"

using namespace kit;

namespace {

std::vector<int> listWithBody(int body, const std::vector<int>& loops)
{
    std::vector<int> list{body};
    list.insert(list.end(), loops.begin(), loops.end());
    list.push_back(0);
    return list;
}

}  // namespace

extern "C" {

void moPeelFcset(int bodyNumber, FaceSet* faceSet, int** peeled, int** left, int* peelBody)
try {
    clearOut(peeled);
    clearOut(left);
    clearOut(peelBody);
    if (!given(faceSet) || !listGiven(faceSet->loops, faceSet->count))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    std::vector<TopoDS_Face> faces;
    std::set<int> positions;
    for (int i = 0; i < faceSet->count; ++i) {
        const LoopEntry* entry = liveFace(*body, faceSet->loops[i]);
        if (!entry)
            return;
        faces.push_back(entry->face);
        positions.insert(body->shellOfLoop(faceSet->loops[i]));
    }

    // What stays of the shells the faces leave.
    BRep_Builder builder;
    TopoDS_Compound rest;
    builder.MakeCompound(rest);
    for (const int position : positions)
        for (TopExp_Explorer f(body->shells[position].shape, TopAbs_FACE); f.More(); f.Next())
            if (std::none_of(faces.begin(), faces.end(), [&](const TopoDS_Face& face) { return face.IsSame(f.Current()); }))
                builder.Add(rest, f.Current());
    const std::vector<TopoDS_Shape> remaining = shellsOf(rest);

    // The peeled faces copied, sharing the edges they shared, into a new body.
    TopoDS_Compound taken;
    builder.MakeCompound(taken);
    for (const TopoDS_Face& face : faces)
        builder.Add(taken, face);
    BRepBuilderAPI_Copy copy(taken);
    Handle(BRepTools_History) copied = new BRepTools_History;
    for (const TopoDS_Face& face : faces)
        copied->AddModified(face, copy.ModifiedShape(face));
    const int target = createBody(*model);
    const Body* source = body;
    if (replaceWithResults(*model, target, {}, shellsOf(copy.Shape()), copied, {source}).empty())
        return;
    const Body& into = *model->content.bodies[target - 1];
    std::vector<int> peeledLoops;
    for (const TopoDS_Face& face : faces)
        peeledLoops.push_back(into.loopOf(copy.ModifiedShape(face)));

    const std::vector<int> shells = replaceWithResults(*model, bodyNumber, positions, remaining, nullptr);
    if (!remaining.empty() && shells.empty())
        return;
    const Body& after = *model->content.bodies[bodyNumber - 1];
    std::vector<int> leftLoops;
    for (const TopoDS_Shape& shell : remaining)
        for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next())
            leftLoops.push_back(after.loopOf(f.Current()));
    if (peeled)
        *peeled = kitArray(listWithBody(target, peeledLoops), nullptr);
    if (left)
        *left = kitArray(listWithBody(bodyNumber, leftLoops), nullptr);
    if (peelBody)
        *peelBody = target;
} catch (...) {
    kit::failed();
}

int prKsf(int bodyNumber, int loop, dbSurface* out)
try {
    if (!given(out))
        return 0;
    *out = dbSurface{};
    const auto [model, body] = currentModelBody(bodyNumber);
    const LoopEntry* entry = body ? liveFace(*body, loop) : nullptr;
    if (!entry)
        return 0;
    if (!faceToRecord(TopoDS::Face(inOutputCoordinates(entry->face)), out))
        return 0;
    editBodyRecords(*model, bodyNumber).loops.at(loop).cls = kBareFace;
    return 1;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
