// The dimension commands over a series of points along an axis: the first point, further points ended by Enter,
// the position of the dimension line, the texts in the series text dialog, then one dimension as one undo step.
// Continuous dimensions (37576 horizontal, 37577 vertical, 37649 either by where the cursor puts the line) hold
// one member per interval and, with the settings' ParentChild, an overall dimension; parallel dimensions (37578
// horizontal, 37579 vertical) measure every further point from the first, their lines stacked at the pitch.
#pragma once

#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/DimensionCommand.h"
#include "StringArray.h"
#include "Collections.h"
#include "2D/Geo2dTypes.h"

#include <vector>

// What the series text dialog sets besides the texts: start, end and inside marks and extension lines.
struct SeriesDimensionOptions {
    double lineAngle = 0.0;
    double extAngle = 0.0;
    double pitch = 0.0;
    int markTypes[3] = {0, 0, 0};
    int pickLines[3] = {0, 0, 0};
};

class CRegDimSeries : public CRegDimCommand {
    DECLARE_DYNAMIC(CRegDimSeries)
public:
    enum Orientation { kHorizontal = 0, kVertical = 1 };
    CRegDimSeries(CDr2dObj* pObj, int nCommandId, int nOrientation)
        : CRegDimCommand(pObj, nCommandId), m_nOrientation(nOrientation)
    {
    }

    void Start() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void ShowRubberBand() override;

    CDR2D_DisplayPoint m_ptFirst;
    CDR2D_DisplayPoint m_ptLast;
    CDR2D_DisplayPoint m_ptLine;
    CDR2D_DisplayPointArray m_chain;
    CStringArray m_texts;
    SeriesDimensionOptions m_options;
    int m_nOrientation;
    POINT m_ptFirstScreen{0, 0};
    POINT m_ptLastScreen{0, 0};
    POINT m_ptCursorScreen{0, 0};

protected:
    bool Vertical() const { return m_nOrientation == kVertical; }
    // The length along the axis between two points.
    double AlongAxis(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b) const;
    // Whether more points are asked: by default while the last point stands on the first's axis line.
    virtual bool RefusesChain() const;
    // The texts the dialog opens with.
    virtual void MakeTexts() = 0;
    virtual int DialogKind() const = 0;
    virtual bool TakesPitch() const { return false; }
    virtual UINT DimensionId() const { return UINT(m_nCommandId); }
    // Whether Backspace at the line position drops the last point.
    virtual bool DropsLastOnStepBack() const { return true; }
    virtual bool OffersClose() const { return false; }
    virtual void Create(CDr2dDoc& doc) = 0;
    // The dimension line's direction and the extension lines' angle the dialog opens with.
    virtual double SeriesLineAngle() const;
    virtual double SeriesExtAngle() const;
    // Whether the entity the first point snapped to gives its layer.
    virtual bool TakesLayerAtFirstPoint() const { return true; }
    // The band before the cursor moves, and as the cursor moves.
    virtual void PlaceBand() { m_ptCursorScreen = m_ptLastScreen; }
    // The band after the view moved under it: by default it keeps the cursor.
    virtual void ReplaceBand() {}
    virtual void FollowCursor(UINT, int x, int y) { m_ptCursorScreen = {x, y}; }
    std::vector<POINT> BandOutline() const override;

    void AskFirstPoint();
    void AskNextPoints();
    void AskLinePosition();
    void AskDimensionText();
    void CreateDimension();
    bool BandFollows() const override { return m_nStep == 2 || m_nStep == 3; }
};

class CRegDimContinuous : public CRegDimSeries {
    DECLARE_DYNAMIC(CRegDimContinuous)
public:
    using CRegDimSeries::CRegDimSeries;

protected:
    void MakeTexts() override;
    int DialogKind() const override { return 0; }
    bool OffersClose() const override { return true; }
    void Create(CDr2dDoc& doc) override;
};

class CReg_DimConHor : public CRegDimContinuous {
    DECLARE_DYNCREATE(CReg_DimConHor)
public:
    explicit CReg_DimConHor(CDr2dObj* pObj = nullptr, int nCommandId = 37576)
        : CRegDimContinuous(pObj, nCommandId, kHorizontal)
    {
    }
};

class CReg_DimConVer : public CRegDimContinuous {
    DECLARE_DYNCREATE(CReg_DimConVer)
public:
    explicit CReg_DimConVer(CDr2dObj* pObj = nullptr, int nCommandId = 37577)
        : CRegDimContinuous(pObj, nCommandId, kVertical)
    {
    }
};

// Horizontal within 45° of the vertical through the middle of the chain's ends, else vertical; ends that share a
// screen x or y give the one direction they allow. Made and named as 37576 or 37577.
class CReg_DimConComb : public CRegDimContinuous {
    DECLARE_DYNCREATE(CReg_DimConComb)
public:
    explicit CReg_DimConComb(CDr2dObj* pObj = nullptr, int nCommandId = 37649)
        : CRegDimContinuous(pObj, nCommandId, kVertical)
    {
    }
    void Start() override;

protected:
    bool RefusesChain() const override;
    UINT DimensionId() const override { return Vertical() ? 37577 : 37576; }
    void FollowCursor(UINT nFlags, int x, int y) override;
};

// The continuous slant dimension (37628): the directions of the dimension line and of the extension lines from
// picked lines or texts first, then chains of points, each interval measured along the dimension line between
// the extension lines through its points. The directions stay for the next chains.
class CReg_DimConSlt : public CRegDimContinuous {
    DECLARE_DYNCREATE(CReg_DimConSlt)
public:
    explicit CReg_DimConSlt(CDr2dObj* pObj = nullptr, int nCommandId = 37628)
        : CRegDimContinuous(pObj, nCommandId, kHorizontal)
    {
    }

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CObList m_selection;
    double m_dLineAngle = 0.0;   // absolute directions, radians
    double m_dExtAngle = 0.0;
    int m_nDirections = 0;       // directions taken so far
    POINT m_ptFirstFoot{0, 0};
    POINT m_ptLastFoot{0, 0};

protected:
    bool RefusesChain() const override;
    void MakeTexts() override;
    void Create(CDr2dDoc& doc) override;
    double SeriesLineAngle() const override { return m_dLineAngle; }
    double SeriesExtAngle() const override { return m_dExtAngle; }
    bool TakesLayerAtFirstPoint() const override { return false; }
    void PlaceBand() override;
    void ReplaceBand() override { PlaceBand(); }
    void FollowCursor(UINT nFlags, int x, int y) override;
    std::vector<POINT> BandOutline() const override;

private:
    void AskDirection(int index);
    // The measured length between the extension lines through a and b along the dimension line.
    double Between(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b) const;
};

// The multiple continuous dimension (37655): the direction chosen once in a dialog, then windows whose lines,
// curves and open arcs give their end points until Enter; points at one level merge toward the dimension line.
// Made as a continuous dimension on the layer most of the collected entities lie on.
class CReg_DimConMulti : public CRegDimContinuous {
    DECLARE_DYNCREATE(CReg_DimConMulti)
public:
    explicit CReg_DimConMulti(CDr2dObj* pObj = nullptr, int nCommandId = 37655)
        : CRegDimContinuous(pObj, nCommandId, -1)
    {
    }
    ~CReg_DimConMulti() override;

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;

    CDR2D_DisplayPoint m_ptCorner1;
    CDR2D_DisplayPoint m_ptCorner2;
    CObList m_picked;                       // the primitives whose end points were collected
    std::vector<Geo2dPoint> m_collected;    // ordered along the axis
    int m_bLayerAdopted = 0;

protected:
    UINT DimensionId() const override { return Vertical() ? 37577 : 37576; }
    bool RefusesChain() const override { return false; }
    void MakeTexts() override;
    void Create(CDr2dDoc& doc) override;

private:
    // The direction from the dialog, preset with the current one; false when it was cancelled.
    bool AskOrientation();
    void AskFirstCorner();
    void AskSecondCorner();
    void CollectWindow();
    void AdoptMostUsedLayer();
    void ReleasePicked();
};

class CRegDimParallel : public CRegDimSeries {
    DECLARE_DYNAMIC(CRegDimParallel)
public:
    using CRegDimSeries::CRegDimSeries;

protected:
    void MakeTexts() override;
    int DialogKind() const override { return 2; }
    bool TakesPitch() const override { return true; }
    bool DropsLastOnStepBack() const override { return false; }
    void Create(CDr2dDoc& doc) override;
};

class CReg_DimParaHor : public CRegDimParallel {
    DECLARE_DYNCREATE(CReg_DimParaHor)
public:
    explicit CReg_DimParaHor(CDr2dObj* pObj = nullptr, int nCommandId = 37578)
        : CRegDimParallel(pObj, nCommandId, kHorizontal)
    {
    }
};

class CReg_DimParaVer : public CRegDimParallel {
    DECLARE_DYNCREATE(CReg_DimParaVer)
public:
    explicit CReg_DimParaVer(CDr2dObj* pObj = nullptr, int nCommandId = 37579)
        : CRegDimParallel(pObj, nCommandId, kVertical)
    {
    }
};

