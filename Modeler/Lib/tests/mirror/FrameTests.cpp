// Work frames and the site: what they read from the kernel, the mapping between frame and model
// coordinates, the axes that keep their screen size, the switches and owners that hide them, their
// pick names, and the underlay they hold.
#include "ElementFixture.h"
#include "Lib/Frame.h"
#include "Lib/MirrorModel.h"
#include "Lib/Site.h"
#include "Lib/UnderlayImage.h"

#include <memory>

namespace {

class FrameTest : public ElementTest {
protected:
    // A new current frame on the plane, as kernel text makes it; its number.
    int makeFrame(const std::string& plane)
    {
        EXPECT_EQ(run(plane + " $deffrm1 $selfrm $pop;"), 0);
        return rbFCurrent();
    }

    // The window pixels of every line drawn.
    static std::vector<GLItem> LinesOf(const std::vector<ColouredItem>& items)
    {
        std::vector<GLItem> lines;
        for (const ColouredItem& item : items)
            if (item.isLine)
                lines.push_back({true, item.vertices});
        return lines;
    }

    static double Length(const GLItem& line)
    {
        return std::hypot(line.vertices[1].x - line.vertices[0].x, line.vertices[1].y - line.vertices[0].y);
    }
};

}  // namespace

TEST_F(FrameTest, TheSiteIsFrameOneAndWorkFramesAreNamedByNumber)
{
    CSite site;
    EXPECT_EQ(site.kind, 1);
    EXPECT_EQ(site.number, 1);
    EXPECT_EQ(site.name, "敷地");
    EXPECT_EQ(CFrame(1).name, "モデル作業平面 1");
    EXPECT_EQ(CFrame(3).name, "作業平面 3");
    CId id;
    EXPECT_TRUE(CFrame(3).GetId(id).IsEqual(CId(1, 0, 3, 0, 0)));
    CFrame frame(3);
    EXPECT_EQ(frame.labels[1].text, "Y");
    EXPECT_EQ(frame.labels[1].height, 4.0);
    EXPECT_EQ(frame.labels[1].useStrokeFont, 0);
}

TEST_F(FrameTest, BuildReadsMatricesOwnerAndTheKernelName)
{
    const int body = makeBlock();
    const int number = rbFCurrent();
    CFrame frame(number);
    EXPECT_EQ(frame.Build(&tables, nullptr, 1), 1);
    EXPECT_EQ(frame.bodyNumber, body);
    EXPECT_EQ(frame.name, "作業平面 " + std::to_string(number));

    const char name[] = "正面";
    ASSERT_EQ(atSet(number, 0, 1, "FRNAME", int(sizeof name), name), 1);
    frame.Build(&tables, nullptr, 3);
    EXPECT_EQ(frame.name, "正面");
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(FrameTest, TransformationsMapBetweenFrameAndModelCoordinates)
{
    const int number = makeFrame("#h{Plane[[0,0,100],[0,0,1],[0,1,0]]}");
    CFrame frame(number);
    frame.Build(&tables, nullptr, 1);
    CPlane plane;
    frame.GetPlane(plane);
    EXPECT_EQ(std::vector<double>(plane.origin, plane.origin + 3), (std::vector<double>{0, 0, 100}));
    EXPECT_NEAR(plane.xDir[1], 1.0, 1e-12);

    const CCoord p(3, -4, 5);
    EXPECT_TRUE(frame.TransformPointInv(frame.TransformPoint(p)).IsEqual(p));
    EXPECT_TRUE(frame.TransformPoint(CCoord(1, 0, 0)).IsEqual(CCoord(0, 1, 100)));
    EXPECT_TRUE(frame.TransformVector(CCoord(1, 0, 0)).IsEqual(CCoord(0, 1, 0)));
    EXPECT_TRUE(frame.TransformVectorInv(CCoord(0, 1, 0)).IsEqual(CCoord(1, 0, 0)));
}

TEST_F(FrameTest, AxesKeepTheirScreenLengthWhenTheCameraZooms)
{
    CSite site;
    site.Build(&tables, nullptr, 1);
    view.m_displaySwitches[0] = 1;
    std::vector<double> lengths;
    for (double viewSize : {100.0, 400.0}) {
        view.EndFrame();
        CCamera camera = view.GetCamera();
        camera.viewSize = viewSize;
        view.SetCamera(camera);
        ASSERT_TRUE(view.BeginFrame());
        glDisable(GL_LIGHTING);
        const auto lines = LinesOf(Drawn([&] { site.Draw(&tables, &view); }));
        ASSERT_EQ(lines.size(), 3u) << "X, Y and Z";
        EXPECT_TRUE(SameColour(Drawn([&] { site.Draw(&tables, &view); })[0], tables.Colour(DA_FRAME)));
        lengths.push_back(Length(lines[0]));
    }
    EXPECT_NEAR(lengths[0], 20.0, 0.5) << "0.2 of the half-width of 100 pixels";
    EXPECT_NEAR(lengths[1], lengths[0], 0.5);
}

TEST_F(FrameTest, DisplaySwitchesStatesAndImagesDecideWhatAFrameDraws)
{
    const int body = makeBlock();
    CSite site;
    CFrame work(rbFCurrent());
    site.Build(&tables, nullptr, 1);
    work.Build(&tables, nullptr, 1);
    ASSERT_EQ(work.bodyNumber, body);
    const struct {
        const char* name;
        int switch0, switch1, image;
        size_t siteLines, workLines;
    } cases[] = {
        {"both switches on", 1, 1, 0, 3, 2},
        {"model axes off", 0, 1, 0, 0, 2},
        {"work-plane axes off", 1, 0, 0, 3, 0},
        {"rendered into an image", 1, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.m_displaySwitches[0] = c.switch0;
        view.m_displaySwitches[1] = c.switch1;
        view.m_bLineImage = c.image;
        EXPECT_EQ(LinesOf(Drawn([&] { site.Draw(&tables, &view); })).size(), c.siteLines);
        EXPECT_EQ(LinesOf(Drawn([&] { work.Draw(&tables, &view); })).size(), c.workLines);
    }
    view.m_bLineImage = 0;
    work.SetState(STATE_SELECT);
    EXPECT_TRUE(Drawn([&] { work.Draw(&tables, &view); }).empty());
    const auto items = Drawn([&] { work.DrawState(&tables, &view, STATE_OWN); });
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_TARGET))) << "255 is not the own bits for frames";
}

TEST_F(FrameTest, AFrameOfAHiddenBodyDrawsNothing)
{
    const int body = makeBlock();
    CModel model(rbMCurrent());
    tables.model = &model;
    model.Build(&tables, nullptr, 1);
    CFrame work(rbFCurrent());
    work.Build(&tables, nullptr, 1);
    view.m_displaySwitches[1] = 1;
    EXPECT_EQ(LinesOf(Drawn([&] { work.Draw(&tables, &view); })).size(), 2u);
    ASSERT_NE(model.FindBody(body), nullptr);
    model.FindBody(body)->visible = 0;
    EXPECT_TRUE(Drawn([&] { work.Draw(&tables, &view); }).empty());
    tables.model = nullptr;
}

TEST_F(FrameTest, APickedFrameNamesOnlyItsNumberAndLabelsGoWhileTheFilterTakesFrames)
{
    CSite site;
    site.Build(&tables, nullptr, 1);
    view.m_displaySwitches[0] = 1;
    // On the X axis, then just above its end where only the "X" label lies.
    const auto pickAt = [&](int x, int y) {
        return Pick(x, y, [&] { site.DrawPickFiltered(&tables, &view, nullptr, 0); });
    };
    auto hits = pickAt(110, 100);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], (std::vector<unsigned>{1}));
    EXPECT_EQ(pickAt(123, 94).size(), 1u) << "the label";
    tables.pickFilter[PF_FRAMES] = 1;
    EXPECT_EQ(pickAt(110, 100).size(), 1u);
    EXPECT_TRUE(pickAt(123, 94).empty()) << "no labels";
    site.lock = 1;
    EXPECT_TRUE(pickAt(110, 100).empty());
}

TEST_F(FrameTest, TheFrameOwnsItsUnderlay)
{
    CFrame frame(2);
    EXPECT_EQ(frame.HasCache(), 0);
    EXPECT_EQ(frame.IsUnderlayShown(), 0);
    auto* image = new CUnderlayImage(&frame);
    frame.SetUnderlay(image);
    EXPECT_EQ(frame.HasCache(), 0) << "no picture yet";
    EXPECT_EQ(frame.IsUnderlayShown(), 1);
    frame.UpdateCache();
    EXPECT_EQ(frame.IsUnderlayShown(), 1) << "without a picture nothing toggles";
    std::unique_ptr<CUnderlayImage> taken(frame.TakeUnderlay());
    EXPECT_EQ(taken.get(), image);
    EXPECT_EQ(frame.GetUnderlay(), nullptr);
    frame.SetUnderlay(taken.release());
    EXPECT_EQ(frame.DeleteCache(), 1);
    EXPECT_EQ(frame.GetUnderlay(), nullptr);
}
