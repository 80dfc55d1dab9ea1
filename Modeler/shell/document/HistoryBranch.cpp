/*
 * Undoes or compacts the history grown since a remembered node, by finding the branch below it and
 * sending kernel command text.
 */
#include "shell/HistoryBranch.h"

#include "framework/CommandHost.h"
#include "KitCore.h"

// Climbs from the current node towards before and returns the child of before on that way: with A,
// B, C and C current, A gives B. Null when before is current or no ancestor.
void* GrownAfter(void* before)
{
    void* node = trGetCurrentNode();
    void* grown = nullptr;
    while (node && node != before) {
        grown = node;
        node = trGetParentNode(node);
    }
    return node ? grown : nullptr;
}

void RollBackAfter(ICommandDocument* document, void* before)
{
    void* grown = document && before ? GrownAfter(before) : nullptr;
    if (!grown) return;
    // The move to before comes first, since the current node lies in the branch to prune.
    document->ExecuteCommand(FormatString("#N{NID[%d,%d]} $goto; #N{NID[%d,%d]} #m{0} $prune;", trGetStage(before),
                                          trGetStep(before), trGetStage(grown), trGetStep(grown)),
                             1, 0);
}

void CompactAfter(ICommandDocument* document, void* before, const CString& label)
{
    void* grown = document && before ? GrownAfter(before) : nullptr;
    void* current = trGetCurrentNode();
    if (!grown || grown == current) return;
    document->ExecuteCommand(FormatString("#N{NID[%d,%d]} #N{NID[%d,%d]} #U{\"%s\"} $trCptNd", trGetStage(grown),
                                          trGetStep(grown), trGetStage(current), trGetStep(current), label.c_str()),
                             0, 0);
}
