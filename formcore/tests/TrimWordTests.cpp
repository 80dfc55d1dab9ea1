#include "FreeformWordSession.h"

#include <numbers>

namespace {

class TrimWordTest : public FreeformWordSession {
protected:
    // A 100 x 100 sheet centred at the origin with a B-spline surface; its body and face.
    static std::pair<int, int> FreeFormSquare()
    {
        const auto sheet = Square(100);
        Do("[ " + LoopId(sheet.first, sheet.second) + " ] #m{3} $ConvPlane;");
        return sheet;
    }

    // A solid in a body of its own made by the text on a frame at the origin; its shell id.
    static std::string Tool(const std::string& text)
    {
        const int body = BodyOnFrame();
        Do(text + " $pop;");
        return ShellId(body, Shells(body).back());
    }
    static std::string Cylinder(double radius)
    {
        return Tool("#c{Coord[0,0,-50]} #r{" + std::to_string(radius) + "} #l{100} #j{1} $Cylind");
    }

    // The sheet combined with the tool by the word; the sheet's faces after it.
    static std::vector<int> Cut(std::pair<int, int> sheet, const std::string& tool, const char* word)
    {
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
}

}  // namespace
