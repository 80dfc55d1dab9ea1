// CReg_Parts_Call (37654): a parts file chosen in the open dialog with its preview, a scale and an angle (dialog
// 1333), then placements of the part at clicked points, as often as the user clicks. The part hangs at the
// cursor by its reference point in the rubber-band colour until it is placed.
#pragma once

#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/Geo2dTypes.h"

#include <memory>
#include <vector>

class CComArgment;
class CDR2D_Parts;
class CDr2dView;

class CReg_Parts_Call : public CRegCommand {
public:
    CReg_Parts_Call(CDr2dObj* pObj, int nCommandId);
    ~CReg_Parts_Call() override;

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnActivateView(BOOL bActivate) override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    // The loaded part: read from the file at the path; FALSE with the reader's message when it cannot be.
    BOOL LoadPart(const CString& path, CString& error);
    const CDR2D_Parts* GetPart() const { return m_pPart.get(); }

    double m_dScale = 1.0;
    double m_dAngle = 0.0;   // radians
    CDR2D_DisplayPoint m_ptReference;
    CDR2D_DisplayPoint m_ptPlacement;

private:
    void AskFile();
    void AskTransform();
    void AskPlacement();
    void Place();
    // The preview: the outlines of the part's entities, turned and scaled about the reference point, in drawing
    // units; shown moved by m_offset.
    void BuildPreview();
    void XorPreview();
    void ClearPreview();
    CDr2dView* ActiveDrawingView() const;

    std::unique_ptr<CDR2D_Parts> m_pPart;
    std::vector<std::vector<Geo2dPoint>> m_preview;
    Geo2dVector m_offset;
    std::vector<std::vector<POINT>> m_shown;
};
