// Element edits: $ng1 (a face out of its shell), $ke and $deledX (edges), $mrged1 (a vertex between two edges),
// $delax2 and $delax3 (guide seams and points).
#include <map>
#include <set>
#include <vector>

#include "KitError.h"
#include "KitModel.h"
#include "ModelWordSupport.h"

namespace kit::lang {

namespace {

// loop ->
Outcome deleteFace(WordCall& call)
{
    const dbElemId& loop = call.input(0).element;
    gmDelFace(loop.body, loop.entity);
    return kitOutcome();
}

// edge ->
Outcome killEdge(WordCall& call)
{
    const dbElemId& edge = call.input(0).element;
    moKillEdge(edge.body, edge.entity);
    return kitOutcome();
}

// edge* mode ->
Outcome killEdges(WordCall& call)
{
    for (const Value& item : call.input(0).items) {
        moKillEdge(item.element.body, item.element.entity);
        if (kitFailed())
            return Outcome::Failed;
    }
    return Outcome::Done;
}

// vertex mode mode -> edge
Outcome mergeEdgesAtVertex(WordCall& call)
{
    const dbElemId& vertex = call.input(0).element;
    int edge = 0;
    moMergeEdges(vertex.body, vertex.entity, &edge);
    return giveUnlessKitFailed(call, currentElement(Kind::Edge, vertex.body, edge));
}

using DeleteGuides = void (*)(int body, int* numbers, int n, int flag);

// guide* mode ->: mode 0 deletes the listed guides, mode 1 every other guide of their bodies.
Outcome deleteGuides(WordCall& call, DeleteGuides remove, int (*highest)(int, int*), int (*status)(int, int))
{
    // The mode may be left out (mode 0): it comes as a list of none or one.
    const Value& given = call.input(1);
    const int mode = given.kind != Kind::List ? given.integer : given.items.empty() ? 0 : given.items[0].integer;
    std::map<int, std::set<int>> listed;
    for (const Value& item : call.input(0).items)
        listed[item.element.body].insert(item.element.entity);
    for (const auto& [body, guides] : listed) {
        std::vector<int> doomed;
        if (mode == 0) {
            doomed.assign(guides.begin(), guides.end());
        } else {
            for (int n = 1; n <= highest(body, nullptr); ++n)
                if (status(body, n) == 1 && !guides.count(n))
                    doomed.push_back(n);
        }
        if (!doomed.empty())
            remove(body, doomed.data(), static_cast<int>(doomed.size()), 1);
        if (kitFailed())
            return Outcome::Failed;
    }
    return Outcome::Done;
}

}  // namespace

void registerEditWords(Interpreter& interpreter)
{
    interpreter.define("$ng1 <loop>", deleteFace);
    interpreter.define("$ke <edge>", killEdge);
    interpreter.define("$deledX <edge*> <mode[moderange=0_0]>", killEdges);
    interpreter.define("$mrged1 <vertex> <mode> <mode> <&edge>", mergeEdgesAtVertex);
    interpreter.define("$delax2 <seam*> <mode[moderange=0_1]>",
                       [](WordCall& call) { return deleteGuides(call, gmDelSeam, rbBSeamNumber, rbSStatus); });
    interpreter.define("$delax3 <point*> <mode*+[moderange=0_1]>",
                       [](WordCall& call) { return deleteGuides(call, gmDelPoint, rbBPointNumber, rbPStatus); });
}

}  // namespace kit::lang
