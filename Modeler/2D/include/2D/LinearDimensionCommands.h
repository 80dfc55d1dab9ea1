// The dimension commands between two picked points: horizontal (37568), vertical (37569) and the distance
// along the line through them (37567). Each asks the first point, the second, a point of the dimension line,
// the text in the dimension text dialog and, when the dialog says so, the text position; then the dimension
// is made on the current layer as one undo step and the command starts over.
#pragma once

#include "2D/DimensionCommand.h"

class CRegDimTwoPoints : public CRegDimCommand {
    DECLARE_DYNAMIC(CRegDimTwoPoints)
public:
    explicit CRegDimTwoPoints(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CRegDimCommand(pObj, nCommandId) {}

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
    POINT m_ptCursorScreen{0, 0};

protected:
    virtual double Measured() const = 0;
    // Whether the second point is asked again: by default when the measured length is below 1e-6.
    virtual bool RefusesSecond() const { return Measured() < 1e-6; }
    // The id the dialog and the undo step are named by.
    virtual UINT DimensionId() const { return UINT(m_nCommandId); }
    // The line position is about to be asked, the band not yet placed.
    virtual void BeginLinePosition() {}
    virtual double DefaultLineAngle() const = 0;
    // Whether the dialog's line angle is taken back.
    virtual bool TakesDialogLineAngle() const { return false; }
    virtual CDR2D_DisplayPoint AutoTextPoint() const = 0;
    // The band placed at the measured points before it is first drawn; after that it follows the cursor.
    virtual void PlaceBand();
    virtual void MoveBand(UINT, int x, int y) { m_ptCursorScreen = {x, y}; }

    void AskFirstPoint();
    void AskSecondPoint();
    void AskLinePosition();
    void AskDimensionText();
    void AskTextPosition();
    void CreateDimension();
    bool BandFollows() const override { return m_nStep == 2 || m_nStep == 3; }
};

class CReg_DimHor : public CRegDimTwoPoints {
    DECLARE_DYNCREATE(CReg_DimHor)
public:
    explicit CReg_DimHor(CDr2dObj* pObj = nullptr, int nCommandId = 37568) : CRegDimTwoPoints(pObj, nCommandId) {}

protected:
    double Measured() const override;
    double DefaultLineAngle() const override;
    CDR2D_DisplayPoint AutoTextPoint() const override;
    std::vector<POINT> BandOutline() const override;
};

class CReg_DimVer : public CRegDimTwoPoints {
    DECLARE_DYNCREATE(CReg_DimVer)
public:
    explicit CReg_DimVer(CDr2dObj* pObj = nullptr, int nCommandId = 37569) : CRegDimTwoPoints(pObj, nCommandId) {}

protected:
    double Measured() const override;
    double DefaultLineAngle() const override;
    CDR2D_DisplayPoint AutoTextPoint() const override;
    std::vector<POINT> BandOutline() const override;
};

// The distance between the points; the band is the parallelogram over the measured segment whose far side
// passes the cursor's foot on the perpendicular through the first point.
class CReg_DimDist : public CRegDimTwoPoints {
    DECLARE_DYNCREATE(CReg_DimDist)
public:
    explicit CReg_DimDist(CDr2dObj* pObj = nullptr, int nCommandId = 37567) : CRegDimTwoPoints(pObj, nCommandId) {}

    POINT m_ptBandCorner1{0, 0};
    POINT m_ptBandCorner2{0, 0};

protected:
    double Measured() const override;
    bool RefusesSecond() const override { return false; }
    double DefaultLineAngle() const override;
    bool TakesDialogLineAngle() const override { return true; }
    CDR2D_DisplayPoint AutoTextPoint() const override { return CDR2D_DisplayPoint(0, 0); }
    std::vector<POINT> BandOutline() const override;
    void PlaceBand() override;
    void MoveBand(UINT nFlags, int x, int y) override;
};

// Horizontal, vertical or distance by where the cursor puts the dimension line: within 45° of the vertical
// through the middle of the points horizontal, elsewhere vertical, with Shift the distance; points that share
// a screen x or y give the one direction they allow.
class CReg_DimComb : public CReg_DimDist {
    DECLARE_DYNCREATE(CReg_DimComb)
public:
    enum Orientation { kHorizontal = 0, kVertical = 1, kDistance = 2 };
    explicit CReg_DimComb(CDr2dObj* pObj = nullptr, int nCommandId = 37648) : CReg_DimDist(pObj, nCommandId) {}

    int m_nOrientation = kVertical;

protected:
    double Measured() const override;
    bool RefusesSecond() const override;
    double DefaultLineAngle() const override;
    UINT DimensionId() const override;
    CDR2D_DisplayPoint AutoTextPoint() const override;
    void BeginLinePosition() override;
    void MoveBand(UINT nFlags, int x, int y) override;
};
