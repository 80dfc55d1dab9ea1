/*
 * Collects edges and then one cylindrical or conical face, and sends both to the kernel as a
 * single "$ProjHelical" text. OnCommand sets what the two arguments accept, NextStep moves between
 * them and runs Execute when both are filled, and OnLButtonDown checks the face at the click. Each
 * run ends in ResetArguments, so the command goes straight on to the next edges. A kernel failure
 * comes back through OnKernelError, which chooses the message.
 */
#include "HelicalProjectionCommand.h"

#include "framework/CommandHost.h"
#include "Formcore.h"
#include "KitErrorMessages.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"

namespace {

constexpr int kOneEdgeKind = 0x10000009;
constexpr int kFaceKind = 0x10000005;
constexpr int kCurvedFaceClasses = 6;
constexpr int kEdgeMode = 8;

constexpr int kPromptOneEdge = 21024;
constexpr int kPromptEdgeSequence = 21025;
constexpr int kPromptFace = 21026;

constexpr int kListMenuRow = 6;
constexpr int kViewMenuRow = 4;

CModelerAppServices* App()
{
    return dynamic_cast<CModelerAppServices*>(AfxGetApp());
}

bool IsWrappable(int surfaceType)
{
    return surfaceType == dbSurfaceCylinder || surfaceType == dbSurfaceCone;
}

}  // namespace

CHelicalProjectionCommand::CHelicalProjectionCommand(int id) : CModelCommand(id)
{
    m_nArgs = 2;
}

int CHelicalProjectionCommand::GetContextMenuRow()
{
    return m_nStep == 0 && m_edges.HasPicks() ? kListMenuRow : kViewMenuRow;
}

CPickArgument* CHelicalProjectionCommand::GetArgument(int index)
{
    if (index == 0) return &m_edges;
    if (index == 1) return &m_face;
    return nullptr;
}

int CHelicalProjectionCommand::OnCommand()
{
    CModelerAppServices* app = App();
    if (app) app->SetPickMode(kEdgeMode, kEdgeMode);
    // Sets the kind of the edge argument, which depends on m_bEdgeSeq; the mode passed here is not
    // read by OnDocumentChanged.
    OnDocumentChanged(app ? app->GetPickMode() : kEdgeMode);
    m_face.SetKind(kFaceKind, 0, 0);
    m_face.m_nShapeClassMask = kCurvedFaceClasses;
    m_nArgs = 2;
    ResetArguments();
    return 1;
}

int CHelicalProjectionCommand::OnDocumentChanged(int)
{
    m_edges.SetKind(m_bEdgeSeq ? kEdgeChainKind : kOneEdgeKind, 0, 0);
    // Picks made under the former kind would not fit the new one, so both arguments start again.
    ResetArguments();
    return 1;
}

void CHelicalProjectionCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_edges.Reset();
    m_face.Reset();
    m_nStep = 0;
}

void CHelicalProjectionCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 2) {
        Execute();
        // The reset also puts m_nStep back to 0, so control falls through to the edge prompt
        // below.
        ResetArguments();
    }
    if (m_nStep == 1) {
        Activate();
        SetCurrentArgument(&m_face);
        ShowPrompt(kPromptFace);
        return;
    }
    // A sequence under way keeps its argument and its picks; only an empty one is made current
    // anew.
    if (m_edges.HasPicks()) {
        Activate();
    } else {
        Deactivate();
        SetCurrentArgument(&m_edges);
    }
    ShowPrompt(m_edges.GetKind() == kOneEdgeKind ? kPromptOneEdge : kPromptEdgeSequence);
}

int CHelicalProjectionCommand::OnLButtonDown(int x, int y)
{
    // Edge picks take the base class's way; only a click for the face is checked here.
    if (m_nStep != 1 || m_pArg != &m_face) return CModelCommand::OnLButtonDown(x, y);
    if (AcceptPick(x, y, 2) != 1 || !m_face.HasPicks()) return 0;
    const CId face = m_face.GetPickedId(m_face.GetPickCount() - 1);
    // The surface type is read with the document's own model pushed; the pop has to follow on each
    // path, so it comes before the type is judged.
    if (m_pDoc) GetCommandDocument()->PushOwnModel();
    const int type = raLType(face.body, face.entity);
    if (m_pDoc) GetCommandDocument()->PopOwnModel();
    if (IsWrappable(type)) {
        m_ptLast = m_face.GetValue(-1);
        return 1;
    }
    // The marks are cleared while the pick is still in the list, then the pick is dropped and the
    // face unhighlighted. The 0 returned leaves the command waiting for another face.
    m_face.ClearTempDisplay();
    m_face.RemoveLast();
    if (m_pDoc) {
        CIdArray refused;
        refused.ElementAt(0) = face;
        GetCommandDocument()->UnhighlightElements(&refused);
        GetCommandDocument()->RedrawViews();
    }
    return 0;
}

CString CHelicalProjectionCommand::CommandText()
{
    CString edges;
    m_edges.GetCommandText(edges);
    // A single edge is wrapped by hand, giving "[ edge ] #m{2} $J2es " before the face; the text
    // of an edge sequence is passed on unchanged.
    if (m_edges.GetKind() == kOneEdgeKind) edges = "[ " + edges + " ] #m{2} $J2es ";
    CString face;
    m_face.GetCommandText(face);
    return edges + face + "$ProjHelical";
}

int CHelicalProjectionCommand::Execute()
{
    const CString text = CommandText();
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    SendCommandText(text, 1);
    return 1;
}

int CHelicalProjectionCommand::MessageFor(int errorNumber)
{
    switch (errorNumber) {
    case 3868: return 22965;
    case 3902: return 25003;
    case 3903: return 25004;
    default: return 25005;
    }
}

void CHelicalProjectionCommand::OnKernelError()
{
    MessageBeep(1);
    // Without a document the number is 0, which MessageFor turns into the general message 25005.
    const int number = m_pDoc ? KitErrorNumber(GetCommandDocument()->GetErrorCode()) : 0;
    AfxMessageBox(UINT(MessageFor(number)), MB_OK);
    if (g_pcFormcore) g_pcFormcore->ioInputObject(";!");
}

void RegisterProjectionCommands(std::map<int, CommandCreator>& classes)
{
    classes[32442] = &CreateCommandOf<CHelicalProjectionCommand>;
}
