// A started program with a stone in its 3D view, made into a colour perspective by its command, and
// pictures of one colour.
#pragma once

#include "DocumentFixture.h"

#include "CommandManager.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "LwRender.h"
#include "RenderScrollDoc.h"
#include "RenderScrollView.h"

inline CImageBitmap SolidPicture(int width, int height, BYTE blue, BYTE green, BYTE red)
{
    std::vector<BYTE> bits(DibStride(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* pixel = bits.data() + y * DibStride(width) + x * 3;
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
        }
    CImageBitmap picture;
    picture.SetDib(width, height, std::move(bits));
    return picture;
}

inline const BYTE* PixelAt(const CImageBitmap& picture, int x, int rowFromBottom)
{
    return picture.DibBits().data() + rowFromBottom * DibStride(picture.GetWidth()) + x * 3;
}

class ColourPerspective : public DocumentFixture {
protected:
    // A stone in the view, the saved picture size small.
    void PrepareStone()
    {
        ASSERT_GT(AddStone(0), 0);
        m_view->FitToModel();
        m_view->GetLwRender()->m_nImageWidth = 160;
        m_view->GetLwRender()->m_nImageHeight = 120;
    }

    CRenderScrollDoc* Perspective() const { return dynamic_cast<CRenderScrollDoc*>(m_document->GetRenderDoc()); }

    CRenderScrollView* PerspectiveView() const
    {
        CRenderScrollDoc* document = Perspective();
        if (!document) return nullptr;
        POSITION position = document->GetFirstViewPosition();
        return position ? dynamic_cast<CRenderScrollView*>(document->GetNextView(position)) : nullptr;
    }

    // The command, then the render it posts.
    void MakePerspective(UINT id = 37015)
    {
        CCommandManager::Execute(id);
        for (int i = 0; i < 20 && PerspectiveView() && !PerspectiveView()->IsImageReady(); ++i) AfxPumpMessage();
    }
};
