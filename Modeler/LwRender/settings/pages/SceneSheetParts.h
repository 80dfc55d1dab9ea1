// What the light and tree sheets share: their item list with the state icons and one column across its
// width, and their preview window at the place of a frame control.
#pragma once

#include "Controls.h"
#include "ImageList.h"

class CRenderPreviewMaterialWnd;
class CWnd;

// The list takes the state icons and one column as wide as its rows; the preview is made over the frame
// control previewPlace, rendering into the working file tempName.
void MakeSceneListAndPreview(CWnd* sheet, CListCtrl& list, CImageList& icons, CRenderPreviewMaterialWnd& preview,
                             int previewPlace, const char* tempName);
