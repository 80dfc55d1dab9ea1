// CGuide: what guide points and guide seams share, the construction geometry of a body that the stone and
// curve commands place and the user picks. A guide starts on layer 1, is drawn in the "Seam" attribute only
// on screen, never while its kernel attribute value is other than 0 or 1, and picks itself without a layer
// test. The subclass reads the kernel and draws its geometry.
#pragma once

#include "Lib/Element.h"

class CGuide : public CElement {
    DECLARE_DYNAMIC(CGuide)
public:
    // Number 0, unnamed.
    explicit CGuide(int kindCode);
    // Named "<label> body-number".
    CGuide(int kindCode, const char* label, int bodyNumber, int number);

    // Nothing while a state bit is set (the state pass draws it then).
    void Draw(CDisplayTables* displayList, CGLViewport* view) override;
    void DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext* pick, int flag) override;

    // The geometry in the "Seam" attribute coloured by the flags.
    virtual void DrawGuide(CDisplayTables* displayList, CGLViewport* view, int flags) = 0;

    bool IsHidden() const { return kernelAttribute != 0 && kernelAttribute != 1; }

    int bodyNumber = 0;
    int kernelAttribute = 0;
    int is2D = 0;

protected:
    // False when nothing is to be drawn (hidden, kernel attribute other than 0 or 1, not in 2D in the
    // work-plane view, or an image being rendered); otherwise the "Seam" attribute coloured by the flags and
    // adjusted for printing, not yet applied.
    bool GuideAttribute(CDisplayTables* displayList, CGLViewport* view, int flags, CAttribute& out);
};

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
