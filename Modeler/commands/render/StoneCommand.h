// CStoneCommand: the base of the commands that keep a render settings window (a holder) open while
// they run. Every holder, sheet, page, panel, catalogue panel and preview of the render settings holds
// one as its owning command and calls the owner operations below; the defaults do nothing or answer
// null, and each render command gives meaning to those it needs. The command also answers its
// previews: their stored values are the command's ApplyAll.
#pragma once

#include "ModelCommand.h"
#include "RenderPreviewRenderer.h"

class CDisplayList;
class CRenderEnvironment;
class CRenderEnvironment_Background;
class CRenderEnvironment_Foreground;
class CRenderSettingsHolder;

class CStoneCommand : public CModelCommand, public CRenderPreviewOwner {
public:
    explicit CStoneCommand(int id);

    // The document's current display list, material list and environment list; null without a
    // document.
    virtual CDisplayList* GetDisplayList();
    CRenderMaterialPropertyList* GetMaterialList() override;
    CRenderEnvironmentList* GetEnvironmentList() override;

    // The holder's OK, before it closes.
    virtual void Apply();
    // The holder's window is gone.
    virtual void OnHolderClosed();
    // After and before a page replaces the property it edits; HideGuides also when a holder closes.
    virtual void ShowGuides();
    virtual void HideGuides();
    // The holder's sheet marks its previews out of date; nothing without a holder.
    virtual void RepaintHolderPreview();

    // What an environment editor works on; null here.
    virtual CRenderEnvironment* GetEditedEnvironment();
    virtual CRenderEnvironment_Background* GetEditedBackground();
    virtual CRenderEnvironment_Foreground* GetEditedForeground();
    virtual CRenderEnvironment* GetBackgroundPreviewEnvironment();
    virtual CRenderEnvironment* GetForegroundPreviewEnvironment();
    // Copy the working objects into what is rendered.
    virtual void ApplyEnvironment();
    virtual void ApplyBackground();
    virtual void ApplyForeground();
    virtual int ApplyAll();

    // The guide feedback of the command's view: erased and drawn again around a value change; moved
    // into the feedback while a box or slider edits a guide-shaped value.
    virtual void HideGuideFeedback();
    virtual void ShowGuideFeedback();
    virtual void BeginGuideEdit(int ignored);
    virtual void EndGuideEdit(int ignored);

    // The previews' answers.
    CRenderTreeCatalogEntry* GetCurrentTreeEntry() override { return nullptr; }
    void StoreValues() override { ApplyAll(); }

    CRenderSettingsHolder* m_pHolder = nullptr;
    CString m_strText1;
    CString m_strText2;
    // The catalogue group and item last registered or chosen, carried across the catalogue panels.
    CString m_strCatalogGroup;
    CString m_strCatalogItem;
    // 2 opens the colour catalogue in template mode.
    int m_nCatalogMode = 0;

protected:
    // The cursor tells whether the free pointer is over a handle that drags, when that changes.
    static void TellHandleHover(bool wasOver, bool isOver);
    // Every tree of the document shown with its guide (a tree without an owner gets the display list),
    // or its guide hidden.
    void ShowTreeGuides(bool show);
};
