// Shared ground of the mirror element tests: the primitive tests' started kit and memory viewport,
// display tables whose state attributes have colours of their own, kernel models built by command
// text, and GL read-backs of what an element drew (items with their colour, the line width and point
// size in force afterwards).
#pragma once

#include "Lib/DisplayTables.h"
#include "Lib/Element.h"
#include "Formcore.h"
#include "KitLanguage.h"
#include "PrimitiveFixture.h"

#include <string>

struct ColouredItem {
    bool isLine;
    std::vector<GLVertex> vertices;
    float rgb[3];
};

class ElementTest : public PrimitiveTest {
protected:
    CFormcore formcore;  // the loader the model's synchronisation reaches through g_pcFormcore

    void SetUp() override
    {
        PrimitiveTest::SetUp();
        const struct {
            int index;
            CColor colour;
        } colours[] = {
            {DA_TARGET, CColor(1.0f, 0.0f, 0.0f, 1.0f)},    {DA_CANDIDATE, CColor(0.0f, 1.0f, 0.0f, 1.0f)},
            {DA_SELECT, CColor(0.0f, 0.0f, 1.0f, 1.0f)},    {DA_REFERENCE, CColor(1.0f, 1.0f, 0.0f, 1.0f)},
            {DA_BACKGROUND, CColor(0.5f, 0.5f, 0.5f, 1.0f)}, {DA_SEAM, CColor(0.0f, 1.0f, 1.0f, 1.0f)},
            {DA_NGLOOP, CColor(1.0f, 0.0f, 1.0f, 1.0f)},    {DA_HIDDWIRE, CColor(0.25f, 0.25f, 0.25f, 1.0f)},
            {DA_STICK_VERTEX, CColor(1.0f, 0.5f, 0.0f, 1.0f)}, {DA_FRAME, CColor(0.0f, 0.5f, 0.0f, 1.0f)},
            {DA_ROLE1, CColor(0.5f, 0.0f, 0.5f, 1.0f)},     {DA_ROLE2, CColor(0.0f, 0.0f, 0.5f, 1.0f)},
        };
        for (const auto& c : colours)
            tables.Attribute(c.index).material.color = c.colour;
        tables.GetLayer(0)->attribute.material.color = CColor(0.2f, 0.4f, 0.6f, 1.0f);
    }

    // Runs kernel command text; the status (0 done).
    int run(const std::string& text)
    {
        const ioCiStat* stat = ioInputObject(text.c_str());
        return stat ? stat->status : -1;
    }

    // A new body on a new frame at the origin with a 40 × 20 × 10 block and its three length roles.
    int makeBlock()
    {
        EXPECT_EQ(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;"), 0);
        EXPECT_EQ(run("#c{Coord[0,0,0]} #l{40} #l{20} #l{10} $block;"), 0);
        return rbBCurrent();
    }

    // Everything draw sends to GL, with the colour of each item.
    static std::vector<ColouredItem> Drawn(const std::function<void()>& draw)
    {
        std::vector<GLfloat> buffer(1 << 16);
        glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const int size = glRenderMode(GL_RENDER);
        std::vector<ColouredItem> items;
        constexpr int kVertex = 7;   // x, y, z, r, g, b, a
        const auto vertex = [&](int i) { return GLVertex{buffer[i], buffer[i + 1]}; };
        for (int i = 0; i < size;) {
            const int token = int(buffer[i++]);
            if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                items.push_back({true, {vertex(i), vertex(i + kVertex)}, {buffer[i + 3], buffer[i + 4], buffer[i + 5]}});
                i += 2 * kVertex;
            } else if (token == GL_POINT_TOKEN) {
                items.push_back({false, {vertex(i)}, {buffer[i + 3], buffer[i + 4], buffer[i + 5]}});
                i += kVertex;
            } else if (token == GL_POLYGON_TOKEN) {
                i += 1 + kVertex * int(buffer[i]);
            } else if (token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
                i += kVertex;
            } else {
                i += 1;
            }
        }
        return items;
    }

    static bool SameColour(const ColouredItem& item, const CColor& colour)
    {
        return std::fabs(item.rgb[0] - colour.r) < 1e-3 && std::fabs(item.rgb[1] - colour.g) < 1e-3 &&
               std::fabs(item.rgb[2] - colour.b) < 1e-3;
    }

    static float Current(GLenum what)
    {
        GLfloat value = 0;
        glGetFloatv(what, &value);
        return value;
    }

    CDisplayTables tables;
};
