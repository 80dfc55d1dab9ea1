// The chamfer dimension (37574): a picked chamfer line (shown selected while the command works with it, its layer
// current for the dimension), a position along the normal through its middle, the text ("C" and the leg, the
// line's length over √2) and, when the dialog says so, the text position.
#pragma once

#include "Collections.h"
#include "2D/DimensionCommand.h"
#include "2D/Geo2dTypes.h"

class CDR2D_DisplayPrim;

class CReg_DimCham : public CRegDimCommand {
    DECLARE_DYNCREATE(CReg_DimCham)
public:
    explicit CReg_DimCham(CDr2dObj* pObj = nullptr, int nCommandId = 37574) : CRegDimCommand(pObj, nCommandId) {}
    ~CReg_DimCham() override;

    void Start() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void ShowRubberBand() override;

    CObList m_selection;
    CDR2D_DisplayPrim* m_pLine = nullptr;
    Geo2dPoint m_lineStart, m_lineEnd, m_middle, m_normalPoint;
    double m_dLineAngle = 0.0;
    double m_dExtAngle = 0.0;
    CDR2D_DisplayPoint m_ptLine;
    CDR2D_DisplayPoint m_ptText;
    LinearDimensionOptions m_options;
    POINT m_ptMiddleScreen{0, 0};
    POINT m_ptEndScreen{0, 0};

protected:
    std::vector<POINT> BandOutline() const override { return {m_ptMiddleScreen, m_ptEndScreen}; }

private:
    void AskChamferLine();
    void AskLinePosition();
    void AskDimensionText();
    void AskTextPosition();
    void CreateDimension();
    bool BandFollows() const override { return m_nStep == 1 || m_nStep == 2; }
};
