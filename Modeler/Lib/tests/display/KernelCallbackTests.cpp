// The kit's callbacks: default body names and the names copied with bodies and shells, and the kit's
// temporary drawing into the display list and view of the active 3D view.
#include "DisplayListFixture.h"

#include "Lib/KernelCallbacks.h"
#include "Lib/MirrorBody.h"
#include "Lib/PrimitivePoint.h"
#include "Lib/PrimitivePolyline.h"
#include "Wnd.h"

#include <string>

namespace {

KernelDrawTarget g_target;

// The hooks are given this function and not a target, so a test can point them at another view or
// at none by changing the variable, without installing them again.
KernelDrawTarget CurrentTarget()
{
    return g_target;
}

std::string Name(int number, int entity, int kind, const char* attribute)
{
    // The buffer is one byte longer than the most that is read and starts as zeros, so the text is
    // terminated even at the full 256 bytes.
    char text[257] = {};
    if (atGet(number, entity, kind, attribute, 256, text) <= 0) {
        // A missing attribute is an expected answer here, so the error code is cleared and can't
        // be taken for a failure of a later call. The caller sees an empty string, the same as for
        // an empty name.
        dbErrCode = 0;
        return "";
    }
    return text;
}

class KernelCallbackTest : public DisplayListTest {
protected:
    void SetUp() override
    {
        // The base class comes first because it makes the display list whose address goes into the
        // target.
        DisplayListTest::SetUp();
        g_target = {displayList.get(), &view};
        InstallDrawCallbacks(&CurrentTarget);
    }
    void TearDown() override
    {
        // Null in every slot unhooks the attribute callbacks a test may have installed, so the
        // next test starts without them.
        atFuncSet(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // The target is emptied before the base class tears down, so that a hook called from then
        // on finds no list or view instead of pointers to destroyed ones.
        g_target = {};
        DisplayListTest::TearDown();
    }
};

TEST_F(KernelCallbackTest, NewBodiesAreNamedAfterTheirNumber)
{
    ASSERT_EQ(InstallAttributeCallbacks(), 1);
    for (int i = 0; i < 3; ++i)
        run("$defbd $pop;");
    // The callback builds the default name from the body's number, so the third body gets a name
    // ending in 3. The mirror must then show the same name.
    EXPECT_EQ(Name(3, 0, ELEM_BODY, "BDNAME"), "グループ 3");
    displayList->SetModel(1);
    EXPECT_EQ(displayList->FindElement(ELEM_BODY, 3, 0)->GetName(), "グループ 3");

    // The length counts the terminating zero: five letters and one more byte make 6.
    atSet(2, 0, ELEM_BODY, "BDNAME", 6, "stone");
    EXPECT_EQ(OnBodyCreatedName(2, 0, ELEM_BODY), 1);
    EXPECT_EQ(Name(2, 0, ELEM_BODY, "BDNAME"), "stone") << "a name it has stays";
    // For a kind it doesn't handle the callback hands back the kind it was given, where a body
    // gives 1.
    EXPECT_EQ(OnBodyCreatedName(2, 0, ELEM_LOOP), ELEM_LOOP) << "not a body";
}

TEST_F(KernelCallbackTest, CopiedShellsTakeTheNameAndTheLayerTheyFind)
{
    const int body = blockBody(0, 0, 0, 10, 10, 10);
    const int layer = 7;
    const struct {
        const char* name;
        bool named;
        bool layered;
    } cases[] = {{"name only", true, false}, {"name and layer", true, true}, {"neither", false, false}};
    int target = 1;
    for (const auto& c : cases) {
        // Each row copies to a target of its own, 2, 3 and then 4, so an attribute copied by one
        // row can't be mistaken for the work of the next.
        ++target;
        // The source is the same in all rows, so both attributes are removed before the row sets
        // its own. The error code is cleared afterwards because the attributes may not have been
        // there.
        atDelete(body, 1, ELEM_LOOP, "SHNAME");
        atDelete(body, 1, ELEM_LOOP, "SHLAYER");
        dbErrCode = 0;
        if (c.named)
            atSet(body, 1, ELEM_LOOP, "SHNAME", 6, "stone");
        if (c.layered)
            atSet(body, 1, ELEM_LOOP, "SHLAYER", 4, &layer);
        OnShellCopyAttributes(body, 1, ELEM_LOOP, body, target, ELEM_LOOP);
        EXPECT_EQ(Name(body, target, ELEM_LOOP, "SHNAME"), c.named ? "stone" : "") << c.name;
        // The start value differs from the layer number 7, so a read that writes nothing can't
        // pass for a copied layer.
        int copied = -5;
        // The result is the number of bytes read, so exactly 4 means that a whole layer number is
        // there.
        const bool hasLayer = atGet(body, target, ELEM_LOOP, "SHLAYER", 4, &copied) == 4;
        dbErrCode = 0;
        EXPECT_EQ(hasLayer, c.layered) << c.name;
        if (c.layered) {
            EXPECT_EQ(copied, layer) << c.name;
        }
    }
    EXPECT_EQ(OnShellCopyAttributes(body, 1, ELEM_BODY, body, 2, ELEM_BODY), ELEM_BODY) << "not a shell";
}

TEST_F(KernelCallbackTest, AWholeBodyCopyTakesTheSourcesName)
{
    ASSERT_EQ(InstallAttributeCallbacks(), 1);
    const int source = blockBody(0, 0, 0, 10, 10, 10);
    // The source already has the default name from the callback. Giving it another one makes sure
    // that the copy's name comes from the source and not from its own number.
    atSet(source, 0, ELEM_BODY, "BDNAME", 6, "stone");
    run("$defbd #B{BID[" + std::to_string(source) + "]} #v{Coord[20,0,0]} $cpybd $pop $pop;");
    const int copy = rbMBodyNumber(1);
    ASSERT_GT(copy, source);
    EXPECT_EQ(Name(copy, 0, ELEM_BODY, "BDNAME"), "stone");
    // An operation code the callback doesn't handle comes back unchanged, here 3000.
    EXPECT_EQ(OnBodyCopyName(3000, source, 0, ELEM_BODY, copy, 0, ELEM_BODY), 3000) << "another operation";
}

// Types 2 to 10 become the kind one lower, so type 5 gives kind 4. Types 2 and 3 keep only the
// first number, 4, and drop the 9, while the later ones keep both. Types 0, 1 and 11 give the
// empty reference.
TEST_F(KernelCallbackTest, KitEntityTypesBecomeElementReferences)
{
    const struct {
        int type;
        CId id;
    } cases[] = {
        {1, CId(0, 0, 0, 0, 0)}, {2, CId(1, 0, 4, 0, 0)}, {3, CId(2, 0, 4, 0, 0)}, {4, CId(3, 0, 4, 9, 0)},
        {5, CId(4, 0, 4, 9, 0)}, {6, CId(5, 0, 4, 9, 0)}, {7, CId(6, 0, 4, 9, 0)}, {8, CId(7, 0, 4, 9, 0)},
        {9, CId(8, 0, 4, 9, 0)}, {10, CId(9, 0, 4, 9, 0)}, {11, CId(0, 0, 0, 0, 0)}, {0, CId(0, 0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        const CId id = KernelEntityId(c.type, 4, 9);
        EXPECT_TRUE(id.IsEqual(c.id)) << c.type;
        EXPECT_EQ(id.kind, c.id.kind) << c.type;
    }
}

TEST_F(KernelCallbackTest, LinesDrawnOnceKeepNothingAndKeptLinesShowFromTheNextPaintUntilErased)
{
    g_displaySettings.colorTable[2] = RGB(255, 0, 0);
    displayList->DeleteContents();
    // The block stands in a corner, away from the line at y 33, so the model is drawn without
    // touching the pixel that is tested.
    blockBody(60, 60, 0, 10, 10, 10);
    displayList->SetModel(1);
    rbSetMcMode(1);
    const std::vector<BYTE> empty = drawFrame();
    const double p1[3] = {-50, 33, 0}, p2[3] = {50, 33, 0};
    // The first entry picks a colour from the table, entry 2 being set to red above. The -1
    // entries leave the line style and width at their defaults.
    const int red[3] = {2, -1, -1};
    const std::vector<int> kRed = {255, 0, 0};

    // Mode 5 asks for a line that isn't kept. Since drawing happens only in the view's paint,
    // nothing ever appears, and the call still returns 0.
    EXPECT_EQ(dr_Line(5, p1, p2, red, 0, 0, 0), 0);
    EXPECT_EQ(picture(), empty) << "nothing is drawn outside the view's paint";
    EXPECT_EQ(displayList->GetTemporaryPrimitiveCount(), 0);
    EXPECT_EQ(drawFrame(), empty);

    document.scheduled.clear();
    dr_Line(768, p1, p2, red, 0, 0, 0);
    EXPECT_EQ(displayList->GetTemporaryPrimitiveCount(), 1);
    EXPECT_EQ(picture(), empty);
    EXPECT_EQ(document.scheduled, std::vector<CGLViewport*>{&view}) << "the view's paint is scheduled";
    // Model y 33 is window row 100 - 33 = 67, and x 0 is column 100, the middle of the line.
    EXPECT_EQ(rgb(drawFrame(), 100, 67), kRed) << "kept and drawn with the model";
    document.scheduled.clear();
    dr_Erase(768, 0, 0, 0);
    EXPECT_EQ(displayList->GetTemporaryPrimitiveCount(), 0);
    EXPECT_EQ(document.scheduled, std::vector<CGLViewport*>{&view});
    EXPECT_EQ(drawFrame(), empty);
}

TEST_F(KernelCallbackTest, KeptTextShowsBesideItsPointUntilErasedWithItsGroup)
{
    ASSERT_TRUE(AfxWinInit());
    CGLViewport lettered(kSize, kSize, TRUE);   // with the font lists of bitmap text
    LookStraightDown(lettered, 100);
    // The hooks are pointed at the view made with fonts, in place of the fixture's view.
    g_target = {displayList.get(), &lettered};
    g_displaySettings.colorTable[2] = RGB(255, 0, 0);
    displayList->DeleteContents();
    displayList->SetModel(1);
    rbSetMcMode(1);
    const int red[3] = {2, -1, -1};
    // Red pixels in the window box (x0, y0)-(x1, y1), y downward.
    const auto redIn = [](const std::vector<BYTE>& image, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                count += rgb(image, x, y) == std::vector<int> {255, 0, 0};
        return count;
    };
    // The point (30, 33) is window pixel (130, 67): the text stands on it, to its right.
    const double at[3] = {30, 33, 0};
    EXPECT_EQ(dr_Text(768, at, "88", red), 0);
    EXPECT_EQ(displayList->GetTemporaryPrimitiveCount(), 1);
    const std::vector<BYTE> shown = paintFrame(lettered);
    // The box is one cell high above the point's row 67 and two cells wide for the two digits,
    // with 2 pixels to spare on the left, right and below. The check after it counts red in the
    // whole view and must find the same number.
    const int inked = redIn(shown, 128, 67 - lettered.GetFontCellHeight(), 132 + 2 * lettered.GetFontCellWidth(), 69);
    EXPECT_GT(inked, 10);
    EXPECT_EQ(redIn(shown, 0, 0, kSize - 1, kSize - 1), inked) << "nowhere else";
    dr_Erase(768, 0, 0, 0);
    EXPECT_EQ(displayList->GetTemporaryPrimitiveCount(), 0);
    EXPECT_EQ(redIn(paintFrame(lettered), 0, 0, kSize - 1, kSize - 1), 0) << "erased with its group";
}

TEST_F(KernelCallbackTest, DrawingOnAnElementStaysWithTheElement)
{
    const int body = blockBody(0, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    CElement* element = displayList->FindElement(ELEM_BODY, body, 0);
    const double points[2][3] = {{1, 1, 10}, {2, 2, 10}};
    // Type 3 names a body, and the call leaves one primitive on it for each of the two points.
    // With no colour record the markers take the colour of the element's layer.
    dr_Marker(1024, 2, points, nullptr, 3, body, 0);
    ASSERT_EQ(element->GetPrimitiveCount(), 2);
    const CAttribute* marker = element->GetPrimitive(0)->GetAttribute();
    EXPECT_EQ(marker->isLine, 0);
    EXPECT_EQ(marker->lineWidth, 2);
    EXPECT_FALSE(marker->material.color.IsDifferent(displayList->GetLayer(element->GetLayer())->attribute.material.color));
    dr_Erase(1024, 3, body, 0);
    EXPECT_EQ(element->GetPrimitiveCount(), 0);
    // The body number doesn't exist, so the markers are dropped. They must not end up on some
    // other element.
    dr_Marker(1024, 2, points, nullptr, 3, body + 5, 0);
    EXPECT_EQ(element->GetPrimitiveCount(), 0) << "no such element: nothing kept";
}

TEST_F(KernelCallbackTest, PointsInFrameCoordinatesAreMappedIntoTheModel)
{
    run("#h{Plane[[30,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
    displayList->SetModel(1);
    // In mode 0 the points count as coordinates of the current frame, whose origin is at x = 30: 0
    // becomes 30 and 10 becomes 40. The kept line holds the mapped values.
    rbSetMcMode(0);
    const double p1[3] = {0, 0, 0}, p2[3] = {10, 0, 0};
    dr_Line(768, p1, p2, nullptr, 0, 0, 0);
    EXPECT_EQ(rbGetMcMode(), 0) << "the mode is back";
    rbSetMcMode(1);
    ASSERT_EQ(displayList->GetTemporaryPrimitiveCount(), 1);
    // The cast is sound because the one primitive counted above is the line just drawn.
    const auto* line = static_cast<CLine*>(displayList->m_aTempPrimitives[0].get());
    EXPECT_EQ(line->start.x, 30);
    EXPECT_EQ(line->end.x, 40);
    EXPECT_EQ(line->attribute.lineStyle, 1);
    EXPECT_FALSE(line->attribute.material.color.IsDifferent(CColor(1.0f, 1.0f, 1.0f, 1.0f)));
}

TEST_F(KernelCallbackTest, ElementHighlightsSetAndRemoveTheOverride)
{
    g_displaySettings.colorTable[12] = RGB(0, 0, 255);
    displayList->DeleteContents();
    const int body = blockBody(0, 0, 0, 10, 10, 10);
    displayList->SetModel(1);
    CElement* element = displayList->FindElement(ELEM_BODY, body, 0);
    // The record holds colour entry, line style and line width. Here it gives entry 12, set to
    // blue, and style 3, while -1 takes the width from the element's layer.
    const int record[3] = {12, 3, -1};
    EXPECT_EQ(dr_Draw(3, body, 0, record), 0);
    ASSERT_NE(element->attribute, nullptr);
    EXPECT_FALSE(element->attribute->material.color.IsDifferent(CColor(0.0f, 0.0f, 1.0f, 1.0f)));
    EXPECT_EQ(element->attribute->lineStyle, 3);
    EXPECT_EQ(element->attribute->lineWidth, displayList->GetLayer(element->GetLayer())->attribute.lineWidth);
    // A null record removes the override, so the element falls back to its layer's look.
    EXPECT_EQ(dr_Draw(3, body, 0, nullptr), 0);
    EXPECT_EQ(element->attribute, nullptr);

    drawFrame();
    const std::vector<BYTE> before = picture();
    EXPECT_EQ(dr_Draw(3, body + 4, 0, record), 0);
    EXPECT_EQ(picture(), before) << "no such element: nothing drawn";
}

TEST_F(KernelCallbackTest, WithoutAnActive3DViewTheHooksDoNothing)
{
    // The target is emptied after the hooks were installed, so they have to ask for it at each
    // call. Finding none, they return 0 and keep nothing, even in mode 768.
    g_target = {};
    const double p1[3] = {0, 0, 0}, p2[3] = {10, 0, 0};
    EXPECT_EQ(dr_Line(768, p1, p2, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(displayList->GetTemporaryPrimitiveCount(), 0);
    EXPECT_EQ(InstallMessageCallbacks(), 1);
}

}  // namespace
