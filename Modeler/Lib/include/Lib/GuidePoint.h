// CGuidePoint: the mirror of a kernel auxiliary point, drawn as one GL point.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Guide.h"

class CGuidePoint : public CGuide {
    DECLARE_SERIAL(CGuidePoint)
public:
    CGuidePoint();
    // Named "補助点 body-point".
    CGuidePoint(int bodyNumber, int pointNumber);

    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    // Unless mode is 3: attribute value, position and 2D flag. Always 1.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    CId& GetId(CId& out) const override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    void DrawGuide(CDisplayTables* displayList, CGLViewport* view, int flags) override;

    CCoord position;
};
