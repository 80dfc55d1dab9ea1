#include "IdleSelection.h"

#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/GLViewport.h"
#include "Lib/IdArray.h"

namespace {

constexpr int kBodyPickType = 4;

// The stone under the cursor becomes the selection; nothing there clears it.
void SelectAt(ICommandView& view, ICommandDocument& document, int x, int y)
{
    const ICommandSettings* settings = GetCommandSettings();
    const int half = ((settings ? settings->GetPickAperture() : 0) >> 1) / 2;
    const RECT aperture{x - half, y - half, x + half, y + half};
    CIdArray hits;
    document.DeselectElements();
    if (document.PickNearest(kBodyPickType, aperture, view.GetViewport(), hits, 0) && hits.GetSize() > 0) {
        CId stone = hits.GetAt(0);
        if (stone.model == 0) stone.model = document.GetKernelModel();
        document.SelectElement(stone);
    }
    document.RedrawViews();
}

}  // namespace

int HandleIdleEvent(CModelerView* view, UINT code, WPARAM, LPARAM b, LPARAM c)
{
    ICommandView* face = ViewFace(view);
    ICommandDocument* document = face ? DocumentFace(face->GetDocument()) : nullptr;
    if (!document) return 0;
    if (code == WM_LBUTTONDOWN) {
        SelectAt(*face, *document, int(b), int(c));
        return 1;
    }
    if (code != WM_KEYDOWN || document->GetSelectedElements().GetSize() == 0) return 0;
    if (b == VK_ESCAPE) {
        document->DeselectElements();
        document->RedrawViews();
        return 1;
    }
    if (b == VK_DELETE) {
        CCommandManager::Execute(ID_GROUP_DELETE);
        return 1;
    }
    return 0;
}
