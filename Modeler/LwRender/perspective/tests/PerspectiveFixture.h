// A started program with a stone in its 3D view, made into a colour perspective by its command, and
// pictures of one colour.
#pragma once

#include "DocumentFixture.h"

#include "framework/CommandManager.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "LwRender/LwRender.h"
#include "LwRender/perspective/RenderScrollDoc.h"
#include "LwRender/perspective/RenderScrollView.h"

#include <cmath>

// A pinhole looking from eye at target, z up, with the vertical field of view fovy (degrees), on a
// width × height photo.
struct SiteCamera {
    CCoord eye, target;
    double fovy;
    int width, height;

    // The photo point of a model point, y downwards, in fractional pixels.
    CCoord Project(const CCoord& p) const
    {
        const CCoord f = Unit(CCoord(target.x - eye.x, target.y - eye.y, target.z - eye.z));
        const CCoord r = Unit(CCoord(f.y, -f.x, 0.0));   // forward × z
        const CCoord u(r.y * f.z - r.z * f.y, r.z * f.x - r.x * f.z, r.x * f.y - r.y * f.x);
        const CCoord d(p.x - eye.x, p.y - eye.y, p.z - eye.z);
        const double depth = Dot(d, f);
        const double focal = 0.5 * height / std::tan(0.5 * fovy * M_PI / 180.0);
        return CCoord(0.5 * width + focal * Dot(d, r) / depth, 0.5 * height - focal * Dot(d, u) / depth, 0.0);
    }
    // The same in whole pixels, as a click marks it.
    POINT Photo(const CCoord& p) const
    {
        const CCoord at = Project(p);
        return POINT{LONG(std::lround(at.x)), LONG(std::lround(at.y))};
    }

    static double Dot(const CCoord& a, const CCoord& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static CCoord Unit(const CCoord& v)
    {
        const double length = std::sqrt(Dot(v, v));
        return CCoord(v.x / length, v.y / length, v.z / length);
    }
};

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
