// The angular dimension (37573): two picked lines (each shown selected while the command works with it), a point
// of the dimension arc about their crossing, the angle text dialog and, when it asks for one, the text position.
// The angle runs counter-clockwise from the first line's picked side to the second's.
#pragma once

#include "Collections.h"
#include "TwoLineDimension.h"
#include "2D/Geo2dTypes.h"

class CDR2D_DisplayPrim;

class CReg_DimAng : public CRegTwoLineDimCommand {
    DECLARE_DYNCREATE(CReg_DimAng)
public:
    explicit CReg_DimAng(CDr2dObj* pObj = nullptr, int nCommandId = 37573) : CRegTwoLineDimCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void ShowRubberBand() override;

    Geo2dPoint m_vertex;
    double m_dFirstAngle = 0.0;
    double m_dSecondAngle = 0.0;
    Geo2dPoint m_firstPick, m_secondPick;
    CDR2D_DisplayPoint m_ptLine;
    CDR2D_DisplayPoint m_ptText;
    int m_nTextPlace = 0;
    int m_nTextHorizontal = 0;
    int m_nStartMarkType = 0;
    int m_nEndMarkType = 0;
    int m_nStartPickLine = 0;
    int m_nEndPickLine = 0;
    int m_nMarkSide = 0;
    double m_dRadius = 0.0;   // the band's arc, drawing units
    int m_bFirstExtShown = 0;
    int m_bSecondExtShown = 0;

protected:
    std::vector<POINT> BandOutline() const override;

private:
    void AskLinePosition();
    void AskDimensionText();
    void AskTextPosition();
    void CreateDimension();
    bool BandFollows() const override { return m_nStep == 2 || m_nStep == 3; }
    void PlaceBand(const Geo2dPoint& cursor);
};

// The line through start and end turned to point from the vertex toward the picked side: start and end swapped
// when the pick lies behind; the direction in radians (it may pass 2π).
double OrientTowardPick(const Geo2dPoint& vertex, const Geo2dPoint& pick, Geo2dPoint* pStart, Geo2dPoint* pEnd);
// The counter-clockwise angle from the first direction to the second, in [1e-6, 2π].
double AngleBetweenSides(double first, double second);
