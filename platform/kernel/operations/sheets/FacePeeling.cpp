// Face sets peeled off their shells into a sheet of their own: moPeelFcset.
#include <algorithm>
#include <set>
#include <vector>

#include <TopExp_Explorer.hxx>
#include <TopoDS_Shell.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitArrays.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"

using namespace kit;

extern "C" {

// Every face is checked before the body changes, so a number that names no live face returns with
// the body as it was and the outputs as cleared. Two faces peeled off a box of six give two
// numbers and a 0 in peeled, four and a 0 in kept, and a count of 2.
void moPeelFcset(int bodyNumber, FaceSet* faces, int** peeled, int** kept, int* count)
try {
    clearOut(peeled);
    clearOut(kept);
    clearOut(count);
    if (!given(faces, peeled, kept, count) || !listGiven(faces->loops, faces->count))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    std::vector<TopoDS_Shape> chosen;
    // A set, so a shell that loses several faces is split once and its rest becomes one sheet.
    std::set<int> positions;
    for (int i = 0; i < faces->count; ++i) {
        const LoopEntry* face = liveFace(*body, faces->loops[i]);
        if (!face)
            return;
        chosen.push_back(face->face);
        positions.insert(body->shellOfLoop(faces->loops[i]));
    }
    // IsSame disregards orientation, so a face matches whichever way it is turned in its shell.
    auto isChosen = [&](const TopoDS_Shape& face) {
        return std::any_of(chosen.begin(), chosen.end(), [&](const TopoDS_Shape& c) { return c.IsSame(face); });
    };
    // Each shell the faces leave keeps its other faces as an open sheet; one left without faces goes.
    std::vector<TopoDS_Shape> shapes = shellShapesWithout(*body, positions);
    std::vector<TopoDS_Shape> rests, peeledFaces;
    for (const int position : positions) {
        std::vector<TopoDS_Shape> rest;
        // The walk goes over the shell's faces, not the request, so a face listed twice is peeled
        // and counted once.
        for (TopExp_Explorer f(body->shells[static_cast<size_t>(position)].shape, TopAbs_FACE); f.More(); f.Next())
            (isChosen(f.Current()) ? peeledFaces : rest).push_back(f.Current());
        if (!rest.empty()) {
            rests.push_back(sheetOf(rest));
            shapes.push_back(rests.back());
        }
    }
    const TopoDS_Shell sheet = sheetOf(peeledFaces);
    shapes.push_back(sheet);
    replaceShells(*model, bodyNumber, shapes, nullptr);
    // Numbers are looked up in the body as it stands after the replacement, by the faces of the
    // new sheets.
    const Body& after = *model->content.bodies[bodyNumber - 1];
    std::vector<int> peeledLoops, keptLoops;
    for (TopExp_Explorer f(sheet, TopAbs_FACE); f.More(); f.Next())
        peeledLoops.push_back(after.loopOf(f.Current()));
    for (const TopoDS_Shape& rest : rests)
        for (TopExp_Explorer f(rest, TopAbs_FACE); f.More(); f.Next())
            keptLoops.push_back(after.loopOf(f.Current()));
    *count = static_cast<int>(peeledLoops.size());
    // The closing 0 comes after the count is taken, so count leaves it out.
    peeledLoops.push_back(0);
    keptLoops.push_back(0);
    *peeled = kitArray(peeledLoops, nullptr);
    *kept = kitArray(keptLoops, nullptr);
} catch (...) {
    kit::failed();
}

}  // extern "C"
