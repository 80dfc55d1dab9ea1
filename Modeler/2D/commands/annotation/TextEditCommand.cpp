/*
 * Edits an existing drawing text: the user picks one, changes it in a dialog and may then turn it
 * with the mouse. The dialog and the angle step work on a clone, and the view swaps the picked
 * text for it at the end. m_nStep runs from 0 (pick) over 1 (dialog) to 2 (angle), and both a
 * cancelled dialog and a finished edit lead back to Start.
 */
#include "AnnotationCommandHelpers.h"
#include "2D/AnnotationCommands.h"

#include "AnnotationDialogs.h"
#include "CDlg2DText.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dLayerView.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "Cp932.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

#include <cmath>

using namespace annotation_commands;

IMPLEMENT_DYNCREATE(CReg_TextEdit, CRegAnnotationEdit)

// ---- text edit

CReg_TextEdit::~CReg_TextEdit()
{
    delete m_pCopy;
}

void CReg_TextEdit::Start()
{
    m_listPicked.RemoveAll();
    delete m_pCopy;
    m_pCopy = nullptr;
    AskAnnotation(kPickTextPrompt, DR2D_TYPE_TEXT);
}

void CReg_TextEdit::OnArgumentDone()
{
    // The view of the pick must be read before the argument is dropped; Execute replaces the text
    // there.
    if (m_nStep == 0 && m_pArgument) m_pWorkView = m_pArgument->m_pView;
    DropArgument();
    const int old = m_nStep++;
    if (old == 0)
        ShowDialog();
    else if (old == 1 && m_bAngleByMouse)
        AskAngle();
    else
        Execute();
}

void CReg_TextEdit::ShowDialog()
{
    m_pText = dynamic_cast<CDR2D_Text*>(PickedEntity());
    if (!m_pText) {
        ShowPickedNormally();
        Start();
        return;
    }
    // An existing copy is kept, so stepping back from the angle reopens the dialog with the
    // earlier edits.
    if (!m_pCopy) m_pCopy = static_cast<CDR2D_Text*>(m_pText->Clone());
    m_nStep = 1;
    CDr2dObj::ShowPrompt(kDialogPrompt);
    CDlg2DText dialog(m_pView);
    if (dialog.DoModalWith(UINT(m_nCommandId), *m_pCopy->GetString(), m_pCopy) != IDOK) {
        ShowPickedNormally();
        m_pText = nullptr;
        Start();
        return;
    }
    m_dAngle = m_pCopy->GetAngle();
    m_bAngleByMouse = dialog.m_bAngleByMouse;
    SetTextDefinition(*m_pCopy, dialog.m_strText, m_dAngle);
    // The dialog pushes no argument, so it reports its own end; with step 1 this asks the angle or
    // replaces the text at once.
    OnArgumentDone();
}

void CReg_TextEdit::AskAngle()
{
    m_nStep = 2;
    m_ptOrigin = DisplayOf(*m_pCopy->GetOrigin());
    PushArgument(new CArg_Angle(m_pObj, this, m_nCommandId, kSidePrompt, &m_dAngle, m_ptOrigin, m_nStep));
}

void CReg_TextEdit::Execute()
{
    BeginWaitCursor();
    ShowPickedNormally();
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView ? m_pWorkView : m_pView);
    if (pView && m_pText && m_pCopy) {
        SetTextDefinition(*m_pCopy, *m_pCopy->GetString(), m_dAngle);
        // After success the copy is no longer this command's to delete; after a failure Start
        // frees it.
        if (pView->ReplaceText(UINT(m_nCommandId), m_pText, m_pCopy)) m_pCopy = nullptr;
    }
    m_pText = nullptr;
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_TextEdit::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    if (m_nStep == 2) {
        ShowDialog();
        return;
    }
    ShowPickedNormally();
    Start();
}

