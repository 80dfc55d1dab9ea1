// The branch a kernel model's history grew after a noted node: taken back when the texts that grew it failed or
// only tried something out, or joined into one step with the command's name.
#pragma once

#include "AfxString.h"

class ICommandDocument;

// The first node of the branch the current model grew after the node; null when it grew none.
void* GrownAfter(void* before);
// Takes the current model back to the node and prunes what grew after it; nothing when nothing grew.
void RollBackAfter(ICommandDocument* document, void* before);
// Joins the nodes grown after the node into one labelled step; nothing for one node or none.
void CompactAfter(ICommandDocument* document, void* before, const CString& label);
