/*
 * Checks and repairs the current model, and runs commands that act on a picked body, each by
 * sending a kernel text. The model check does everything in OnCommand and then ends. The body
 * commands share CBodyPickCommand, whose NextStep calls the derived Execute on each finished pick,
 * resets the argument and prompts again. The registration at the end ties the command ids to these
 * classes and to those of the neighbouring headers.
 */
#include "ModelCheckCommands.h"

#include "AddSurfaceCommand.h"
#include "BodyDefineCommand.h"
#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "ConvertGeometryCommand.h"
#include "ModelCommands.h"
#include "PolygonCountCommand.h"

#include "framework/CommandManager.h"
#include "KernelText.h"
#include "KitModel.h"
#include "MessageService.h"

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kPromptBody = 20785;
constexpr int kViewMenuRow = 4;

// Model 2 gives "#M{MID[2]} $M2B ", the start of every check and repair text.
CString ModelBodies(int model)
{
    return "#M{MID[" + CString(KernelInt(model)) + "]} $M2B ";
}

}  // namespace

CModelCheckCommand::CModelCheckCommand(int id) : CModelCommand(id) {}

// Every id other than ID_CHECK_TOPOLOGY takes the geometry check; RepairText divides the ids in
// the same way, so the two must be changed together.
CString CModelCheckCommand::CheckText(int id, int model)
{
    if (id == ID_CHECK_TOPOLOGY) return ModelBodies(model) + "{ #C{CTS[3,0,0]} $chktopl } $map";
    return ModelBodies(model) + "{ #q{0.000001} #C{CTS[5,0,0]} $chkgeom } $map";
}

CString CModelCheckCommand::RepairText(int id, int model)
{
    if (id == ID_CHECK_TOPOLOGY) return ModelBodies(model) + "{ $rfntopl } $map";
    // The #q value is the same as in the geometry check, so check and repair work with one figure.
    return ModelBodies(model) + "{ #q{0.000001} $rfngeom } $map";
}

int CModelCheckCommand::OnCommand()
{
    SendCommandText(CheckText(m_nID, rbMCurrent()), 1);
    const char* question = m_nID == ID_CHECK_TOPOLOGY ? "位相、幾何情報の整合性の補正を行いますか？"
                                                      : "立体に含まれる誤差の補正を行いますか？";
    // The second button is the default, so pressing Enter answers No and leaves the model as it
    // is. The repair is offered whatever the check reported, since its result is not read here.
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
        SendCommandText(RepairText(m_nID, rbMCurrent()), 1);
    CCommandManager::EndCommand();
    // The command has already ended, and 0 tells that no pick step follows.
    return 0;
}

CBodyPickCommand::CBodyPickCommand(int id, int multiple) : CModelCommand(id)
{
    m_body.SetKind(kBodyKind, 0, multiple);
    m_nArgs = 1;
}

CPickArgument* CBodyPickCommand::GetArgument(int index)
{
    return index == 0 ? &m_body : nullptr;
}

int CBodyPickCommand::OnCommand()
{
    ResetArguments();
    return 1;
}

void CBodyPickCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) >= 1) {
        // Execute reads m_body, so it has to run before the reset clears the pick.
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    SetCurrentArgument(&m_body);
    ShowPrompt(kPromptBody);
}

CRemoveSelfIntersectionCommand::CRemoveSelfIntersectionCommand(int id) : CBodyPickCommand(id, 0) {}

int CRemoveSelfIntersectionCommand::Execute()
{
    CString text;
    m_body.GetCommandText(text);
    SendCommandText(text + "$rmself2;", 1);
    return 1;
}

int CRemoveSelfIntersectionCommand::GetContextMenuRow()
{
    return kViewMenuRow;
}

CBodySelectCommand::CBodySelectCommand(int id) : CBodyPickCommand(id, 0) {}

int CBodySelectCommand::Execute()
{
    const CId id = m_body.GetPickedId(0);
    const int frame = rbBFirstFrame(id.body);
    // A body without a first frame is passed over silently. For model 1 and frame 3 the text is
    // "#F{FID[1,3]} $selfrm $pop".
    if (frame > 0)
        SendCommandText("#F{FID[" + CString(KernelInt(id.model)) + "," + CString(KernelInt(frame)) + "]} $selfrm $pop",
                        1);
    return 1;
}

CBodyDeleteCommand::CBodyDeleteCommand(int id) : CBodyPickCommand(id, GetProgramPickOption()) {}

int CBodyDeleteCommand::OnCommand()
{
    const CIdArray selected = m_pDoc ? GetCommandDocument()->GetSelectedElements() : CIdArray();
    CBodyPickCommand::OnCommand();
    // Elements selected before the start become picks. They are added after the base class's
    // OnCommand, because that resets the arguments and would drop them.
    AddElementPicks(m_body, selected);
    return 1;
}

int CBodyDeleteCommand::Execute()
{
    CString text;
    m_body.GetCommandText(text);
    SendCommandText(text + "#m{0} $delbd;", 1);
    return 1;
}

void RegisterModelCommands(std::map<int, CommandCreator>& classes)
{
    // One class serves both check ids and tells them apart by m_nID. An id assigned twice in this
    // map would silently keep the later class.
    classes[36350] = &CreateCommandOf<CModelCheckCommand>;
    classes[36351] = &CreateCommandOf<CModelCheckCommand>;
    classes[31037] = &CreateCommandOf<CAddSurfaceCommand>;
    classes[31038] = &CreateCommandOf<CConvertLineArcCommand>;
    classes[31039] = &CreateCommandOf<CConvertPlaneQuadCommand>;
    classes[32603] = &CreateCommandOf<CRemoveSelfIntersectionCommand>;
    classes[36300] = &CreateCommandOf<CBodyDefineCommand>;
    classes[36301] = &CreateCommandOf<CBodySelectCommand>;
    classes[36302] = &CreateCommandOf<CBodyDeleteCommand>;
    classes[39004] = &CreateCommandOf<CPolygonCountCommand>;
    classes[36200] = &CreateCommandOf<CModelDefineCommand>;
    classes[36201] = &CreateCommandOf<CModelSelectCommand>;
    classes[36202] = &CreateCommandOf<CModelDeleteCommand>;
    classes[36203] = &CreateCommandOf<CModelIntCommand>;
}
