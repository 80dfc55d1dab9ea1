/*
 * Checks the words that give a trimmed or holed freeform face its whole surface back. A test makes
 * a square B-spline sheet, cuts it with a solid built in another body, and hands the remaining
 * face set to $TrFreeSf2, which adds a copy, or the shell to $TrFreeSf3, which replaces the face.
 * $FfLoops records the resulting loops, and their areas tell a whole patch from a trimmed one.
 */
#include "FreeformWordSession.h"
#include "KitLists.h"

#include <numbers>

namespace {

class TrimWordTest : public FreeformWordSession {
protected:
    // A 100 x 100 sheet centred at the origin with a B-spline surface; its body and face.
    static std::pair<int, int> FreeFormSquare()
    {
        const auto sheet = Square(100);
        // The pair from Square is returned unchanged, so the tests rely on the face keeping its
        // number through the conversion.
        Do("[ " + LoopId(sheet.first, sheet.second) + " ] #m{3} $ConvPlane;");
        return sheet;
    }

    // A solid in a body of its own made by the text on a frame at the origin; its shell id.
    static std::string Tool(const std::string& text)
    {
        // The new body becomes the current one, so from here on the sheet has to be named by its
        // own body number.
        const int body = BodyOnFrame();
        Do(text + " $pop;");
        return ShellId(body, Shells(body).back());
    }
    static std::string Cylinder(double radius)
    {
        // The cylinder runs from z -50 to 50 and so passes right through the sheet at z 0, leaving
        // a full circle whatever the radius.
        return Tool("#c{Coord[0,0,-50]} #r{" + std::to_string(radius) + "} #l{100} #j{1} $Cylind");
    }

    // The sheet combined with the tool by the word; the sheet's faces after it.
    static std::vector<int> Cut(std::pair<int, int> sheet, const std::string& tool, const char* word)
    {
        // The result stays in the sheet's body, which is why the faces are read from there and not
        // from the tool's body.
        Do(ShellId(sheet.first, Shells(sheet.first).back()) + " " + tool + " " + word + " $pop;");
        return Faces(sheet.first);
    }

    static double TotalArea(int body, const std::vector<int>& faces)
    {
        double total = 0;
        for (const int face : faces) total += Area(body, face);
        return total;
    }
};

TEST_F(TrimWordTest, TrimmedAndHoledFacesAreCopiedWithTheirWholeSurface)
{
    // The area of a circle of radius 20, about 1256.6; the sheet without the hole would have
    // 10000.
    const double disc = std::numbers::pi * 400;
    const auto inner = FreeFormSquare();
    const std::vector<int> discs = Cut(inner, Cylinder(20), "$Inter4");
    ASSERT_EQ(discs.size(), 1u);
    ASSERT_NEAR(Area(inner.first, discs[0]), disc, 1e-5 * disc);
    Do(FaceSetOf(inner.first, discs) + " $TrFreeSf2 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    const int copy = Taken().front();
    EXPECT_NE(copy, discs[0]);
    EXPECT_NEAR(Area(inner.first, copy), 10000, 1e-2);
    EXPECT_EQ(rbLTrim(inner.first, copy), 0);
    EXPECT_NEAR(Area(inner.first, discs[0]), disc, 1e-5 * disc) << "the disc stays";

    const auto holed = FreeFormSquare();
    const std::vector<int> rings = Cut(holed, Cylinder(20), "$Differ4");
    ASSERT_EQ(rings.size(), 1u);
    ASSERT_EQ(rbLCloopNum(holed.first, rings[0]), 1);
    // Taken loops pile up over the runs, so they are emptied before each further run to keep the
    // count at 1.
    g_freeformTaken = {};
    Do(FaceSetOf(holed.first, rings) + " $TrFreeSf2 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    EXPECT_EQ(rbLCloopNum(holed.first, Taken().front()), 0) << "the copy has no hole";
    EXPECT_NEAR(Area(holed.first, Taken().front()), 10000, 1e-2);
    EXPECT_EQ(rbLCloopNum(holed.first, rings[0]), 1) << "the source keeps its hole";

    // A face with nothing to restore is still copied under a new number, and its area must match
    // far more closely than that of a restored one.
    const auto whole = FreeFormSquare();
    g_freeformTaken = {};
    Do(FaceSetOf(whole.first, {whole.second}) + " $TrFreeSf2 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    EXPECT_NE(Taken().front(), whole.second);
    EXPECT_NEAR(Area(whole.first, Taken().front()), 10000, 1e-6) << "a plain copy";
}

TEST_F(TrimWordTest, AFaceTrimmedAlongOneSideKeepsItsOtherEdges)
{
    const auto sheet = FreeFormSquare();
    const std::vector<int> rest =
        Cut(sheet, Tool("#c{Coord[40,0,-10]} #l{40} #l{120} #l{20} $Block"), "$Differ4");
    ASSERT_EQ(rest.size(), 1u);
    ASSERT_NEAR(Area(sheet.first, rest[0]), 7000, 1e-6);
    Do(FaceSetOf(sheet.first, rest) + " $TrFreeSf2 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    const int copy = Taken().front();
    EXPECT_NEAR(Area(sheet.first, copy), 10000, 1e-2);
    // The left side and the untouched parts of the top and bottom lie as they did; the right side is back.
    const std::vector<std::pair<std::array<double, 3>, std::array<double, 3>>> sides = {
        {{-50, -50, 0}, {-50, 50, 0}}, {{50, -50, 0}, {50, 50, 0}}};
    for (const auto& [a, b] : sides) {
        bool found = false;
        // An edge matches only if its box is flat in x at the side's position and spans y from -50
        // to 50. A side broken into two edges would not be found.
        for (const int edge : LoopEdgesOnce(sheet.first, copy)) {
            double box[6];
            raEBoundBox(sheet.first, edge, box);
            found = found || (std::fabs(box[0] - a[0]) < 1e-6 && std::fabs(box[3] - b[0]) < 1e-6 &&
                              std::fabs(box[1] - a[1]) < 1e-6 && std::fabs(box[4] - b[1]) < 1e-6);
        }
        EXPECT_TRUE(found) << "a side along x = " << a[0];
    }
}

TEST_F(TrimWordTest, AShellIsReplacedByItsWholePatch)
{
    const auto sheet = FreeFormSquare();
    const std::vector<int> discs = Cut(sheet, Cylinder(20), "$Inter4");
    ASSERT_EQ(discs.size(), 1u);
    const int shell = Shells(sheet.first).back();
    Do(ShellId(sheet.first, shell) + " $TrFreeSf3 $FfLoops;");
    ASSERT_EQ(TakenCount(), 1u);
    ASSERT_EQ(Taken().size(), 1u);
    // Unlike the face set word, this one removes the source face, so its old number must be dead
    // and the new patch must be the body's only face.
    EXPECT_EQ(rbLStatus(sheet.first, discs[0]), 0) << "the disc is gone";
    const std::vector<int> faces = Faces(sheet.first);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0], Taken().front());
    EXPECT_NEAR(Area(sheet.first, faces[0]), 10000, 1e-2);

    // Faces without trims or holes come back as they are.
    const auto whole = FreeFormSquare();
    g_freeformTaken = {};
    // The untouched face is returned under its own number, where $TrFreeSf2 would have made a
    // copy.
    Do(ShellId(whole.first, Shells(whole.first).back()) + " $TrFreeSf3 $FfLoops;");
    EXPECT_EQ(Taken(), std::vector<int>{whole.second});
}

}  // namespace
