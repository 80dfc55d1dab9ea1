// The branch a kernel model's history grew after a noted node: taken back when the texts that grew it failed or
// only tried something out, or joined into one step with the command's name.
#pragma once

#include "AfxString.h"

class CModelerDoc;

// The first node of the branch the current model grew after the node; null when it grew none.
void* GrownAfter(void* before);
// Takes the current model back to the node and prunes what grew after it; nothing when nothing grew.
void RollBackAfter(CModelerDoc* document, void* before);
// Joins the nodes grown after the node into one labelled step; nothing for one node or none.
void CompactAfter(CModelerDoc* document, void* before, const CString& label);
