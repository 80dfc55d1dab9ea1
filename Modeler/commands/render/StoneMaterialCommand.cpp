/*
 * Assigns a render material to picked bodies, shells and faces. A pick opens the material
 * catalogue through OnPicked; a plain choice is executed at once, while edit or create loads the
 * working aspects and opens the holder, whose OK comes back through Apply. Execute adds the
 * material to the document's list, turns the picks into command texts and runs them so that a
 * failure rolls back the lot. m_bAssignUnedited tells Execute which path it is on, and m_bApplied
 * tells OnHolderClosed whether the close followed an OK.
 */
#include "commands/StoneMaterialCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/Loop.h"
#include "LwRender/settings/MaterialHolder.h"
#include "Lib/MirrorBody.h"
#include "shell/ModelerAppServices.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "stone/ShellStoneAttributes.h"
#include "StoneAttributeTag.h"

namespace {

// 7 is 1 + 2 + 4, the body, shell and face modes that OnDocumentChanged handles.
constexpr int kAllPickModes = 7;
constexpr int kBodyMode = 1;

}  // namespace

CStoneMaterialCommand::CStoneMaterialCommand(int id) : CStoneAttributeCommand(id) {}

CStoneMaterialCommand::~CStoneMaterialCommand()
{
    // The owner link is cut before the window goes, so the closing holder has no half-destroyed
    // command to call.
    if (m_pHolder) {
        m_pHolder->m_pOwner = nullptr;
        m_pHolder->DestroyWindow();
    }
}

int CStoneMaterialCommand::OnCommand()
{
    CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp());
    if (app) app->SetPickMode(kAllPickModes, kBodyMode);
    if (CRenderMaterialPropertyList* materials = GetMaterialList()) BindMaterials(materials, GetDisplayList());
    m_arg.SetKind(kBodyPicks, 0, GetPickOption());
    // Called directly so that the argument's kind and flags match the mode in force; without the
    // application object that is body mode.
    OnDocumentChanged(app ? app->GetPickMode() : kBodyMode);
    m_nArgs = 1;
    return 1;
}

// The first pick decides which material the catalogue starts from. An element that is not found
// gives 0. While a holder is open no second catalogue is shown.
int CStoneMaterialCommand::OnPicked()
{
    CDisplayList* list = GetDisplayList();
    if (!list || !m_arg.GetPickCount()) return 0;
    const CId first = m_arg.GetPickedId(0);
    int index = -1;
    if (first.kind == ELEM_BODY) {
        const auto* body = dynamic_cast<const CBody*>(list->FindElement(ELEM_BODY, first.body, 0));
        if (!body) return 0;
        index = body->renderMaterial;
    } else {
        // A shell is looked up as the loop of its numbers.
        const auto* loop = dynamic_cast<const CLoop*>(list->FindElement(ELEM_LOOP, first.body, first.entity));
        if (!loop) return 0;
        index = loop->materialNumber;
    }
    if (m_pHolder) return 1;
    CRenderMaterialPropertyList* materials = GetMaterialList();
    const CRenderMaterialProperty* current = materials ? materials->FindMaterial(index) : nullptr;
    CRenderCatalogPanel_Material panel;
    panel.m_pOwner = this;
    panel.SetMaterial(current ? *current : CRenderMaterialProperty(materials), materials);
    if (panel.DoModal() != IDOK) return 1;
    if (!panel.m_bEditRequested && !panel.m_bCreateRequested) {
        // The working aspects were not loaded from this material, as TakeAspects runs in
        // OpenHolder, so Execute must skip ApplyAll or it would overwrite the choice with old
        // aspects.
        m_bAssignUnedited = 1;
        SetMaterial(panel.GetMaterial());
        Execute();
        ResetArguments();
        return 1;
    }
    m_bAssignUnedited = 0;
    m_bApplied = 0;
    // A new material starts from the document's default one.
    const CRenderMaterialProperty* start = panel.m_bEditRequested ? &panel.GetMaterial() : materials ? materials->FindMaterial(-1) : nullptr;
    SetMaterial(start ? *start : CRenderMaterialProperty(materials));
    OpenHolder();
    return 1;
}

void CStoneMaterialCommand::TakeAspects()
{
    // An aspect the material lacks is skipped, so its working copy keeps the earlier values.
    const auto take = [](auto& copy, const auto* aspect) {
        if (aspect) copy.CopyFrom(*aspect);
    };
    take(m_color, m_pMaterial->GetColorProperty());
    take(m_reflectance, m_pMaterial->GetReflectanceProperty());
    take(m_bump, m_pMaterial->GetBumpProperty());
    take(m_transparency, m_pMaterial->GetTransparencyProperty());
    take(m_textureSpace, m_pMaterial->GetTextureSpaceProperty());
    // Bound again after the copying, so the copies belong to this document whatever CopyFrom
    // brought along.
    if (CRenderMaterialPropertyList* materials = GetMaterialList()) BindMaterials(materials, GetDisplayList());
}

void CStoneMaterialCommand::OpenHolder()
{
    TakeAspects();
    if (ShowNewHolder(new CRenderMaterialHolder(this))) ShowGuides();
}

void CStoneMaterialCommand::Apply()
{
    Execute();
    m_bApplied = 1;
}

void CStoneMaterialCommand::OnHolderClosed()
{
    // Cleared first, because OnPicked returns without a catalogue while m_pHolder is set.
    m_pHolder = nullptr;
    if (m_pView) GetCommandView()->Invalidate();
    // After OK the picks stay; after a cancel the catalogue comes back for them.
    if (!m_bApplied) OnPicked();
    m_bApplied = 0;
}

int CStoneMaterialCommand::ApplyAll()
{
    ApplyColor(0);
    ApplyReflectance(0);
    ApplyTransparency(0);
    ApplyBump(0);
    ApplyTextureSpace(0);
    return m_pMaterial->UpdatePreviewShape();
}

int CStoneMaterialCommand::LayerOf(int kind, int body, int entity)
{
    CDisplayList* list = GetDisplayList();
    const CElement* element = list ? list->FindElement(kind, body, entity) : nullptr;
    return element ? element->GetLayer() : 0;
}

// Adds two texts for a body: the material by index, then the stone attributes with the material
// name replaced. Body 3 with index 5 gives "#B{BID[3]} #m{5} $SetMat1" first. On FALSE that first
// text is already in texts, and AssignmentTexts throws the whole list away.
BOOL CStoneMaterialCommand::AddBodyTexts(std::vector<CString>& texts, int body, int index, const CString& materialName)
{
    texts.push_back(FormatString("#B{BID[%d]} #m{%d} $SetMat1", body, index));
    CString name, material, user1, user2;
    GetBodyStoneAttributes(body, name, material, user1, user2);
    const std::optional<CString> fields = BodyAttributeFields(name, materialName, user1, user2, LayerOf(ELEM_BODY, body, 0));
    if (!fields) return FALSE;
    texts.push_back(FormatString("#B{BID[%d]}", body) + *fields);
    return TRUE;
}

BOOL CStoneMaterialCommand::AddShellTexts(std::vector<CString>& texts, int body, int shell, int index, const CString& materialName)
{
    // The shell is addressed as a loop for the material and as a shell for its attributes, so the
    // same pair of numbers appears in both texts.
    texts.push_back(FormatString("#L{LID[%d,%d]} $L2S1 #m{%d} $SetMat2", body, shell, index));
    CStoneAttr attributes;
    GetShellStoneAttributes(body, shell, attributes);
    attributes.m_strMaterial = materialName;
    const std::optional<CString> fields = ShellAttributeFields(attributes, LayerOf(ELEM_SHELL, body, shell));
    if (!fields) return FALSE;
    texts.push_back(FormatString("#S{SH[%d,%d]}", body, shell) + *fields);
    return TRUE;
}

// All or nothing: one body or shell whose attributes cannot be written empties the list, and
// Execute then assigns nothing. Kinds other than body and shell are addressed as loops.
std::vector<CString> CStoneMaterialCommand::AssignmentTexts(int index)
{
    std::vector<CString> texts;
    const CString& materialName = m_pMaterial->name;
    for (int pick = 0; pick < m_arg.GetPickCount(); ++pick) {
        const CId id = m_arg.GetPickedId(pick);
        if (id.kind == ELEM_BODY) {
            if (!AddBodyTexts(texts, id.body, index, materialName)) return {};
        } else if (id.kind == ELEM_SHELL) {
            if (!AddShellTexts(texts, id.body, id.entity, index, materialName)) return {};
        } else {
            texts.push_back(FormatString("#L{LID[%d,%d]} #m{%d} $SetMat3", id.body, id.entity, index));
        }
    }
    return texts;
}

int CStoneMaterialCommand::Execute()
{
    CRenderMaterialPropertyList* materials = GetMaterialList();
    if (!materials) return 0;
    if (!m_bAssignUnedited) ApplyAll();
    const int index = materials->Add(*m_pMaterial);
    if (index < 0) return 1;
    const std::vector<CString> texts = AssignmentTexts(index);
    if (texts.empty()) return 0;
    return RunAssignment(texts);
}

int CStoneMaterialCommand::RunText(const CString& text)
{
    return GetCommandDocument()->ExecuteCommand(text, 0, 0);
}

// Runs the texts between a history mark and a closing text. The first failure stops the loop and
// rolls back to the mark, undoing the assignments already made. A text lacking its semicolon gets
// one; an empty text is passed on empty, which the RunText of CStoneSealRemoveCommand lets
// through.
int CStoneMaterialCommand::RunAssignment(const std::vector<CString>& texts)
{
    if (!m_pDoc) return 0;
    ClearDocumentMarks(true);
    GetCommandDocument()->ClearStack();
    MarkHistory();
    m_bError = 0;
    for (CString text : texts) {
        if (!text.empty() && text.back() != ';') text += ";";
        if (!RunText(text)) {
            m_bError = 1;
            break;
        }
    }
    if (!m_bError) {
        CString closing = ";";
        if (m_bLabel) closing += m_strName;
        GetCommandDocument()->ExecuteCommand(closing, 1, 0);
    } else {
        if (GetCommandDocument()->IsErrorEnable()) OnKernelError();
        RollBackToMark();
    }
    GetCommandDocument()->SetErrorEnable(0);
    GetCommandDocument()->AutoSaveAfterCommand();
    return m_bError ? 0 : 1;
}
