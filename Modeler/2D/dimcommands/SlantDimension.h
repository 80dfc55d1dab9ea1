// The slant dimension (37627): the direction of the dimension line and that of the extension lines, each from
// a picked line (start to end) or text (its angle), then two points, the position of the dimension line, the
// text dialog and, when it asks for one, the text position. The distance is measured along the first
// direction between the extension lines through the points.
#pragma once

#include "Collections.h"
#include "2D/DimensionCommand.h"
#include "2D/Geo2dTypes.h"

class CReg_DimSlt : public CRegDimCommand {
    DECLARE_DYNCREATE(CReg_DimSlt)
public:
    explicit CReg_DimSlt(CDr2dObj* pObj = nullptr, int nCommandId = 37627) : CRegDimCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void ShowRubberBand() override;

    CObList m_selection;
    double m_dLineAngle = 0.0;   // absolute directions, radians
    double m_dExtAngle = 0.0;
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
    void AskDirection(int step);
    void AskFirstPoint();
    void AskSecondPoint();
    void AskLinePosition();
    void AskDimensionText();
    void AskTextPosition();
    void CreateDimension();
    bool BandFollows() const override { return m_nStep == 4 || m_nStep == 5; }
};

// Where the line through a point in the direction meets the line through another point in another direction;
// false for parallel directions.
bool MeetOfDirections(const Geo2dPoint& p, double angleP, const Geo2dPoint& q, double angleQ, Geo2dPoint* pOut);
// Whether two directions differ enough to cross (|sin| of their difference at least 1e-6).
bool DirectionsCross(double a, double b);
// Where the pixel line through p in the direction (dx, dy) meets the one through q in (ex, ey); q for parallel
// directions.
POINT MeetOfPixelLines(POINT p, double dx, double dy, POINT q, double ex, double ey);
// The direction of the line (start to end) or text picked into the list, shown normally again; null when the
// list is empty or the line has no length.
class CDR2D_DisplayList;
class CDR2D_Entity;
CDR2D_Entity* TakePickedDirection(CObList& picked, CDR2D_DisplayList* pList, double* pAngle);
