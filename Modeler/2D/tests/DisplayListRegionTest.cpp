// The closed region around a click: trimmed copies of the lines, circles, ellipses and free curves that bound it,
// the drawing untouched.
#include "2D/CDR2D_DisplayList.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "EntityTesting.h"
#include "2D/Geo2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

using namespace entitytest;

namespace {

// A 200 × 200 view at one pixel a drawing unit, the origin in the lower-left corner.
struct RegionScene {
    // The members are destroyed in reverse order: the entities go first, while the list that shows
    // them and the store that holds their layers still exist.
    RegionScene() { list.SetViewportSize(200, 200); }
    CDR2D_Entity* Line(double x1, double y1, double x2, double y2)
    {
        auto* pLine = new CDR2D_Line(store.pLayer0);
        const Geo2dPoint a = P(x1, y1), b = P(x2, y2);
        pLine->Set(&a, &b, 0, 1);
        return Keep(pLine);
    }
    // Start and end are the same point, (cx + r, cy), which makes a full circle instead of an arc.
    // Circle(100, 100, 30) starts and ends at (130, 100), and Describe then finds IsArc() false.
    CDR2D_Entity* Circle(double cx, double cy, double r)
    {
        auto* pArc = new CDR2D_Arc(store.pLayer0);
        const Geo2dPoint c = P(cx, cy), s = P(cx + r, cy);
        pArc->Set(&c, &s, &s, 0, 1);
        return Keep(pArc);
    }
    // Takes ownership before the entity goes on the list. The builders add entities only through
    // here, so the list's primitives and the scene's entities stay equal in number, which
    // FindsTheLoopAroundTheClick checks at its end.
    CDR2D_Entity* Keep(CDR2D_Entity* pEntity)
    {
        entities.emplace_back(pEntity);
        pEntity->AddToDisplayList(&list);
        return pEntity;
    }
    // ax and ay are half axes: with a rotation of 0 and ay 30 the ellipse around (100, 100)
    // crosses x = 100 at y 70 and 130. The equal start and end values leave it closed.
    CDR2D_Entity* Ellipse(double cx, double cy, double rotation, double ax, double ay)
    {
        auto* pEllipse = new CDR2D_Ellipse(store.pLayer0);
        const Geo2dPoint c = P(cx, cy);
        pEllipse->Set(0, &c, rotation, ax, ay, 0, 0, 0, 1);
        return Keep(pEllipse);
    }
    // A free curve through the points.
    CDR2D_Entity* Curve(std::initializer_list<Geo2dPoint> points)
    {
        // A vector of three-double arrays lies in memory as one unbroken run of coordinates, which
        // is what the cast to double(*)[3] below relies on. The curve is flat, so z is 0.
        std::vector<std::array<double, 3>> through;
        for (const Geo2dPoint& p : points) through.push_back({p.x, p.y, 0.0});
        CurveSeq sequence {0, nullptr};
        auto* pCurve = new CDR2D_Curve(store.pLayer0);
        // The tests run left to right, so curves[0] is read only once the count is known to be 1.
        // ADD_FAILURE marks the test failed without leaving the function, so the sequence is still
        // freed and the entity still gets an owner.
        if (!Geo2dGenCurve(int(through.size()), reinterpret_cast<double(*)[3]>(through.data()), 3, 1, &sequence) ||
            sequence.count != 1 || !pCurve->Set(&sequence.curves[0], 0, 1))
            ADD_FAILURE() << "no curve";
        Geo2dFreeCurveSeq(&sequence);
        return Keep(pCurve);
    }
    // The overshooting square 20..80 of four lines.
    void Square()
    {
        // Each line runs 10 units past the corners at both ends, so the region has to be cut out
        // at the crossings at 20 and 80. The left side is added last, and the test of non-bounding
        // entities relies on that when it takes entities.back().
        Line(10, 20, 90, 20);
        Line(80, 10, 80, 90);
        Line(90, 80, 10, 80);
        Line(20, 90, 20, 10);
    }
    Store store;
    CDR2D_DisplayList list;
    std::vector<std::unique_ptr<CDR2D_Entity>> entities;
};

// Each piece as "x1,y1-x2,y2" (an arc "arc x1,y1-x2,y2", a circle "circle cx,cy r"), sorted, so that a loop reads the same from any start.
std::vector<std::string> Describe(const std::vector<CDR2D_DisplayPrim*>& prims)
{
    std::vector<std::string> pieces;
    for (CDR2D_DisplayPrim* pPrim : prims) {
        CDR2D_Entity* pEntity = pPrim->GetEntity();
        Geo2dPoint s, e;
        // The order of start and end is kept in the text, so the expected strings also fix each
        // piece's direction. The square's top is drawn from x 90 to 10 and so reads "80,80-20,80".
        pEntity->GetStartPoint(&s);
        pEntity->GetEndPoint(&e);
        char text[96];
        const int type = pEntity->GetType();
        const char* kind = type == DR2D_TYPE_ARC ? "arc " : type == DR2D_TYPE_ELLIPSE ? "ellipse " :
                           type == DR2D_TYPE_CURVE ? "curve " : "";
        // A closed ellipse or circle has no meaningful ends, so it is told by its centre, and a
        // circle by its radius too. Everything else falls through to the form with two ends.
        if (type == DR2D_TYPE_ELLIPSE && !static_cast<CDR2D_Ellipse*>(pEntity)->IsArc()) {
            Geo2dPoint c;
            static_cast<CDR2D_Ellipse*>(pEntity)->GetCenter(&c);
            std::snprintf(text, sizeof text, "ellipse %g,%g", std::round(c.x), std::round(c.y));
        } else if (pEntity->GetType() == DR2D_TYPE_ARC && !static_cast<CDR2D_Arc*>(pEntity)->IsArc()) {
            Geo2dPoint c;
            static_cast<CDR2D_Arc*>(pEntity)->GetCenter(&c);
            std::snprintf(text, sizeof text, "circle %g,%g %g", std::round(c.x), std::round(c.y),
                          std::round(static_cast<CDR2D_Arc*>(pEntity)->GetRadius()));
        } else {
            // Crossings are computed values. Rounding them to whole units keeps tiny errors, and
            // the odd heights where a free curve meets a line, out of the comparison.
            std::snprintf(text, sizeof text, "%s%g,%g-%g,%g", kind, std::round(s.x), std::round(s.y), std::round(e.x),
                          std::round(e.y));
        }
        pieces.push_back(text);
        // The pieces are live entities of their own, tied to no store and no group.
        EXPECT_TRUE(pEntity->IsLive());
        EXPECT_EQ(pEntity->GetStore(), nullptr);
        EXPECT_EQ(pEntity->GetOwnerGroup(), nullptr);
    }
    // This is plain string order, and the expected lists must be written in it: digits come before
    // letters, so line pieces stand ahead of "arc", "curve" and "ellipse".
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

using Pieces = std::vector<std::string>;

TEST(DisplayListRegion, FindsTheLoopAroundTheClick)
{
    const struct {
        const char* what;
        void (*build)(RegionScene&);
        double x, y;   // the click in drawing units
        Pieces pieces;
    } cases[] = {
        {"four overshooting lines: four trimmed pieces", [](RegionScene& s) { s.Square(); }, 50, 50,
         {"20,20-80,20", "20,80-20,20", "80,20-80,80", "80,80-20,80"}},
        {"a lone circle: the full circle", [](RegionScene& s) { s.Circle(100, 100, 30); }, 95, 110,
         {"circle 100,100 30"}},
        {"outside the square: nothing", [](RegionScene& s) { s.Square(); }, 120, 50, {}},
        {"left of the square: nothing", [](RegionScene& s) { s.Square(); }, 5, 50, {}},
        {"a line through a circle: the half the click is in", [](RegionScene& s) {
             // The line cuts the circle at (100, 70) and (100, 130). The click at x 110 lies right
             // of it, so the arc wanted is the one that runs counterclockwise from the lower
             // crossing to the upper.
             s.Circle(100, 100, 30);
             s.Line(100, 50, 100, 150);
         }, 110, 100, {"100,70-100,130", "arc 100,70-100,130"}},
        {"a diagonal halves the square", [](RegionScene& s) {
             // The diagonal ends exactly on the corners. The click (70, 40) is below it, so the
             // bottom and right sides remain and the top and left sides drop out.
             s.Square();
             s.Line(20, 20, 80, 80);
         }, 70, 40, {"20,20-80,20", "20,20-80,80", "80,20-80,80"}},
        {"the inner of two nested squares", [](RegionScene& s) {
             s.Square();
             s.Line(40, 40, 60, 40);
             s.Line(60, 40, 60, 60);
             s.Line(60, 60, 40, 60);
             s.Line(40, 60, 40, 40);
         }, 50, 50, {"40,40-60,40", "40,60-40,40", "60,40-60,60", "60,60-40,60"}},
        {"an open outline: nothing", [](RegionScene& s) {
             s.Line(20, 20, 80, 20);
             s.Line(80, 20, 80, 80);
             s.Line(80, 80, 20, 80);
         }, 50, 50, {}},
        {"an empty list: nothing", [](RegionScene&) {}, 50, 50, {}},
        {"a lone ellipse: the full ellipse", [](RegionScene& s) { s.Ellipse(100, 100, 0.4, 60, 30); }, 95, 110,
         {"ellipse 100,100"}},
        {"a line through an ellipse: the half the click is in", [](RegionScene& s) {
             s.Ellipse(100, 100, 0, 60, 30);
             s.Line(100, 50, 100, 150);
         }, 110, 100, {"100,70-100,130", "ellipse 100,70-100,130"}},
        {"an ellipse over a square's side: the square less the ellipse", [](RegionScene& s) {
             // The ellipse is centred on the right side and covers it from y 30 to 70. That side
             // therefore yields two pieces, joined by the ellipse's left half through (70, 50).
             s.Square();
             s.Ellipse(80, 50, 0, 10, 20);
         }, 50, 50, {"20,20-80,20", "20,80-20,20", "80,20-80,30", "80,70-80,80", "80,80-20,80", "ellipse 80,70-80,30"}},
        {"a free curve closing a U of lines", [](RegionScene& s) {
             // The curve's points are symmetric about x = 50, so it meets both uprights at the
             // same height, about 78. The uprights reach 80 and are trimmed there.
             s.Line(20, 20, 20, 80);
             s.Line(20, 20, 80, 20);
             s.Line(80, 20, 80, 80);
             s.Curve({P(10, 60), P(50, 100), P(90, 60)});
         }, 50, 50, {"20,20-20,78", "20,20-80,20", "80,20-80,78", "curve 20,78-80,78"}},
    };
    for (const auto& c : cases) {
        RegionScene scene;
        c.build(scene);
        std::vector<CDR2D_DisplayPrim*> found;
        // The click is given with y upwards while pixels count down from the top: (70, 40) becomes
        // pixel (70, 160).
        const int result = scene.list.FindRegion(int(c.x), 200 - int(c.y), found);
        EXPECT_EQ(result, c.pieces.empty() ? 0 : 1) << c.what;
        // The pieces' copies belong to the caller.
        std::vector<std::unique_ptr<CDR2D_Entity>> owned;
        // The copies are reached through their primitives. The owners must outlive the call to
        // Describe, which reads the entities, and each primitive must have an entity of its own or
        // one would be deleted twice.
        for (CDR2D_DisplayPrim* pPrim : found) owned.emplace_back(pPrim->GetEntity());
        EXPECT_EQ(Describe(found), c.pieces) << c.what;
        EXPECT_EQ(scene.list.GetPrims().size(), scene.entities.size()) << c.what << ": the list keeps its own";
    }
}

// Each mark takes the left side out of play as a boundary. The three sides left form an open
// outline, so a click in the middle finds nothing.
TEST(DisplayListRegion, HatchingDimensionsHiddenLayersAndColourZeroBoundNothing)
{
    const struct {
        const char* what;
        void (*mark)(RegionScene&, CDR2D_Entity* pLeft);
    } cases[] = {
        {"a hatching member", [](RegionScene& s, CDR2D_Entity* pLeft) {
             auto* pGroup = new CDR2D_Group;
             pGroup->SetGroupType(CDR2D_Group::kHatchGroup);
             // The owner joins the entities directly and not through Keep: it needs someone to
             // delete it but must not go on the display list.
             s.entities.emplace_back(pGroup);
             pLeft->SetOwnerGroup(pGroup);
         }},
        {"a dimension member", [](RegionScene& s, CDR2D_Entity* pLeft) {
             auto* pDimension = new CDR2D_Dimension(s.store.pLayer0);
             s.entities.emplace_back(pDimension);
             pLeft->SetOwnerGroup(pDimension);
         }},
        {"a hidden layer", [](RegionScene& s, CDR2D_Entity* pLeft) { pLeft->SetLayer(s.store.pLayer3), s.store.pLayer3->SetVisible(0); }},
        {"colour 0", [](RegionScene&, CDR2D_Entity* pLeft) { pLeft->SetColor(0); }},
    };
    for (const auto& c : cases) {
        RegionScene scene;
        scene.Square();
        // Taken before the mark runs, because a mark may append its group or dimension and back()
        // would then be that one.
        CDR2D_Entity* pLeft = scene.entities.back().get();
        c.mark(scene, pLeft);
        std::vector<CDR2D_DisplayPrim*> found;
        EXPECT_EQ(scene.list.FindRegion(50, 150, found), 0) << c.what;
        EXPECT_TRUE(found.empty()) << c.what;
        // The owner link was set on the line alone, without adding it as a child, so it is undone
        // by hand before the scene deletes both entities.
        pLeft->SetOwnerGroup(nullptr);
    }
}

}   // namespace
