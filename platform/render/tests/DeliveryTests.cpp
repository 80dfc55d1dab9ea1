// How an execution reaches its drivers: the window driver's callbacks in order, stops by the interrupt
// poll, sub-images, the drivers that receive, the window the driver paints, and executions refused; an
// execution into an image instead of the drivers.
#include "KitFixture.h"

#include "WindowPicture.h"

#include <cmath>
#include <limits>

using namespace kittest;

namespace {

// Fixture whose plain scene has one known colour at each pixel, so the tests can look at what is
// delivered rather than at shading.
class DeliveryTest : public KitTest {
protected:
    // An empty scene of a red background, seen at width x height.
    void RedScene(int width, int height)
    {
        SetView(width, height, {0, -1000, 0}, {0, 0, 0}, 2, 30);
        // A failed ASSERT here leaves the helper but not the test that called it, which runs on.
        ASSERT_EQ(LiBackgroundSet(PlainBackground(1, 0, 0)), 0);
    }
};

}  // namespace

TEST_F(DeliveryTest, RowsComeTopDownEachAfterAPollAndBeforeProgress)
{
    RedScene(7, 3);
    const Delivery& d = RenderToCallbacks(LI_STYLE_PHOTO);
    EXPECT_EQ(d.phases, (std::vector<int> {0, 1}));
    // Spans name their first and last column, both included: a width of 7 is 0 to 6.
    EXPECT_EQ(d.spans, (std::vector<std::pair<int, int>> {{0, 6}}));
    EXPECT_EQ(d.rowYs, (std::vector<int> {0, 1, 2}));
    EXPECT_EQ(d.progress, (std::vector<std::pair<int, int>> {{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(d.polls, 3);
    for (const std::vector<float>& row : d.rows) {
        // Seven pixels of four floats. The fourth is 0 here, where nothing but the background is
        // seen.
        ASSERT_EQ(row.size(), 28u);
        for (size_t i = 0; i < row.size(); i += 4)
            EXPECT_EQ((std::array<float, 4> {row[i], row[i + 1], row[i + 2], row[i + 3]}),
                      (std::array<float, 4> {1, 0, 0, 0}));
    }
}

TEST_F(DeliveryTest, AnAbortAnswerEndsTheRowsAndTheNextRenderWorks)
{
    // The poll comes before its row, so an abort at poll n leaves n - 1 rows: answering the second
    // poll delivers one, the first none. The large output stops just as promptly, after 4 of its
    // 960 rows.
    const struct {
        int width, height, abortAt;
        size_t rows;
    } cases[] = {{7, 3, 2, 1}, {7, 3, 1, 0}, {1280, 960, 5, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        RedScene(c.width, c.height);
        const Delivery& stopped = RenderToCallbacks(LI_STYLE_PHOTO, c.abortAt);
        EXPECT_EQ(stopped.rowYs.size(), c.rows);
        EXPECT_EQ(stopped.polls, c.abortAt) << "no poll and no row after the abort";
        EXPECT_EQ(stopped.progress.size(), c.rows);
        // A render without an abort follows on the same scene, to show that the stop leaves
        // nothing behind that shortens the next one.
        const Delivery& whole = RenderToCallbacks(LI_STYLE_PHOTO);
        EXPECT_EQ(whole.rowYs.size(), size_t(c.height));
    }
}

TEST_F(DeliveryTest, SubImageDeliversItsSpanAndRowsOnceThenTheWholeOutputAgain)
{
    RedScene(7, 3);
    // Both corners are included. The second case gives them in reverse and still means columns 2
    // to 4 and rows 0 to 2; the third reaches past the output and is clipped to columns 5 to 6 and
    // rows 1 to 2.
    const struct {
        int left, top, right, bottom;
        std::pair<int, int> span;
        std::vector<int> rows;
    } cases[] = {{2, 1, 4, 1, {2, 4}, {1}}, {4, 2, 2, 0, {2, 4}, {0, 1, 2}}, {5, 1, 100, 100, {5, 6}, {1, 2}}};
    for (const auto& c : cases) {
        // Set anew in each round, because an execution uses the sub-image up.
        ASSERT_EQ(LiViewSetSubImage(nullptr, c.left, c.top, c.right, c.bottom), 0);
        const Delivery& d = RenderToCallbacks(LI_STYLE_PHOTO);
        EXPECT_EQ(d.spans, (std::vector<std::pair<int, int>> {c.span}));
        EXPECT_EQ(d.rowYs, c.rows);
        // A row holds the span alone, not the full width: columns 2 to 4 make 3 pixels, 12 floats.
        EXPECT_EQ(d.rows.front().size(), size_t(c.span.second - c.span.first + 1) * 4);
    }
    EXPECT_EQ(RenderToCallbacks(LI_STYLE_PHOTO).spans, (std::vector<std::pair<int, int>> {{0, 6}}))
        << "the sub-image holds for one execution";
}

TEST_F(DeliveryTest, ExecutionsThatCannotRenderDeliverNothingAndFail)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        int width, height;
        std::array<float, 3> eye;
        int32_t style;
    } cases[] = {
        {"no pixels", 0, 3, {0, -1000, 0}, LI_STYLE_PHOTO},
        {"too wide", 32769, 1, {0, -1000, 0}, LI_STYLE_PHOTO},
        {"eye on the target", 7, 3, {0, 0, 0}, LI_STYLE_PHOTO},
        {"eye not a number", 7, 3, {nan, 0, 0}, LI_STYLE_PHOTO},
        {"unknown style", 7, 3, {0, -1000, 0}, 0x123456},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetView(c.width, c.height, c.eye, {0, 0, 0}, 2, 30);
        const Delivery& d = RenderToCallbacks(c.style, 0, false);
        EXPECT_TRUE(d.rowYs.empty());
        // No phase is announced either, so the refusal comes before the first callback.
        EXPECT_TRUE(d.phases.empty());
    }
    // Without any driver, or before the kit is started, nothing renders.
    Restart();
    // The scene is one that renders in the other tests, which leaves the missing driver as the
    // reason for the refusal.
    RedScene(7, 3);
    EXPECT_NE(LiExecute(LI_STYLE_PHOTO), 0);
    LiSystemTerminate();
    RedScene(7, 3);
    // After termination the scene and the driver can still be set with success; it is the
    // execution that fails.
    EXPECT_EQ(LiDriverSet(LiDriverFindFromName("lidrvwin")), 0);
    EXPECT_NE(LiExecute(LI_STYLE_PHOTO), 0);
}

TEST_F(DeliveryTest, TriangleWithACoordinateThatIsNoNumberIsLeftOut)
{
    // A strip of two triangles over the left and right halves; the right one has a NaN corner.
    SetView(21, 11, {0, -1000, 0}, {0, 0, 0}, 1, 11);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float n[3] = {0, -1, 0};
    const float corners[4][3] = {{-10, 0, -6}, {-10, 0, 6}, {0, 0, -6}, {nan, 0, 6}};
    ASSERT_EQ(LiPrimitiveBeginPolygonal(2), 0);
    // The NaN corner is accepted like the others, so a bad coordinate shows up as a missing
    // triangle and not as an error here. The second triangle of the strip is made of the last
    // three corners.
    for (const auto& corner : corners)
        ASSERT_EQ(LiPolygonalAddNewVertex(corner, n), 0);
    AddToScene(LiPrimitiveEndPolygonal(), MakeMaterial(PlainColour(1, 1, 1), Matte(1, 0)), nullptr, 1);
    SetLights({AmbientLight(1)});
    const Delivery& d = RenderToCallbacks(LI_STYLE_PHOTO);
    // At 1 mm a pixel with the target in the middle, pixel (3, 5) lies at x = -7, z = 0. The left
    // triangle's slanting edge crosses that height at x = -5, so the pixel is well inside.
    EXPECT_EQ(d.At(3, 5)[0], 1.0f) << "the whole triangle on the left";
    EXPECT_EQ(d.At(17, 5)[3], 0.0f) << "nothing of the broken one";
}

TEST_F(DeliveryTest, DriverSetUpsDecideWhichDriversReceive)
{
    RedScene(7, 3);
    const LtDriver window = LiDriverFindFromName("lidrvwin"), bmp = LiDriverFindFromName("lidrvbmp");
    const LtFile file = LiFileOpen(Path("both.bmp").c_str(), 2);
    const LtValue output = Handle(file), noWindow = Handle(nullptr);
    // BMP file and window together: the window's callbacks and the file both get the picture, and a tree
    // type registered meanwhile (the current driver swapped and restored) keeps the window in the set.
    ASSERT_EQ(LiDriverSetControl(bmp, LI_DRIVER_FILE, &output), 0);
    // With a null window handle the driver still serves its callbacks, which is how the rows are
    // counted below.
    ASSERT_EQ(LiDriverSetControl(window, LI_DRIVER_WINDOW, &noWindow), 0);
    ASSERT_EQ(LiDriverSet(bmp), 0);
    // LiDriverSet chooses the current driver, while LiDriverEnable adds one beside it without
    // changing what LiDriverGet returns.
    ASSERT_EQ(LiDriverEnable(window), 0);
    const LtDriver before = LiDriverGet();
    ASSERT_EQ(LiDriverSet(LiDriverFindFromName("lidrvlwi")), 0);
    ASSERT_EQ(LiDriverSet(before), 0);
    EXPECT_EQ(LiDriverGet(), bmp);
    EXPECT_EQ(LiExecute(LI_STYLE_PHOTO), 0);
    // The file is closed before it is read back, so that the picture on disk is complete.
    EXPECT_EQ(LiFileClose(file), 0);
    EXPECT_EQ(ReadPicture(Path("both.bmp")).At(3, 1), (std::array<int, 3> {255, 0, 0}));

    // A closed file stops its driver, while the window stays enabled; the next output set-up drops it.
    const auto rowsOfWindow = [&] {
        // The callback is a plain function pointer and cannot capture, so the count has to be
        // static. It is cleared on each call to keep one execution's rows from adding to the next.
        static int rows;
        rows = 0;
        LiDriverSetCallBack(window, LI_CALLBACK_SCAN_LINE, reinterpret_cast<LtCallback>(+[](int32_t, const float*) {
                                ++rows;
                                return 0;
                            }));
        EXPECT_EQ(LiExecute(LI_STYLE_PHOTO), 0);
        return rows;
    };
    // The BMP driver is still current though its file is closed; the execution succeeds and the
    // window gets its 3 rows.
    EXPECT_EQ(rowsOfWindow(), 3);
    const LtFile second = LiFileOpen(Path("alone.bmp").c_str(), 2);
    const LtValue secondOutput = Handle(second);
    // Setting the BMP driver again kept the window enabled above. Here a new file is given first,
    // and the window then receives nothing.
    ASSERT_EQ(LiDriverSetControl(bmp, LI_DRIVER_FILE, &secondOutput), 0);
    ASSERT_EQ(LiDriverSet(bmp), 0);
    EXPECT_EQ(rowsOfWindow(), 0);
    EXPECT_EQ(LiFileClose(second), 0);
    EXPECT_EQ(ReadPicture(Path("alone.bmp")).width, 7);

    // A file closed without a render stays as opening left it.
    const LtFile untouched = LiFileOpen(Path("empty.bmp").c_str(), 2);
    EXPECT_EQ(LiFileClose(untouched), 0);
    // Opening creates the file but writes no header, so its size is 0.
    EXPECT_EQ(std::filesystem::file_size(Path("empty.bmp")), 0u);
    EXPECT_NE(LiFileClose(untouched), 0) << "closed twice";
}

TEST_F(DeliveryTest, AnImageHoldsTheBytesOfTheFilePictureAndNoDriverReceivesIt)
{
    // A lit box before a grey background: shaded faces, whose rounding to bytes tells the conversions apart.
    SetView(40, 30, {300, -1000, 400}, {0, 0, 0}, 2, 30);
    ASSERT_EQ(LiBackgroundSet(PlainBackground(0.3f, 0.35f, 0.4f)), 0);
    for (const LtPrimitive face : Box({-100, -100, -100}, {100, 100, 100}))
        AddToScene(face, MakeMaterial(PlainColour(0.8f, 0.6f, 0.3f), Matte(0.2f, 0.7f)));
    SetLights({AmbientLight(0.3f), DistantLight({500, -800, 900}, {0, 0, 0}, false)});
    const struct {
        const char* what;
        int32_t style;
        std::array<int, 4> subImage;   // left, top, right, bottom; all 0 for none
    } cases[] = {
        {"ray traced", LI_STYLE_PHOTO, {0, 0, 0, 0}},
        {"rasterised", LI_STYLE_SMOOTH, {0, 0, 0, 0}},
        {"sub-image", LI_STYLE_PHOTO, {10, 5, 29, 20}},
    };
    // Returns nothing because ASSERT_EQ needs a void function. A right edge of 0 marks a case
    // without a sub-image.
    const auto setSubImage = [](const std::array<int, 4>& r) {
        if (r[2] > 0) {
            ASSERT_EQ(LiViewSetSubImage(nullptr, r[0], r[1], r[2], r[3]), 0);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setSubImage(c.subImage);
        const Picture file = RenderToFile(c.style);
        // The file render has used the sub-image up, so this one covers the whole output. It must
        // be set again before the image is made, or the image would not match the file.
        const Delivery& window = RenderToCallbacks(c.style);
        const size_t windowRows = window.rowYs.size();
        setSubImage(c.subImage);
        // Must follow the two renders: the file gives the bytes to compare with, and the window's
        // record the row count that has to stay unchanged.
        const LtImage image = LiExecuteToImage(c.style);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(window.rowYs.size(), windowRows) << "the window driver received nothing";
        // The image keeps the full 40 x 30 size even for a sub-image. Its rows are packed, 40 x 3
        // = 120 bytes each, which lets the pixels be compared as one run of 3600 bytes.
        EXPECT_EQ(image->width, 40);
        EXPECT_EQ(image->height, 30);
        EXPECT_EQ(image->rowStride, 120);
        EXPECT_EQ(std::vector<uint8_t>(image->pixels, image->pixels + 40 * 30 * 3), file.rgb);
        // The caller owns the image and has to destroy it.
        LiImageDestroy(image);
    }

    // Without a driver set, it renders all the same; what LiExecute refuses for itself it refuses too.
    Restart();
    // Restarting clears the scene as well as the drivers, so the view and background are set
    // again, and no driver is.
    SetView(7, 3, {0, -1000, 0}, {0, 0, 0}, 2, 30);
    ASSERT_EQ(LiBackgroundSet(PlainBackground(1, 0, 0)), 0);
    const LtImage red = LiExecuteToImage(LI_STYLE_PHOTO);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ((std::array<int, 3> {red->pixels[0], red->pixels[1], red->pixels[2]}), (std::array<int, 3> {255, 0, 0}));
    LiImageDestroy(red);
    EXPECT_EQ(LiExecuteToImage(0x123456), nullptr) << "an unknown style";
    SetView(7, 3, {0, 0, 0}, {0, 0, 0}, 2, 30);
    EXPECT_EQ(LiExecuteToImage(LI_STYLE_PHOTO), nullptr) << "the eye on the target";
}

TEST_F(DeliveryTest, WindowDriverPaintsThePictureIntoItsWindow)
{
    const ShownWindow shown(40, 30);
    RedScene(7, 3);
    const LtDriver window = LiDriverFindFromName("lidrvwin");
    // The window goes in as a control before the driver is set and the scene executed; the same
    // handle must come back from LiDriverGetControl at the end.
    const LtValue handle = Handle(shown.Handle());
    ASSERT_EQ(LiDriverSetControl(window, LI_DRIVER_WINDOW, &handle), 0);
    ASSERT_EQ(LiDriverSet(window), 0);
    ASSERT_EQ(LiExecute(LI_STYLE_PHOTO), 0);
    EXPECT_TRUE(AfxHasWindowPicture(shown.Handle()));
    // Opaque red, alpha in the top byte: the background's colour has reached the window itself.
    EXPECT_EQ(shown.Pixel(3, 1), 0xFFFF0000u);
    LtValue asked {};
    ASSERT_EQ(LiDriverGetControl(window, LI_DRIVER_WINDOW, &asked), 0);
    EXPECT_EQ(asked.u.h, shown.Handle());
}
