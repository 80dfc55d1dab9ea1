// Soil words: the fill of a grave plot built from outlines by kernel text, its heights from the site slab, its names.
#include "CustomWordSession.h"

#include "KitErrors.h"

#include <cmath>

namespace {

class SoilWordTest : public CustomWordSession {
protected:
    // The corners of a square of the side at the height, as a list of coordinates.
    static std::string Square(double x0, double y0, double side, double z0, double z1 = NAN)
    {
        if (std::isnan(z1)) z1 = z0;
        return "[ " + Coord(x0, y0, z0) + Coord(x0 + side, y0, z1) + Coord(x0 + side, y0 + side, z0) +
               Coord(x0, y0 + side, z0) + "]";
    }

    // A closed polyline through the corners in a new body; the soil word then takes its edges.
    static void Outline(const std::string& corners)
    {
        BodyOnFrame();
        Do(corners + " #m{1} $polyln;");
    }

    // Runs $Soil on the edges of the current body's outline; the soil body (0 when the word failed).
    static int SoilOfCurrentOutline()
    {
        const int outlineBody = rbBCurrent();
        std::string edges = "[ ";
        for (int e = 1; e <= rbBEdgeNumber(outlineBody); ++e)
            if (rbEStatus(outlineBody, e) == 1) edges += Id("E", "EID", {outlineBody, e}) + " ";
        const int before = rbMBodyNumber(rbMCurrent());
        dbErrCode = 0;
        const ioCiStat status = Run((edges + "] $Soil;").c_str());
        if (status.status != 0) {
            ADD_FAILURE() << "$Soil gave " << ((status.code >> 10) & 0xfff);
            return 0;
        }
        return rbMBodyNumber(rbMCurrent()) > before ? rbMBodyNumber(rbMCurrent()) : 0;
    }

    static int LiveBodies()
    {
        int live = 0;
        for (int b = 1; b <= rbMBodyNumber(rbMCurrent()); ++b) live += rbBInStatus(b) == 1;
        return live;
    }

    static double Volume(int body)
    {
        double result[4] = {};
        raBVolume(body, 8, nullptr, result);
        return result[0];
    }

    // The soil's volume and the heights of its bottom and top.
    static void ExpectPrism(int soil, double volume, double bottom, double top)
    {
        EXPECT_NEAR(Volume(soil), volume, 1e-6 * std::max(volume, 1.0));
        double box[6];
        raBBoundBox(soil, box);
        EXPECT_NEAR(box[2], bottom, 1e-6);
        EXPECT_NEAR(box[5], top, 1e-6);
    }

    // A 2000 x 2000 x 200 block named as the site.
    static void Site()
    {
        const int body = BodyOnFrame("#h{Plane[[-500,-500,0],[0,0,1],[1,0,0]]}");
        Do("#c{Coord[1000,1000,0]} #l{2000} #l{2000} #l{200} $Block;");
        Do(ShellId(body, Shells(body).front()) + " #U{\"敷地\"} $SetSName;");
    }
};

TEST_F(SoilWordTest, HeightsWithoutASite)
{
    const struct {
        const char* name;
        double z0, z1;  // the first edge runs from z0 to z1, the others lie at z0
        double volume, bottom, top;
    } cases[] = {
        {"above the ground: from 0 up to the outline", 100, 100, 1e8, 0, 100},
        {"first edge crossing the ground: a flat face at 0", -50, 50, 0, 0, 0},
        {"below the ground: from the outline's higher end up to 0", -100, -60, 6e7, -60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outline(Square(0, 0, 1000, c.z0, c.z1));
        const int soil = SoilOfCurrentOutline();
        ASSERT_NE(soil, 0);
        ExpectPrism(soil, c.volume, c.bottom, c.top);
        EXPECT_EQ(ReadText(soil, 1, 2, "BDNAME"), "土");
        EXPECT_EQ(ReadText(soil, 1, 3, "SHNAME"), "土");
        if (c.volume == 0) {
            double total = 0;
            for (int loop = 1; loop <= rbBLoopNumber(soil); ++loop) {
                double area = 0;
                if (rbLGCType(soil, loop) >= 3) raLSfarea(soil, loop, 8, &area);
                total += area;
            }
            EXPECT_NEAR(total, 1e6, 1e-3);
        }
    }
}

TEST_F(SoilWordTest, ASiteCarriesTheSoil)
{
    Site();
    const struct {
        const char* name;
        double z;
        double volume, bottom, top;
    } cases[] = {
        {"outline above the site", 500, 3e8, 200, 500},
        {"outline below the site's top: a flat face on it", 150, 0, 200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outline(Square(0, 0, 1000, c.z));
        const int soil = SoilOfCurrentOutline();
        ASSERT_NE(soil, 0);
        ExpectPrism(soil, c.volume, c.bottom, c.top);
    }
}

TEST_F(SoilWordTest, WiresAndUnnamedShellsAreNoSite)
{
    Site();
    // A body of a wire only and an unnamed block: neither is a site, and the wire no longer ends the search.
    BodyOnFrame();
    Do("[ #c{Coord[0,0,900]} #c{Coord[10,0,900]} ] #m{0} $polyln;");
    BodyOnFrame();
    Do("#c{Coord[500,500,0]} #l{100} #l{100} #l{400} $Block;");
    Outline(Square(0, 0, 1000, 500));
    const int soil = SoilOfCurrentOutline();
    ASSERT_NE(soil, 0);
    EXPECT_NEAR(Volume(soil), 3e8, 1e-6 * 3e8);
}

TEST_F(SoilWordTest, OutlinesThatMakeNoSingleFaceFail)
{
    // Two squares apart: two faces.
    BodyOnFrame();
    Do(Square(0, 0, 100, 50) + " #m{1} $polyln;");
    Do(Square(500, 0, 100, 50) + " #m{1} $polyln;");
    const int bodies = LiveBodies();
    const int outline = rbBCurrent();
    std::string edges = "[ ";
    for (int e = 1; e <= rbBEdgeNumber(outline); ++e) edges += Id("E", "EID", {outline, e}) + " ";
    Fails(edges + "] $Soil;", 3535);
    EXPECT_EQ(LiveBodies(), bodies) << "no soil body is left";

    // An open chain closes nothing.
    BodyOnFrame();
    Do("[ #c{Coord[0,0,10]} #c{Coord[100,0,10]} #c{Coord[100,100,10]} ] #m{0} $polyln;");
    const int open = rbBCurrent();
    Fails("[ " + Id("E", "EID", {open, 1}) + Id("E", "EID", {open, 2}) + "] $Soil;", 3471);
}

TEST_F(SoilWordTest, Soil2TakesTheFaceBesideTheSequenceUpToTheHeight)
{
    const int body = BodyOnFrame();
    Do(Square(0, 0, 1000, 0) + " #m{1} $polyln;");
    const std::string outline = ShellId(body, Shells(body).front());
    Do(outline + " $S2es1 " + outline + " #m{0} $laminaX #W{300} $Soil2;");
    const int soil = rbMBodyNumber(rbMCurrent());
    EXPECT_NEAR(Volume(soil), 3e8, 3e8 * 1e-6);
    EXPECT_EQ(ReadText(soil, 1, 2, "BDNAME"), "土");
    EXPECT_TRUE(Shells(body).empty()) << "the face went over into the soil";
}

TEST_F(SoilWordTest, Soil3LiftsThePickedOutlineToTheHeightPoint)
{
    const std::string anticlockwise = "[ #c{Coord[0,0,0]} #c{Coord[1000,0,0]} #c{Coord[1000,1000,0]} #c{Coord[0,1000,0]} ]";
    const std::string clockwise = "[ #c{Coord[0,0,0]} #c{Coord[0,1000,0]} #c{Coord[1000,1000,0]} #c{Coord[1000,0,0]} ]";
    const struct {
        const char* name;
        const std::string& outline;
        double height, volume;
    } cases[] = {
        {"above the work plane", anticlockwise, 250, 2.5e8},
        {"picked clockwise, above the work plane", clockwise, 250, 2.5e8},
        {"on the work plane: a flat face", anticlockwise, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BodyOnFrame();
        Do(c.outline + " " + Coord(300, 300, c.height) + " $Soil3;");
        const int soil = rbMBodyNumber(rbMCurrent());
        EXPECT_NEAR(Volume(soil), c.volume, 2.5e8 * 1e-6);
        EXPECT_EQ(ReadText(soil, 1, 2, "BDNAME"), "土");
        int named = 0;
        for (int loop = 1; loop <= rbBLoopNumber(soil); ++loop)
            named += ReadText(soil, loop, 3, "SHNAME") == std::optional<std::string>("土");
        EXPECT_GE(named, 1);
    }
}

TEST_F(SoilWordTest, Soil3RefusesTooFewOrCollinearPoints)
{
    BodyOnFrame();
    const int bodies = LiveBodies();
    Fails("[ #c{Coord[0,0,0]} #c{Coord[1000,0,0]} ] #c{Coord[0,0,250]} $Soil3;", 3471);
    Fails("[ #c{Coord[0,0,0]} #c{Coord[500,0,0]} #c{Coord[1000,0,0]} ] #c{Coord[0,0,250]} $Soil3;", 3471);
    EXPECT_EQ(LiveBodies(), bodies);
}

}  // namespace
