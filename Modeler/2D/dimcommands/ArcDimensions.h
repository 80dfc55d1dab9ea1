// The dimensions of a picked arc or circle (shown selected while the command works with it, its layer current
// for the dimension): the radius (37571) along a direction from the centre to a point of the line beyond the
// circle, the diameter (37572) across the centre with its line placed beside, and the rounding (37575) by a
// leader point outside the circle. Each then asks the text in the dialog ("R" or "φ" before the value) and,
// when the dialog says so, the text position.
#pragma once

#include "Collections.h"
#include "2D/DimensionCommand.h"
#include "2D/Geo2dTypes.h"

class CDR2D_Dimension;
class CDR2D_DisplayPrim;

class CRegDimArc : public CRegDimCommand {
    DECLARE_DYNAMIC(CRegDimArc)
public:
    CRegDimArc(CDr2dObj* pObj, int nCommandId) : CRegDimCommand(pObj, nCommandId) {}
    ~CRegDimArc() override;

    void Start() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void ShowRubberBand() override;

    CObList m_selection;
    CDR2D_DisplayPrim* m_pArc = nullptr;
    Geo2dPoint m_centre;
    double m_dRadius = 0.0;
    double m_dLineAngle = 0.0;
    CDR2D_DisplayPoint m_ptCircle;   // where the dimension meets the circle
    CDR2D_DisplayPoint m_ptLine;     // the line's end, or the rounding's leader point
    CDR2D_DisplayPoint m_ptText;
    LinearDimensionOptions m_options;
    POINT m_ptFrom{0, 0};             // the band: from, through the offsets, to
    POINT m_ptTo{0, 0};
    POINT m_ptOffsetFrom{0, 0};
    POINT m_ptOffsetTo{0, 0};

protected:
    // The step after the arc: the direction (radius, diameter) or the leader point (rounding).
    virtual void AskSecond() = 0;
    // After the second step: false asks it again.
    virtual bool TakeSecond() = 0;
    virtual int DialogKind() const = 0;
    virtual CString Symbol() const { return "R"; }
    virtual int SymbolIndex() const { return 3; }
    virtual double Measured() const { return m_dRadius; }
    virtual bool AsksLinePosition() const { return true; }
    virtual void PlaceBand();
    virtual void MoveBand(const CDR2D_DisplayPoint& cursor, int x, int y) = 0;
    virtual CDR2D_Dimension* Make(CDr2dDoc& doc) = 0;
    std::vector<POINT> BandOutline() const override;

    void AskArc();
    void AskLinePosition();
    void AskDimensionText();
    void AskTextPosition();
    void CreateDimension();
    bool BandFollows() const override { return AsksLinePosition() && (m_nStep == 2 || m_nStep == 3); }
    // The step of the text dialog and of the text position.
    int DialogStep() const { return AsksLinePosition() ? 3 : 2; }
};

class CReg_DimRad : public CRegDimArc {
    DECLARE_DYNCREATE(CReg_DimRad)
public:
    explicit CReg_DimRad(CDr2dObj* pObj = nullptr, int nCommandId = 37571) : CRegDimArc(pObj, nCommandId) {}

protected:
    void AskSecond() override;
    bool TakeSecond() override;
    int DialogKind() const override { return 7; }
    void MoveBand(const CDR2D_DisplayPoint& cursor, int x, int y) override;
    CDR2D_Dimension* Make(CDr2dDoc& doc) override;
};

class CReg_DimDia : public CRegDimArc {
    DECLARE_DYNCREATE(CReg_DimDia)
public:
    explicit CReg_DimDia(CDr2dObj* pObj = nullptr, int nCommandId = 37572) : CRegDimArc(pObj, nCommandId) {}

    CDR2D_DisplayPoint m_ptFarEnd;

protected:
    void AskSecond() override;
    bool TakeSecond() override;
    int DialogKind() const override { return 6; }
    CString Symbol() const override { return "φ"; }
    int SymbolIndex() const override { return 2; }
    double Measured() const override { return 2 * m_dRadius; }
    void PlaceBand() override;
    void MoveBand(const CDR2D_DisplayPoint& cursor, int x, int y) override;
    CDR2D_Dimension* Make(CDr2dDoc& doc) override;
};

class CReg_DimRound : public CRegDimArc {
    DECLARE_DYNCREATE(CReg_DimRound)
public:
    explicit CReg_DimRound(CDr2dObj* pObj = nullptr, int nCommandId = 37575) : CRegDimArc(pObj, nCommandId) {}

protected:
    void AskSecond() override;
    bool TakeSecond() override;
    int DialogKind() const override { return 10; }
    bool AsksLinePosition() const override { return false; }
    void MoveBand(const CDR2D_DisplayPoint&, int, int) override {}
    CDR2D_Dimension* Make(CDr2dDoc& doc) override;
};
