// CGuideSeam: the mirror of a kernel auxiliary line. Its curve is read from the kernel at every
// drawing; an unbounded straight seam reaches beyond both ends by the camera's clip depth. Drawn in
// the "Seam" attribute, only on screen, never when its kernel attribute value is other than 0 or 1.
// New guide seams start on layer 1.
#pragma once

#include "Element.h"
#include "PrimitivePolyline.h"

class CGuideSeam : public CElement {
    DECLARE_SERIAL(CGuideSeam)
public:
    CGuideSeam();
    // Named "補助線 body-seam".
    CGuideSeam(int bodyNumber, int seamNumber);
    ~CGuideSeam() override;

    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    // Always in the own state bits, whatever the flags.
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    // Unless mode is 3: attribute value and 2D flag; the curve is read when drawing. Always 1.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    CId& GetId(CId& out) const override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    bool IsHidden() const { return kernelAttribute != 0 && kernelAttribute != 1; }
    void DrawSeam(CDisplayTables* displayList, CGLViewport* view, int flags);
    // The seam with its own state bits, without names.
    void PickDraw(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick);

    int bodyNumber = 0;
    CPolyline curve;   // refilled at every drawing
    int kernelAttribute = 0;
    int is2D = 0;
};
