// The attribute commands: texts (37630) and leaders and balloons (37598) changed attribute by attribute over a
// selection, each edited copy taking the old one's place in one undo step.
#include "AnnotationCommandHelpers.h"
#include "2D/AnnotationCommands.h"

#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Text.h"
#include "CDlg2DTextAttrChange.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CSheet2DLeaAttr.h"
#include "EntityArguments.h"
#include "ValueArguments.h"

#include <cmath>

using namespace annotation_commands;

IMPLEMENT_DYNCREATE(CReg_TextAtt, CRegAnnotationEdit)
IMPLEMENT_DYNCREATE(CReg_LeaderAtt, CRegAnnotationEdit)

namespace {

constexpr int kSelectTextsPrompt = 51001;
constexpr int kSamplePrompt = 51002;
constexpr int kSelectAnnotationsPrompt = 51035;
constexpr int kTextsAndGroups = DR2D_TYPE_TEXT | DR2D_TYPE_GROUP;
constexpr double kTolerance = 1e-6;

// The entities of the picked primitives and, for a plain group, its own children, that the test accepts.
template <class Accept>
void CollectPicked(const CObList& picked, Accept accept)
{
    for (POSITION position = picked.GetHeadPosition(); position;) {
        const auto* pPrim = dynamic_cast<const CDR2D_DisplayPrim*>(picked.GetNext(position));
        CDR2D_Entity* pEntity = pPrim ? pPrim->GetEntity() : nullptr;
        if (!pEntity) continue;
        if (pEntity->GetType() == DR2D_TYPE_GROUP) {
            for (CDR2D_Entity* pChild : static_cast<CDR2D_Group*>(pEntity)->GetChildren()) accept(pChild);
        } else {
            accept(pEntity);
        }
    }
}

CDR2D_Entity* FirstEntityOf(const CObList& list)
{
    if (list.IsEmpty()) return nullptr;
    const auto* pPrim = dynamic_cast<const CDR2D_DisplayPrim*>(list.GetTail());
    return pPrim ? pPrim->GetEntity() : nullptr;
}

double DrawingScaleOf(CDr2dView* pView)
{
    CDr2dDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    const double scale = pDoc ? pDoc->GetKernel().GetScale() : 1.0;
    return scale > 0.0 ? scale : 1.0;
}

int ShapeOf(const CDR2D_Balloon& balloon)
{
    return balloon.GetShape() == CDR2D_Balloon::kCircleToo ? 0 : balloon.GetShape();
}

}  // namespace

// ---- texts

void CReg_TextAtt::Start()
{
    m_listPicked.RemoveAll();
    m_listSample.RemoveAll();
    m_listTexts.clear();
    m_pFirstText = nullptr;
    AskTexts();
}

void CReg_TextAtt::AskTexts()
{
    m_nStep = 0;
    PushArgument(new CArg_Entityes(m_pObj, this, m_nCommandId, kSelectTextsPrompt, &m_listPicked, 1, kTextsAndGroups, 0,
                                   0));
}

void CReg_TextAtt::AskSampleText()
{
    m_nStep = 2;
    m_listSample.RemoveAll();
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kSamplePrompt, &m_listSample, 1, DR2D_TYPE_TEXT));
}

void CReg_TextAtt::OnArgumentDone()
{
    int nTexts = 0;
    if (m_nStep == 0) {
        if (m_pArgument) m_pWorkView = m_pArgument->m_pView;
        m_listTexts.clear();
        CollectPicked(m_listPicked, [this](CDR2D_Entity* pEntity) {
            if (pEntity->GetType() == DR2D_TYPE_TEXT) m_listTexts.push_back(static_cast<CDR2D_Text*>(pEntity));
        });
        nTexts = int(m_listTexts.size());
        m_pFirstText = nTexts ? m_listTexts.front() : nullptr;
    } else if (m_nStep == 2) {
        if (auto* pSample = dynamic_cast<CDR2D_Text*>(FirstEntityOf(m_listSample))) m_pFirstText = pSample;
        if (auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView))
            pView->DrawEntityList(&m_listSample, 0);
        m_listSample.RemoveAll();
        m_nStep = 0;
        nTexts = 1;
    }
    DropArgument();
    const int old = m_nStep++;
    if (old == 0)
        ShowDialog(nTexts);
    else if (old == 1)
        AskSampleText();
}

void CReg_TextAtt::ShowDialog(int nTexts)
{
    if (nTexts == 0 || !m_pFirstText) {
        ShowPickedNormally();
        Start();
        return;
    }
    m_nStep = 1;
    CDr2dObj::ShowPrompt(kDialogPrompt);
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView);
    const double scale = DrawingScaleOf(pView);
    CDlg2DTextAttrChange dialog(m_pView);
    if (nTexts == 1)
        dialog.FillFromTexts({m_pFirstText}, scale);
    else
        dialog.FillFromTexts(m_listTexts, scale);
    const int result = int(dialog.DoModal());
    if (result == IDCANCEL && dialog.m_bReselect) {
        AskSampleText();
        return;
    }
    ShowPickedNormally();
    if (result == IDOK && pView) {
        BeginWaitCursor();
        std::vector<CDR2D_Text*> copies;
        for (CDR2D_Text* pText : m_listTexts) {
            auto* pCopy = static_cast<CDR2D_Text*>(pText->Clone());
            dialog.ApplyTo(*pCopy, scale);
            copies.push_back(pCopy);
        }
        if (!pView->ReplaceTexts(UINT(m_nCommandId), m_listTexts, copies))
            for (CDR2D_Text* pCopy : copies) delete pCopy;
        EndWaitCursor();
    }
    Start();
}

// ---- leaders and balloons

CReg_LeaderAtt::CReg_LeaderAtt(CDr2dObj* pObj, int nCommandId) : CRegAnnotationEdit(pObj, nCommandId)
{
    if (pObj) m_pWorkView = pObj->m_pActiveView;
}

void CReg_LeaderAtt::ResetCommonFlags()
{
    m_bSameHeight = m_bSameWidth = m_bSamePitch = m_bSameOffset = 1;
    m_bSameFont = m_bSameArrow = m_bSameCircle = m_bSameType = m_bSameShape = 1;
    m_nBold = m_nItalic = m_nShiftJis = 0;
}

void CReg_LeaderAtt::Start()
{
    m_listPicked.RemoveAll();
    m_listSample.RemoveAll();
    m_listAnnots.clear();
    ResetCommonFlags();
    AskAnnotations();
}

void CReg_LeaderAtt::AskAnnotations()
{
    m_nStep = 0;
    PushArgument(new CArg_Entityes(m_pObj, this, m_nCommandId, kSelectAnnotationsPrompt, &m_listPicked, 0,
                                   kAnnotationMask, 0, 1));
}

void CReg_LeaderAtt::AskSample()
{
    m_nStep = 2;
    m_listSample.RemoveAll();
    PushArgument(new CArg_Entity(m_pObj, this, m_nCommandId, kSamplePrompt, &m_listSample, 1, kAnnotationMask));
}

void CReg_LeaderAtt::ReadReference(CDR2D_Group* pAnnotation)
{
    if (auto* pBalloon = dynamic_cast<CDR2D_Balloon*>(pAnnotation)) {
        pBalloon->GetAttributes(&m_rec);
        m_nShape = ShapeOf(*pBalloon);
        m_dRadius = pBalloon->GetRadius();
    } else if (auto* pLeader = dynamic_cast<CDR2D_Leader*>(pAnnotation)) {
        pLeader->GetAttributes(&m_rec);
    }
}

// Where another annotation differs, the record shows the current leader setting (or mixed) and the field does
// not apply; the decimals are not compared.
void CReg_LeaderAtt::CompareOthers()
{
    const tagLeaderAttr& settings = g_cDr2dObj.m_pickup;
    CDR2D_Group* pReference = m_pBalloon ? static_cast<CDR2D_Group*>(m_pBalloon) : m_pLeader;
    for (CDR2D_Group* pOther : m_listAnnots) {
        if (pOther == pReference) continue;
        tagLeaderAttr other;
        auto* pBalloon = dynamic_cast<CDR2D_Balloon*>(pOther);
        if (pBalloon)
            pBalloon->GetAttributes(&other);
        else if (auto* pLeader = dynamic_cast<CDR2D_Leader*>(pOther))
            pLeader->GetAttributes(&other);
        const struct {
            double value;
            double& shown;
            double setting;
            int& same;
        } lengths[] = {
            {other.PickUpStrHight, m_rec.PickUpStrHight, settings.PickUpStrHight, m_bSameHeight},
            {other.PickUpStrWidth, m_rec.PickUpStrWidth, settings.PickUpStrWidth, m_bSameWidth},
            {other.PickUpStrPitch, m_rec.PickUpStrPitch, settings.PickUpStrPitch, m_bSamePitch},
            {other.PickUpStrOffset, m_rec.PickUpStrOffset, settings.PickUpStrOffset, m_bSameOffset},
            {other.PickUpArrow, m_rec.PickUpArrow, settings.PickUpArrow, m_bSameArrow},
            {other.PickUpCircle, m_rec.PickUpCircle, settings.PickUpCircle, m_bSameCircle},
        };
        for (const auto& f : lengths)
            if (f.same && std::fabs(f.value - f.shown) > kTolerance) {
                f.shown = f.setting;
                f.same = 0;
            }
        const struct {
            int value;
            int& shown;
            int& mixed;
        } switches[] = {
            {other.PickUpBold, m_rec.PickUpBold, m_nBold},
            {other.PickUpItalic, m_rec.PickUpItalic, m_nItalic},
            {other.PickUpShiftJis, m_rec.PickUpShiftJis, m_nShiftJis},
        };
        for (const auto& f : switches)
            if (f.mixed != 2 && f.value != f.shown) {
                f.shown = 2;
                f.mixed = 2;
            }
        if (m_bSameFont && other.PickUpFont != m_rec.PickUpFont) {
            m_rec.PickUpFont = settings.PickUpFont;
            m_bSameFont = 0;
        }
        if (m_bSameType && other.PickUpType != m_rec.PickUpType) {
            m_rec.PickUpType = settings.PickUpType;
            m_bSameType = 0;
        }
        if (pBalloon && m_pBalloon && ShapeOf(*pBalloon) != m_nShape) m_bSameShape = 0;
    }
}

void CReg_LeaderAtt::OnArgumentDone()
{
    if (m_nStep == 0) {
        m_pBalloon = nullptr;
        m_pLeader = nullptr;
        m_bHasBalloon = 0;
        if (m_pArgument) m_pWorkView = m_pArgument->m_pView;
        m_listAnnots.clear();
        CollectPicked(m_listPicked, [this](CDR2D_Entity* pEntity) {
            if (auto* pBalloon = dynamic_cast<CDR2D_Balloon*>(pEntity)) {
                m_listAnnots.push_back(pBalloon);
                m_pBalloon = pBalloon;
                m_bHasBalloon = 1;
                m_bRadiusFromSheet = 0;
            } else if (auto* pLeader = dynamic_cast<CDR2D_Leader*>(pEntity)) {
                m_listAnnots.push_back(pLeader);
                m_pLeader = pLeader;
            }
        });
        if (m_pBalloon)
            ReadReference(m_pBalloon);
        else if (m_pLeader)
            ReadReference(m_pLeader);
        if (m_listAnnots.size() > 1) CompareOthers();
    } else if (m_nStep == 2) {
        CDR2D_Entity* pSample = FirstEntityOf(m_listSample);
        if (auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView))
            pView->DrawEntityList(&m_listSample, 0);
        m_listSample.RemoveAll();
        m_nStep = 0;
        if (auto* pBalloon = dynamic_cast<CDR2D_Balloon*>(pSample)) {
            m_pBalloon = pBalloon;
            ReadReference(pBalloon);
            ResetCommonFlags();
        } else if (auto* pLeader = dynamic_cast<CDR2D_Leader*>(pSample)) {
            m_pLeader = pLeader;
            ReadReference(pLeader);
            ResetCommonFlags();
        }
    }
    DropArgument();
    const int old = m_nStep++;
    if (old == 0)
        ShowSheet();
    else if (old == 1)
        ApplyToBalloon();
}

void CReg_LeaderAtt::ShowSheet()
{
    if (m_listAnnots.empty()) {
        ShowPickedNormally();
        Start();
        return;
    }
    m_nStep = 1;
    CDr2dObj::ShowPrompt(kDialogPrompt);
    CSheet2DLeaAttr sheet(UINT(m_nCommandId), m_pView, m_bHasBalloon, 0);
    sheet.m_textPage.m_bApplyStrHeight = m_bSameHeight;
    sheet.m_textPage.m_bApplyStrWidth = m_bSameWidth;
    sheet.m_textPage.m_bApplyStrPitch = m_bSamePitch;
    sheet.m_textPage.m_bApplyStrOffset = m_bSameOffset;
    sheet.m_textPage.m_bApplyFont = m_bSameFont;
    sheet.m_markPage.m_bApplyArrow = m_bSameArrow;
    sheet.m_markPage.m_bApplyCircle = m_bSameCircle;
    sheet.m_markPage.m_bApplyType = m_bSameType;
    sheet.m_balloonPage.m_bApplyShape = m_bSameShape;
    const int result = sheet.EditAttributes(m_rec, m_nShape, m_bRadiusFromSheet, m_dRadius);
    if (result == IDCANCEL && sheet.m_bReferenceRequested) {
        AskSample();
        return;
    }
    if (result != IDOK) {
        ShowPickedNormally();
        Start();
        return;
    }
    m_bSameHeight = sheet.m_textPage.m_bApplyStrHeight;
    m_bSameWidth = sheet.m_textPage.m_bApplyStrWidth;
    m_bSamePitch = sheet.m_textPage.m_bApplyStrPitch;
    m_bSameOffset = sheet.m_textPage.m_bApplyStrOffset;
    m_bSameFont = sheet.m_textPage.m_bApplyFont;
    m_bSameArrow = sheet.m_markPage.m_bApplyArrow;
    m_bSameCircle = sheet.m_markPage.m_bApplyCircle;
    m_bSameType = sheet.m_markPage.m_bApplyType;
    m_bSameShape = m_bHasBalloon ? sheet.m_balloonPage.m_bApplyShape : 0;
    m_nBold = m_rec.PickUpBold == 2 ? 2 : 0;
    m_nItalic = m_rec.PickUpItalic == 2 ? 2 : 0;
    m_nShiftJis = m_rec.PickUpShiftJis == 2 ? 2 : 0;
    if (m_bHasBalloon && m_listAnnots.size() == 1 && !m_bRadiusFromSheet) {
        m_pBalloon = dynamic_cast<CDR2D_Balloon*>(m_listAnnots.front());
        if (m_pBalloon) {
            Geo2dPoint centre = m_pBalloon->GetCentre();
            PushArgument(new CArg_Radius(m_pObj, this, m_nCommandId, kRadiusPrompt, &m_dRadius,
                                         CDR2D_DisplayPoint(centre.x, centre.y), 0, m_nStep, 1));
            return;
        }
    }
    ApplyToAll();
}

void CReg_LeaderAtt::MergeInto(tagLeaderAttr& attr) const
{
    if (m_bSameHeight) attr.PickUpStrHight = m_rec.PickUpStrHight;
    if (m_bSameWidth) attr.PickUpStrWidth = m_rec.PickUpStrWidth;
    if (m_bSamePitch) attr.PickUpStrPitch = m_rec.PickUpStrPitch;
    if (m_bSameOffset) attr.PickUpStrOffset = m_rec.PickUpStrOffset;
    if (m_rec.PickUpBold != 2) attr.PickUpBold = m_rec.PickUpBold;
    if (m_rec.PickUpItalic != 2) attr.PickUpItalic = m_rec.PickUpItalic;
    if (m_rec.PickUpShiftJis != 2) attr.PickUpShiftJis = m_rec.PickUpShiftJis;
    if (m_bSameFont) attr.PickUpFont = m_rec.PickUpFont;
    if (m_bSameArrow) attr.PickUpArrow = m_rec.PickUpArrow;
    if (m_bSameCircle) attr.PickUpCircle = m_rec.PickUpCircle;
    if (m_bSameType) attr.PickUpType = m_rec.PickUpType;
}

void CReg_LeaderAtt::ApplyToAll()
{
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView);
    BeginWaitCursor();
    ShowPickedNormally();
    if (pView) {
        std::vector<CDR2D_Group*> copies;
        for (CDR2D_Group* pOld : m_listAnnots) {
            auto* pCopy = static_cast<CDR2D_Group*>(pOld->DeepCopy());
            tagLeaderAttr attr;
            if (auto* pBalloon = dynamic_cast<CDR2D_Balloon*>(pCopy)) {
                pBalloon->GetAttributes(&attr);
                MergeInto(attr);
                pBalloon->SetAttributes(attr);
                if (m_bSameShape) pBalloon->SetShape(m_nShape);
                if (m_bRadiusFromSheet) pBalloon->SetRadius(m_dRadius);
            } else if (auto* pLeader = dynamic_cast<CDR2D_Leader*>(pCopy)) {
                pLeader->GetAttributes(&attr);
                MergeInto(attr);
                pLeader->SetAttributes(attr);
            }
            copies.push_back(pCopy);
        }
        if (!pView->ReplaceAnnotations(UINT(m_nCommandId), m_listAnnots, copies))
            for (CDR2D_Group* pCopy : copies) delete pCopy;
    }
    EndWaitCursor();
    Start();
}

void CReg_LeaderAtt::ApplyToBalloon()
{
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView);
    BeginWaitCursor();
    ShowPickedNormally();
    if (pView && m_pBalloon) {
        auto* pCopy = static_cast<CDR2D_Balloon*>(m_pBalloon->DeepCopy());
        tagLeaderAttr attr;
        pCopy->GetAttributes(&attr);
        MergeInto(attr);
        pCopy->SetAttributes(attr);
        if (m_bSameShape) pCopy->SetShape(m_nShape);
        pCopy->SetRadius(m_dRadius);
        if (!pView->ReplaceAnnotation(UINT(m_nCommandId), m_pBalloon, pCopy)) delete pCopy;
    }
    m_pBalloon = nullptr;
    EndWaitCursor();
    Start();
}

void CReg_LeaderAtt::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    m_listSample.RemoveAll();
    ShowSheet();
}
