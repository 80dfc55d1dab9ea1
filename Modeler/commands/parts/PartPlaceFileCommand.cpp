#include "PartPlaceFileCommand.h"

#include "CommandManager.h"
#include "FileDialog.h"
#include "FileKinds.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "KernelFileMessages.h"
#include "KitErrorMessages.h"
#include "KitModel.h"
#include "MessageService.h"
#include "ModelerDoc.h"
#include "PartFiles.h"
#include "Resources.h"
#include "SheetParam.h"
#include "StoneFrames.h"
#include "SystemSettings.h"

#include <cstring>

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
constexpr double kOlderPartScale = 30.3;

bool EndsWithNoCase(const CString& text, const char* ending)
{
    const int length = int(std::strlen(ending));
    return text.GetLength() >= length && text.Right(length).CompareNoCase(ending) == 0;
}

}  // namespace

CString FixedPartPlacementText(int partModel, int partBody, const CString& path, const CString& point,
                               const double scale[3], int keepBody)
{
    CString text = FormatString("$strdrg #B{BID[%d,%d]} $import2 $enddrg $adapt2 #F{FID[%d,1]} #F{FID[%d,%d]} $posbd2 "
                                "#c{Coord[0,0,0]} %s $cc2v $mvbd",
                                partModel, partBody, rbMCurrent(), rbMCurrent(), rbFCurrent(), point.c_str());
    if (g_cSystemSettings.m_bQ3dScale && EndsWithNoCase(path, "q3f"))
        text += FormatString(" %s #k{%f} $sclbd1 ", point.c_str(), kOlderPartScale);
    text += FormatString(" #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 %s $mvfrm3 #F{FID[1]} $selfrm $exch $dup #m{2} "
                         "$F2h #K{4} #K{1} $roll #v{Coord[%f,%f,%f]} $SetBMatrix $exch $delfrm $exch $selfrm $pop",
                         point.c_str(), scale[0], scale[1], scale[2]);
    // The copy became the current body: the user's frame, and with it his body, is current again.
    text += FormatString(" #F{FID[%d,%d]} $selfrm $pop", rbMCurrent(), rbFCurrent());
    if (PartFolderName(path).Find("外柵") >= 0) text += " $dup $B2S { #m{1} $SetSGroupID $pop } $map ";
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
    DeletePartModel();
}

CPickArgument* CPartPlaceFileCommand::GetArgument(int index)
{
    return index == 0 ? &m_point : nullptr;
}

int CPartPlaceFileCommand::GetContextMenuRow() { return kPlacementMenuRow; }
int CPartPlaceFileCommand::GetExecuteCheck() { return !m_bKeepBody; }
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
    DeletePartModel();
    const CString copy = MakeWorkingCopy(path);
    int model = 0;
    dbErrCode = 0;
    if (!copy.IsEmpty()) {
        utReadModel(copy.c_str(), &model, 1);
        RemovePath(copy.c_str());
    } else {
        dbErrWord(2, 0, 3808);
    }
    if ((dbErrCode & 3) == 2) {
        const KernelFileMessage* message = FindKernelReadMessage(KitErrorNumber(dbErrCode));
        AfxMessageBox(message ? message->text : "utReadModel Error code is not defined", MB_OK);
        dbErrCode = 0;
        if (!message || !message->opens) {
            if (model > 0) prDelModel(model);
            return false;
        }
    }
    if (model <= 0) return false;
    prPushModel(model);
    int count = 0;
    rbBNumber(&count);
    int body = 0;
    for (int b = 1; b <= count && !body; ++b)
        if (rbBInStatus(b) == 1) body = b;
    prPopModel();
    m_nPartModel = model;
    m_nPartBody = body;
    m_strPath = path;
    if (!body) {
        DeletePartModel();
        return false;
    }
    return true;
}

void CPartPlaceFileCommand::DeletePartModel()
{
    if (m_nPartModel > 0 && rbMInStatus(m_nPartModel) == 1 && m_nPartModel != rbMCurrent()) prDelModel(m_nPartModel);
    dbErrCode = 0;
    m_nPartModel = 0;
    m_nPartBody = 0;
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
    if (!m_nPartModel || !m_nPartBody) return 0;
    double scale[3] = {1, 1, 1};
    prPushModel(m_nPartModel);
    GetBodyPlacementScale(m_nPartBody, scale);
    prPopModel();
    CString point;
    m_point.GetCommandText(point);
    return SendCommandText(FixedPartPlacementText(m_nPartModel, m_nPartBody, m_strPath, point, scale, m_bKeepBody), 1);
}

void CPartPlaceFileCommand::OnCancel()
{
    DeletePartModel();
    CModelCommand::OnCancel();
}
