// The thumbnails of the material lists: a material's catalogue picture (its item path with ".mat"
// made ".bmp"), else the picture of an image colour, else a render of the material on the preview's
// sample; the default thumbnail (bitmap 12006) where none reads. Equal materials share one thumbnail,
// so a list of many stones in a few materials renders each material once.
#pragma once

#include "ImageBitmap.h"
#include "renderdata/RenderMaterialProperty.h"

#include <memory>
#include <vector>

class CRenderPreviewOwner;

// The default thumbnail.
CImageBitmap DefaultMaterialThumbnail();
// The catalogue picture of the item path, or the default thumbnail when it is no ".mat" path or its
// picture does not read.
CImageBitmap CatalogueThumbnail(const CString& itemPath);

class CMaterialThumbnails {
public:
    // Renders through the preview's renderer for the owner, into memory.
    explicit CMaterialThumbnails(CRenderPreviewOwner* owner) : m_pOwner(owner) {}

    // The material's thumbnail; null (no material) gives the default one.
    std::shared_ptr<CImageBitmap> Of(const CRenderMaterialProperty* material);
    // How many renders the thumbnails took.
    int Renders() const { return m_nRenders; }

private:
    CImageBitmap Rendered(const CRenderMaterialProperty& material);

    CRenderPreviewOwner* m_pOwner;
    std::vector<std::pair<CRenderMaterialProperty, std::shared_ptr<CImageBitmap>>> m_made;
    std::shared_ptr<CImageBitmap> m_default;
    int m_nRenders = 0;
};

// Draws an owner-drawn report row: the row's band in the highlight or window colour, then each
// column's text (2 pixels in) or thumbnail (a square of the size at the cell's top left).
struct ThumbnailRowCell {
    CString text;
    const CImageBitmap* thumbnail = nullptr;
};
class CDC;
class CListCtrl;
void DrawThumbnailRow(CDC& dc, CListCtrl& list, int row, const RECT& bounds, int thumbnailSize,
                      const std::vector<ThumbnailRowCell>& cells);
// The next thumbnail size of a right click: 32 more below 128, else 32.
int NextThumbnailSize(int size);
