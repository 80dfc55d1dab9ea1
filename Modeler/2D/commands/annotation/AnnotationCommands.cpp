/*
 * Runs the commands that place a leader, a balloon or a polygon mark, each as a small state
 * machine over m_nStep. An Ask method pushes an argument holding a pointer to the member that
 * takes the answer; OnArgumentDone drops that argument, moves the step on and asks for the next
 * value. Dialogs are not arguments, so on OK they call OnArgumentDone themselves. After the last
 * step Execute hands the collected values to the view and starts the command again at step 0.
 * StepBack pops the current argument and asks an earlier question again.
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

IMPLEMENT_DYNCREATE(CReg_Leader, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_Balloon, CDraftCommand)
IMPLEMENT_DYNCREATE(CReg_PoliMark, CDraftCommand)

// ---- leader

CReg_Leader::CReg_Leader(CDr2dObj* pObj, int nCommandId)
    : CDraftCommand(pObj, nCommandId), m_nEndMark(g_cDr2dObj.m_pickup.PickUpType)
{
}

// The shoulder is half as long as the tip-to-bend line. Its end is first laid to the right of the
// bend, then turned about the bend by side. Tip (0, 0) and bend (30, 40) give d = 50, so the end
// starts at (55, 40), which is the result for side 0; any other angle keeps the length of 25.
CDR2D_DisplayPoint CReg_Leader::ShoulderEnd(const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& bend,
                                            double side)
{
    const double d = Geo2dDistanceDisplayPoints(bend, tip);
    const Geo2dPoint centre = KitOf(bend);
    Geo2dPoint end {bend.GetX() + d / 2.0, bend.GetY(), 0.0};
    const Geo2dVector axis {0.0, 0.0, 1.0};
    Geo2dRotatePoint(&centre, &axis, side, &end);
    return DisplayOf(end);
}

void CReg_Leader::Start()
{
    AskTip();
}

void CReg_Leader::AskTip()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTipPrompt, &m_ptTip, CPointArgument::kNone, m_ptTip,
                                m_nStep));
}

void CReg_Leader::AskBend()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kBendPrompt, &m_ptBend, CPointArgument::kLine, m_ptTip,
                                m_nStep));
}

// The points go through ToScreen on each call, so the figure follows the view as it is at that
// moment. m_ptShoulder holds a value for this leader only once ShowTextDialog has computed it, so
// pass true only after that.
void CReg_Leader::DrawPolyline(bool bShoulder)
{
    std::vector<POINT> outline {ToScreen(m_ptTip), ToScreen(m_ptBend)};
    if (bShoulder) outline.push_back(ToScreen(m_ptShoulder));
    ShowFigure(std::move(outline));
}

void CReg_Leader::AskShoulderSide()
{
    m_nStep = 2;
    DrawPolyline(false);
    auto* pArgument = new CArg_Angle(m_pObj, this, m_nCommandId, kSidePrompt, &m_dSide, m_ptBend, m_nStep);
    pArgument->m_bHorizontal = 1;
    PushArgument(pArgument);
}

// Step 3. The shoulder is computed here, from the side angle just answered, because both the
// figure and Execute need it.
void CReg_Leader::ShowTextDialog()
{
    CDr2dObj::ShowPrompt(kDialogPrompt);
    m_nStep = 3;
    m_ptShoulder = ShoulderEnd(m_ptTip, m_ptBend, m_dSide);
    DrawPolyline(true);
    CDlg2DLeader dialog(m_pView);
    // Cancelling returns to the bend, step 1, not to the side angle. m_nEndMark and m_strText
    // change only on OK, so what was entered before a cancel is not kept.
    if (dialog.DoModalWith(UINT(m_nCommandId), m_nEndMark, m_strText) != IDOK) {
        EraseFigure();
        AskBend();
        return;
    }
    m_nEndMark = dialog.m_nTerminalKind;
    m_strText = dialog.m_strText;
    OnArgumentDone();
}

void CReg_Leader::AskTextPoint()
{
    m_nStep = 4;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPointPrompt, &m_ptTextPoint, CPointArgument::kNone,
                                m_ptTextPoint, 1, m_nStep));
}

void CReg_Leader::OnArgumentDone()
{
    // An empty answer to the text point puts the text at the bend. This has to be looked up before
    // DropArgument, which gives up the argument being asked.
    if (m_nStep == 4) {
        const CArg_Point* pPoint = PointArgument(m_pArgument);
        if (pPoint && pPoint->IsFinishedEmpty()) m_ptTextPoint = m_ptBend;
    }
    DropArgument();
    // The old step chooses what comes next, while m_nStep already names the following one. After
    // the side angle, old is 2 and m_nStep 3, and ShowTextDialog runs.
    const int old = m_nStep++;
    switch (old) {
    case 0: AskBend(); break;
    case 1: AskShoulderSide(); break;
    case 2:
        EraseFigure();
        ShowTextDialog();
        break;
    case 3: AskTextPoint(); break;
    default: Execute(); break;
    }
}

// Without a view nothing is created, yet the command still begins again. The end mark and text
// stay in their members, so the next leader's dialog opens with them.
void CReg_Leader::Execute()
{
    EraseFigure();
    BeginWaitCursor();
    if (CDr2dView* pView = View())
        pView->CreateLeader(UINT(m_nCommandId), m_ptTip, m_ptBend, m_ptShoulder, m_ptTextPoint, m_strText,
                            m_nEndMark);
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

// m_nStep is the step being left: 2 asks for the bend again, 3 for the side, and 4 reopens the
// dialog with the text accepted before. The tip has nothing before it, so step 0 does nothing.
void CReg_Leader::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    switch (m_nStep) {
    case 1: AskTip(); break;
    case 2:
        EraseFigure();
        AskBend();
        break;
    case 3: AskShoulderSide(); break;
    default:
        EraseFigure();
        ShowTextDialog();
        break;
    }
}

// Draws only when no figure is up; before step 2 the command has no figure of its own to bring
// back.
void CReg_Leader::RestoreRubberBand()
{
    if (m_nStep >= 2 && !FigureShown()) DrawPolyline(m_nStep == 3 || m_nStep == 4);
}

void CReg_Leader::ShowRubberBand()
{
    if (m_nStep >= 2) DrawPolyline(m_nStep == 3);
}

// ---- balloon

CReg_Balloon::CReg_Balloon(CDr2dObj* pObj, int nCommandId)
    : CDraftCommand(pObj, nCommandId), m_nEndMark(g_cDr2dObj.m_pickup.PickUpType)
{
}

void CReg_Balloon::Start()
{
    AskTip();
}

void CReg_Balloon::AskTip()
{
    m_nStep = 0;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTipPrompt, &m_ptTip, CPointArgument::kNone, m_ptTip,
                                m_nStep));
}

void CReg_Balloon::AskCenter()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kBendPrompt, &m_ptCenter, CPointArgument::kLine, m_ptTip,
                                m_nStep));
}

void CReg_Balloon::AskRadius()
{
    m_nStep = 2;
    // The line from tip to centre stays up while the radius is asked. OnArgumentDone or StepBack
    // takes it away.
    ShowFigure({ToScreen(m_ptTip), ToScreen(m_ptCenter)});
    PushArgument(new CArg_Radius(m_pObj, this, m_nCommandId, kRadiusPrompt, &m_dRadius, m_ptCenter, 1, m_nStep, 1));
}

void CReg_Balloon::ShowDialog()
{
    CDr2dObj::ShowPrompt(kDialogPrompt);
    m_nStep = 3;
    CDlg2DBalloon dialog(nullptr);
    // Cancelling asks for the radius again, which also brings the line back, since it was erased
    // before the dialog opened.
    if (dialog.DoModalWith(UINT(m_nCommandId), m_nShape, m_nEndMark, m_strText) != IDOK) {
        AskRadius();
        return;
    }
    m_nShape = dialog.m_nFrameKind;
    m_nEndMark = dialog.m_nTerminalKind;
    m_strText = dialog.m_strText;
    OnArgumentDone();
}

void CReg_Balloon::OnArgumentDone()
{
    DropArgument();
    // Tested before the step moves on: the line belongs to step 2 alone, so Execute has no figure
    // left to erase.
    if (m_nStep == 2) EraseFigure();
    const int old = m_nStep++;
    switch (old) {
    case 0: AskCenter(); break;
    case 1: AskRadius(); break;
    case 2: ShowDialog(); break;
    default: Execute(); break;
    }
}

void CReg_Balloon::Execute()
{
    BeginWaitCursor();
    if (CDr2dView* pView = View())
        pView->CreateBalloon(UINT(m_nCommandId), m_ptTip, m_ptCenter, m_dRadius, m_strText, m_nEndMark, m_nShape);
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_Balloon::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    switch (m_nStep) {
    case 1: AskTip(); break;
    case 2:
        EraseFigure();
        AskCenter();
        break;
    default: AskRadius(); break;
    }
}

void CReg_Balloon::RestoreRubberBand()
{
    if (m_nStep == 2 && !FigureShown()) ShowFigure({ToScreen(m_ptTip), ToScreen(m_ptCenter)});
}

void CReg_Balloon::ShowRubberBand()
{
    if (m_nStep == 2) ShowFigure({ToScreen(m_ptTip), ToScreen(m_ptCenter)});
}

// ---- polygon mark

CString CReg_PoliMark::MarkOf(int nMark)
{
    switch (nMark) {
    case 1: return "☆";
    case 2: return "◆";
    case 3: return "◇";
    case 4: return "▲";
    case 5: return "△";
    case 6: return "●";
    case 7: return "○";
    default: return "★";
    }
}

void CReg_PoliMark::Start()
{
    AskFirstPoint();
}

void CReg_PoliMark::AskFirstPoint()
{
    m_nStep = 0;
    const int prompt = g_cDr2dObj.m_polyMark.leader ? kTipPrompt : kTextPointPrompt;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, prompt, &m_ptFirst, CPointArgument::kNone, m_ptFirst,
                                m_nStep));
}

// Leaves m_nStep alone, as OnArgumentDone has already moved it to 1.
void CReg_PoliMark::AskSecondPoint()
{
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kTextPointPrompt, &m_ptSecond, CPointArgument::kLine,
                                m_ptFirst, m_nStep));
}

void CReg_PoliMark::OnArgumentDone()
{
    DropArgument();
    const int old = m_nStep++;
    // With a leader the points are tip and mark, so Execute waits for the second answer; without
    // one, the first point is the mark's place and Execute follows at once.
    if (g_cDr2dObj.m_polyMark.leader && old == 0)
        AskSecondPoint();
    else
        Execute();
}

void CReg_PoliMark::Execute()
{
    BeginWaitCursor();
    const PolyMarkSettings mark = g_cDr2dObj.m_polyMark;
    const CString text = MarkOf(mark.mark);
    if (CDr2dView* pView = View()) {
        if (mark.leader) {
            // CreateLeader takes no character size or font, so the mark's values are put into the
            // shared pickup settings for the call. The whole structure is put back afterwards; a
            // return in between would leave the user's leader settings changed.
            const tagLeaderAttr saved = g_cDr2dObj.m_pickup;
            tagLeaderAttr& pickup = g_cDr2dObj.m_pickup;
            pickup.PickUpStrHight = pickup.PickUpStrWidth = mark.size;
            pickup.PickUpStrPitch = pickup.PickUpStrOffset = 0.0;
            pickup.PickUpBold = pickup.PickUpItalic = pickup.PickUpDecimal = 0;
            pickup.PickUpFont = kMarkFont;
            // Bend, shoulder end and text point are all the second point, so the shoulder has no
            // length and the mark sits at the end of the line.
            pView->CreateLeader(UINT(m_nCommandId), m_ptFirst, m_ptSecond, m_ptSecond, m_ptSecond, text, 0);
            g_cDr2dObj.m_pickup = saved;
        } else {
            // Size and angle are passed to CreateText directly, so only the style flags and the
            // font are replaced and put back, field by field.
            const TextSettings saved = g_cDr2dObj.m_text;
            TextSettings& settings = g_cDr2dObj.m_text;
            settings.vertical = settings.bold = settings.italic = 0;
            settings.font = kMarkFont;
            pView->CreateText(UINT(m_nCommandId), m_ptFirst, mark.size, mark.size, 0.0, text);
            g_cDr2dObj.m_text.vertical = saved.vertical;
            g_cDr2dObj.m_text.bold = saved.bold;
            g_cDr2dObj.m_text.italic = saved.italic;
            g_cDr2dObj.m_text.font = saved.font;
        }
    }
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

// Past step 0 only the second point can be open, so going back leads to the first.
void CReg_PoliMark::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    AskFirstPoint();
}

// Ids 37580 and 37633 share CReg_Leader, which passes its own id on to the dialog and to
// CreateLeader.
void RegisterAnnotationCommands()
{
    RegisterDrawingCommandClass(37629, &CreateDrawingCommand<CReg_TextEdit>);
    RegisterDrawingCommandClass(37580, &CreateDrawingCommand<CReg_Leader>);
    RegisterDrawingCommandClass(37633, &CreateDrawingCommand<CReg_Leader>);
    RegisterDrawingCommandClass(37581, &CreateDrawingCommand<CReg_Balloon>);
    RegisterDrawingCommandClass(37636, &CreateDrawingCommand<CReg_PoliMark>);
    RegisterDrawingCommandClass(37597, &CreateDrawingCommand<CReg_LeaderEdit>);
    RegisterDrawingCommandClass(37599, &CreateDrawingCommand<CReg_LeaderExp>);
    RegisterDrawingCommandClass(37626, &CreateDrawingCommand<CReg_BalloonEdit>);
    RegisterDrawingCommandClass(37630, &CreateDrawingCommand<CReg_TextAtt>);
    RegisterDrawingCommandClass(37598, &CreateDrawingCommand<CReg_LeaderAtt>);
}
