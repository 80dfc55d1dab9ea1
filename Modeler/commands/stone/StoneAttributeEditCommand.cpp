/*
 * Edits the stone attributes of picked shells or bodies, one or many at a time. The targets are
 * picked first; a template element can be picked as well, and its values then fill the panel.
 * NextStep drives the steps and calls Execute, which chooses one of four functions by pick mode
 * and number of targets. Each of them reads the current values, runs a panel through RunPanel and
 * sends the accepted values as kernel command text. RunPanel may switch to the template step
 * instead, and the targets are then kept for the next Execute.
 */
#include "StoneAttributeEditCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Lib/InfModel.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"
#include "stone/ShellStoneAttributes.h"
#include "StoneAttributeText.h"
#include "stone/StoneFrames.h"

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kBodyAndShellModes = 3;
constexpr int kShellElement = 35;
constexpr int kBodyElement = 2;

constexpr int kPromptBodies = 20785;
constexpr int kPromptShells = 20786;
constexpr int kPromptTemplateBody = 51078;
constexpr int kPromptTemplateShell = 51077;
constexpr int kPromptPanel = 20843;

constexpr int kRowTemplate = 4;
constexpr int kRowNoTargets = 22;
constexpr int kRowTargets = 24;

constexpr int kTemplateStep = 1;

// The values into a part or body panel, and back.
void Show(CDlgStoneAttributeEdit& panel, const CStoneAttr& values)
{
    panel.m_strName = values.m_strName;
    panel.m_nNumber = values.m_nNumber;
    panel.m_strMaterial = values.m_strMaterial;
    panel.m_strFinish = values.m_strFinish;
    panel.m_strUser1 = values.m_strUser1;
    panel.m_strUser2 = values.m_strUser2;
}

// This overload leaves out the number and the finish, which the one above also sets.
void Show(CDlgStoneNumberStart& panel, const CStoneAttr& values)
{
    panel.m_strName = values.m_strName;
    panel.m_strMaterial = values.m_strMaterial;
    panel.m_strUser1 = values.m_strUser1;
    panel.m_strUser2 = values.m_strUser2;
}

}  // namespace

CStoneAttributeEditCommand::CStoneAttributeEditCommand(int id) : CModelCommand(id)
{
    m_nArgs = 2;
}

// The indexes match the step numbers in NextStep: 0 for the targets and 1 for the template. A null
// pointer marks the end of the arguments.
CPickArgument* CStoneAttributeEditCommand::GetArgument(int index)
{
    if (index == 0) return &m_targets;
    if (index == 1) return &m_template;
    return nullptr;
}

// The mode is not stored separately but read from the kind of the targets argument, so the SetKind
// calls in OnDocumentChanged switch prompts, panels and kernel commands together.
bool CStoneAttributeEditCommand::IsShellMode() const
{
    return m_targets.GetKind() == kShellKind;
}

int CStoneAttributeEditCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kBodyAndShellModes, kShellMode);
    // The mode is read back from the application and applied here directly, so both arguments have
    // their kind before the first pick. Without application services shell mode is used.
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    SetArgumentCount(2);
    ResetArguments();
    return 1;
}

int CStoneAttributeEditCommand::OnDocumentChanged(int mode)
{
    // Any other mode value leaves the kinds as they are, but the picks and the step are still
    // reset below.
    if (mode == kBodyMode || mode == kShellMode) {
        const int kind = mode == kShellMode ? kShellKind : kBodyKind;
        m_targets.SetKind(kind, 0, GetPickOption());
        m_template.SetKind(kind, 0, 0);
    }
    ResetArguments();
    m_nStep = 0;
    return 1;
}

int CStoneAttributeEditCommand::GetContextMenuRow()
{
    if (m_nStep == kTemplateStep) return kRowTemplate;
    return m_targets.HasPicks() ? kRowTargets : kRowNoTargets;
}

void CStoneAttributeEditCommand::FirstStep()
{
    m_nStep = 0;
    SetCurrentArgument(&m_targets);
    ShowPrompt(IsShellMode() ? kPromptShells : kPromptBodies);
    // Marking the template as finished keeps it out of a normal run: Execute then sees no template
    // and takes the last target as the reference.
    m_template.SetInputState(kInputFinished);
}

void CStoneAttributeEditCommand::TemplateStep()
{
    // The reset drops an earlier template pick and the finished state set by FirstStep, so that
    // the argument can take a pick again.
    m_template.Reset();
    SetCurrentArgument(&m_template);
    ShowPrompt(IsShellMode() ? kPromptTemplateShell : kPromptTemplateBody);
    m_nStep = kTemplateStep;
}

void CStoneAttributeEditCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    switch (m_nStep) {
    case 0: FirstStep(); return;
    case kTemplateStep: TemplateStep(); return;
    case 2: {
        // The state must be read before ResetArguments, which puts the arguments back to their
        // start.
        const bool finished = (m_targets.GetInputState() & kInputDecided) == kInputFinished;
        Execute();
        // The panel asked for a template. Returning before ResetArguments keeps the picked targets
        // for the next Execute.
        if (m_nStep == kTemplateStep) return;
        ResetArguments();
        // Finished targets end the command after this one edit; otherwise a new round starts with
        // empty picks.
        if (finished) {
            CCommandManager::EndCommand();
            return;
        }
        FirstStep();
        return;
    }
    default: m_nStep -= 2; return;
    }
}

void CStoneAttributeEditCommand::Changed()
{
    // The command id travels as the update hint, so a view can tell which command caused the
    // update.
    if (m_pDoc) GetCommandDocument()->UpdateAllViews(nullptr, LPARAM(m_nID));
}

// Returns what GetShellStoneAttributes reports; ExecuteShell takes 0 as a shell without attributes
// of its own and proposes a number. An empty name falls back to the element's name, and the layer
// is 0 when the display list has no such element.
int CStoneAttributeEditCommand::ReadShell(const CId& id, CStoneAttr& values, int& layer)
{
    values = CStoneAttr();
    const int numbered = GetShellStoneAttributes(id.body, id.entity, values);
    const CElement* element = m_pDoc ? GetCommandDocument()->GetDisplayList()->FindElementById(id) : nullptr;
    layer = element ? element->GetLayer() : 0;
    if (values.m_strName.IsEmpty() && element) values.m_strName = element->GetName();
    return numbered;
}

void CStoneAttributeEditCommand::ReadBody(const CId& id, CStoneAttr& values, int& layer)
{
    // Only name, material and the two user texts are read for a body; the number and the finish
    // keep the defaults of a new CStoneAttr.
    values = CStoneAttr();
    GetBodyStoneAttributes(id.body, values.m_strName, values.m_strMaterial, values.m_strUser1, values.m_strUser2);
    const CElement* element = m_pDoc ? GetCommandDocument()->GetDisplayList()->FindElementById(id) : nullptr;
    layer = element ? element->GetLayer() : 0;
    if (values.m_strName.IsEmpty() && element) values.m_strName = element->GetName();
}

CString CStoneAttributeEditCommand::SizeText(const CId& id)
{
    double extents[3] = {0, 0, 0};
    if (m_pDoc) MeasureShellSize(*GetCommandDocument(), id.body, id.entity, extents, 0, 1);
    CString parts[3];
    for (int i = 0; i < 3; ++i) {
        // The extents are converted in place before they are formatted. Without a document they
        // stay 0 and the text shows three zero lengths.
        ToDisplayUnit(extents[i]);
        parts[i] = FormatStoneLength(extents[i], 0);
    }
    return parts[0] + "×" + parts[1] + "×" + parts[2];
}

int CStoneAttributeEditCommand::Execute()
{
    if (!m_pDoc) return 0;
    const int elementKind = IsShellMode() ? kShellElement : kBodyElement;
    std::vector<CId> ids;
    for (int i = 0; i < m_targets.GetPickCount(); ++i) {
        const CId id = m_targets.GetPickedId(i);
        // Picks of another element kind are dropped. If none are left, no panel opens and the
        // result is 0.
        if (id.kind == elementKind) ids.push_back(id);
    }
    if (ids.empty()) return 0;
    const bool fromTemplate =
        m_template.HasPicks() && (m_template.GetInputState() & kInputDecided) != kInputFinished;
    // The reference supplies the values the panel starts with: the template if one was picked,
    // otherwise the target picked last.
    const CId reference = fromTemplate ? m_template.GetPickedId(0) : ids.back();
    CDisplayList* displayList = GetCommandDocument()->GetDisplayList();
    const CElement* element = displayList->FindElementById(reference);
    if (!element) return 0;
    // The single-target functions take their panel's layer from layers.current, so this must be
    // set before they run. With a template, the template's layer is the one offered.
    displayList->layers.current = element->GetLayer();
    ShowPrompt(kPromptPanel);
    // One target needs no template flag, since the reference alone decides which values are shown
    // and there is nothing to compare.
    if (ids.size() == 1) return IsShellMode() ? ExecuteShell(ids[0], reference) : ExecuteBody(ids[0], reference);
    return IsShellMode() ? ExecuteShells(ids, reference, fromTemplate) : ExecuteBodies(ids, reference, fromTemplate);
}

// Cancel and the request for a template both return false, so the callers stop without writing.
// NextStep tells the two apart by m_nStep, which TemplateStep changes.
bool CStoneAttributeEditCommand::RunPanel(CDialog& panel)
{
    const int result = int(panel.DoModal());
    if (result == IDSTONESOURCE) TemplateStep();
    return result == IDOK;
}

int CStoneAttributeEditCommand::ExecuteShell(const CId& target, const CId& reference)
{
    CDisplayList* displayList = GetCommandDocument()->GetDisplayList();
    CStoneAttr values;
    int layer = 0;
    if (!ReadShell(reference, values, layer))
        if (CInfModel* information = GetCommandDocument()->GetInfModel()) {
            // The model information must be read afresh before the next number is asked for, or
            // numbers given since the last read would not count.
            information->ReadFromModel();
            values.m_nNumber = information->NextStoneNumber();
        }
    CDlgStoneAttributeEdit panel;
    Show(panel, values);
    panel.m_pDisplayList = displayList;
    panel.m_nLayer = displayList->layers.current;
    if (!RunPanel(panel)) return 1;
    // The panel's fields are written over the values read from the reference, so attributes the
    // panel does not show are carried along to the target.
    values.m_strName = panel.m_strName;
    values.m_nNumber = panel.m_nNumber;
    values.m_strMaterial = panel.m_strMaterial;
    values.m_strFinish = panel.m_strFinish;
    values.m_strUser1 = panel.m_strUser1;
    values.m_strUser2 = panel.m_strUser2;
    const std::optional<CString> text = ShellAttributeText(target.body, target.entity, values, panel.m_nLayer, false);
    // The views are updated only if the text could be built and the kernel took it.
    if (text && SendCommandText(*text, 1)) Changed();
    return 1;
}

int CStoneAttributeEditCommand::ExecuteBody(const CId& target, const CId& reference)
{
    CDisplayList* displayList = GetCommandDocument()->GetDisplayList();
    CStoneAttr values;
    int layer = 0;
    ReadBody(reference, values, layer);
    CDlgBodyAttributeEdit panel;
    Show(panel, values);
    panel.m_pDisplayList = displayList;
    panel.m_nLayer = displayList->layers.current;
    if (!RunPanel(panel)) return 1;
    values.m_strName = panel.m_strName;
    values.m_strMaterial = panel.m_strMaterial;
    values.m_strUser1 = panel.m_strUser1;
    values.m_strUser2 = panel.m_strUser2;
    // The accepted values go to the shared attribute format before the text is built, so this
    // happens even when the send does not.
    g_cPartsList.m_attrFormat.PromoteValues(values.m_strName, values.m_strMaterial, values.m_strUser1,
                                            values.m_strUser2);
    const std::optional<CString> text = BodyAttributeText(target.body, values, panel.m_nLayer, false);
    if (text && SendCommandText(*text, 1)) Changed();
    return 1;
}

int CStoneAttributeEditCommand::ExecuteShells(const std::vector<CId>& ids, const CId& reference, bool fromTemplate)
{
    // The panel is a member and outlives the call. When the user asks for a template, the next run
    // finds the tick flags and the size text of the run before, since both are set only without a
    // template.
    CDlgShellsAttributeEdit& panel = m_dlgShells;
    CDisplayList* displayList = GetCommandDocument()->GetDisplayList();
    CStoneAttr shown;
    int shownLayer = 0;
    ReadShell(reference, shown, shownLayer);
    if (!fromTemplate) {
        int* flags[] = {&panel.m_bName, &panel.m_bNumber, &panel.m_bMaterial, &panel.m_bFinish,
                        &panel.m_bUser1, &panel.m_bUser2, &panel.m_bLayer};
        // All flags start at 1 and a single difference clears one. Numbers 4, 4 and 7 clear
        // m_bNumber, while a material shared by all three leaves m_bMaterial set.
        for (int* flag : flags) *flag = 1;
        for (const CId& id : ids) {
            if (id.IsEqual(reference)) continue;
            CStoneAttr other;
            int otherLayer = 0;
            ReadShell(id, other, otherLayer);
            if (other.m_strName != shown.m_strName) panel.m_bName = 0;
            if (other.m_nNumber != shown.m_nNumber) panel.m_bNumber = 0;
            if (other.m_strMaterial != shown.m_strMaterial) panel.m_bMaterial = 0;
            if (other.m_strFinish != shown.m_strFinish) panel.m_bFinish = 0;
            if (other.m_strUser1 != shown.m_strUser1) panel.m_bUser1 = 0;
            if (other.m_strUser2 != shown.m_strUser2) panel.m_bUser2 = 0;
            if (otherLayer != shownLayer) panel.m_bLayer = 0;
        }
        // Without a template the last target is also the reference, so the size belongs to the
        // shell whose values are shown.
        panel.m_strSize = SizeText(ids.back());
    }
    Show(panel, shown);
    panel.m_pDisplayList = displayList;
    panel.m_nLayer = shownLayer;
    if (!RunPanel(panel)) return 1;
    // The history mark is set only after OK. No return lies between it and CompactHistory, so the
    // two always come as a pair around the sends.
    MarkHistory();
    for (const CId& id : ids) {
        CStoneAttr values;
        int layer = 0;
        // Each shell's own values are read again and only the ticked fields replaced. With only
        // the material ticked, shells numbered 4 and 7 get the same material and keep their
        // numbers.
        ReadShell(id, values, layer);
        if (panel.m_bName) values.m_strName = panel.m_strName;
        if (panel.m_bNumber) values.m_nNumber = panel.m_nNumber;
        if (panel.m_bMaterial) values.m_strMaterial = panel.m_strMaterial;
        if (panel.m_bFinish) values.m_strFinish = panel.m_strFinish;
        if (panel.m_bUser1) values.m_strUser1 = panel.m_strUser1;
        if (panel.m_bUser2) values.m_strUser2 = panel.m_strUser2;
        if (panel.m_bLayer) layer = panel.m_nLayer;
        // A shell whose text cannot be built is passed over and keeps its attributes; the loop
        // goes on with the next one.
        if (const std::optional<CString> text = ShellAttributeText(id.body, id.entity, values, layer, true))
            SendCommandText(*text, 1);
    }
    CompactHistory();
    // One update after the loop covers all shells, instead of one per shell.
    Changed();
    return 1;
}

// Follows the same course as ExecuteShells with five flags, as bodies have no number, finish or
// size here. The member panel again keeps its flags for a run with a template.
int CStoneAttributeEditCommand::ExecuteBodies(const std::vector<CId>& ids, const CId& reference, bool fromTemplate)
{
    CDlgBodiesAttributeEdit& panel = m_dlgBodies;
    CDisplayList* displayList = GetCommandDocument()->GetDisplayList();
    CStoneAttr shown;
    int shownLayer = 0;
    ReadBody(reference, shown, shownLayer);
    if (!fromTemplate) {
        int* flags[] = {&panel.m_bName, &panel.m_bMaterial, &panel.m_bUser1, &panel.m_bUser2, &panel.m_bLayer};
        for (int* flag : flags) *flag = 1;
        for (const CId& id : ids) {
            // The reference is among the targets here, and comparing it with itself could not
            // clear a flag.
            if (id.IsEqual(reference)) continue;
            CStoneAttr other;
            int otherLayer = 0;
            ReadBody(id, other, otherLayer);
            if (other.m_strName != shown.m_strName) panel.m_bName = 0;
            if (other.m_strMaterial != shown.m_strMaterial) panel.m_bMaterial = 0;
            if (other.m_strUser1 != shown.m_strUser1) panel.m_bUser1 = 0;
            if (other.m_strUser2 != shown.m_strUser2) panel.m_bUser2 = 0;
            if (otherLayer != shownLayer) panel.m_bLayer = 0;
        }
    }
    Show(panel, shown);
    panel.m_pDisplayList = displayList;
    panel.m_nLayer = shownLayer;
    if (!RunPanel(panel)) return 1;
    g_cPartsList.m_attrFormat.PromoteValues(panel.m_strName, panel.m_strMaterial, panel.m_strUser1,
                                            panel.m_strUser2);
    MarkHistory();
    for (const CId& id : ids) {
        CStoneAttr values;
        int layer = 0;
        // Reading each body first lets the unticked fields, and the layer, go back to the kernel
        // with the body's own values.
        ReadBody(id, values, layer);
        if (panel.m_bName) values.m_strName = panel.m_strName;
        if (panel.m_bMaterial) values.m_strMaterial = panel.m_strMaterial;
        if (panel.m_bUser1) values.m_strUser1 = panel.m_strUser1;
        if (panel.m_bUser2) values.m_strUser2 = panel.m_strUser2;
        if (panel.m_bLayer) layer = panel.m_nLayer;
        const std::optional<CString> text = BodyAttributeText(id.body, values, layer, true);
        // Unlike the shells, each body that was written updates the views at once; if none was
        // written, no update is sent.
        if (text && SendCommandText(*text, 1)) Changed();
    }
    CompactHistory();
    return 1;
}
