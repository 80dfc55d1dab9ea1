// Trimming (37635): the end of a line, arc or elliptic arc nearer the pick moves to a new point along it (a full
// circle or ellipse becomes the arc from a first to a second point). Cut (37624): the piece of a line, arc,
// circle or ellipse between two points goes. Both show what stays while the points are asked.
#pragma once

#include "2D/PickCommand.h"

#include "2D/CDR2D_DisplayPoint.h"
#include "2D/Geo2dTypes.h"

#include <memory>
#include <vector>

class CDR2D_DisplayList;
class CDR2D_Entity;

class CRegPointCutCommand : public CRegPickCommand {
public:
    explicit CRegPointCutCommand(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CRegPickCommand(pObj, nCommandId) {}
    ~CRegPointCutCommand() override;

    void Start() override;
    // Back from the second point to the first when that was asked, else to the entity.
    void StepBack() override;
    void EndCommand() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void ShowRubberBand() override;

    int m_nType = 0;
    CDR2D_DisplayPoint m_ptFirst;
    CDR2D_DisplayPoint m_ptSecond;
    double m_dFirstAngle = 0.0;
    double m_dSecondAngle = 0.0;
    Geo2dPoint m_start {};   // the entity's own ends
    Geo2dPoint m_end {};
    Geo2dPoint m_a {};
    Geo2dPoint m_b {};
    Geo2dPoint m_centre {};
    double m_dStartAngle = 0.0;
    double m_dEndAngle = 0.0;
    int m_bClosed = 0;
    CDR2D_DisplayPoint m_ptPick;
    CDR2D_DisplayPoint m_ptCursor;

protected:
    virtual int FirstPrompt() const = 0;
    virtual int SecondPrompt() const = 0;
    // The entity was picked and read.
    virtual void EntityTaken() = 0;
    // The first (step 1) or second (step 2) point or angle has come.
    virtual void PointGiven() = 0;
    virtual bool AskedFirstPoint() const { return true; }
    // The figures that show what stays with the cursor at the point.
    virtual std::vector<std::vector<CDR2D_DisplayPoint>> Preview(const CDR2D_DisplayPoint& cursor) = 0;

    void AskFirstPoint();
    void AskSecondPoint();
    // Reads the picked entity's centre, angles and closed flag; false when nothing was picked.
    bool ReadEntity();
    bool IsLine() const { return m_nType == 2; }
    CDR2D_Entity* Entity() const;
    // The point of the line nearest the point (the line taken unbounded).
    Geo2dPoint OntoLine(const CDR2D_DisplayPoint& point) const;
    double DirectionOf(const CDR2D_DisplayPoint& point) const;
    // A copy of the entity with its start or end moved to the direction about the centre.
    std::unique_ptr<CDR2D_Entity> CopyTo(const CDR2D_Entity& from, int bStart, double angle) const;
    static std::vector<CDR2D_DisplayPoint> OutlineOf(CDR2D_Entity& entity);
    void DrawPreview();
    void ErasePreview();
    void Finish(const CDR2D_DisplayPrim* pDone);

    std::unique_ptr<CDR2D_Entity> m_pCopy1;
    std::unique_ptr<CDR2D_Entity> m_pCopy2;

private:
    std::vector<std::vector<POINT>> m_shown;
    CDR2D_DisplayList* m_pShownList = nullptr;
};

class CReg_Triming : public CRegPointCutCommand {
public:
    explicit CReg_Triming(CDr2dObj* pObj = nullptr, int nCommandId = 37635) : CRegPointCutCommand(pObj, nCommandId) {}

    int m_bNearEnd = 0;

protected:
    int FirstPrompt() const override { return IsLine() ? 51005 : 51084; }
    int SecondPrompt() const override { return IsLine() ? 51005 : 51084; }
    void EntityTaken() override;
    void PointGiven() override;
    bool AskedFirstPoint() const override { return !m_bNearEnd; }
    std::vector<std::vector<CDR2D_DisplayPoint>> Preview(const CDR2D_DisplayPoint& cursor) override;
    void Execute();
};

class CReg_Cut : public CRegPointCutCommand {
public:
    explicit CReg_Cut(CDr2dObj* pObj = nullptr, int nCommandId = 37624) : CRegPointCutCommand(pObj, nCommandId) {}

protected:
    int FirstPrompt() const override { return 51066; }
    int SecondPrompt() const override { return 51067; }
    void EntityTaken() override;
    void PointGiven() override;
    std::vector<std::vector<CDR2D_DisplayPoint>> Preview(const CDR2D_DisplayPoint& cursor) override;
    // An angle brought into the entity's range; beyond it, to the nearer end by the middle of the range.
    double IntoRange(double angle) const;
};
