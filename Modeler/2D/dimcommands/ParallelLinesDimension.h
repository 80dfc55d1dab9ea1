// The dimension between two parallel lines (37570): two picked lines and a point of the dimension line, which
// runs across the lines through that point; each extension line starts on its line, at the end nearer the
// dimension line when the dimension line passes beside it. Then the text dialog and, when it asks for one, the
// text position, as the two-point dimensions.
#pragma once

#include "TwoLineDimension.h"
#include "2D/Geo2dTypes.h"

#include "Collections.h"

class CDR2D_DisplayPrim;

class CReg_DimAli : public CRegTwoLineDimCommand {
    DECLARE_DYNCREATE(CReg_DimAli)
public:
    explicit CReg_DimAli(CDr2dObj* pObj = nullptr, int nCommandId = 37570) : CRegTwoLineDimCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void ShowRubberBand() override;

    CDR2D_DisplayPoint m_ptFirst;
    CDR2D_DisplayPoint m_ptSecond;
    CDR2D_DisplayPoint m_ptLine;
    CDR2D_DisplayPoint m_ptText;
    LinearDimensionOptions m_options;
    POINT m_ptFirstScreen{0, 0};
    POINT m_ptSecondScreen{0, 0};
    POINT m_ptBandCorner1{0, 0};
    POINT m_ptBandCorner2{0, 0};

protected:
    std::vector<POINT> BandOutline() const override;

private:
    void AskLinePosition();
    void AskDimensionText();
    void AskTextPosition();
    void CreateDimension();
    bool BandFollows() const override { return m_nStep == 2 || m_nStep == 3; }
    // The feet of the point on both lines, and the extension lines' origins taken from them.
    void Feet(const Geo2dPoint& point, Geo2dPoint* pFoot1, Geo2dPoint* pFoot2);
    // The picked line shown normally again.
};

// Whether a picked line can carry a dimension: at least 1e-6 long.
bool IsMeasurableLine(const Geo2dPoint& start, const Geo2dPoint& end);
// Whether two lines run parallel (|sin| of the angle between them below 1e-6); lines without length are not.
bool AreParallelLines(const Geo2dPoint& a1, const Geo2dPoint& a2, const Geo2dPoint& b1, const Geo2dPoint& b2);
