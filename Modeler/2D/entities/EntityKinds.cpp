/*
 * Maps the type codes of the native form to entity classes and tells which kinds can be parts of
 * an annotation.
 */
#include "EntityKinds.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_Dimension.h"
#include "CDR2D_Dot.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"
#include "CDR2D_Solid.h"
#include "2D/CDR2D_Text.h"

// The caller owns the new entity and has to test for null before using it, as an unknown code is
// not reported in any other way.
std::unique_ptr<CDR2D_Entity> CreateEntityOfType(int nType)
{
    switch (nType) {
    case DR2D_TYPE_POINT: return std::make_unique<CDR2D_Point>();
    case DR2D_TYPE_LINE: return std::make_unique<CDR2D_Line>();
    case DR2D_TYPE_ARC: return std::make_unique<CDR2D_Arc>();
    case DR2D_TYPE_CURVE: return std::make_unique<CDR2D_Curve>();
    case DR2D_TYPE_TEXT: return std::make_unique<CDR2D_Text>();
    case DR2D_TYPE_SOLID: return std::make_unique<CDR2D_Solid>();
    case DR2D_TYPE_DOT: return std::make_unique<CDR2D_Dot>();
    case DR2D_TYPE_GROUP: return std::make_unique<CDR2D_Group>();
    case DR2D_TYPE_ELLIPSE: return std::make_unique<CDR2D_Ellipse>();
    case DR2D_TYPE_DIMENSION: return std::make_unique<CDR2D_Dimension>();
    case DR2D_TYPE_LEADER: return std::make_unique<CDR2D_Leader>();
    case DR2D_TYPE_BALLOON: return std::make_unique<CDR2D_Balloon>();
    default: return nullptr;
    }
}

// Ellipses and the group family give 0 although CreateEntityOfType can build them, so the two
// switches are not interchangeable. A new kind has to be considered in both.
int IsAnnotationPartType(int nType)
{
    switch (nType) {
    case DR2D_TYPE_POINT:
    case DR2D_TYPE_LINE:
    case DR2D_TYPE_ARC:
    case DR2D_TYPE_CURVE:
    case DR2D_TYPE_TEXT:
    case DR2D_TYPE_SOLID:
    case DR2D_TYPE_DOT: return 1;
    default: return 0;
    }
}
