/*
 * Places copies of one tree template at picked points. ChooseTemplate fills m_template from the
 * catalogue and the placement panel, DrawFeedback carries its guide along with the cursor, and
 * NextStep hands each picked point to PlaceTree, which adds a copy to the display list. OnCommand
 * switches the guides on and OnCancel switches them back, so the two belong together. The template
 * outlives each placement, so many trees can be set from one choice.
 */
#include "CatalogPlacementCommand.h"

#include "LwRender/settings/CatalogRegisterDialog.h"
#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "panels/DlgCatalogPlacement.h"
#include "Lib/DisplayListDocument.h"
#include "shell/ModelerAppServices.h"
#include "renderdata/PathString.h"
#include "Registry.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "renderdata/RenderDataSettings.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kSpacePoint = 10;
constexpr int kCoordinatePage = 257;
constexpr int kCoordinateTitle = 20016;
constexpr int kPromptPoint = 20732;
constexpr int kPromptPlacement = 20843;
constexpr int kPromptCatalogue = 51110;
constexpr int kGuideSwitch = 20;

}  // namespace

CCatalogPlacementCommand::CCatalogPlacementCommand(int id) : CStoneCommand(id)
{
    m_arg.SetKind(kSpacePoint, 0, 0);
    m_template.shown = 1;
    m_template.selected = 0;
    // The size is cleared before the settings are read; the other way round, the stored lengths
    // would be lost.
    m_template.size = CCoord();
    CCatalogPlacementCommand::LoadSettings();
}

CCatalogPlacementCommand::~CCatalogPlacementCommand()
{
    SaveSettings();
}

int CCatalogPlacementCommand::LoadSettings()
{
    // The entry names and the key must match those in SaveSettings, or the values will not be
    // found again. The rotation is a float and so is read apart from the table of doubles.
    CRegistry registry;
    const char* key = m_strKey.c_str();
    const std::pair<const char*, double*> values[] = {
        {"Center X", &m_template.location.x}, {"Center Y", &m_template.location.y}, {"Center Z", &m_template.location.z},
        {"Length X", &m_template.size.x},     {"Length Y", &m_template.size.y},     {"Length Z", &m_template.size.z}};
    for (const auto& [entry, value] : values) registry.ReadDouble(key, entry, value);
    registry.ReadFloat(key, "Rotation", &m_template.rotation);
    return 1;
}

int CCatalogPlacementCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    const std::pair<const char*, double> values[] = {
        {"Center X", m_template.location.x}, {"Center Y", m_template.location.y}, {"Center Z", m_template.location.z},
        {"Length X", m_template.size.x},     {"Length Y", m_template.size.y},     {"Length Z", m_template.size.z}};
    for (const auto& [entry, value] : values) registry.WriteDouble(key, entry, value);
    registry.WriteFloat(key, "Rotation", m_template.rotation);
    return 1;
}

CPickArgument* CCatalogPlacementCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CCatalogPlacementCommand::OnCommand()
{
    ShowGuideSwitch(kGuideSwitch);
    ShowTreeGuides(true);
    if (m_pView) GetCommandView()->Invalidate();
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(7, 1);
    SetArgumentCount(1);
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateTitle);
    ResetArguments();
    // A restarted command goes on with the template it has and does not open the catalogue.
    if (m_bRestarted) {
        NextStep(0);
        return 1;
    }
    if (ChooseTemplate()) {
        NextStep(0);
        return 1;
    }
    // The guides were switched on above, so OnCancel has to put them back before the command is
    // ended.
    OnCancel();
    CCommandManager::EndCommand();
    return 0;
}

void CCatalogPlacementCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        // The point is copied into the template first, because PlaceTree reads it from there and
        // ResetArguments then clears the pick.
        m_template.location = m_arg.GetValue(-1);
        PlaceTree();
        ResetArguments();
    }
    Deactivate();
    m_arg.Reset();
    SetCurrentArgument(&m_arg);
    ShowPrompt(kPromptPoint);
    // The placed tree has its own location by now; the template returns to the origin and its
    // guide is rebuilt there, ready to be moved by DrawFeedback.
    m_template.location = CCoord();
    m_template.UpdateGuide();
}

void CCatalogPlacementCommand::DrawFeedback(CModelerView* view, int show)
{
    (void)show;
    // Views of other documents are skipped, since the guide is drawn with this document's display
    // list as its owner.
    if (!view || !m_pDoc || ViewFace(view)->GetDocument() != m_pDoc) return;
    // The template's guide at the cursor: its size and turn are the template's since its last rebuild.
    m_template.SetOwner(GetCommandDocument()->GetDisplayList());
    // Only the guide's location is changed, not the template's, so following the cursor needs no
    // rebuild of the guide.
    m_template.guide.location = FromFrame(m_ptLast);
    m_template.DrawGuide(ViewFace(view)->GetViewport());
    DrawLitTree(view);
}

void CCatalogPlacementCommand::OnMouseMove(int flags, int x, int y)
{
    // No tree is lit while the left button is held down; the base class still gets every move.
    if (!(flags & MK_LBUTTON)) HoverTrees(x, y);
    CStoneCommand::OnMouseMove(flags, x, y);
}

int CCatalogPlacementCommand::ToggleParamSheet()
{
    // The result can be ignored: without a new choice the command goes on with the names and paths
    // it had.
    ChooseTemplate();
    return 1;
}

void CCatalogPlacementCommand::OnHolderClosed()
{
    if (m_pView) GetCommandView()->Invalidate();
    // The pointer is cleared before ChooseTemplate, which stays in its modal panels until the user
    // is done.
    m_pHolder = nullptr;
    ChooseTemplate();
}

void CCatalogPlacementCommand::OnCancel()
{
    ShowTreeGuides(false);
    RestoreGuideSwitch();
    if (m_pView) GetCommandView()->Invalidate();
    CStoneCommand::OnCancel();
}

void CCatalogPlacementCommand::ResetArguments()
{
    CStoneCommand::ResetArguments();
    m_arg.Reset();
    m_nStep = 0;
}

bool CCatalogPlacementCommand::ChooseTemplate()
{
    // Each pass opens the catalogue afresh. It ends with a chosen template or a cancel; only a
    // request for a new tree type leads to another pass.
    for (;;) {
        ShowPrompt(kPromptCatalogue);
        m_strText1.Empty();
        m_strText2.Empty();
        CRenderCatalogPanel_Tree panel;
        panel.m_pOwner = this;
        if (panel.DoModal() != IDOK) return false;
        if (panel.m_bCreateRequested) {
            CCatalogRegisterDialog entry;
            entry.m_strTitle = "樹木タイプ追加";
            entry.m_strRootFolder = CatalogKindFolder(kCatalogTree);
            // Cancelling the registration writes nothing, but still leads back to the catalogue
            // and not out of the command.
            if (entry.DoModal() == IDOK) {
                CRenderTreeCatalogEntry tree;
                tree.name = entry.m_strName;
                tree.secondText = entry.m_strGroup;
                tree.picture.SetBaseFolder(g_strDataFolder);
                tree.picture.SetFullPath(entry.m_strImagePath);
                tree.WriteThumbnail(entry.m_strResultFolder);
            }
            continue;
        }
        ShowPrompt(kPromptPlacement);
        CDlgCatalogPlacement placement;
        if (placement.DoModalWith(m_template) != IDOK) return false;
        // This is a reference into the panel's entry, so all that is needed is copied into
        // m_template before the panel goes out of scope at the end of the pass.
        const CRenderTreeCatalogEntry& chosen = panel.GetEntry();
        m_template.name = chosen.name;
        m_template.templateName = chosen.name;
        m_template.secondText = chosen.secondText;
        m_template.itemPath = panel.GetItemFile();
        m_template.imagePath = chosen.picture.GetFullPath();
        // The guide still has the shape of the former size and rotation until it is rebuilt here.
        m_template.UpdateGuide();
        return true;
    }
}

void CCatalogPlacementCommand::PlaceTree()
{
    CDisplayList* list = GetDisplayList();
    // Tested before the allocation, so no tree is created without a list to take it.
    if (!list) return;
    auto* tree = new CRenderTreeProperty(m_template);
    // The picked point is in work frame coordinates and the tree is stored in the model's, so the
    // copied location is replaced by the converted one before the guide is built.
    tree->location = FromFrame(m_template.location);
    tree->SetOwner(list);
    tree->enabled = 1;
    tree->selected = 1;
    tree->UpdateGuide();
    // The tree stays with the list from here on and is not deleted by the command.
    list->AddTree(tree);
    tree->ShowGuide();
    if (m_pView) GetCommandView()->Invalidate();
}
