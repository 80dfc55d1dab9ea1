// Shared ground of the primitive tests: a started kit, a 200 × 200 memory viewport looking straight
// down the Z axis with one model unit to the pixel (model (x, y) at window pixel (100 + x, 100 - y),
// GL window coordinates (100 + x, 100 + y)), a white device context of the same size, and
// read-backs of what GL drew: feedback vertices and selection hits.
#pragma once

#include "Lib/FrameTransform.h"
#include "Gdi.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/PrimitivePolyline.h"
#include "StoredBytes.h"
#include "StraightDownView.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

struct GLVertex {
    double x, y;
};

// One primitive GL drew, in window coordinates: a line (two vertices) or a point (one).
struct GLItem {
    bool isLine;
    std::vector<GLVertex> vertices;
};

class PrimitiveTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;
    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    void SetUp() override
    {
        coInit(1);
        dbErrCode = 0;
        m_savedMethod = CPolyline::divisionMethod;
        m_savedCount = CPolyline::divisionCount;
        m_savedTolerance = CPolyline::divisionTolerance;
        LookStraightDown(view, 100);
        ASSERT_TRUE(view.BeginFrame());
        glDisable(GL_LIGHTING);
        ASSERT_TRUE(dc.CreateMemoryDC(kSize, kSize));
    }

    void TearDown() override
    {
        view.EndFrame();
        CPolyline::divisionMethod = m_savedMethod;
        CPolyline::divisionCount = m_savedCount;
        CPolyline::divisionTolerance = m_savedTolerance;
        coTerm();
        dbErrCode = 0;
    }

    // What draw sends to GL, captured in feedback mode.
    static std::vector<GLItem> Feedback(const std::function<void()>& draw)
    {
        std::vector<GLfloat> buffer(1 << 16);
        glFeedbackBuffer(GLsizei(buffer.size()), GL_2D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const int size = glRenderMode(GL_RENDER);
        std::vector<GLItem> items;
        for (int i = 0; i < size;) {
            const int token = int(buffer[i++]);
            if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                items.push_back({true, {{buffer[i], buffer[i + 1]}, {buffer[i + 2], buffer[i + 3]}}});
                i += 4;
            } else if (token == GL_POINT_TOKEN) {
                items.push_back({false, {{buffer[i], buffer[i + 1]}}});
                i += 2;
            } else if (token == GL_POLYGON_TOKEN) {
                i += 1 + 2 * int(buffer[i]);
            } else {
                i += 1;   // pass-through and bitmap tokens carry one value or more; none are drawn here
            }
        }
        return items;
    }

    static std::vector<GLItem> Lines(const std::vector<GLItem>& items)
    {
        std::vector<GLItem> lines;
        for (const GLItem& item : items)
            if (item.isLine)
                lines.push_back(item);
        return lines;
    }

    // The name stacks of the hit records of a pick in the window box round (x, y), y downward.
    std::vector<std::vector<unsigned>> Pick(int x, int y, const std::function<void()>& draw)
    {
        return PickedNameStacks(view, x, y, draw);
    }

    // Window pixel of a model point of the z = 0 plane, y downward.
    static CPoint Pixel(double x, double y) { return CPoint(LONG(std::lround(100 + x)), LONG(std::lround(100 - y))); }

    bool Inked(const CPoint& p) const { return dc.GetPixel(p.x, p.y) != kWhite; }
    // The pixel or one of its four neighbours, for points on slanted lines.
    bool InkedNear(const CPoint& p) const
    {
        return Inked(p) || Inked(CPoint(p.x + 1, p.y)) || Inked(CPoint(p.x - 1, p.y)) || Inked(CPoint(p.x, p.y + 1)) ||
               Inked(CPoint(p.x, p.y - 1));
    }

    int InkedCount() const
    {
        int count = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                count += dc.GetPixel(x, y) != kWhite;
        return count;
    }

    static int KitLevel() { return dbErrCode & 3; }

    CGLViewport view{kSize, kSize, FALSE};
    CDC dc;

private:
    int m_savedMethod = 1;
    int m_savedCount = 10;
    double m_savedTolerance = 0.1;
};

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The stored form of a primitive with the default material: kind, number, line style and width,
// the material (number -1, the counted name "Un-named", six factors, the colour) and the flag.
inline Bytes PrimitiveBytes(int kind, int number, int style, int width, int flag)
{
    const Bytes name = {8, 'U', 'n', '-', 'n', 'a', 'm', 'e', 'd'};
    return Ints({kind, number, style, width, -1}) + name + Floats({0.2f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f}) +
           Floats({1, 1, 1, 1}) + Ints({flag});
}

// A frame placed at origin with the X axis turned to the given direction in the x-y plane.
inline void PlaceFrame(CFrameTransform& frame, const CCoord& origin, double xx = 1.0, double xy = 0.0)
{
    const double o[3] = {origin.x, origin.y, origin.z}, x[3] = {xx, xy, 0}, y[3] = {-xy, xx, 0}, z[3] = {0, 0, 1};
    clMakeMatrix(o, x, y, z, frame.frameToWorld, frame.worldToFrame);
}

// A body in the current model with a frame at the origin, made current.
inline int MakeBodyOnOriginFrame()
{
    double zero[3] = {0, 0, 0}, ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
    int body = 0, frame = 0, previous = 0;
    prCreBody(&body, 0);
    prCreFrame(&frame, 0, zero, ex, ey);
    prAddFrame(frame, &body);
    prChgFrame(&frame, &previous);
    return body;
}
