// The guide-line commands: transparent commands that run over the current drafting command and give it back
// when they end. Lines through points (37533-37535), at a pitch across the shown area (37540-37542), through a
// point at an angle (37536), bisecting (37537), parallel at a pitch (37543), dividing a segment (37544) or an
// angle (37545), parallel to a line (37539), circles (37538, 37546), the grid origin (37547) and the erasing of
// picked (37548) or all (37549) guide lines, and their move (37550) and copy (37551). A pitch or count that would make more than ten thousand lines is
// asked again.
#pragma once

#include "2D/CComKernel.h"
#include "Collections.h"

#include <vector>

class CDR2D_DisplayPrim;
class CDr2dView;

class CExtGuideCommand : public CExtCommand {
public:
    explicit CExtGuideCommand(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CExtCommand(pObj, nCommandId) {}
    ~CExtGuideCommand() override;
    void EndCommand() override { EndAndDelete(); }

protected:
    // FALSE when the push was refused and the command has ended.
    BOOL PushArgument(CComArgment* pArgument);
    void DropArgument();
    // Pops and deletes the waiting argument (a step back).
    void PopArgument();
    CDr2dView* View() const;
};

// 37533-37535, 37540-37542.
class CExt_Guide1 : public CExtGuideCommand {
public:
    explicit CExt_Guide1(CDr2dObj* pObj = nullptr, int nCommandId = 37533) : CExtGuideCommand(pObj, nCommandId) {}
    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    std::vector<CDR2D_DisplayPoint> m_arrPoints;
    CDR2D_DisplayPoint m_ptInput;

private:
    void AskPoint();
    void AskPitch();
    bool PitchAccepted() const;
};

// 37536, 37537, 37543, 37544.
class CExt_Guide2 : public CExtGuideCommand {
public:
    explicit CExt_Guide2(CDr2dObj* pObj = nullptr, int nCommandId = 37536) : CExtGuideCommand(pObj, nCommandId) {}
    ~CExt_Guide2() override;
    void Start() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void ShowRubberBand() override;

    std::vector<CDR2D_DisplayPoint> m_arrPoints;
    CDR2D_DisplayPoint m_ptInput;
    double m_dAngle = 0.0;
    int m_nCount = 0;

private:
    void AskFirst();
    void AskSecond();
    void AskThird();
    void Execute();
    bool PitchAccepted() const;
    // The pitch's band: the line at the direction through the cursor across the view.
    void BandThrough(const CDR2D_DisplayPoint& world);
    void EraseBand();
    std::vector<POINT> m_band;
    CDR2D_DisplayPoint m_ptBand;
};

// 37545.
class CExt_Guide3 : public CExtGuideCommand {
public:
    explicit CExt_Guide3(CDr2dObj* pObj = nullptr, int nCommandId = 37545) : CExtGuideCommand(pObj, nCommandId) {}
    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPoint m_ptCentre;
    double m_dStartAngle = 0.0;
    double m_dEndAngle = 0.0;
    int m_nCount = 0;

private:
    void Ask(int nStep);
};

// 37538, 37546.
class CExt_GuideCircle : public CExtGuideCommand {
public:
    explicit CExt_GuideCircle(CDr2dObj* pObj = nullptr, int nCommandId = 37538) : CExtGuideCommand(pObj, nCommandId) {}
    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPoint m_ptCentre;
    CDR2D_DisplayPoint m_ptInput;
    std::vector<double> m_arrRadii;
    int m_bTyped = 0;

private:
    void AskRadii();
};

// 37539.
class CExt_GuidePara : public CExtGuideCommand {
public:
    explicit CExt_GuidePara(CDr2dObj* pObj = nullptr, int nCommandId = 37539) : CExtGuideCommand(pObj, nCommandId) {}
    void Start() override;
    void StepBack() override;
    void EndCommand() override;
    void OnSuspend() override;
    void OnArgumentDone() override;

    CObList m_listPicked {10};
    CDR2D_DisplayPrim* m_pLinePrim = nullptr;
    CDR2D_DisplayPoint m_ptPick;
    CDR2D_DisplayPoint m_ptThrough;
    std::vector<double> m_arrDistances;
    int m_bTyped = 0;
    double m_dLineAngle = 0.0;

private:
    void AskDistances();
    void ShowLine(int nState);
};

// 37547.
class CExt_GuideOrigin : public CExtGuideCommand {
public:
    explicit CExt_GuideOrigin(CDr2dObj* pObj = nullptr, int nCommandId = 37547) : CExtGuideCommand(pObj, nCommandId) {}
    void Start() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPoint m_ptOrigin;
};

// 37548 picked guide lines, again and again; 37549 all of them after a question.
class CExt_GuideErase : public CExtGuideCommand {
public:
    explicit CExt_GuideErase(CDr2dObj* pObj = nullptr, int nCommandId = 37548) : CExtGuideCommand(pObj, nCommandId) {}
    void Start() override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;

    CObList m_listSelected {10};
};

// 37550: picked guide lines moved with a scale and a rotation about the base point, again and again.
class CExt_GuideMove : public CExtGuideCommand {
public:
    explicit CExt_GuideMove(CDr2dObj* pObj = nullptr, int nCommandId = 37550) : CExtGuideCommand(pObj, nCommandId) {}
    void Start() override;
    void StepBack() override;
    void EndCommand() override;
    void OnSuspend() override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;

    CObList m_listSelected {10};
    double m_dScale = 1.0;
    double m_dRotation = 0.0;
    CDR2D_DisplayPoint m_ptBase;
    CDR2D_DisplayPoint m_ptTarget;

protected:
    BOOL IsCopy() const { return m_nCommandId == 37551; }
    void AskSelection();
    void AskTransform();
    void AskBase();
    void AskTarget();
    void Execute();
    void ShowNormal();
};

// 37551: the same, copied; each further target point copies the last copies from the same base.
class CExt_GuideCopy : public CExt_GuideMove {
public:
    explicit CExt_GuideCopy(CDr2dObj* pObj = nullptr, int nCommandId = 37551) : CExt_GuideMove(pObj, nCommandId) {}
};

// The guide command classes by their ids.
void RegisterGuideCommands();
