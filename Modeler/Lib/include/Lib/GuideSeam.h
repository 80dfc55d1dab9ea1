// CGuideSeam: the mirror of a kernel auxiliary line. Its curve is read from the kernel at every
// drawing; an unbounded straight seam reaches beyond both ends by the camera's clip depth.
#pragma once

#include "Lib/Guide.h"
#include "Lib/PrimitivePolyline.h"

class CGuideSeam : public CGuide {
    DECLARE_SERIAL(CGuideSeam)
public:
    CGuideSeam();
    // Named "補助線 body-seam".
    CGuideSeam(int bodyNumber, int seamNumber);
    ~CGuideSeam() override;

    // Always in the own state bits, whatever the flags.
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    // Unless mode is 3: attribute value and 2D flag; the curve is read when drawing. Always 1.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    CId& GetId(CId& out) const override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    void DrawGuide(CDisplayTables* displayList, CGLViewport* view, int flags) override;

    CPolyline curve;   // refilled at every drawing
};
