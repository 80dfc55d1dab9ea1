/*
 * Runs $MoldHole on plates and wire circles and reads back the file it writes. The plates are cut
 * by tool cylinders in bodies of their own, then handed to the word as bodies, shells or faces.
 * The failing cases also check that no file is left behind.
 */
#include "MouldTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

class HoleListWordTest : public MouldWordSession {
protected:
    // The 100 x 60 x 20 plate on z = 0 with through holes of four-sided cylinders; its body.
    static int Plate(const std::vector<std::array<double, 3>>& holes)
    {
        const int plate = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #l{100} #l{60} #l{20} $Block $pop;");
        for (const auto& [x, y, r] : holes) {
            // The tool starts 10 below the plate and is 40 long, so it spans z -10 to 30 and
            // passes both faces of the 20 thick plate with 10 to spare; no face of the tool falls
            // on a face of the plate.
            BodyOnFrame("#h{Plane[[0,0,-10],[0,0,1],[1,0,0]]}");
            // Four sides give each rim as several arcs, so the word has to join them before it can
            // list a circle.
            Do(Coord(x, y, 0) + " #r{" + std::to_string(r) + "} #l{40} #j{4} $Cylind $pop;");
            Do(BodyId(plate) + " " + BodyId(rbBCurrent()) + " $differ2 $pop;");
        }
        return plate;
    }

    static std::string Hole(const std::string& path, const std::string& bodies, const std::string& shells,
                            const std::string& loops)
    {
        return FileLiteral(path) + " " + bodies + " " + shells + " " + loops + " #F{FID[1]} $MoldHole;";
    }
};

TEST_F(HoleListWordTest, PlateHolesAreListedSortedOnce)
{
    // Given unsorted, to show that the word does the sorting.
    const int plate = Plate({{10, 0, 5}, {-10, 0, 5}, {0, 20, 3}});
    const int bottom = FaceFacing(plate, -1);
    ASSERT_NE(bottom, 0);
    const Lines expected{"3.000000,0.000000,20.000000", "5.000000,-10.000000,0.000000",
                         "5.000000,10.000000,0.000000"};
    const std::string path = PathOf("holes.csv");
    const int frame = rbFCurrent();
    const std::string bodies = "[ " + BodyId(plate) + " ]", loops = "[ " + LoopId(plate, bottom) + " ]";
    Do(Hole(path, bodies, "[ ]", "[ ]"));
    EXPECT_EQ(FileLines(path), expected);
    // Writes to the same path again, so the equal lines also show that the old contents are
    // replaced and not added to.
    Do(Hole(path, "[ ]", "[ ]", loops));
    EXPECT_EQ(FileLines(path), expected);
    // The same holes are now reached through the body, its shell and its face at once, and still
    // appear once.
    Do(Hole(path, bodies, "[ " + ShellId(plate, Shells(plate).front()) + " ]", loops));
    EXPECT_EQ(FileLines(path), expected);
    EXPECT_EQ(rbFCurrent(), frame) << "the current frame is restored";
}

// Circles drawn either way round in the work plane count; one out of it does not.
TEST_F(HoleListWordTest, WireCirclesOfEitherTurnAreListed)
{
    const int body = BodyOnFrame();
    // A full circle parallel to the work plane: start and end are the same point, and normalZ of 1
    // or -1 sets the turn.
    auto circle = [](double r, double x, double z, double normalZ) {
        dbCurve c{};
        cv_MallocCurve(&c, dbCurveArc);
        *static_cast<dbCvArc*>(c.data) = dbCvArc{r, {x, 0, z}, {0, 0, normalZ}, {x + r, 0, z}, {x + r, 0, z}};
        return c;
    };
    OneEdge(circle(4, 0, 0, -1));
    OneEdge(circle(2, 30, 0, 1));
    // At z = 5 this one lies off the work plane z = 0, so it is missing from the expected lines.
    OneEdge(circle(1, 60, 5, 1));
    const std::string path = PathOf("wires.csv");
    Do(Hole(path, "[ " + BodyId(body) + " ]", "[ ]", "[ ]"));
    EXPECT_EQ(FileLines(path), (Lines{"2.000000,30.000000,0.000000", "4.000000,0.000000,0.000000"}));
}

TEST_F(HoleListWordTest, NoHoleOrNoFileIsAnError)
{
    const int plate = Plate({});
    const std::string path = PathOf("holes.csv");
    Fails(Hole(path, "[ " + BodyId(plate) + " ]", "[ ]", "[ ]"), 3899);
    EXPECT_FALSE(std::filesystem::exists(path));
    // This plate does have a hole, so the failures below come from the file name and not from an
    // empty list.
    const int holed = Plate({{0, 0, 5}});
    // A folder cannot be opened as a file for writing.
    Fails(Hole(m_folder.string(), "[ " + BodyId(holed) + " ]", "[ ]", "[ ]"), 3898);
    Fails(Hole("", "[ " + BodyId(holed) + " ]", "[ ]", "[ ]"), 3898);
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

}  // namespace
