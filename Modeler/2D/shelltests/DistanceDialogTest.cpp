// The measuring dialogs: the distance of two points and the data of one entity, lengths in the input unit,
// directions in degrees.
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CDlg2DDistance.h"
#include "CDlg2DEntityInfo.h"
#include "SettingsSheetFixture.h"
#include "Wnd.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace {

using DistanceDialogTest = SettingsSheetTest;

TEST_F(DistanceDialogTest, LengthsInTheInputUnitAndTheDirection)
{
    // The first point is the origin. 30 and 40 give the length 50 and the angle atan(40/30) =
    // 53.13 degrees; in centimetres the lengths are divided by ten and the angle stays. A
    // direction straight down reads 270 and not -90, while dy keeps its sign.
    const struct {
        int unit;
        Geo2dPoint second;
        const char* distance;
        const char* angle;
        const char* dy;
    } cases[] = {{0, {30, 40, 0}, "：50.00", "：53.13", "：40.00"},
                 {2, {30, 40, 0}, "：5.00", "：53.13", "：4.00"},
                 {0, {0, -10, 0}, "：10.00", "：270.00", "：-10.00"}};
    for (const auto& c : cases) {
        g_cDr2dObj.SetInputUnit(c.unit);
        responder.Then(1342, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(7023), c.distance) << c.unit;
            EXPECT_EQ(d.Text(7024), c.angle) << c.unit;
            EXPECT_EQ(d.Text(7026), c.dy) << c.unit;
            d.Click(IDOK);
        });
        CDlg2DDistance dialog;
        dialog.DoModalWith(37603, Geo2dPoint{0, 0, 0}, c.second);
    }
    // The unit belongs to the global drawing object, so it is set back for the tests that follow.
    g_cDr2dObj.SetInputUnit(0);
}

using EntityInfoDialogTest = SettingsSheetTest;

Geo2dPoint At(double x, double y)
{
    return Geo2dPoint {x, y, 0.0};
}

Geo2dPoint OnCircle(double r, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return At(r * std::cos(a), r * std::sin(a));
}

// An arc about the origin, given by its end points and not by its angles. From 0 to 360 degrees
// these nearly coincide: rounding leaves the end's y at about -2e-15 for a radius of 10, and the
// arc must still count as a full circle.
std::unique_ptr<CDR2D_Arc> Arc(double r, double fromDegrees, double toDegrees)
{
    auto arc = std::make_unique<CDR2D_Arc>();
    const Geo2dPoint centre = At(0, 0);
    const Geo2dPoint start = OnCircle(r, fromDegrees);
    const Geo2dPoint end = OnCircle(r, toDegrees);
    arc->Set(&centre, &start, &end, 0, 1);
    return arc;
}

std::unique_ptr<CDR2D_Line> Line(double length)
{
    auto line = std::make_unique<CDR2D_Line>();
    const Geo2dPoint start = At(0, 0);
    const Geo2dPoint end = At(length, 0);
    line->Set(&start, &end, 0, 1);
    return line;
}

// bArc selects the kind and also the end value passed: 1.0 for an arc, 0.0 for the full ellipse.
std::unique_ptr<CDR2D_Ellipse> Ellipse(int bArc)
{
    auto ellipse = std::make_unique<CDR2D_Ellipse>();
    const Geo2dPoint centre = At(0, 0);
    ellipse->Set(bArc, &centre, 0.0, 10.0, 5.0, 0.0, bArc ? 1.0 : 0.0, 0, 1);
    return ellipse;
}

TEST_F(EntityInfoDialogTest, TemplateByKind)
{
    CDR2D_Group group;
    // The table holds bare pointers, so release() hands each entity over to the loop, which
    // deletes it. The group lives on the stack and is left out there. Its expected 0 means that
    // there is no template for it.
    const struct {
        const char* name;
        const CDR2D_Entity* entity;
        UINT want;
    } cases[] = {
        {"circle", Arc(10, 0, 360).release(), 1335},
        {"open arc", Arc(10, 0, 90).release(), 1336},
        {"line", Line(5).release(), 1334},
        {"full ellipse", Ellipse(0).release(), 1357},
        {"elliptic arc", Ellipse(1).release(), 1358},
        {"group", &group, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDlg2DEntityInfo::TemplateOf(*c.entity), c.want) << c.name;
        if (c.entity != &group) delete c.entity;
    }
}

// One entity shown: the rows asked for, with the unit and scale data given.
struct InfoCase {
    const char* name;
    // Makes the entity when its case runs; a unique_ptr could not be copied into the table from an
    // initializer list.
    std::function<std::unique_ptr<CDR2D_Entity>()> make;
    int unit;
    int scaleDiffers;
    // Multiplies the lengths when scaleDiffers is set: a line of 10 reads 20.00 at a ratio of 2.
    double ratio;
    // The same control means different things in different templates: 7021 is the circumference of
    // a circle, the start angle of an arc and the length of a line.
    std::vector<std::pair<int, const char*>> rows;
};

TEST_F(EntityInfoDialogTest, RowsOfLinesAndArcs)
{
    // The circle has 2π·10 = 62.83 and π·10² = 314.16. The arc runs across 0 degrees, so its start
    // is shown as -10 and the sweep is 20 and not -340; its length is 10·20·π/180 = 3.49.
    const InfoCase cases[] = {
        {"circle of radius 10", [] { return Arc(10, 0, 360); }, 0, 0, 1.0,
         {{7019, "：(0.00,0.00)"}, {7020, "：10.00"}, {7021, "：62.83"}, {7022, "：314.16"}}},
        {"arc from 350 to 10 degrees", [] { return Arc(10, 350, 10); }, 0, 0, 1.0,
         {{7021, "：-10.00"}, {7022, "：10.00"}, {7025, "：20.00"}, {7024, "：3.49"}}},
        {"a 100 mm line in cm", [] { return Line(100); }, 2, 0, 1.0, {{7021, "：10.00"}, {7020, "：(10.00,0.00)"}}},
        {"a layer at twice the drawing's scale", [] { return Line(10); }, 0, 1, 2.0, {{7021, "：20.00"}}},
    };
    CDR2D_Layer layer(7, "石", 0x0000FF);
    for (const InfoCase& c : cases) {
        g_cDr2dObj.SetInputUnit(c.unit);
        std::unique_ptr<CDR2D_Entity> entity = c.make();
        entity->SetLayer(&layer);
        const UINT nTemplate = CDlg2DEntityInfo::TemplateOf(*entity);
        responder.Then(int(nTemplate), [&](CDialogDriver& d) {
            for (const auto& [id, text] : c.rows) EXPECT_EQ(d.Text(id), text) << c.name << " " << id;
            EXPECT_EQ(d.Text(7027), "：実線") << c.name;
            EXPECT_EQ(d.Text(7028), "：極細") << c.name;
            EXPECT_EQ(d.Text(7030), "：7") << c.name;
            // The swatch in the layer's colour, one pixel in from its sides.
            int width = 0, height = 0;
            const std::vector<COLORREF> pixels = AfxGrabWindowPixels(d.Dialog().GetDlgItem(7029)->m_hWnd, &width, &height);
            // The pixel list is indexed as y * width + x; a swatch of this size is needed for the
            // point (1,1) to lie inside its border.
            ASSERT_GT(width, 2) << c.name;
            ASSERT_GT(height, 2) << c.name;
            EXPECT_EQ(pixels[size_t(height / 2) * size_t(width) + size_t(width / 2)], COLORREF(0x0000FF)) << c.name;
            EXPECT_EQ(pixels[size_t(1) * size_t(width) + 1], COLORREF(0x0000FF)) << c.name;
            EXPECT_NE(pixels[0], COLORREF(0x0000FF)) << c.name << ": the border left";
            d.Click(IDOK);
        });
        CDlg2DEntityInfo dialog(nullptr, nTemplate, entity.get());
        // Set before the dialog runs, because the handler reads the rows while it is open.
        dialog.SetScales(1.0, c.scaleDiffers, c.ratio);
        dialog.DoModal();
        entity->SetLayer(nullptr);
    }
    g_cDr2dObj.SetInputUnit(0);
}

TEST_F(EntityInfoDialogTest, AHatchLineHasItsOwnTitle)
{
    CDR2D_Group hatch;
    hatch.SetGroupType(56);
    // The bare pointer leaves ownership to the group, whose DeleteChildren at the end disposes of
    // the line. A unique_ptr kept here would delete it a second time.
    CDR2D_Line* pLine = Line(10).release();
    hatch.AddChild(pLine);
    // Filled by the handler, since the caption can be read only while the dialog is open.
    CString title;
    responder.Then(1334, [&](CDialogDriver& d) {
        title = d.Caption();
        d.Click(IDOK);
    });
    CDlg2DEntityInfo dialog(nullptr, 1334, pLine);
    dialog.DoModal();
    EXPECT_EQ(title, "図形情報-ハッチング線");
    // Comes last, as the dialog works on the line until DoModal has returned.
    hatch.DeleteChildren();
}

}  // namespace
