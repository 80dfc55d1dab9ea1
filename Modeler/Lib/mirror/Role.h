// CRole: the mirror of a kernel role, a length, radius or angle dimension constraint that ties two or
// three entities of a body. It reads the role's kind, value and arrow side, finds the points the
// dimension measures between, builds its label ("L", "R" or "A" with the value, or the kernel
// attribute "RTNAME") and draws the dimension with arrowheads and a label that faces the viewer.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Element.h"
#include "KitCore.h"
#include "Lib/PrimitiveText.h"

class CRole : public CElement {
    DECLARE_SERIAL(CRole)
public:
    enum Kind { LENGTH = 16, RADIUS = 32, ANGLE = 48 };

    CRole();
    // Label of constant screen size; named "R<role>".
    CRole(int bodyNumber, int roleNumber);

    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    // 0 for a role the mirror does not show (a nonzero kit PC type, an unknown kind).
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;

    void DrawRole(CDisplayTables* displayList, CGLViewport* view, int flags);

    // The measured points from the member list (count members): 0 found, -2 the members give no
    // points, -1 the kit reports level 3.
    int LengthPoints(const int* members, int count);
    int RadiusPoints(const int* members, int count);
    int AnglePoints(const int* members, int count);

    int bodyNumber = 0;
    RoleDim dimension{};
    int noSeed = 0;
    CText label;
    CCoord first;
    CCoord second;
    CCoord third;
};
