// What a selection of display primitives stands for: its entities, each once, in order. A plain group
// stands for its children (a child plain group for its own children only when nested groups are
// expanded); dimensions, leaders, balloons and the other entities stand for themselves.
#pragma once

#include "2D/CDR2D_Entity.h"

class CObList;

// Appends the entities of the selection (a list of CDR2D_DisplayPrim) that the list does not hold yet;
// 0 for an empty selection.
int ExpandDisplaySelection(const CObList& selection, CDR2D_EntityList& entities, int bExpandNested);
