// Display primitives and lists: the box, rectangle and points each kind of entity gives, the union of a
// group's children, the view's zoom and pixel mapping, drawing into a memory device context (also far outside
// the view), and entities shown in the lists of several views.
#include "2D/CDR2D_DisplayPrim.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_DisplayList.h"
#include "CDR2D_Dot.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"
#include "CDR2D_Solid.h"
#include "2D/CDR2D_Text.h"
#include "EntityTesting.h"
#include "Gdi.h"
#include "2D/Geo2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace entitytest;

namespace {

struct Bounds {
    double minX, maxX, minY, maxY;
};

// The box starts zeroed, so a bound that GetBounds left unset would read as 0 and not as a random
// value.
Bounds BoundsOf(const CDR2D_DisplayPrim& prim)
{
    Bounds b {};
    prim.GetBounds(&b.minX, &b.maxX, &b.minY, &b.maxY);
    return b;
}

// Takes ownership of what the factory creates. The factories return raw pointers so that the
// tables can hold them as plain functions and each case builds its entity only when it runs.
std::unique_ptr<CDR2D_Entity> Make(const std::function<CDR2D_Entity*()>& make)
{
    return std::unique_ptr<CDR2D_Entity>(make());
}

TEST(CDR2D_DisplayPrim, BoxAndPointsByKind)
{
    Store store;
    // The last field is the number of points the primitive keeps; -1 stands for a sampled outline,
    // where only a lower bound is checked.
    const struct {
        const char* what;
        std::function<CDR2D_Entity*()> make;
        Bounds bounds;
        int points;
    } cases[] = {
        {"point", [] { auto* p = new CDR2D_Point; const Geo2dPoint at = P(2, 3); p->SetPoint(&at); return p; },
         {2, 2, 3, 3}, 1},
        {"line", [] { auto* p = new CDR2D_Line; const Geo2dPoint a = P(4, 1), b = P(-1, 5); p->Set(&a, &b, 0, 1); return p; },
         {-1, 4, 1, 5}, 2},
        {"guide line, clipped to 32-bit coordinates",
         [&store] { auto* p = new CDR2D_Line(store.pGuide); const Geo2dPoint a = P(-1e10, 0), b = P(1e10, 0);
                    // The upper limit is 2147483646, one below the largest 32-bit value, so the
                    // rectangle's far edge, which is one unit further, still fits.
                    p->Set(&a, &b, 0, 1); return p; },
         {-2147483648.0, 2147483646.0, 0, 0}, 2},
        {"circle", [] { auto* p = new CDR2D_Arc; const Geo2dPoint c = P(1, 1), s = P(3, 1); p->Set(&c, &s, &s, 0, 1); return p; },
         {-1, 3, -1, 3}, 4},
        {"quarter arc", [] { auto* p = new CDR2D_Arc; const Geo2dPoint c = P(0, 0), s = P(5, 0), e = P(0, 5);
                             // The arc runs counterclockwise from (5, 0) to (0, 5). Its box covers
                             // that quarter only, not the full circle's -5 to 5.
                             p->Set(&c, &s, &e, 0, 1); return p; },
         {0, 5, 0, 5}, 4},
        {"ellipse", [] { auto* p = new CDR2D_Ellipse; const Geo2dPoint c = P(0, 0); p->Set(0, &c, 0, 10, 5, 0, 7, 0, 1); return p; },
         {-10, 10, -5, 5}, -1},
        {"dot", [] { auto* p = new CDR2D_Dot; const Geo2dPoint c = P(5, 5); p->Set(&c, 1); return p; }, {4, 6, 4, 6}, 2},
        {"solid", [] { auto* p = new CDR2D_Solid; p->SetTriangle(P(0, 0), P(4, -2), P(1, 3)); return p; },
         {0, 4, -2, 3}, 3},
        {"text, by its whole-unit extent",
         [] { auto* p = new CDR2D_Text; const Geo2dPoint at = P(10.5, 20.5); p->Set("ABC", 5, 4, 0.5, 0, 0, 0, 0, &at, "F");
              // The text stands at (10.5, 20.5), yet the box starts at (10, 20): its corners are
              // whole units, not the exact position.
              return p; },
         {10, 17, 20, 25}, 1},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CDR2D_Entity> entity = Make(c.make);
        // The primitive is built straight from the entity, without a display list, so the values
        // depend on no view. It is declared after the entity and so is destroyed before it.
        const CDR2D_DisplayPrim prim(entity.get());
        const Bounds b = BoundsOf(prim);
        EXPECT_NEAR(b.minX, c.bounds.minX, 1e-6) << c.what;
        EXPECT_NEAR(b.maxX, c.bounds.maxX, 1e-6) << c.what;
        EXPECT_NEAR(b.minY, c.bounds.minY, 1e-6) << c.what;
        EXPECT_NEAR(b.maxY, c.bounds.maxY, 1e-6) << c.what;
        if (c.points >= 0)
            EXPECT_EQ(prim.GetPoints()->GetSize(), c.points) << c.what;
        else
            EXPECT_GT(prim.GetPoints()->GetSize(), 8) << c.what << ": sampled";
        const RECT& rect = *prim.GetRect();
        // The near edge is the bound cut to a whole number, the far edge lies one unit beyond it.
        // For the dot with y from 4 to 6 the bottom is 7, so the rectangle is never empty, not
        // even for a single point.
        EXPECT_EQ(rect.left, LONG(c.bounds.minX)) << c.what;
        EXPECT_EQ(rect.bottom, LONG(c.bounds.maxY + 1)) << c.what;
    }
}

TEST(CDR2D_DisplayPrim, GroupTakesTheUnionOfItsChildren)
{
    CDR2D_DisplayList list;
    CDR2D_Group outer;
    CDR2D_Group group;
    CDR2D_Line left, right;
    const Geo2dPoint a = P(0, 0), b = P(2, 2), c = P(10, -3), d = P(12, 1);
    left.Set(&a, &b, 0, 1);
    right.Set(&c, &d, 0, 1);
    left.AddToDisplayList(&list);
    right.AddToDisplayList(&list);
    group.AddChild(&left);
    group.AddChild(&right);
    outer.AddChild(&group);
    group.AddToDisplayList(&list);
    // Together the children cover x 0 to 12 and y -3 to 2. The far edges are one more, 13 and 3.
    // The top is the smallest y, since the rectangle is in drawing units and not in pixels.
    const RECT& rect = *group.GetDisplayPrim()->GetRect();
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, -3);
    EXPECT_EQ(rect.right, 13);
    EXPECT_EQ(rect.bottom, 3);
    EXPECT_EQ(group.GetDisplayPrim()->GetOwnerGroup(), &outer);
    ASSERT_EQ(group.GetDisplayPrim()->GetPoints()->GetSize(), 1);
    // The centre is taken from the rectangle, (0 + 13) / 2 = 6.5, and not from the exact box,
    // which would give 6.
    EXPECT_DOUBLE_EQ(group.GetDisplayPrim()->GetPoints()->GetAt(0).GetX(), 6.5) << "the centre";
}

TEST(CDR2D_DisplayList, ZoomAndPixels)
{
    CDR2D_DisplayList list;
    Geo2dMatrix matrix;
    // Entries 0 and 5 scale x and y, entries 12 and 13 shift them. The point (3.7, 10.2) becomes
    // 7.4 + 10 = 17.4 and -20.4 + 100 = 79.6.
    matrix.m[0] = 2;
    matrix.m[5] = -2;
    matrix.m[12] = 10;
    matrix.m[13] = 100;
    list.SetScreenMatrix(matrix);
    EXPECT_DOUBLE_EQ(list.GetZoom(), 2.0);
    const POINT pixel = list.WorldToScreen(CDR2D_DisplayPoint(3.7, 10.2));
    EXPECT_EQ(pixel.x, 17);
    EXPECT_EQ(pixel.y, 79) << "79.6 truncated";
    // -5.2 × 2 + 10 = -0.4. Rounding down would give -1, so this case tells the two ways of
    // cutting off apart, which positive values cannot.
    EXPECT_EQ(list.WorldToScreen(CDR2D_DisplayPoint(-5.2, 0)).x, 0) << "-0.4 truncated toward zero";

    // With a quarter turn the diagonal is 0 and the scale sits in entries 1 and 4. A zoom read
    // from entry 0 alone would be 0.
    Geo2dMatrix turned;
    turned.m[0] = 0;
    turned.m[1] = 3;
    turned.m[4] = 3;
    turned.m[5] = 0;
    list.SetScreenMatrix(turned);
    EXPECT_DOUBLE_EQ(list.GetZoom(), 3.0) << "a quarter-turned view";
}

// A 60 × 60 memory picture of the drawing at 2 pixels a unit, y up.
struct Picture {
    // 60 pixels show 30 units around (15, 15), so a point (x, y) lands on pixel (2x, 60 - 2y). The
    // pixel checks below are worked out this way.
    Picture()
    {
        dc.CreateMemoryDC(60, 60);
        list.SetViewportSize(60, 60);
        list.SetVisibleSize(30, 30);
        list.SetCenter(15, 15);
        list.UpdateTransform();
    }
    CDC dc;
    CDR2D_DisplayList list;
};

TEST(CDR2D_DisplayPrim, DrawsInTheLayersColour)
{
    Store store;
    store.pLayer3->SetColor(RGB(0, 0, 255));
    Picture picture;
    CDR2D_Solid solid(store.pLayer3);
    solid.SetTriangle(P(1, 1), P(20, 1), P(1, 20));
    CDR2D_Dot dot(store.pLayer3);
    const Geo2dPoint centre = P(22, 22);
    dot.Set(&centre, 3);
    CDR2D_Line line(store.pLayer3);
    const Geo2dPoint a = P(25, 5), b = P(28, 5);
    line.Set(&a, &b, 0, 1);
    for (CDR2D_Entity* pEntity : {static_cast<CDR2D_Entity*>(&solid), static_cast<CDR2D_Entity*>(&dot),
                                  static_cast<CDR2D_Entity*>(&line)}) {
        pEntity->AddToDisplayList(&picture.list);
        pEntity->Draw(&picture.dc, &picture.list, 0, 1.0);
    }
    // Pixel (10, 48) is the point (5, 6). The hypotenuse is x + y = 21, so 11 lies inside, while
    // the next pixel checked, the point (15, 20), has a sum of 35 and lies outside.
    EXPECT_EQ(picture.dc.GetPixel(10, 48), RGB(0, 0, 255)) << "inside the triangle";
    EXPECT_EQ(picture.dc.GetPixel(30, 20), RGB(255, 255, 255)) << "beyond its hypotenuse";
    EXPECT_EQ(picture.dc.GetPixel(44, 16), RGB(0, 0, 255)) << "the dot's centre";
    EXPECT_EQ(picture.dc.GetPixel(53, 50), RGB(0, 0, 255)) << "on the line";

    CDR2D_Dot hidden(store.pLayer3);
    // The colour is set on the dot itself; its layer is still blue, so the dot would show if the
    // layer's colour were used instead.
    hidden.SetColor(0);
    // The earlier dot around (22, 22) has a radius of 3 and does not reach this point, so the
    // pixel can be coloured only by the hidden dot.
    const Geo2dPoint corner = P(26, 26);
    hidden.Set(&corner, 2);
    hidden.AddToDisplayList(&picture.list);
    hidden.Draw(&picture.dc, &picture.list, 0, 1.0);
    EXPECT_EQ(picture.dc.GetPixel(52, 8), RGB(255, 255, 255)) << "colour word 0 is never drawn";
}

TEST(CDR2D_DisplayPrim, GroupDrawsItsChildren)
{
    Store store;
    store.pLayer3->SetColor(RGB(255, 0, 0));
    Picture picture;
    CDR2D_Group group;
    CDR2D_Dot dot(store.pLayer3);
    const Geo2dPoint centre = P(10, 10);
    dot.Set(&centre, 2);
    group.AddChild(&dot);
    // The dot is not added to the list or drawn by itself here, so the red pixel can only come
    // from drawing the group's primitive.
    group.AddToDisplayList(&picture.list);
    group.GetDisplayPrim()->DrawWithState(&picture.dc, &picture.list, 0, 1.0);
    EXPECT_EQ(picture.dc.GetPixel(20, 40), RGB(255, 0, 0));
}

// Coordinates far beyond the view (damaged files hold such) draw as the view would show them.
TEST(CDR2D_DisplayPrim, DrawsWhatReachesFarBeyondTheView)
{
    Store store;
    store.pLayer3->SetColor(RGB(255, 0, 0));
    const COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);
    // Each case fills the view evenly: either nothing of the entity reaches it, or the entity
    // covers all of it. That is why one expected colour is enough. At two pixels a unit, 1e12 is
    // far beyond a 32-bit pixel coordinate.
    const struct {
        const char* what;
        std::function<CDR2D_Entity*()> make;
        COLORREF seen;
    } cases[] = {
        {"point far right", [&] { auto* p = new CDR2D_Point(store.pLayer3); const Geo2dPoint at = P(1e12, 10);
                                  p->SetPoint(&at); return p; }, kWhite},
        {"dot far right and down", [&] { auto* p = new CDR2D_Dot(store.pLayer3); const Geo2dPoint c = P(1e12, -1e12);
                                         p->Set(&c, 1); return p; }, kWhite},
        {"dot around the view", [&] { auto* p = new CDR2D_Dot(store.pLayer3); const Geo2dPoint c = P(10, 10);
                                      p->Set(&c, 1e12); return p; }, kRed},
        {"solid around the view", [&] { auto* p = new CDR2D_Solid(store.pLayer3);
                                        p->SetTriangle(P(-1e12, -1e12), P(1e12, -1e12), P(0, 1e12)); return p; }, kRed},
    };
    for (const auto& c : cases) {
        Picture picture;
        const std::unique_ptr<CDR2D_Entity> entity = Make(c.make);
        entity->AddToDisplayList(&picture.list);
        entity->Draw(&picture.dc, &picture.list, 0, 1.0);
        // Every third pixel is sampled both ways, 400 in all. ASSERT_EQ ends the test at the first
        // wrong one, so a bad picture gives one message and not hundreds.
        for (int y = 0; y < 60; y += 3)
            for (int x = 0; x < 60; x += 3) ASSERT_EQ(picture.dc.GetPixel(x, y), c.seen) << c.what;
    }
}

// Views of one drawing each have a display list; an entity shows in all of them through its one primitive,
// which no list's end takes away.
TEST(CDR2D_DisplayList, EntityShowsInTheListsOfSeveralViews)
{
    const struct {
        const char* what;
        bool bGroup;
        bool bFirstListGoesFirst;
    } cases[] = {
        {"line, the first view closes first", false, true},
        {"line, the second view closes first", false, false},
        {"group and member, the first view closes first", true, true},
        {"group and member, the second view closes first", true, false},
    };
    for (const auto& c : cases) {
        // Declared first in the loop, the store outlives both lists and the picture of its case.
        Store store;
        store.pLayer3->SetColor(RGB(0, 0, 255));
        auto* pLine = new CDR2D_Line(store.pLayer3);
        const Geo2dPoint a = P(2, 10), b = P(25, 10);
        pLine->Set(&a, &b, 0, 1);
        // The entity handled from here on is the group if there is one, otherwise the line. The
        // checks below still ask for the line's primitive, so in the group cases they show that
        // adding and removing reach the members.
        CDR2D_Entity* pShown = pLine;
        if (c.bGroup) {
            auto* pGroup = new CDR2D_Group;
            pGroup->SetLayer(store.pLayer3);
            pGroup->AddChild(pLine);
            pShown = pGroup;
        }
        pShown->AddToKernel(&store.kernel, 1);

        auto first = std::make_unique<CDR2D_DisplayList>();
        auto second = std::make_unique<CDR2D_DisplayList>();
        pShown->AddToDisplayList(first.get());
        pShown->AddToDisplayList(second.get());
        // The lists hold pointers, so equality means the same primitives in the same order, not
        // merely similar ones.
        EXPECT_EQ(first->GetPrims(), second->GetPrims()) << c.what;
        (c.bFirstListGoesFirst ? first : second).reset();
        // The list that was closed is now null, so this picks the remaining one whichever went
        // first.
        CDR2D_DisplayList* pLeft = first ? first.get() : second.get();

        Picture picture;
        // Rebuilding after one view has closed must not disturb the other: the line's primitive is
        // looked up again below and must still be on the remaining list.
        pShown->RebuildDisplayPrim();
        pShown->Draw(&picture.dc, &picture.list, 0, 1.0);
        EXPECT_EQ(picture.dc.GetPixel(20, 40), RGB(0, 0, 255)) << c.what << ": drawn after a view closed";
        EXPECT_TRUE(pLeft->HasPrim(pLine->GetDisplayPrim())) << c.what;
        pShown->RemoveFromDisplayList(pLeft);
        EXPECT_FALSE(pLeft->HasPrim(pLine->GetDisplayPrim())) << c.what;
        pShown->AddToDisplayList(pLeft);
        // One of the two is already null, and resetting it again does nothing. After this the
        // entity's primitive is on no list.
        first.reset();
        second.reset();
        // The picture's list has only been drawn with so far, so its entry comes from this call.
        // The primitive must still be usable after the lists it was first added to are gone.
        pShown->AddToDisplayList(&picture.list);
        EXPECT_TRUE(picture.list.HasPrim(pLine->GetDisplayPrim())) << c.what << ": shown again after both closed";
    }
}

}  // namespace
