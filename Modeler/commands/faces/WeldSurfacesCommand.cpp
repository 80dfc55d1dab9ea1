/*
 * Welds the surfaces of a body, of shells or of faces with one kernel command text. The pick mode
 * sets the kind of the single argument, and that kind together with the number of picks selects
 * the kernel word. OnCommand and later mode changes both go through OnDocumentChanged, which sets
 * the kind, drops the old picks and asks again. When the argument is complete, NextStep executes
 * and resets, ready for the next weld. Tolerances and weld options are loaded in the constructor
 * and saved in the destructor.
 */
#include "WeldSurfacesCommand.h"

#include "panels/DlgWeldSurfaces.h"
#include "framework/ElementRef.h"
#include "KernelText.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kFaceKind = 0x10000005;
constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
// The modes are single bits, so the mask is 1 | 2 | 4 = 7.
constexpr int kWeldModes = kBodyMode | kShellMode | kFaceMode;

constexpr int kPromptBody = 20785;
constexpr int kPromptFaces = 20990;
constexpr int kPromptShells = 21015;

}  // namespace

CWeldSurfacesCommand::CWeldSurfacesCommand(int id) : CModelCommand(id)
{
    CWeldSurfacesCommand::LoadSettings();
}

CWeldSurfacesCommand::~CWeldSurfacesCommand()
{
    // In a destructor a virtual call doesn't reach a derived class; the qualified name says so
    // openly.
    CWeldSurfacesCommand::SaveSettings();
}

int CWeldSurfacesCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    // Defaults are set before the reads, so a reload doesn't start from values changed in the
    // panel.
    m_dCurveTolerance = 0.001;
    m_dSurfaceTolerance = 0.1;
    m_nWeldMode = 1;
    m_bUniform = 0;
    m_dKnotInterval = 0.01;
    registry.ReadDouble(key, "Curve Tolerance", &m_dCurveTolerance);
    registry.ReadDouble(key, "Surface Tolerance", &m_dSurfaceTolerance);
    registry.ReadInt(key, "Weld Mode", &m_nWeldMode);
    registry.ReadInt(key, "Uniform", &m_bUniform);
    registry.ReadDouble(key, "Knot Interval", &m_dKnotInterval);
    return 1;
}

int CWeldSurfacesCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteDouble(key, "Curve Tolerance", m_dCurveTolerance);
    registry.WriteDouble(key, "Surface Tolerance", m_dSurfaceTolerance);
    registry.WriteInt(key, "Weld Mode", m_nWeldMode);
    registry.WriteInt(key, "Uniform", m_bUniform);
    registry.WriteDouble(key, "Knot Interval", m_dKnotInterval);
    return 1;
}

CPickArgument* CWeldSurfacesCommand::GetArgument(int index)
{
    // There is one argument; any other index gives null, which callers must expect.
    return index == 0 ? &m_elements : nullptr;
}

void CWeldSurfacesCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_elements.Reset();
    m_nStep = 0;
}

int CWeldSurfacesCommand::GetContextMenuRow()
{
    return m_elements.HasPicks() ? 12 : 10;
}

int CWeldSurfacesCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kWeldModes, kShellMode);
    // Set before OnDocumentChanged, which already resets and makes the argument current.
    m_nArgs = 1;
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    return 1;
}

int CWeldSurfacesCommand::OnDocumentChanged(int mode)
{
    if (mode == kBodyMode) {
        m_elements.SetKind(kBodyKind, 0, 0);
        m_elements.m_nShapeClassMask = 0;
    } else if (mode == kFaceMode) {
        m_elements.SetKind(kFaceKind, 0, 1);
        m_elements.m_nShapeClassMask = 1;
    } else {
        // Any mode other than body or face is handled as shells, and here alone the pick option
        // decides between one and several.
        m_elements.SetKind(kShellKind, 0, GetPickOption() ? 1 : 0);
        m_elements.m_nShapeClassMask = 4;
    }
    // Picks of the old kind are dropped before AskElements, which chooses its prompt by the new
    // kind.
    ResetArguments();
    AskElements();
    return 1;
}

void CWeldSurfacesCommand::AskElements()
{
    Deactivate();
    const int kind = m_elements.GetKind();
    ShowPrompt(kind == kBodyKind ? kPromptBody : kind == kFaceKind ? kPromptFaces : kPromptShells);
    SetCurrentArgument(&m_elements);
}

int CWeldSurfacesCommand::ToggleParamSheet()
{
    CDlgWeldSurfaces panel;
    panel.DoModalWith(UINT(m_nID), m_dCurveTolerance, m_dSurfaceTolerance, m_nWeldMode, m_bUniform, m_dKnotInterval);
    return 0;
}

void CWeldSurfacesCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        // Execute reads the picks, so the reset must follow it. The reset comes whatever Execute
        // returns, and the elements are then asked for again.
        Execute();
        ResetArguments();
    }
    if (m_elements.HasPicks()) Activate();
    else AskElements();
}

std::optional<CString> CWeldSurfacesCommand::CommandText()
{
    CString text;
    // The knot interval is sent, and checked, only for uniform welding; otherwise a value without
    // kernel text does no harm.
    if (m_bUniform == 1) {
        const auto interval = KernelReal(m_dKnotInterval);
        if (!interval) return std::nullopt;
        text += FormatString("#m{1} #l{%s} $setwld $pop $pop", interval->c_str());
    }
    const int kind = m_elements.GetKind();
    const int picks = m_elements.GetPickCount();
    // A single face or shell is written by its id instead of as a list, and a shell also gets
    // $L2S1. Body 7 with entity 2 gives "#L{LID[7,2]} $L2S1 " for a shell.
    if (kind != kBodyKind && picks < 2) {
        const CId first = m_elements.GetPickedId(0);
        text += FormatString(kind == kShellKind ? "#L{LID[%d,%d]} $L2S1 " : "#L{LID[%d,%d]} ", first.body, first.entity);
    } else {
        CString elements;
        m_elements.GetCommandText(elements);
        text += elements;
        // Keeps the element text apart from the tolerance that follows, without doubling a space
        // already there.
        if (!text.empty() && text.c_str()[text.size() - 1] != ' ') text += " ";
    }
    const auto curve = KernelReal(m_dCurveTolerance), surface = KernelReal(m_dSurfaceTolerance);
    if (!curve || !surface) return std::nullopt;
    // The word must match the form written above: three shells are sent as a list with $wldsf2,
    // one shell by id with $wldsf3. Faces use $wldsf4 and $wldsf5 in the same way, and a body
    // takes $wldsf1 whatever the count.
    const char* word = kind == kBodyKind ? "$wldsf1"
                       : kind == kShellKind ? (picks >= 2 ? "$wldsf2" : "$wldsf3")
                                            : (picks >= 2 ? "$wldsf4" : "$wldsf5");
    return text + FormatString("#l{%s} #l{%s} #m{%d} %s $pop", curve->c_str(), surface->c_str(), m_nWeldMode, word);
}

int CWeldSurfacesCommand::Execute()
{
    const auto text = CommandText();
    // A number without kernel text stops the weld with a beep, before anything is sent.
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
