/*
 * Keeps a working material and one working copy per aspect, writes those copies into the material
 * and its previews, and lets the user drag the guide of the page shown. A pick runs through
 * NextStep to OnPicked, which derived commands fill in. A guide is either plainly shown or moved
 * into the feedback; m_bGuideFeedback tells which, and m_bGuideDrag adds that the mouse holds it.
 * The guide methods ask GuideAspect anew at each call, so HideGuides must run before the page or
 * the aspect's kind changes.
 */
#include "commands/StoneAttributeCommand.h"

#include "commands/DecalEditCommand.h"
#include "Lib/DisplayList.h"
#include "shell/ModelerView.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "LwRender/settings/RenderSettingsHolder.h"

namespace {

constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
constexpr int kShellClasses = 12;
constexpr int kFaceClasses = 6;
constexpr int kBodyPrompt = 20785;
constexpr int kShellPrompt = 20786;
constexpr int kFacePrompt = 20787;
// The material page's tabs whose aspects draw a guide.
constexpr int kColourPage = 0;
constexpr int kMappingPage = 2;

}  // namespace

CStoneAttributeCommand::CStoneAttributeCommand(int id) : CStoneCommand(id)
{
    m_pArg = &m_arg;
}

CPickArgument* CStoneAttributeCommand::GetArgument(int)
{
    return &m_arg;
}

// The code is a pick mode. SetKind is given the multiple setting read back from the argument, so a
// change of mode keeps it. An unknown code leaves kind, mask and flags as they were, yet the picks
// made so far are still dropped.
int CStoneAttributeCommand::OnDocumentChanged(int code)
{
    switch (code) {
    case kBodyMode: m_arg.SetKind(kBodyPicks, 0, m_arg.GetMultiple()); break;
    case kShellMode:
        m_arg.SetKind(kShellPicks, 0, m_arg.GetMultiple());
        m_arg.SetMask(kShellClasses);
        break;
    case kFaceMode:
        m_arg.SetKind(kFacePicks, 0, m_arg.GetMultiple());
        m_arg.SetMask(kFaceClasses);
        break;
    default: break;
    }
    if (code == kBodyMode || code == kShellMode || code == kFaceMode) m_arg.SetFlags(GetPickOption());
    ResetArguments();
    return 1;
}

// Step 1 means the argument is filled: the texts of the previous round are cleared before
// OnPicked. Step 0 means it is still wanted, so the prompt follows the kind that OnDocumentChanged
// set. Other steps do nothing.
void CStoneAttributeCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        m_strText1.Empty();
        m_strText2.Empty();
        OnPicked();
        return;
    }
    if (m_nStep != 0) return;
    SetCurrentArgument(&m_arg);
    switch (m_arg.GetKind()) {
    case kBodyPicks: ShowPrompt(kBodyPrompt); break;
    case kShellPicks: ShowPrompt(kShellPrompt); break;
    case kFacePicks: ShowPrompt(kFacePrompt); break;
    default: break;
    }
}

int CStoneAttributeCommand::OnPicked()
{
    return 1;
}

// Replaces the material by a copy but carries over the owner and display list that BindMaterials
// set, since the material passed in may have links of its own. m_pMaterial must already exist.
void CStoneAttributeCommand::SetMaterial(const CRenderMaterialProperty& material)
{
    auto copy = std::make_unique<CRenderMaterialProperty>(material);
    copy->owner = m_pMaterial->owner;
    copy->displayList = m_pMaterial->displayList;
    m_pMaterial = std::move(copy);
}

void CStoneAttributeCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg.Reset();
    m_nStep = 0;
}

// Gives the material, its working aspects and the previews the same list and display list. An
// aspect or preview added to the class has to be added here too, or it keeps whatever links it
// had.
void CStoneAttributeCommand::BindMaterials(CRenderMaterialPropertyList* list, CDisplayTables* displayList)
{
    for (CRenderProperty* property :
         std::initializer_list<CRenderProperty*>{m_pMaterial.get(), &m_bump, &m_color, &m_reflectance, &m_textureSpace,
                                                 &m_transparency, &m_decal, &m_colorPreview, &m_bumpPreview,
                                                 &m_reflectancePreview, &m_textureSpacePreview, &m_transparencyPreview,
                                                 &m_decalPreview}) {
        property->owner = list;
        property->displayList = displayList;
    }
}

void CStoneAttributeCommand::DropMaterialShaders(CRenderMaterialProperty& preview)
{
    // A material's shader is made once: the next render makes it again from the new aspect.
    m_pMaterial->DestroyShader();
    preview.DestroyShader();
}

// The working copy goes into both the material and this aspect's preview, and the shaders are
// dropped before the repaint, so that the repaint cannot reuse one made from the old values. The
// four methods below follow the same order.
void CStoneAttributeCommand::ApplyBump(int refresh)
{
    m_pMaterial->ChangeBumpProperty(m_bump);
    m_bumpPreview.ChangeBumpProperty(m_bump);
    DropMaterialShaders(m_bumpPreview);
    if (refresh) RepaintHolderPreview();
}

void CStoneAttributeCommand::ApplyColor(int refresh)
{
    m_pMaterial->ChangeColorProperty(m_color);
    m_colorPreview.ChangeColorProperty(m_color);
    DropMaterialShaders(m_colorPreview);
    if (refresh) RepaintHolderPreview();
}

void CStoneAttributeCommand::ApplyReflectance(int refresh)
{
    m_pMaterial->ChangeReflectanceProperty(m_reflectance);
    m_reflectancePreview.ChangeReflectanceProperty(m_reflectance);
    DropMaterialShaders(m_reflectancePreview);
    if (refresh) RepaintHolderPreview();
}

void CStoneAttributeCommand::ApplyTextureSpace(int refresh)
{
    m_pMaterial->ChangeTextureSpaceProperty(m_textureSpace);
    m_textureSpacePreview.ChangeTextureSpaceProperty(m_textureSpace);
    DropMaterialShaders(m_textureSpacePreview);
    if (refresh) RepaintHolderPreview();
}

void CStoneAttributeCommand::ApplyTransparency(int refresh)
{
    m_pMaterial->ChangeTransparencyProperty(m_transparency);
    m_transparencyPreview.ChangeTransparencyProperty(m_transparency);
    DropMaterialShaders(m_transparencyPreview);
    if (refresh) RepaintHolderPreview();
}

// Passes 0 each time because the previews themselves reach this through StoreValues; a repaint
// request from here would mark them out of date again while they are being served.
int CStoneAttributeCommand::ApplyAll()
{
    ApplyBump(0);
    ApplyColor(0);
    ApplyReflectance(0);
    ApplyTextureSpace(0);
    ApplyTransparency(0);
    return m_pMaterial->UpdatePreviewShape();
}

std::unique_ptr<IDecalEditTarget> CStoneAttributeCommand::MakeDecalEdit(int mode, CRenderMaterialPage_Decal* page)
{
    auto edit = std::make_unique<CDecalEditCommand>();
    edit->WorkFor(*this);
    edit->m_nEditMode = mode;
    edit->m_pMaterialList = GetMaterialList();
    edit->SetMaterial(*GetMaterial());
    edit->GetDecalPreviewMaterial()->TakeValues(*GetMaterial());
    edit->m_pDecalPage = page;
    return edit;
}

// ---- the guides of the page shown ------------------------------------------------------------------------

CRenderMaterialPropertyBaseDrag* CStoneAttributeCommand::GuideAspect()
{
    using Space = CRenderMaterialPropertyTextureSpace;
    const int page = m_pMaterial->type;
    // The range test relies on the enum's order: kinds from kArbitraryPlane to kSpherical have a
    // guide, those outside it do not.
    if (page == kMappingPage && m_textureSpace.m_nType >= Space::kArbitraryPlane &&
        m_textureSpace.m_nType <= Space::kSpherical)
        return &m_textureSpace;
    if (page == kColourPage && m_color.type == CRenderMaterialPropertyColor::kSimpleWood) return &m_color;
    return nullptr;
}

namespace {

// Comparing addresses tells which aspect the base reference stands for, as the two rebuild their
// guides through differently named methods.
void RebuildGuide(CRenderMaterialPropertyBaseDrag& aspect, CRenderMaterialPropertyTextureSpace& space,
                  CRenderMaterialPropertyColor& colour)
{
    if (&aspect == &space) space.UpdateGuide();
    else if (&aspect == &colour) colour.UpdateWoodGuide();
}

}  // namespace

void CStoneAttributeCommand::ShowGuides()
{
    CRenderMaterialPropertyBaseDrag* aspect = GuideAspect();
    if (!aspect) return;
    RebuildGuide(*aspect, m_textureSpace, m_color);
    aspect->ShowGuide();
    if (m_pView) {
        m_pView->Invalidate();
        m_pView->UpdateWindow();
    }
}

void CStoneAttributeCommand::HideGuides()
{
    CRenderMaterialPropertyBaseDrag* aspect = GuideAspect();
    if (!aspect) return;
    // A guide still in the feedback is taken back before it is hidden, and the flag is cleared, or
    // the next BeginGuideEdit would return at once.
    if (m_bGuideFeedback) {
        aspect->GuideFromFeedback();
        m_bGuideFeedback = 0;
    }
    aspect->HideGuide();
    if (m_pView) m_pView->UpdateWindow();
}

// A second call while the guide is in the feedback does nothing. The flag is set before the
// drawing because DrawGuideFeedback draws nothing while it is 0.
void CStoneAttributeCommand::BeginGuideEdit(int)
{
    CRenderMaterialPropertyBaseDrag* aspect = GuideAspect();
    if (!aspect || m_bGuideFeedback) return;
    RebuildGuide(*aspect, m_textureSpace, m_color);
    aspect->GuideToFeedback();
    m_bGuideFeedback = 1;
    if (m_pView) m_pView->Redraw();
    DrawGuideFeedback();
}

// Mirrors BeginGuideEdit: the feedback is drawn once more while the flag is still 1, then the
// guide is taken back. During a mouse drag it does nothing, as FinishGuideDrag ends that.
void CStoneAttributeCommand::EndGuideEdit(int)
{
    CRenderMaterialPropertyBaseDrag* aspect = GuideAspect();
    if (!aspect || !m_bGuideFeedback || m_bGuideDrag) return;
    DrawGuideFeedback();
    aspect->GuideFromFeedback();
    m_bGuideFeedback = 0;
    if (m_pView) m_pView->Redraw();
}

// Hiding and showing make the same draw call, so the two belong in pairs around a change, with the
// old shape still in place at the first.
void CStoneAttributeCommand::HideGuideFeedback()
{
    DrawGuideFeedback();
}

void CStoneAttributeCommand::ShowGuideFeedback()
{
    DrawGuideFeedback();
}

void CStoneAttributeCommand::DrawGuideFeedback()
{
    CRenderMaterialPropertyBaseDrag* aspect = GuideAspect();
    if (aspect && m_bGuideFeedback && m_pView) aspect->DrawGuide(m_pView->GetViewport());
}

void CStoneAttributeCommand::DrawFeedback(CModelerView* view, int show)
{
    // While the guide is in the feedback it takes the place of the base class's feedback, and
    // views other than the command's draw nothing.
    if (m_bGuideFeedback) {
        if (view && view == m_pView) DrawGuideFeedback();
        return;
    }
    CStoneCommand::DrawFeedback(view, show);
}

int CStoneAttributeCommand::OnLButtonDown(int x, int y)
{
    CRenderMaterialPropertyBaseDrag* aspect = GuideAspect();
    CPrimitive* guide = aspect ? aspect->GetGuideData() : nullptr;
    CDisplayList* list = GetDisplayList();
    // With number 0 there is no guide to match the hits against, so the click goes on to the base
    // class.
    if (!m_pHolder || !m_pView || !list || !guide || m_bGuideFeedback || guide->number == 0)
        return CStoneCommand::OnLButtonDown(x, y);
    // Only the hits on the guide itself take part in its drag.
    CIdArray own;
    GuideHits(x, y, own);
    if (own.GetSize() == 0) return CStoneCommand::OnLButtonDown(x, y);
    if (!aspect->BeginGuideDrag(m_pView->GetViewport(), x, y, own)) return 0;
    aspect->GuideToFeedback();
    m_bGuideFeedback = 1;
    m_bGuideDrag = 1;
    // The picks are not the command's: no next step.
    return 0;
}

// Appends to own the hits whose model number is the guide's. With guide 7 and hits on models 7, 9
// and 7, own gains two entries.
void CStoneAttributeCommand::GuideHits(int x, int y, CIdArray& own)
{
    CIdArray hits;
    CRenderMaterialPropertyBaseDrag* aspect = GuideAspect();
    CPrimitive* guide = aspect ? aspect->GetGuideData() : nullptr;
    CDisplayList* list = GetDisplayList();
    if (!guide || !list || !m_pView || guide->number == 0) return;
    list->PickAnnotationsAt(x, y, m_pView->GetViewport(), hits);
    for (int index = 0; index < hits.GetSize(); ++index)
        if (hits.GetAt(index).model == guide->number) own.ElementAt(own.GetSize()) = hits.GetAt(index);
}

void CStoneAttributeCommand::OnMouseMove(int flags, int x, int y)
{
    if (!m_bGuideDrag) {
        // A handle under the free pointer is highlighted, the cursor telling it can be dragged.
        CRenderMaterialPropertyBaseDrag* aspect = GuideAspect();
        if (m_pHolder && m_pView && aspect && !m_bGuideFeedback && !(flags & MK_LBUTTON)) {
            CIdArray own;
            GuideHits(x, y, own);
            ShowDragCursor(aspect->HoverGuide(m_pView->GetViewport(), x, y, own) >= 0);
        }
        CStoneCommand::OnMouseMove(flags, x, y);
        return;
    }
    // The button was let go where no OnLButtonUp reached the command, so the drag is finished here
    // instead of following a free pointer.
    if (!(flags & MK_LBUTTON)) {
        FinishGuideDrag(flags, x, y);
        return;
    }
    if (CRenderMaterialPropertyBaseDrag* aspect = GuideAspect()) aspect->TrackGuide(m_pView->GetViewport(), UINT(flags), x, y);
}

int CStoneAttributeCommand::OnLButtonUp(int flags, int x, int y)
{
    if (!m_bGuideDrag) return CStoneCommand::OnLButtonUp(flags, x, y);
    FinishGuideDrag(flags, x, y);
    return 0;
}

void CStoneAttributeCommand::FinishGuideDrag(int flags, int x, int y)
{
    m_bGuideDrag = 0;
    CRenderMaterialPropertyBaseDrag* aspect = GuideAspect();
    if (!aspect || !m_pView) return;
    aspect->EndGuideDrag(m_pView->GetViewport(), UINT(flags), x, y);
    aspect->GuideFromFeedback();
    m_bGuideFeedback = 0;
    if (aspect == &m_textureSpace) {
        // Values are read from the guide first and the guide is then rebuilt from them, so it
        // shows what was stored; the other order would overwrite the dragged shape.
        m_textureSpace.UpdateFromGuide();
        m_textureSpace.UpdateGuide();
        ApplyTextureSpace(TRUE);
    } else if (aspect == &m_color) {
        m_color.UpdateFromWoodGuide();
        m_color.UpdateWoodGuide();
        ApplyColor(TRUE);
    }
    if (m_pHolder) m_pHolder->ExchangePages(FALSE);
    m_pView->Redraw();
}
