// The thumbnails of the material lists: a material's catalogue picture (its item path with ".mat"
// made ".bmp"), else the picture of an image colour, else a render of the material on the preview's
// sample; the default thumbnail (bitmap 12006) where none reads. Equal materials share one thumbnail,
// so a list of many stones in a few materials renders each material once. Renders wait for RenderNext,
// which a list calls once it shows; the default thumbnail stands in until then.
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

    // The material's thumbnail; null (no material) gives the default one. A thumbnail still to be
    // rendered is filled in place by RenderNext.
    std::shared_ptr<CImageBitmap> Of(const CRenderMaterialProperty* material);
    // Renders the first thumbnail still waiting; false when none waits.
    bool RenderNext();
    bool HasWaiting() const { return !m_waiting.empty(); }
    // How many renders the thumbnails took.
    int Renders() const { return m_nRenders; }

private:
    CImageBitmap Rendered(const CRenderMaterialProperty& material);
    // Read once: the stand-ins of the renders are copies of it.
    const std::shared_ptr<CImageBitmap>& Default();

    CRenderPreviewOwner* m_pOwner;
    std::vector<std::pair<CRenderMaterialProperty, std::shared_ptr<CImageBitmap>>> m_made;
    // Indices into m_made of the thumbnails still to be rendered, in the order they were asked for.
    std::vector<std::size_t> m_waiting;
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
