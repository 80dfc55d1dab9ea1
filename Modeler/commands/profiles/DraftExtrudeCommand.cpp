/*
 * Tapers are stored on the edges in the kit, not in this command, so highlighting and drafting
 * both search the current body for them again. SetTaperAngle writes a taper at step 0 and clears
 * the pick, so edges can be given angles one after another. At step 1 a point supplies the height
 * through its z, and Execute turns it into a text with DraftText. DrawEdgesPlain takes the
 * highlight away after the draft is sent or on cancel.
 */
#include "DraftExtrudeCommand.h"

#include "panels/DlgDraftHeight.h"
#include "panels/DlgInputValue.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitFeatures.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"

#include <cmath>

namespace {

constexpr int kEdgeKind = 0x10000009;
constexpr int kPointKind = 10;
constexpr int kTwoDimensionalInBody = 0x1100;
constexpr int kCurrentModelBody = 0x2100;
constexpr int kEdgeMode = 8;
constexpr int kEdgeType = 5;
constexpr int kTaperedAttribute[3] = {3, 1, 1};
constexpr UINT kAngleCaption = 20041;
constexpr int kPromptEdges = 20856;
constexpr int kPromptHeight = 20857;
constexpr int kTypedHeight = 0x2000;

// Asks the kit for the taper at one end of the edge, the vertex v1. The error code is put back so
// that the query leaves no trace for later checks, and a function the kit hands out is freed here.
bool HasTaper(int body, int edge)
{
    int v1 = 0, v2 = 0;
    rbEVertex(body, edge, &v1, &v2);
    int pair[2] = {edge, v1};
    int flag = 0;
    void* function = nullptr;
    const int saved = dbErrCode;
    const int has = taEvGtTaper(body, pair, &flag, &function);
    dbErrCode = saved;
    if (function) fnFreeFunc(function);
    return has == 1;
}

}  // namespace

// The base constructor has already set m_strName when m_strPlainName copies it. NextStep builds
// the step names from that copy, so the suffix is never added twice.
CDraftExtrudeCommand::CDraftExtrudeCommand(int id) : CTwoArgumentCommand(id), m_strPlainName(m_strName)
{
    CDraftExtrudeCommand::LoadSettings();
}

CDraftExtrudeCommand::~CDraftExtrudeCommand()
{
    CDraftExtrudeCommand::SaveSettings();
}

// The value names must match those in SaveSettings letter for letter; a name changed in only one
// of the two no longer carries its setting over.
int CDraftExtrudeCommand::LoadSettings()
{
    CRegistry registry;
    m_dAngle = 0.0;
    m_dHeight = 0.0;
    m_nCornerMode = 0;
    registry.ReadDouble(m_strKey.c_str(), "Angle", &m_dAngle);
    registry.ReadDouble(m_strKey.c_str(), "Height", &m_dHeight);
    registry.ReadInt(m_strKey.c_str(), "Coner Mode", &m_nCornerMode);
    return 1;
}

int CDraftExtrudeCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteDouble(m_strKey.c_str(), "Angle", m_dAngle);
    registry.WriteDouble(m_strKey.c_str(), "Height", m_dHeight);
    registry.WriteInt(m_strKey.c_str(), "Coner Mode", m_nCornerMode);
    return 1;
}

int CDraftExtrudeCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? 6 : 11;
}

int CDraftExtrudeCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kEdgeMode, kEdgeMode);
    m_arg1.SetKind(m_bEdgeSeq ? kEdgeChainKind : kEdgeKind, 0, 0);
    m_arg1.m_nElementFilter = kTwoDimensionalInBody;
    m_arg2.SetKind(kPointKind, 0, 0);
    m_arg2.m_nElementFilter = kCurrentModelBody;
    m_nArgs = 2;
    ResetArguments();
    // The current body may already have tapered edges from earlier, and these can be drafted too,
    // so they are shown from the start.
    HighlightTaperedEdges();
    return 1;
}

int CDraftExtrudeCommand::OnLButtonDown(int x, int y)
{
    if (AcceptPick(x, y, 2) != 1) return 0;
    if (m_nStep == 0) {
        SetTaperAngle();
        // Emptied also when the angle panel was cancelled, so that the next pick starts a new edge
        // or chain.
        m_arg1.Reset();
    }
    return 1;
}

int CDraftExtrudeCommand::OnEnter()
{
    return m_nStep == 0 ? 1 : 0;
}

void CDraftExtrudeCommand::OnCancel()
{
    DrawEdgesPlain();
    CModelCommand::OnCancel();
}

void CDraftExtrudeCommand::SetTaperAngle()
{
    CDlgInputAngle panel;
    panel.SetRange(-45.0, 45.0);
    // The panel works on a copy, so cancelling keeps the last angle.
    double angle = m_dAngle;
    if (panel.DoModalWith(kAngleCaption, kAngleCaption, angle) != IDOK) return;
    m_dAngle = angle;
    const auto degrees = KernelReal(m_dAngle);
    if (!degrees) {
        MessageBeep(1);
        return;
    }
    CString edges;
    m_arg1.GetCommandText(edges);
    // A single edge is wrapped in brackets and passed through "$J2es"; a picked chain goes into
    // the text as it is.
    if (m_arg1.GetKind() == kEdgeKind) edges = "[ " + edges + " ] #m{2} $J2es ";
    SendCommandText(edges + " #m{1} #a{" + degrees->c_str() + "} $spang2 #m{1}", 1);
    // The kit is asked afresh, so what lights up is the edges that really carry a taper, even if
    // the text failed.
    HighlightTaperedEdges();
}

// Edge numbers start at 1, which leaves 0 free to mean none. HasTaper is tested last and so runs
// only for live flat edges.
int CDraftExtrudeCommand::FirstTaperedEdge()
{
    const int body = rbBCurrent();
    if (rbBInStatus(body) != 1) return 0;
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
        if (rbEStatus(body, edge) == 1 && rbEIs2D(body, edge) && HasTaper(body, edge)) return edge;
    return 0;
}

void CDraftExtrudeCommand::HighlightTaperedEdges()
{
    const int body = rbBCurrent();
    if (rbBInStatus(body) != 1 || !dr_Draw) return;
    for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
        if (rbEStatus(body, edge) == 1 && rbEIs2D(body, edge) && HasTaper(body, edge))
            dr_Draw(kEdgeType, body, edge, kTaperedAttribute);
}

// Goes through all live bodies, not just the current one, so a highlight is cleared even if
// another body has become current since it was drawn.
void CDraftExtrudeCommand::DrawEdgesPlain()
{
    if (!dr_Draw) return;
    const int highest = rbBNumber();
    for (int body = 1; body <= highest; ++body) {
        if (rbBInStatus(body) != 1) continue;
        for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
            if (rbEStatus(body, edge) == 1) dr_Draw(kEdgeType, body, edge, nullptr);
    }
}

// After a draft the step is set to 0 and control falls through to the edge prompt, ready for the
// next profile. The command's name gets its suffix only during the edge step.
void CDraftExtrudeCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    if (m_nStep == 1) {
        Activate();
        m_strName = m_strPlainName;
        SetCurrentArgument(&m_arg2);
        ShowPrompt(kPromptHeight);
        return;
    }
    if (m_nStep != 0) return;
    Deactivate();
    m_strName = m_strPlainName + "角設定";
    SetCurrentArgument(&m_arg1);
    ShowPrompt(kPromptEdges);
}

// A typed height is stored as if it had been picked: 15 becomes the point (0,0,15), from which
// Execute reads z = 15. The panel's values are kept even when a height within dbEps of zero makes
// this return 0.
int CDraftExtrudeCommand::ToggleParamSheet()
{
    CDlgDraftHeight panel;
    panel.m_dHeight = m_dHeight;
    panel.m_nMode = m_nCornerMode;
    if (panel.DoModalWith() != IDOK) return 0;
    m_dHeight = panel.m_dHeight;
    m_nCornerMode = panel.m_nMode;
    if (std::fabs(m_dHeight) <= dbEps) return 0;
    m_ptLast = CCoord(0, 0, m_dHeight);
    m_arg2.Reset();
    m_arg2.AddPoint(m_ptLast);
    m_arg2.SetInputState(kTypedHeight);
    return 1;
}

std::optional<CString> CDraftExtrudeCommand::DraftText(double height)
{
    const int body = rbBCurrent();
    const int edge = FirstTaperedEdge();
    if (!edge) return std::nullopt;
    int l1 = 0, l2 = 0;
    rbELoop(body, edge, &l1, &l2);
    double n1[3] = {};
    rbLNormal(body, l1, n1);
    // The edge's loops are ordered by the z of the first one's normal. With l1 = 3 facing down and
    // l2 = 4, g1 becomes 4 and g2 becomes 3; otherwise l1 stays first. The two "$intpol2" parts of
    // the text depend on this order.
    const int g1 = n1[2] < -dbEps ? l2 : l1;
    const int g2 = n1[2] < -dbEps ? l1 : l2;
    CString point;
    m_arg2.GetCommandText(point);
    CString text = point + "$getfrm2 #m{2} $F2h $ch2h ";
    text += FormatString(" #L{LID[%d,%d]} $intpol2 $pop #L{LID[%d,%d]} %s $intpol2", body, g1, body, g2,
                         m_nCornerMode == 0 ? "$draft3" : "$draft1");
    // Only a positive height gets the closing "$L2S1 $revshl"; a negative one ends with the draft
    // call.
    if (height > 0) text += " $L2S1 $revshl";
    return text;
}

int CDraftExtrudeCommand::Execute()
{
    m_ptLast = m_arg2.GetValue(0);
    const double height = m_ptLast.z;
    if (std::fabs(height) <= dbEps) return 0;
    const auto text = DraftText(height);
    if (!text) return 0;
    const int sent = SendCommandText(*text, 1);
    // The highlight goes even if the text failed, but the early returns above leave it on.
    DrawEdgesPlain();
    return sent;
}
