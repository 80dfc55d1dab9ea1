// CStoneAttributeCommand: the base of the commands that edit one render material while its holder is
// open. It keeps the edited material, a working copy of each aspect (bump, colour, reflectance,
// mapping method, transparency) and of the decal, and one preview material per aspect page and one
// for the decal pages; the pages edit the working copies and the apply operations put them into the
// edited material and the page's preview material. It picks bodies, shells or faces by the
// application's pick mode. The kit's model-coordinate mode is on for the command's life and returns
// to the mode found when it was made, so that a command ending inside another leaves the outer one's.
#pragma once

#include "Lib/KitScopes.h"
#include "framework/PickArgument.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyBump.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyDecal.h"
#include "renderdata/RenderMaterialPropertyReflectance.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "commands/StoneCommand.h"

#include <memory>

class CStoneAttributeCommand : public CStoneCommand, public virtual IRenderMaterialTarget {
public:
    // The pick kinds by pick mode, and their shape-class masks.
    static constexpr int kBodyPicks = 0x10000003;
    static constexpr int kShellPicks = 0x10000004;
    static constexpr int kFacePicks = 0x10000005;

    explicit CStoneAttributeCommand(int id);

    CPickArgument* GetArgument(int index) override;
    int OnDocumentChanged(int code) override;
    void NextStep(unsigned code) override;
    void ResetArguments() override;
    // What the command does once the picks are taken; the base does nothing and answers 1.
    virtual int OnPicked();

    // Makes the material, its working copies and the preview materials keep their aspects in the list
    // and show their guides in the display list.
    void BindMaterials(CRenderMaterialPropertyList* list, CDisplayTables* displayList);

    CRenderMaterialProperty* GetMaterial() override { return m_pMaterial.get(); }
    // A copy of the material becomes the edited one, bound as the others.
    void SetMaterial(const CRenderMaterialProperty& material);
    CRenderMaterialPropertyBump* GetBumpCopy() override { return &m_bump; }
    CRenderMaterialPropertyColor* GetColorCopy() override { return &m_color; }
    CRenderMaterialPropertyReflectance* GetReflectanceCopy() override { return &m_reflectance; }
    CRenderMaterialPropertyTextureSpace* GetTextureSpaceCopy() override { return &m_textureSpace; }
    CRenderMaterialPropertyTransparency* GetTransparencyCopy() override { return &m_transparency; }
    CRenderMaterialPropertyDecal* GetDecalCopy() override { return &m_decal; }
    CRenderMaterialProperty* GetColorPreviewMaterial() override { return &m_colorPreview; }
    CRenderMaterialProperty* GetBumpPreviewMaterial() override { return &m_bumpPreview; }
    CRenderMaterialProperty* GetReflectancePreviewMaterial() override { return &m_reflectancePreview; }
    CRenderMaterialProperty* GetTextureSpacePreviewMaterial() override { return &m_textureSpacePreview; }
    CRenderMaterialProperty* GetTransparencyPreviewMaterial() override { return &m_transparencyPreview; }
    CRenderMaterialProperty* GetDecalPreviewMaterial() override { return &m_decalPreview; }

    // The working copy into the edited material and the aspect's preview material (stored only where
    // it differs); with refresh, the holder's previews are then marked out of date.
    void ApplyBump(int refresh) override;
    void ApplyColor(int refresh) override;
    void ApplyReflectance(int refresh) override;
    void ApplyTextureSpace(int refresh) override;
    void ApplyTransparency(int refresh) override;
    // The five without refresh, then the material's preview shape; its answer.
    int ApplyAll() override;
    // A decal edit working in this command's document and view on a copy of the material, for the page.
    std::unique_ptr<IDecalEditTarget> MakeDecalEdit(int mode, CRenderMaterialPage_Decal* page) override;

    // The guide of the page shown (the mapping of a plane, cylinder or sphere; simple wood on the
    // colour page) rebuilt and shown in the view, or hidden; nothing for the other pages.
    void ShowGuides() override;
    void HideGuides() override;
    // While a box or slider edits a guide value the guide is the command's feedback in the view:
    // erased and drawn again around each change.
    void BeginGuideEdit(int ignored) override;
    void EndGuideEdit(int ignored) override;
    void HideGuideFeedback() override;
    void ShowGuideFeedback() override;
    // With the window open, the left button drags the shown guide's handles: the working copy takes
    // the dragged values and the window's pages show them.
    int OnLButtonDown(int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    int OnLButtonUp(int flags, int x, int y) override;
    void DrawFeedback(CModelerView* view, int show) override;

protected:
    std::unique_ptr<CRenderMaterialProperty> m_pMaterial = std::make_unique<CRenderMaterialProperty>();
    CRenderMaterialPropertyBump m_bump;
    CRenderMaterialPropertyColor m_color;
    CRenderMaterialPropertyReflectance m_reflectance;
    CRenderMaterialPropertyTextureSpace m_textureSpace;
    CRenderMaterialPropertyTransparency m_transparency;
    CRenderMaterialPropertyDecal m_decal;
    CRenderMaterialProperty m_colorPreview;
    CRenderMaterialProperty m_bumpPreview;
    CRenderMaterialProperty m_reflectancePreview;
    CRenderMaterialProperty m_textureSpacePreview;
    CRenderMaterialProperty m_transparencyPreview;
    CRenderMaterialProperty m_decalPreview;
    CPickArgument m_arg;

    // The aspect whose guide the page shown edits, or null.
    virtual CRenderMaterialPropertyBaseDrag* GuideAspect();

private:
    // The hits under the pointer on the shown guide of the page.
    void GuideHits(int x, int y, CIdArray& own);
    // The guide's feedback drawn (drawn twice it is gone).
    void DrawGuideFeedback();
    // The drag's end: the working copy from the guide, the guide back in the view, the pages loaded.
    void FinishGuideDrag(int flags, int x, int y);

    int m_bGuideFeedback = 0;   // the guide is the command's feedback, not in the view's annotations
    int m_bGuideDrag = 0;
    // The edited material's and the preview material's shaders go, to be made again at the next render.
    void DropMaterialShaders(CRenderMaterialProperty& preview);

    ModelCoordinates m_modelCoordinates;
};
