#include "PartPlaceFileCommand.h"

#include "CommandManager.h"
#include "FileDialog.h"
#include "FileKinds.h"
#include "Helper.h"
#include "PartPlacement.h"
#include "SystemSettings.h"
#include "Resources.h"
#include "SheetParam.h"

namespace {

constexpr int kPointKind = 10;
constexpr int kFixedPartKind = 9;
constexpr int kFixedPartsFilter = 6;
constexpr int kPromptChoose = 20844;
constexpr int kPromptPlacement = 20852;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kPlacementMenuRow = 32;
constexpr int kKeepBodyCaption = 23024;

}  // namespace

CString FixedPartPlacementText(const ReadPartModel& part, const CString& path, const CString& point, int keepBody)
{
    double scale[3];
    PartScale(part, scale);
    CString text = PartImportText(part) + " #c{Coord[0,0,0]} " + point + " $cc2v $mvbd";
    if (IsScaledOlderPart(path, "q3f")) text += FormatString(" %s #k{%f} $sclbd1 ", point.c_str(), kOlderPartScale);
    text += PartFrameText("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 " + point + " $mvfrm3", scale);
    text += OuterFenceText(path);
    if (!keepBody) text += " $dup $B2S { #v{Coord[0,0,0]} $cmbshl $pop } $map #m{0} $delbd";
    return text;
}

CPartPlaceFileCommand::CPartPlaceFileCommand(int id) : CModelCommand(id), m_bKeepBody(g_cSystemSettings.m_bShellOrgGroup)
{
    m_point.SetKind(kPointKind, 0, 0);
    m_nArgs = 1;
}

CPartPlaceFileCommand::~CPartPlaceFileCommand()
{
    DeleteReadPart(m_part);
}

CPickArgument* CPartPlaceFileCommand::GetArgument(int index)
{
    return index == 0 ? &m_point : nullptr;
}

int CPartPlaceFileCommand::GetContextMenuRow() { return kPlacementMenuRow; }
int CPartPlaceFileCommand::GetExecuteCheck() { return m_bKeepBody; }
int CPartPlaceFileCommand::GetExecuteCaption() { return kKeepBodyCaption; }

int CPartPlaceFileCommand::OnExecute()
{
    m_bKeepBody = !m_bKeepBody;
    return 1;
}

CString CPartPlaceFileCommand::AskPartFile()
{
    CString extension;
    GetFileKindExtension(kFixedPartKind, extension, 0);
    CString filter;
    GetFileKindFilterText(kFixedPartsFilter, filter);
    CFileDialog dialog(TRUE, extension.c_str(), nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter.c_str());
    CString title;
    AfxLoadString(UINT(m_nID), title);
    CutAtNewline(title);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(kFixedPartKind);
    ShowPrompt(kPromptChoose);
    if (dialog.DoModal() != IDOK) return {};
    SetFolderOfKind(kFixedPartKind, dialog.GetFolderPath());
    return dialog.GetPathName();
}

bool CPartPlaceFileCommand::ReadPart(const CString& path)
{
    DeleteReadPart(m_part);
    if (!ReadFixedPart(path, m_part)) return false;
    m_strPath = path;
    return true;
}

int CPartPlaceFileCommand::OnCommand()
{
    const CString path = AskPartFile();
    if (path.IsEmpty() || !ReadPart(path)) {
        CCommandManager::EndCommand();
        return 0;
    }
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

void CPartPlaceFileCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) >= 1) {
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    SetCurrentArgument(&m_point);
    ShowPrompt(kPromptPlacement);
}

int CPartPlaceFileCommand::Execute()
{
    if (!m_part.body) return 0;
    CString point;
    m_point.GetCommandText(point);
    return SendCommandText(FixedPartPlacementText(m_part, m_strPath, point, m_bKeepBody), 1);
}

void CPartPlaceFileCommand::OnCancel()
{
    DeleteReadPart(m_part);
    CModelCommand::OnCancel();
}
