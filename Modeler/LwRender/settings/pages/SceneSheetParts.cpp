/*
 * Needs a sheet whose window and list control already exist, since the preview's place is read
 * from one of its controls and the column is measured from the list.
 */
#include "SceneSheetParts.h"

#include "Helper.h"
#include "PageControls.h"
#include "LwRender/RenderPreviewMaterialWnd.h"
#include "ResourceIds.h"

namespace {

constexpr int kIconWidth = 18;

}  // namespace

void MakeSceneListAndPreview(CWnd* sheet, CListCtrl& list, CImageList& icons, CRenderPreviewMaterialWnd& preview,
                             int previewPlace, const char* tempName)
{
    MakeTempPath(preview.imagePath, tempName);
    preview.Create(nullptr, "", WS_CHILD | WS_VISIBLE, PlaceOf(sheet, previewPlace), sheet, 0);
    preview.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    // Pure red is the mask colour, so those pixels of the icon strip are drawn transparent.
    icons.Create(IDB_LAYER_STATES, kIconWidth, 0, RGB(255, 0, 0));
    list.SetImageList(&icons, LVSIL_SMALL);
    CRect rows;
    list.GetClientRect(&rows);
    list.InsertColumn(0, "", LVCFMT_LEFT, rows.Width());
}
