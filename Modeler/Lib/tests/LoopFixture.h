// Shared ground of the loop and shell tests: the kit started through Formcore with Meshlane beside it,
// kernel models made by command text, display tables without a model, and a 200 × 200 memory viewport
// looking down the Z axis with one model unit to the pixel (model (x, y) at window pixel (100 + x, 100 - y)).
#pragma once

#include "Lib/DisplayTables.h"
#include "Formcore.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/Loop.h"
#include "Meshlane.h"
#include "Lib/PrimitivePolyline.h"
#include "StraightDownView.h"
#include "lw/LiRecorder.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class MirrorTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    void SetUp() override
    {
        ASSERT_EQ(formcore.Initialize(), 1);
        ASSERT_EQ(meshlane.Initialize(nullptr, nullptr), 1);
        dbErrCode = 0;
        for (int i = 0; i < 8; ++i)
            m_savedGL[i] = GetGLSetting(i);
        m_savedMethod = CPolyline::divisionMethod;
        m_savedCount = CPolyline::divisionCount;
        m_savedTolerance = CPolyline::divisionTolerance;
        CPolyline::divisionMethod = 1;
        CPolyline::divisionCount = 8;
        CPolyline::divisionTolerance = 3.03;
        LiRecorderReset();
    }

    void TearDown() override
    {
        if (m_inFrame)
            view.EndFrame();
        for (int i = 0; i < 8; ++i)
            SetGLSetting(i, m_savedGL[i]);
        CPolyline::divisionMethod = m_savedMethod;
        CPolyline::divisionCount = m_savedCount;
        CPolyline::divisionTolerance = m_savedTolerance;
        LiRecorderReset();
        meshlane.Terminate();
        formcore.Terminate();
        dbErrCode = 0;
    }

    // Runs kernel text; the status record's status (0 done).
    int run(const std::string& text)
    {
        const ioCiStat* stat = formcore.ioInputObject(text.c_str());
        return stat ? stat->status : -1;
    }

    // A new body on a new current frame (placed by the plane text), holding what the text makes.
    int makeBody(const std::string& text, const std::string& plane = "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]}")
    {
        EXPECT_EQ(run(plane + " $deffrm1 $selfrm $pop $defbd $bndfrm;"), 0);
        const int body = rbBCurrent();
        EXPECT_EQ(run(text), 0) << text;
        return body;
    }

    // A block lx × ly × lz with its bottom centred at the origin.
    int makeBlock(double lx, double ly, double lz)
    {
        return makeBody("#c{Coord[0,0,0]} #l{" + std::to_string(lx) + "} #l{" + std::to_string(ly) + "} #l{" +
                        std::to_string(lz) + "} $Block $pop;");
    }

    // The face loop of the body whose box centre is nearest to the point.
    static int loopNear(int body, double x, double y, double z)
    {
        int best = 0;
        double bestDistance = 1e300;
        for (int n = 1; n <= rbBLoopNumber(body); ++n) {
            if (rbLStatus(body, n) != 1 || rbLGCType(body, n) == LOOP_INNER)
                continue;
            double box[6];
            raLBoundBox(body, n, box);
            const double dx = (box[0] + box[3]) / 2 - x, dy = (box[1] + box[4]) / 2 - y, dz = (box[2] + box[5]) / 2 - z;
            const double distance = dx * dx + dy * dy + dz * dz;
            if (distance < bestDistance)
                bestDistance = distance, best = n;
        }
        return best;
    }

    // A loop mirror built from the kernel as a body's synchronisation builds it.
    std::unique_ptr<CLoop> mirrorLoop(int body, int loop)
    {
        auto mirror = std::make_unique<CLoop>(body, loop);
        mirror->Build(&tables, nullptr, 1);
        mirror->BuildPrimitives(&tables, nullptr, 1);
        return mirror;
    }

    // A layer of the tables with the given colour and transparency; returns its number.
    int addLayer(int number, const CColor& colour, float transparency = 0.0f, int visible = 1)
    {
        CLayer layer;
        layer.number = number;
        layer.visible = visible;
        layer.attribute.material.color = colour;
        layer.attribute.material.transparency = transparency;
        tables.layers.AddCopy(layer);
        return number;
    }

    // The viewport looking straight down from above at the x-y plane, opened for drawing, lighting off.
    void openView(int displayMode)
    {
        LookStraightDown(view, 1000);
        view.SetDisplayMode(displayMode);
        ASSERT_TRUE(view.BeginFrame());
        m_inFrame = true;
        glDisable(GL_LIGHTING);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Pixels whose red, green and blue are all at least the threshold (0 to 255).
    static int countPixels(int red, int green, int blue)
    {
        glFinish();
        std::vector<unsigned char> pixels(kSize * kSize * 4);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int count = 0;
        for (int i = 0; i < kSize * kSize; ++i) {
            const unsigned char* p = &pixels[4 * i];
            count += std::abs(p[0] - red) < 8 && std::abs(p[1] - green) < 8 && std::abs(p[2] - blue) < 8;
        }
        return count;
    }

    // What draw sends to GL in feedback mode: the count of polygons and of line segments.
    struct Sent {
        int polygons = 0;
        int lines = 0;
    };
    static Sent feedback(const std::function<void()>& draw)
    {
        std::vector<GLfloat> buffer(1 << 18);
        glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const int size = glRenderMode(GL_RENDER);
        Sent sent;
        for (int i = 0; i < size;) {
            const int token = int(buffer[i++]);
            if (token == GL_POLYGON_TOKEN) {
                ++sent.polygons;
                i += 1 + 3 * int(buffer[i]);
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                ++sent.lines;
                i += 6;
            } else if (token == GL_POINT_TOKEN) {
                i += 3;
            } else {
                i += 1;
            }
        }
        return sent;
    }

    CFormcore formcore;
    CMeshlane meshlane;
    CDisplayTables tables;
    CGLViewport view{kSize, kSize, FALSE};

private:
    int m_savedGL[8] = {};
    int m_savedMethod = 1;
    int m_savedCount = 8;
    double m_savedTolerance = 3.03;
    bool m_inFrame = false;
};
