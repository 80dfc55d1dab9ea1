// The annotation commands: leaders (37580; 37633 with the tip's coordinates appended), balloons (37581) and
// polygon marks (37636) placed; a leader's or balloon's text edited (37597), exploded (37599), its tip and centre
// moved (37626); the attributes of texts (37630) and of leaders and balloons (37598) changed. Each starts over
// after what it made.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "Collections.h"
#include "2D/DraftCommand.h"
#include "2D/Geo2dTypes.h"

#include <vector>

class CDR2D_Balloon;
class CDR2D_Entity;
class CDR2D_Group;
class CDR2D_Text;
class CDR2D_Leader;
class CDR2D_Layer;

class CReg_Leader : public CDraftCommand {
    DECLARE_DYNCREATE(CReg_Leader)
public:
    explicit CReg_Leader(CDr2dObj* pObj = nullptr, int nCommandId = 37580);

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    // The end of the horizontal shoulder: half the distance from the bend to the tip, on the side (0 right, π
    // left).
    static CDR2D_DisplayPoint ShoulderEnd(const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& bend, double side);

    CDR2D_DisplayPoint m_ptTip;
    CDR2D_DisplayPoint m_ptBend;
    CDR2D_DisplayPoint m_ptShoulder;
    CDR2D_DisplayPoint m_ptTextPoint;
    double m_dSide = 0.0;
    CString m_strText;
    int m_nEndMark;

protected:
    void AskTip();
    void AskBend();
    void AskShoulderSide();
    void ShowTextDialog();
    void AskTextPoint();
    void Execute();
    // Tip, bend and (from the dialog on) the shoulder end.
    void DrawPolyline(bool bShoulder);
};

class CReg_Balloon : public CDraftCommand {
    DECLARE_DYNCREATE(CReg_Balloon)
public:
    explicit CReg_Balloon(CDr2dObj* pObj = nullptr, int nCommandId = 37581);

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    CDR2D_DisplayPoint m_ptTip;
    CDR2D_DisplayPoint m_ptCenter;
    double m_dRadius = 0.0;
    CString m_strText;
    int m_nEndMark;
    int m_nShape = 0;

protected:
    void AskTip();
    void AskCenter();
    void AskRadius();
    void ShowDialog();
    void Execute();
};

class CReg_PoliMark : public CDraftCommand {
    DECLARE_DYNCREATE(CReg_PoliMark)
public:
    explicit CReg_PoliMark(CDr2dObj* pObj = nullptr, int nCommandId = 37636) : CDraftCommand(pObj, nCommandId) {}

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    // The mark character of a "PoliMark" value.
    static CString MarkOf(int nMark);

    CDR2D_DisplayPoint m_ptFirst;
    CDR2D_DisplayPoint m_ptSecond;

protected:
    void AskFirstPoint();
    void AskSecondPoint();
    void Execute();
};

// What the commands over one picked annotation share: the pick, the selection shown normally again at the end.
class CRegAnnotationEdit : public CDraftCommand {
    DECLARE_DYNAMIC(CRegAnnotationEdit)
public:
    explicit CRegAnnotationEdit(CDr2dObj* pObj = nullptr, int nCommandId = 0) : CDraftCommand(pObj, nCommandId) {}

    void EndCommand() override;
    void StepBack() override;
    void OnActivateView(BOOL bActivate) override;

    CObList m_listPicked;

protected:
    void AskAnnotation(int nPrompt, int nTypeMask = 0x3000);
    // The one picked annotation's entity; null for none or several.
    CDR2D_Entity* PickedEntity() const;
    void ShowPickedNormally();
};

class CReg_LeaderEdit : public CRegAnnotationEdit {
    DECLARE_DYNCREATE(CReg_LeaderEdit)
public:
    explicit CReg_LeaderEdit(CDr2dObj* pObj = nullptr, int nCommandId = 37597) : CRegAnnotationEdit(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;

    // The point moved onto the line through the old text point along the shoulder's direction.
    static CDR2D_DisplayPoint SnapToShoulder(const CDR2D_Leader& leader, const CDR2D_DisplayPoint& point);

    tagLeaderAttr m_rec;
    CString m_strText;
    int m_nShape = 0;
    double m_dRadius = 0.0;
    int m_bIsBalloon = 0;
    int m_bFreeText = 1;
    CDR2D_DisplayPoint m_ptText;
    CDR2D_Balloon* m_pBalloon = nullptr;
    CDR2D_Leader* m_pLeader = nullptr;

protected:
    void ShowDialog();
    void Execute();
};

class CReg_LeaderExp : public CRegAnnotationEdit {
    DECLARE_DYNCREATE(CReg_LeaderExp)
public:
    explicit CReg_LeaderExp(CDr2dObj* pObj = nullptr, int nCommandId = 37599) : CRegAnnotationEdit(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;
};

// Draw layer 255 is shown while the command runs in a focused view and given back its visibility after.
class CReg_BalloonEdit : public CRegAnnotationEdit {
    DECLARE_DYNCREATE(CReg_BalloonEdit)
public:
    explicit CReg_BalloonEdit(CDr2dObj* pObj = nullptr, int nCommandId = 37626);
    // A cancel deletes the command without its end: the layer's visibility comes back here too.
    ~CReg_BalloonEdit() override;

    void Start() override;
    void EndCommand() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    // The leader with the tip and bend moved; the shoulder turns to point away from the tip when the bend passes
    // to the other side, the text point with it.
    static void MoveLeader(CDR2D_Leader& leader, const Geo2dPoint& tip, const Geo2dPoint& bend);

    CDR2D_DisplayPoint m_ptNewTip;
    CDR2D_DisplayPoint m_ptNewCenter;
    POINT m_ptScrCircle{0, 0};
    double m_dRadius = 0.0;
    int m_nScrRadius = 0;
    CDR2D_Balloon* m_pBalloon = nullptr;
    CDR2D_Leader* m_pLeader = nullptr;

protected:
    void AskTip();
    void AskCenter();
    void Execute();
    void DrawCircle();
    CDR2D_DisplayPoint OldTip() const;
    CDR2D_DisplayPoint OldCenter() const;
    // Layer 255 shown (while running) or given back the visibility it had.
    void ShowReferenceLayer(bool bShow);

    CDR2D_Layer* m_pReferenceLayer = nullptr;
    int m_bReferenceWasVisible = 0;
};

// A picked text's string edited in the text dialog, and its angle picked when the dialog asks for it (37629).
class CReg_TextEdit : public CRegAnnotationEdit {
    DECLARE_DYNCREATE(CReg_TextEdit)
public:
    explicit CReg_TextEdit(CDr2dObj* pObj = nullptr, int nCommandId = 37629) : CRegAnnotationEdit(pObj, nCommandId) {}
    ~CReg_TextEdit() override;

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    CDR2D_DisplayPoint m_ptOrigin;
    double m_dAngle = 0.0;
    int m_bAngleByMouse = 0;
    CDR2D_Text* m_pCopy = nullptr;   // owned until the replacement hands it to the drawing
    CDR2D_Text* m_pText = nullptr;

protected:
    void ShowDialog();
    void AskAngle();
    void Execute();
};

// The common attributes of the picked texts (also a plain group's own texts) changed in the text attribute
// dialog, optionally from a picked sample text; every text replaced by its edited copy in one undo step (37630).
class CReg_TextAtt : public CRegAnnotationEdit {
    DECLARE_DYNCREATE(CReg_TextAtt)
public:
    explicit CReg_TextAtt(CDr2dObj* pObj = nullptr, int nCommandId = 37630) : CRegAnnotationEdit(pObj, nCommandId) {}

    void Start() override;
    void OnArgumentDone() override;

    CObList m_listSample;
    std::vector<CDR2D_Text*> m_listTexts;
    CDR2D_Text* m_pFirstText = nullptr;

protected:
    void AskTexts();
    void ShowDialog(int nTexts);
    void AskSampleText();
};

// The common attributes of the picked leaders and balloons (also a plain group's own) changed in the leader
// attribute sheet, optionally from a picked sample; a single balloon may get its radius dragged (37598).
class CReg_LeaderAtt : public CRegAnnotationEdit {
    DECLARE_DYNCREATE(CReg_LeaderAtt)
public:
    explicit CReg_LeaderAtt(CDr2dObj* pObj = nullptr, int nCommandId = 37598);

    void Start() override;
    void StepBack() override;
    void OnArgumentDone() override;

    // The record's fields that apply (common, or a yes/no field not mixed) written over an annotation's own.
    void MergeInto(tagLeaderAttr& attr) const;

    tagLeaderAttr m_rec;
    int m_nShape = 0;
    int m_bRadiusFromSheet = 0;
    double m_dRadius = 0.0;
    int m_bHasBalloon = 0;
    CDR2D_Balloon* m_pBalloon = nullptr;
    CDR2D_Leader* m_pLeader = nullptr;
    CObList m_listSample;
    std::vector<CDR2D_Group*> m_listAnnots;
    int m_bSameHeight = 1;
    int m_bSameWidth = 1;
    int m_bSamePitch = 1;
    int m_bSameOffset = 1;
    int m_nBold = 0;
    int m_nItalic = 0;
    int m_nShiftJis = 0;
    int m_bSameFont = 1;
    int m_bSameArrow = 1;
    int m_bSameCircle = 1;
    int m_bSameType = 1;
    int m_bSameShape = 1;

protected:
    void ResetCommonFlags();
    void AskAnnotations();
    // The reference's attributes (and a balloon's shape and radius) into the record.
    void ReadReference(CDR2D_Group* pAnnotation);
    void CompareOthers();
    void ShowSheet();
    void AskSample();
    void ApplyToAll();
    void ApplyToBalloon();
};

void RegisterAnnotationCommands();
