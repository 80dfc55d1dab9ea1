// The entity kinds by the type codes of their native form.
#pragma once

#include "2D/CDR2D_Entity.h"

#include <memory>

// A new entity, without a layer, of the kind the type code names; null for a code of no kind this program
// builds.
std::unique_ptr<CDR2D_Entity> CreateEntityOfType(int nType);
// Nonzero for the group family (groups and the annotations built on them).
inline int IsGroupType(int nType)
{
    return nType == DR2D_TYPE_GROUP || nType == DR2D_TYPE_DIMENSION || nType == DR2D_TYPE_LEADER ||
           nType == DR2D_TYPE_BALLOON;
}
// Nonzero for the kinds an annotation draws with: point, line, arc, curve, text, solid and dot.
int IsAnnotationPartType(int nType);
