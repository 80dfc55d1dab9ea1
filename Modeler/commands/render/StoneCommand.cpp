#include "StoneCommand.h"

#include "DisplayList.h"
#include "DisplayListDocument.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "RenderMaterialPropertyList.h"
#include "RenderSettingsHolder.h"
#include "RenderTreeProperty.h"

namespace {

constexpr int kHandleCursor = 4;
constexpr int kArrowCursor = 1;

}  // namespace

CStoneCommand::CStoneCommand(int id) : CModelCommand(id) {}

void CStoneCommand::TellHandleHover(bool wasOver, bool isOver)
{
    if (wasOver == isOver) return;
    if (CModelerApp* app = GetModelerApp()) app->SetCursorKind(isOver ? kHandleCursor : kArrowCursor);
}

CDisplayList* CStoneCommand::GetDisplayList()
{
    return m_pDoc ? m_pDoc->GetDisplayList() : nullptr;
}

CRenderMaterialPropertyList* CStoneCommand::GetMaterialList()
{
    CDisplayList* list = GetDisplayList();
    return list ? &list->GetRenderMaterials().Document() : nullptr;
}

CRenderEnvironmentList* CStoneCommand::GetEnvironmentList()
{
    return m_pDoc ? &m_pDoc->GetSceneLists().environments : nullptr;
}

void CStoneCommand::Apply() {}
void CStoneCommand::OnHolderClosed() {}
void CStoneCommand::ShowGuides() {}
void CStoneCommand::HideGuides() {}

void CStoneCommand::RepaintHolderPreview()
{
    if (m_pHolder) m_pHolder->RepaintSheetPreview();
}

CRenderEnvironment* CStoneCommand::GetEditedEnvironment() { return nullptr; }
CRenderEnvironment_Background* CStoneCommand::GetEditedBackground() { return nullptr; }
CRenderEnvironment_Foreground* CStoneCommand::GetEditedForeground() { return nullptr; }
CRenderEnvironment* CStoneCommand::GetBackgroundPreviewEnvironment() { return nullptr; }
CRenderEnvironment* CStoneCommand::GetForegroundPreviewEnvironment() { return nullptr; }
void CStoneCommand::ApplyEnvironment() {}
void CStoneCommand::ApplyBackground() {}
void CStoneCommand::ApplyForeground() {}
int CStoneCommand::ApplyAll() { return 0; }
void CStoneCommand::HideGuideFeedback() {}
void CStoneCommand::ShowGuideFeedback() {}
void CStoneCommand::BeginGuideEdit(int) {}
void CStoneCommand::EndGuideEdit(int) {}

void CStoneCommand::ShowTreeGuides(bool show)
{
    if (!m_pDoc) return;
    for (const auto& tree : m_pDoc->GetSceneLists().trees) {
        if (!tree->displayList) tree->SetOwner(GetDisplayList());
        // A tree read from a file has not placed its guide yet.
        if (show) {
            tree->UpdateGuide();
            tree->ShowGuide();
        } else {
            tree->HideGuide();
        }
    }
}
