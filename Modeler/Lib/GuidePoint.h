// CGuidePoint: the mirror of a kernel auxiliary point, construction geometry that the stone and
// curve commands place and the user picks. Drawn in the "Seam" attribute, only on screen, never
// when its kernel attribute value is other than 0 or 1. New guide points start on layer 1.
#pragma once

#include "Coord.h"
#include "Element.h"

class CGuidePoint : public CElement {
    DECLARE_SERIAL(CGuidePoint)
public:
    CGuidePoint();
    // Named "補助点 body-point".
    CGuidePoint(int bodyNumber, int pointNumber);

    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    void DrawState(CDisplayTables* displayList, CGLViewport* view, int flags) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;
    // Unless mode is 3: attribute value, position and 2D flag. Always 1.
    int Build(CDisplayTables* displayList, CElement* ownerElement, int mode) override;
    CId& GetId(CId& out) const override;
    int LoadDisplayAttributes() override;
    int SaveDisplayAttributes() override;

    bool IsHidden() const { return kernelAttribute != 0 && kernelAttribute != 1; }
    void DrawPoint(CDisplayTables* displayList, CGLViewport* view, int flags);
    // The point with its own state bits, without names (the body's whole-body pick uses it too).
    void PickDraw(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick);

    int bodyNumber = 0;
    CCoord position;
    int kernelAttribute = 0;
    int is2D = 0;
};

// The drawing rule guide points and seams share. Null when nothing is to be drawn (hidden, kernel
// attribute other than 0 or 1, not in 2D in the work-plane view, or an image being rendered);
// otherwise the "Seam" attribute coloured by the flags and adjusted for printing, not yet applied.
bool GuideAttribute(CDisplayTables* displayList, CGLViewport* view, CElement& guide, bool hiddenByKernel, int is2D,
                    int flags, CAttribute& out);

// Narrows the depth range a little in the views where guides must win over edges and faces, and
// restores it when it ends.
class GuideDepthRange {
public:
    explicit GuideDepthRange(const CGLViewport* view);
    ~GuideDepthRange();
    GuideDepthRange(const GuideDepthRange&) = delete;
    GuideDepthRange& operator=(const GuideDepthRange&) = delete;

private:
    bool m_narrowed = false;
    float m_range[2] = {0.0f, 1.0f};
};
