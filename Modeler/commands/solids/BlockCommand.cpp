#include "BlockCommand.h"

#include "CommandManager.h"
#include "DisplayList.h"
#include "DlgSolidPanels.h"
#include "Element.h"
#include "InfModel.h"
#include "KernelText.h"
#include "KitCore.h"
#include "MessageService.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "Registry.h"
#include "ShellStoneAttributes.h"
#include "StoneAttributeTag.h"
#include "Wnd.h"
#include "WinApp.h"

#include <cmath>
#include <cctype>

namespace {

constexpr int kPointKind = 10;
constexpr int kShellKind = 0x10000004;
constexpr int kArgumentCount = 4;

constexpr int kPromptCentre = 20732;
constexpr int kPromptSize = 20733;
constexpr int kPromptHeight = 20734;
constexpr int kPromptAttributeShell = 51077;

constexpr int kInputCodeTyped = 257;
constexpr int kInputCodeNumeric = 261;
constexpr UINT kFinishList = 0x1407;

constexpr int kOpenRow = 10;
constexpr int kRunningRow = 11;

const char* const kSettingNames[6] = {"Center X", "Center Y", "Center Z", "Length X", "Length Y", "Length Z"};

bool IsZero(double value)
{
    return std::fabs(value) <= dbEps;
}

CCoord LastPick(const CPickArgument& argument)
{
    const int count = argument.GetPickCount();
    return count > 0 ? argument.GetValue(count - 1) : CCoord();
}

}  // namespace

CBlockCommand::CBlockCommand(int id) : CModelCommand(id)
{
    for (int i = 0; i < 3; ++i) m_args[std::size_t(i)].SetKind(kPointKind, 0, 0);
    m_args[3].SetKind(kShellKind, 0, 0);
    m_nArgs = kArgumentCount;
    CBlockCommand::LoadSettings();
}

CBlockCommand::~CBlockCommand()
{
    CBlockCommand::SaveSettings();
}

int CBlockCommand::LoadSettings()
{
    double* values[6] = {&m_box.baseCentre.x, &m_box.baseCentre.y, &m_box.baseCentre.z,
                         &m_box.size.x,       &m_box.size.y,       &m_box.size.z};
    CRegistry registry;
    for (int i = 0; i < 6; ++i) {
        *values[i] = 0.0;
        registry.ReadDouble(m_strKey.c_str(), kSettingNames[i], values[i]);
    }
    return 1;
}

int CBlockCommand::SaveSettings()
{
    const double values[6] = {m_box.baseCentre.x, m_box.baseCentre.y, m_box.baseCentre.z,
                              m_box.size.x,       m_box.size.y,       m_box.size.z};
    CRegistry registry;
    for (int i = 0; i < 6; ++i) registry.WriteDouble(m_strKey.c_str(), kSettingNames[i], values[i]);
    return 1;
}

CPickArgument* CBlockCommand::GetArgument(int index)
{
    return index >= 0 && index < kArgumentCount ? &m_args[std::size_t(index)] : nullptr;
}

int CBlockCommand::GetContextMenuRow()
{
    for (const CPickArgument& argument : m_args)
        if (argument.IsDecided()) return kRunningRow;
    return kOpenRow;
}

bool CBlockCommand::GivenByInput(const CPickArgument& argument)
{
    const int state = argument.GetInputState();
    const int code = state & 0xFFF;
    return (state & kInputDecided) == kInputClicked || code == kInputCodeTyped || code == kInputCodeNumeric;
}

void CBlockCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    for (CPickArgument& argument : m_args) argument.Reset();
    m_args[3].SetInputState(kInputFinished);
    if (m_pDoc) {
        if (CDisplayList* list = m_pDoc->GetDisplayList()) m_nLayer = list->layers.current;
        if (CInfModel* info = m_pDoc->GetInfModel()) {
            info->ReadFromModel();
            m_attr.m_nNumber = info->GetNextPartNumber();
        }
    }
    m_bTag = 0;
    m_nStep = 0;
}

int CBlockCommand::OnCommand()
{
    ResetArguments();
    return 1;
}

void CBlockCommand::NextStep(unsigned code)
{
    const int oldStep = m_nStep;
    int step = FindArgumentFor(code);
    if (oldStep == 3 && step != 3) {
        if (!RunPanel(nullptr)) return;
        step = 4;
    }
    if (step == 1) {
        m_box.baseCentre = LastPick(m_args[0]);
    } else if (step == 2) {
        if (GivenByInput(m_args[1])) {
            m_ptLast = LastPick(m_args[1]);
            m_box.size.x = 2.0 * std::fabs(m_box.baseCentre.x - m_ptLast.x);
            m_box.size.y = 2.0 * std::fabs(m_box.baseCentre.y - m_ptLast.y);
        } else {
            const CCoord centre = LastPick(m_args[0]);
            m_ptLast = CCoord(centre.x + m_box.size.x / 2.0, centre.y + m_box.size.y / 2.0, centre.z);
        }
        if (IsZero(m_box.size.x) || IsZero(m_box.size.y)) {
            MessageBeep(1);
            step = 1;
        }
    } else if (step == 4) {
        if (GivenByInput(m_args[2])) {
            m_ptLast = LastPick(m_args[2]);
            m_box.size.z = m_ptLast.z - m_box.baseCentre.z;
        }
        if (IsZero(m_box.size.z)) {
            MessageBeep(1);
            step = 2;
        }
    }
    EnterStep(step);
}

void CBlockCommand::EnterStep(int step)
{
    m_nStep = step;
    switch (step) {
    case 0:
        Deactivate();
        SetCurrentArgument(&m_args[0]);
        ShowPrompt(kPromptCentre);
        break;
    case 1:
        Activate();
        SetCurrentArgument(&m_args[1]);
        if (m_pView) {
            m_pView->SetGuidePoint(&m_box.baseCentre);
            m_pView->SetHeightPick(0);
        }
        ShowPrompt(kPromptSize);
        break;
    case 2:
        SetCurrentArgument(&m_args[2]);
        if (m_pView) {
            m_pView->SetGuidePoint(&m_ptLast);
            m_pView->SetHeightPick(1);
        }
        ShowPrompt(kPromptHeight);
        break;
    case 4:
        Execute();
        ResetArguments();
        EnterStep(0);
        break;
    default:
        break;
    }
}

void CBlockCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep == 3 || !view || !IsForDocument(view->GetDocument())) return;
    CDisplayList* list = view->GetDocument()->GetDisplayList();
    if (!list) return;
    CBoxPrimitive preview(m_box);
    if (!m_args[0].IsDecided()) preview.baseCentre = m_ptLast;
    if (!m_args[1].IsDecided()) {
        preview.size.x = 2.0 * std::fabs(preview.baseCentre.x - m_ptLast.x);
        preview.size.y = 2.0 * std::fabs(preview.baseCentre.y - m_ptLast.y);
    }
    if (!m_args[2].IsDecided()) preview.size.z = m_ptLast.z - preview.baseCentre.z;
    preview.Rebuild();
    list->DrawRubberBand(&preview, nullptr);
}

bool CBlockCommand::ReadPickedShell(CStoneAttr& attributes, int& layer)
{
    const CPickArgument& shell = m_args[3];
    if ((shell.GetInputState() & kInputDecided) == kInputFinished || !shell.HasPicks() || !m_pDoc) return false;
    CDisplayList* list = m_pDoc->GetDisplayList();
    const CId id = shell.GetPickedId(0);
    CElement* element = list ? list->FindElementById(id) : nullptr;
    if (!element) return false;
    attributes = CStoneAttr();
    GetShellStoneAttributes(id.body, id.entity, attributes);
    if (attributes.m_strName.empty()) attributes.m_strName = element->GetName();
    layer = element->GetLayer();
    return true;
}

int CBlockCommand::RunPanel(const char* first)
{
    CStoneAttr picked;
    int pickedLayer = 0;
    const bool shellPicked = ReadPickedShell(picked, pickedLayer);
    const bool attributeArmed = (m_args[3].GetInputState() & kInputDecided) != kInputFinished;

    CDlgBlock panel;
    if (first) panel.m_strTypedText = first;
    int attributesChanged = 0;
    const INT_PTR result = panel.DoModalWith(UINT(m_nID), UINT(m_nStep), m_box, m_attr, m_nLayer, picked, pickedLayer,
                                             shellPicked ? 1 : 0, attributesChanged);
    if (attributesChanged) m_bTag = 1;

    if (result == IDPICKSOURCE) {
        SetCurrentArgument(&m_args[3]);
        ShowPrompt(kPromptAttributeShell);
        m_nStep = 3;
        return 0;
    }
    m_args[3].SetInputState(kInputFinished);
    if (result != IDOK) {
        if (attributeArmed || shellPicked) {
            CWinApp* app = AfxGetApp();
            if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(WM_COMMAND, kFinishList, 0);
        }
        return 0;
    }
    const bool edited[3] = {panel.IsGroupChanged(0) != 0, panel.IsGroupChanged(1) != 0, panel.IsGroupChanged(2) != 0};
    const CCoord values[3] = {m_box.baseCentre, m_box.size, m_box.size};
    for (int i = 0; i < 3; ++i) {
        CPickArgument& argument = m_args[std::size_t(i)];
        if (argument.IsDecided() && !edited[i]) continue;
        argument.Reset();
        argument.SetInputState(kInputTyped);
        argument.AddPoint(values[i]);
    }
    m_nStep = 2;
    return 1;
}

int CBlockCommand::ToggleParamSheet()
{
    return RunPanel(nullptr);
}

int CBlockCommand::OnParamInput(int)
{
    return 0;
}

int CBlockCommand::OnChar(unsigned character, unsigned, unsigned)
{
    const bool digit = character < 128 && std::isdigit(int(character));
    if (!digit && character != '+' && character != '-') return 0;
    const char first[2] = {char(character), 0};
    return RunPanel(first);
}

CString CBlockCommand::ComposeText()
{
    // The point's text ends in one blank.
    CString point;
    m_args[0].GetCommandText(point);
    if (point.empty() || point.back() != ' ') point += " ";
    const double lengths[3] = {m_box.size.x, m_box.size.y, std::fabs(m_box.size.z)};
    CString text = point + " ";
    for (const double length : lengths) text += "#l{" + *KernelReal(length) + "} ";
    text += "$Block ";
    if (m_box.size.z <= 0.0) text += point + " #u{Coord[1,0,0]} $cu2d #a{180} #m{0} $rotshl ";
    if (m_bTag) {
        const std::optional<CString> tag = StoneAttributeTag(m_attr, m_nLayer);
        if (!tag) return CString();
        text += *tag;
    }
    return text + "$pop;";
}

int CBlockCommand::Execute()
{
    const CString text = ComposeText();
    if (text.empty()) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(text, 1);
}
