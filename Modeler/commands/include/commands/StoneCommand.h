// CStoneCommand: the base of the commands that keep a render settings window (a holder) open while
// they run. Every holder, sheet, page, panel, catalogue panel and preview of the render settings holds
// one as its owning command (IRenderSettingsTarget) and calls the owner operations below; the defaults
// do nothing or answer null, and each render command gives meaning to those it needs. The command also
// answers its previews: their stored values are the command's ApplyAll.
#pragma once

#include "framework/ModelCommand.h"
#include "LwRender/settings/RenderSettingsTarget.h"

#include <functional>

class CDisplayList;
class CFrame;
class CRenderEnvironment;
class CRenderEnvironment_Background;
class CRenderEnvironment_Foreground;
class CRenderTreeProperty;

class CStoneCommand : public CModelCommand, public virtual IRenderSettingsTarget {
public:
    explicit CStoneCommand(int id);

    // The document's current display list, material list and environment list; null without a
    // document.
    CDisplayList* GetDisplayList() override;
    CRenderMaterialPropertyList* GetMaterialList() override;
    CRenderEnvironmentList* GetEnvironmentList() override;

    // The holder's OK, before it closes.
    void Apply() override;
    // The holder's window is gone.
    void OnHolderClosed() override;
    // After and before a page replaces the property it edits; HideGuides also when a holder closes.
    void ShowGuides() override;
    void HideGuides() override;
    // The holder's sheet marks its previews out of date; nothing without a holder.
    void RepaintHolderPreview() override;

    // What an environment editor works on; null here.
    CRenderEnvironment* GetEditedEnvironment() override;
    CRenderEnvironment_Background* GetEditedBackground() override;
    CRenderEnvironment_Foreground* GetEditedForeground() override;
    CRenderEnvironment* GetBackgroundPreviewEnvironment() override;
    CRenderEnvironment* GetForegroundPreviewEnvironment() override;
    // Copy the working objects into what is rendered.
    void ApplyEnvironment() override;
    void ApplyBackground() override;
    void ApplyForeground() override;
    int ApplyAll() override;

    // The guide feedback of the command's view: erased and drawn again around a value change; moved
    // into the feedback while a box or slider edits a guide-shaped value.
    void HideGuideFeedback() override;
    void ShowGuideFeedback() override;
    void BeginGuideEdit(int ignored) override;
    void EndGuideEdit(int ignored) override;

    // The previews' answers.
    CRenderTreeCatalogEntry* GetCurrentTreeEntry() override { return nullptr; }
    void StoreValues() override { ApplyAll(); }

    CString m_strText1;
    CString m_strText2;

protected:
    // The holder, made for this command, becomes its holder over the view and is shown; false, the
    // holder deleted and none kept, when its window cannot be made.
    bool ShowNewHolder(CRenderSettingsHolder* holder);
    // The document's current work frame, null without one; a model point carried into it, and back.
    const CFrame* WorkFrame();
    CCoord ToFrame(const CCoord& point);
    CCoord FromFrame(const CCoord& point);
    // Every tree of the document shown with its guide (a tree without an owner gets the display list),
    // or its guide hidden (no tree lit then, the cursor the arrow).
    void ShowTreeGuides(bool show);

    // The view's display switch of the command's guides turned on while the command runs, the value found kept
    // (only the first call takes it); the kept value put back.
    void ShowGuideSwitch(int number);
    void RestoreGuideSwitch();

    // The cursor of the free pointer: the drag cursor while it is over something the left button drags,
    // the arrow once it leaves.
    void ShowDragCursor(bool overDraggable);
    // The number ofGuide gives the first annotation under the pointer whose group word (the part of the
    // guide hit) accept takes; -1 for none; group gets that word.
    int ItemNumberUnder(int x, int y, const std::function<bool(int)>& accept,
                        const std::function<int(CDisplayList&, int)>& ofGuide, int* group = nullptr);
    // The tree whose guide is under the pointer, or null.
    CRenderTreeProperty* TreeUnder(int x, int y);
    // The free pointer over the trees: the tree whose guide it is over is lit, the one lit before no
    // longer, and the cursor tells whether one is under it.
    void HoverTrees(int x, int y);
    // No tree lit; the cursor stays.
    void UnlightTree();
    // The lit tree's guide over the view in the rubber-band colour, a part of the command's feedback
    // (drawn twice it is gone).
    void DrawLitTree(CModelerView* view);

private:
    int m_bDragCursor = 0;
    int m_nGuideSwitch = -1;      // the switch ShowGuideSwitch turned on, -1 when none
    int m_nSavedGuideSwitch = 0;  // its value before
    int m_nLitTree = -1;
};
