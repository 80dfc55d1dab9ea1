/*
 * Collects bodies and a base point, then sends the kernel a list of texts that copies the bodies
 * into a new model and writes it to a file. NextStep moves between the two picks and calls Execute
 * once both are filled. Execute must keep BeginSave and FinishSave paired, since the first
 * prepares the thumbnail and the second releases it.
 */
#include "FixedPartSaveCommand.h"

#include "ExchangeCommands.h"
#include "Helper.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kPointKind = 10;
constexpr int kBodyMode = 1;
constexpr int kFixedPartKind = 9;
constexpr int kFixedPartFilter = 8;
constexpr int kPromptBodies = 20785;
constexpr int kPromptBasePoint = 20851;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kBasePointMenuRow = 10;
constexpr int kBodiesMenuRow = 4;

}  // namespace

CFixedPartSaveCommand::CFixedPartSaveCommand(int id) : CPartSaveBase(id, kFixedPartKind, kFixedPartFilter)
{
    m_bodies.SetKind(kBodyKind, 0, 1);
    m_basePoint.SetKind(kPointKind, 0, 0);
    m_nArgs = 2;
}

CPickArgument* CFixedPartSaveCommand::GetArgument(int index)
{
    if (index == 0) return &m_bodies;
    if (index == 1) return &m_basePoint;
    return nullptr;
}

int CFixedPartSaveCommand::GetContextMenuRow()
{
    return m_nStep == 1 ? kBasePointMenuRow : kBodiesMenuRow;
}

int CFixedPartSaveCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kBodyMode, kBodyMode);
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

// The result of FindArgumentFor chooses the step: 1 asks for the base point, 0 for bodies. After a
// save control falls through to the bodies step, so the next part starts with empty arguments.
void CFixedPartSaveCommand::NextStep(unsigned code)
{
    const int filled = FindArgumentFor(code);
    if (filled >= 2) {
        Execute();
        ResetArguments();
    }
    if (filled == 1) {
        Activate();
        m_nStep = 1;
        SetCurrentArgument(&m_basePoint);
        ShowPrompt(kPromptBasePoint);
        return;
    }
    Deactivate();
    m_nStep = 0;
    SetCurrentArgument(&m_bodies);
    ShowPrompt(kPromptBodies);
}

int CFixedPartSaveCommand::Execute()
{
    CString target, working;
    if (!BeginSave(target, working)) return 0;
    const std::optional<CString> file = KernelFileLiteral(working);
    // FinishSave still runs here, with FALSE, so that the prepared save is released.
    if (!file) return FinishSave(FALSE, working, target);
    // Read before the texts run, because the first one selects another model and the last one
    // needs this number.
    const int model = rbMCurrent();
    dbMatrix toModel;
    rbFMatrix(rbFCurrent(), toModel, nullptr);
    const CCoord base = m_basePoint.GetValue(0);
    CString bodies;
    m_bodies.GetCommandText(bodies);
    // Entries 12 to 14 of the frame matrix are taken off the base point: (100, 50, 0) with entries
    // (20, 0, 0) is sent as Coord[80,50,0].
    const std::vector<CString> texts = {
        "#F{FID[1]} #m{2} $F2h $defrmdl $selrmdl $pop;",
        FormatString("$strdrg%s $import2 $enddrg $adapt2 $dup $B2F { $selfrm $pop} $map #c{Coord[%f,%f,%f]} $getfrm2 "
                     "$F2c $cc2v $mvbd $pop;",
                     bodies.c_str(), base.x - toModel[12], base.y - toModel[13], base.z - toModel[14]),
        *file + " $getrmdl2 $write1;",
        FormatString("#M{MID[%d]} $selrmdl $delrmdl;", model),
    };
    return FinishSave(SendCommandList(texts, 1), working, target);
}
