// What every interactive dimension command shares: its arguments pushed one a step (a refused push ends the
// command), the current layer taken from the entity the first point snapped to and given back afterwards,
// the command's own XOR band as a live figure of the active view in the "Rubber1" colour, and the value text
// it offers for a measured length.
#pragma once

#include "2D/CComKernel.h"

#include <vector>

class CDR2D_DisplayList;
class CDR2D_DisplayPrim;
class CDR2D_Entity;
class CDR2D_Layer;
class CDr2dDoc;
class CDr2dView;

// What the dimension text dialog of a linear dimension sets besides the text.
struct LinearDimensionOptions {
    int symbolAfter = 0;
    int symbol = 0;
    double lineAngle = 0.0;
    double extAngle = 0.0;
    int textPlace = 0;
    int startMarkType = 0;
    int endMarkType = 0;
    int startPickLine = 0;
    int endPickLine = 0;
    int markSide = 0;
};

class CRegDimCommand : public CRegCommand {
    DECLARE_DYNAMIC(CRegDimCommand)
public:
    explicit CRegDimCommand(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CRegCommand(pObj, nCommandId) {}
    // However the command goes (its end or a cancel of the switchboard) the band leaves and the layer comes back.
    ~CRegDimCommand() override;

    void EndCommand() override { EndAndDelete(); }
    void OnActivateView(BOOL bActivate) override;
    // After a repaint the band is drawn again while it follows the cursor.
    void RestoreRubberBand() override;

    CDR2D_Layer* m_pSavedLayer = nullptr;
    int m_bBandShown = 0;

protected:
    // Makes the argument current and starts it; a refused argument is deleted and the command ends (FALSE:
    // nothing may touch the command afterwards).
    BOOL PushArgument(CComArgment* pArgument);
    void DropArgument();
    // After the first point: the layer of the entity it snapped to becomes current for the command's views.
    void TakeLayerOfSnapped();
    // The entity's layer becomes current for the command's views.
    void TakeLayerOf(const CDR2D_Entity* pEntity);
    // The replaced layer current again while the command's view is the active one.
    void RestoreLayer();

    CDr2dView* ActiveView() const;
    CDr2dDoc* ActiveDocument() const;
    CDR2D_DisplayList* ActiveList() const;
    POINT ToScreen(const CDR2D_DisplayPoint& point) const;

    // The length as the dimension settings write it on the current layer.
    CString ValueText(double length) const;
    // The dimension text dialog of a linear dimension over the offered text and angles, the marks and
    // extension lines from the settings; on OK the text and the options come back (the line angle only when
    // takeLineAngle). FALSE when it was cancelled.
    BOOL AskLinearText(UINT nDimensionId, double lineAngle, double extAngle, bool takeLineAngle, CString* pText,
                       LinearDimensionOptions* pOptions, int dimKind = 8, int symbol = 0);
    // A linear dimension of the options on the current layer, shown in the active view: one undo step.
    void MakeLinearDimension(UINT nDimensionId, const CDR2D_DisplayPoint& p0, const CDR2D_DisplayPoint& p1,
                             const CDR2D_DisplayPoint& linePoint, const CDR2D_DisplayPoint& textPoint,
                             const CString& text, const LinearDimensionOptions& options);

    // Whether the band follows the cursor at the current step.
    virtual bool BandFollows() const { return false; }
    // A picked primitive shown normally again; the pointer is cleared.
    void ReleasePrim(CDR2D_DisplayPrim*& pPrim);
    // The band's outline from the stored pixels; empty when the command draws none.
    virtual std::vector<POINT> BandOutline() const { return {}; }
    // Shows the band's outline, or takes away the one shown; nothing without a display list.
    void XorBand();
    void EraseBand();

private:
    std::vector<POINT> m_bandShown;
};

// The direction a dimension of the combined commands takes for the cursor at (x, y): 0 horizontal within 45° of
// the vertical through the middle of the pixels a and b (the bounds excluded), else 1 vertical; pixels that share
// an x give 1, that share a y 0.
int CombinedOrientation(POINT a, POINT b, int x, int y);
