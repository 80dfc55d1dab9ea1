/*
 * Converts picked bodies, shells or single elements to two kinds of simpler geometry, with the
 * base class doing the work and a Kinds table supplying names, pick modes and text pieces. The
 * constructor loads six settings, a panel edits them at the start, and the destructor stores them.
 * After that every pick runs through NextStep to CommandText, which reads the settings at that
 * moment. The line and arc class also redraws the edges of the model on each reset of the
 * arguments and on cancelling.
 */
#include "ConvertGeometryCommand.h"

#include "framework/CommandManager.h"
#include "panels/DlgConvertLineArc.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"

#include <string>

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kBodyMode = 1;
constexpr int kPromptBody = 20785;
constexpr int kPromptShell = 20786;
constexpr int kPromptPanel = 20843;
constexpr int kEdgeType = 5;
constexpr int kMarkAttribute[3] = {3, 1, 1};

// The command keeps a reference to its table, so the table must outlive it, as these constants do.
// The allowed modes are a sum of bits: 11 is body 1, fallback 2 and element mode 8, and in the
// next table 7 is 1 + 2 + 4.
const CConvertGeometryCommand::Kinds kLineArc = {"Line", "Arc", 11, 2, 8, 0x10000006, 0, 20788, " $B2E ", " $S2E "};
const CConvertGeometryCommand::Kinds kPlaneQuad = {"Plane", "Quad", 7, 4, 4, 0x10000005, 6, 20787,
                                                   " $B2L #m{1} #m{1} #m{0} #m{0} $Lx2L ",
                                                   " $S2L #m{1} #m{1} #m{0} #m{0} $Lx2L "};

// The kind's name is part of the registry value, so both classes use the same code with different
// entries: "Line" and " Mode" give "Convert Line Mode". Changing a name in the tables would lose
// the stored settings.
std::string Key(const char* kind, const char* suffix)
{
    return std::string("Convert ") + kind + suffix;
}

// Runs the panel of the class on the command's six values.
template <class Panel>
int RunConvertPanel(CConvertGeometryCommand& command)
{
    Panel panel;
    panel.m_bFirst = command.m_bFirst;
    panel.m_bSecond = command.m_bSecond;
    panel.m_nFirstMode = command.m_nFirstMode;
    panel.m_nSecondMode = command.m_nSecondMode;
    panel.m_nFirstGeometry = command.m_nFirstGeometry;
    panel.m_nSecondGeometry = command.m_nSecondGeometry;
    // The values are copied back only on OK, so cancelling leaves the command's settings as they
    // were.
    if (panel.DoModal() != IDOK) return 0;
    command.m_bFirst = panel.m_bFirst;
    command.m_bSecond = panel.m_bSecond;
    command.m_nFirstMode = panel.m_nFirstMode;
    command.m_nSecondMode = panel.m_nSecondMode;
    command.m_nFirstGeometry = panel.m_nFirstGeometry;
    command.m_nSecondGeometry = panel.m_nSecondGeometry;
    return 1;
}

}  // namespace

CConvertGeometryCommand::CConvertGeometryCommand(int id, const Kinds& kinds) : CModelCommand(id), m_kinds(kinds)
{
    // While the base is being constructed, the derived part does not exist and a virtual call
    // would not reach it; the qualified name makes that plain. m_kinds must already be set,
    // because the keys are made from its names.
    CConvertGeometryCommand::LoadSettings();
}

CConvertGeometryCommand::~CConvertGeometryCommand()
{
    CConvertGeometryCommand::SaveSettings();
}

int CConvertGeometryCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    // The defaults are put in place before the reads: 1 for the switches and modes, 2 for the
    // geometry codes.
    m_bFirst = m_bSecond = m_nFirstMode = m_nSecondMode = 1;
    m_nFirstGeometry = m_nSecondGeometry = 2;
    registry.ReadInt(key, Key(m_kinds.first, "").c_str(), &m_bFirst);
    registry.ReadInt(key, Key(m_kinds.second, "").c_str(), &m_bSecond);
    registry.ReadInt(key, Key(m_kinds.first, " Mode").c_str(), &m_nFirstMode);
    registry.ReadInt(key, Key(m_kinds.second, " Mode").c_str(), &m_nSecondMode);
    registry.ReadInt(key, Key(m_kinds.first, " Geometry").c_str(), &m_nFirstGeometry);
    registry.ReadInt(key, Key(m_kinds.second, " Geometry").c_str(), &m_nSecondGeometry);
    return 1;
}

int CConvertGeometryCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, Key(m_kinds.first, "").c_str(), m_bFirst);
    registry.WriteInt(key, Key(m_kinds.second, "").c_str(), m_bSecond);
    registry.WriteInt(key, Key(m_kinds.first, " Mode").c_str(), m_nFirstMode);
    registry.WriteInt(key, Key(m_kinds.second, " Mode").c_str(), m_nSecondMode);
    registry.WriteInt(key, Key(m_kinds.first, " Geometry").c_str(), m_nFirstGeometry);
    registry.WriteInt(key, Key(m_kinds.second, " Geometry").c_str(), m_nSecondGeometry);
    return 1;
}

CPickArgument* CConvertGeometryCommand::GetArgument(int index)
{
    return index == 0 ? &m_elements : nullptr;
}

void CConvertGeometryCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_elements.Reset();
    m_nStep = 0;
}

int CConvertGeometryCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? 10 : 11;
}

int CConvertGeometryCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(m_kinds.modes, m_kinds.fallback);
    // The kind of pick is settled before the panel opens, so AskElements only has to prompt for it
    // afterwards.
    OnDocumentChanged(app ? app->GetPickMode() : m_kinds.fallback);
    m_nArgs = 1;
    ResetArguments();
    ShowPrompt(kPromptPanel);
    if (!RunPanel()) {
        CCommandManager::EndCommand();
        return 0;
    }
    AskElements();
    return 1;
}

// A mode that is neither the element mode nor the body mode is taken as shell. The element filter
// applies to single elements only and is set to 0 for the others.
int CConvertGeometryCommand::OnDocumentChanged(int mode)
{
    if (mode == m_kinds.elementMode) {
        m_elements.SetKind(m_kinds.elementKind, 0, 0);
        m_elements.m_nShapeClassMask = m_kinds.elementFilter;
    } else {
        m_elements.SetKind(mode == kBodyMode ? kBodyKind : kShellKind, 0, 0);
        m_elements.m_nShapeClassMask = 0;
    }
    ResetArguments();
    return 1;
}

// Reopens the panel while the command runs. Its result can be ignored: after a cancel the old
// values stand, and after OK the new ones apply from the next pick on.
int CConvertGeometryCommand::ToggleParamSheet()
{
    RunPanel();
    return 0;
}

void CConvertGeometryCommand::AskElements()
{
    SetCurrentArgument(&m_elements);
    const int kind = m_elements.GetKind();
    ShowPrompt(kind == kBodyKind ? kPromptBody : kind == kShellKind ? kPromptShell : m_kinds.elementPrompt);
}

void CConvertGeometryCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep >= 1) {
        // The text is built from the current pick, so it must be sent before the reset.
        // ResetArguments is virtual, and for lines and arcs it also renews the marks after the
        // conversion.
        Execute();
        ResetArguments();
    }
    ResetArguments();
    AskElements();
}

// Each enabled kind gets a complete piece of its own, beginning with the reference to the pick.
// For a body with the first kind "Line", mode 1 gives the reference, " $B2E " and "$AddLine ",
// while mode 0 with geometry 2 ends in "#m{2} $ConvLine ". With both kinds off the text is empty.
CString CConvertGeometryCommand::CommandText()
{
    CString reference;
    m_elements.GetCommandText(reference);
    const int kind = m_elements.GetKind();
    // A single element is put into a list here, where a body or shell is turned into its elements.
    const CString prefix = kind == kBodyKind ? m_kinds.bodyPiece : kind == kShellKind ? m_kinds.shellPiece : " #K{1} $list ";
    const auto piece = [&](const char* name, int mode, int geometry) {
        return reference + prefix +
               (mode ? FormatString("$Add%s ", name) : FormatString("#m{%d} $Conv%s ", geometry, name));
    };
    CString text;
    if (m_bFirst) text += piece(m_kinds.first, m_nFirstMode, m_nFirstGeometry);
    if (m_bSecond) text += piece(m_kinds.second, m_nSecondMode, m_nSecondGeometry);
    return text;
}

int CConvertGeometryCommand::Execute()
{
    SendCommandText(CommandText(), 1);
    return 1;
}

CConvertLineArcCommand::CConvertLineArcCommand(int id) : CConvertGeometryCommand(id, kLineArc) {}

int CConvertLineArcCommand::RunPanel()
{
    return RunConvertPanel<CDlgConvertLineArc>(*this);
}

void CConvertLineArcCommand::ResetArguments()
{
    CConvertGeometryCommand::ResetArguments();
    // Runs on every reset, thus also from OnDocumentChanged before the panel is shown, and it
    // visits all edges of the current model each time.
    MarkEdges(true);
}

void CConvertLineArcCommand::OnCancel()
{
    MarkEdges(false);
    CConvertGeometryCommand::OnCancel();
}

// With convertible false no curve is fetched and every edge is drawn without the attribute, which
// is how OnCancel takes the marks away.
void CConvertLineArcCommand::MarkEdges(bool convertible)
{
    // dr_Draw is a function pointer that may be null, and then there is nothing to mark.
    if (!dr_Draw) return;
    const int bodies = rbMBodyNumber(rbMCurrent());
    for (int body = 1; body <= bodies; ++body) {
        if (rbBInStatus(body) != 1) continue;
        const int edges = rbBEdgeNumber(body);
        for (int edge = 1; edge <= edges; ++edge) {
            if (rbEStatus(body, edge) != 1) continue;
            bool simple = false;
            if (convertible) {
                dbCurve curve {};
                if (rbECurve(body, edge, &curve)) {
                    simple = cvIsLine(&curve) || cvIsArc(&curve);
                    // The curve is freed only when rbECurve succeeded, and only after both tests
                    // have used it.
                    cv_FreeCurve(&curve);
                }
            }
            // Edges that are neither lines nor arcs are drawn too, with a null attribute, so an
            // edge that has changed since the last pass does not keep its mark.
            dr_Draw(kEdgeType, body, edge, simple ? kMarkAttribute : nullptr);
        }
    }
}

CConvertPlaneQuadCommand::CConvertPlaneQuadCommand(int id) : CConvertGeometryCommand(id, kPlaneQuad) {}

int CConvertPlaneQuadCommand::RunPanel()
{
    return RunConvertPanel<CDlgConvertPlaneQuad>(*this);
}
