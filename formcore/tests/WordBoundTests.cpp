// Counts and sizes past the kit's sense of scale and reach: refused with 2007 at once, before they become a sink of
// time and memory, and with the model as it was.
#include "WireWordSession.h"

#include <functional>

#include "KitErrors.h"
#include "testing/RunCost.h"

namespace {

class WordBoundTest : public WireWordSession {
protected:
    // What a refused word must leave as it was: for every live body the highest numbers of its elements, seams,
    // points and roles, and its live faces.
    static std::vector<std::vector<int>> ModelNumbers()
    {
        std::vector<std::vector<int>> numbers;
        for (int b = 1; b <= rbMBodyNumber(rbMCurrent()); ++b) {
            if (rbBInStatus(b) != 1)
                continue;
            std::vector<int> of = {b,
                                   rbBLoopNumber(b),
                                   rbBEdgeNumber(b),
                                   rbBVertexNumber(b),
                                   rbBSeamNumber(b),
                                   rbBPointNumber(b),
                                   rbBRoleNumber(b)};
            for (int loop = 1; loop <= rbBLoopNumber(b); ++loop)
                of.push_back(rbLStatus(b, loop));
            numbers.push_back(of);
        }
        dbErrCode = 0;
        return numbers;
    }

    // A 600 x 150 x 900 block in a body of its own; its shell.
    static std::string Block()
    {
        const int block = BlockBody();
        return ShellId(block, Shells(block).front()) + " ";
    }

    // The upward face of a 600 x 150 x 900 block in a body of its own.
    static std::string BlockTop()
    {
        const int block = BlockBody();
        for (int loop = 1; loop <= rbBLoopNumber(block); ++loop) {
            double normal[3] = {};
            rbLNormal(block, loop, normal);
            if (rbLStatus(block, loop) == 1 && rbLGCType(block, loop) == 4 && normal[2] > 0.5)
                return LoopId(block, loop) + " ";
        }
        ADD_FAILURE() << "no top face";
        return "";
    }

    // A closed 1000 x 1000 outline in a body of its own; its shell.
    static std::string Outline()
    {
        const int outline = BodyOnFrame();
        Do("[ " + Coord(0, 0, 0) + Coord(1000, 0, 0) + Coord(1000, 1000, 0) + Coord(0, 1000, 0) + "] #m{1} $polyln;");
        return ShellId(outline, Shells(outline).front()) + " ";
    }

    // The far end of a 90 degree arc of radius 20 in a body of its own.
    static std::string ArcEnd()
    {
        const int wire = BodyOnFrame();
        Do(Free(0, 100) + Free(20, 100) + "#a{90} #m{0} #m{0} $arcX1 $pop;");
        const std::vector<int> edges = LiveEdgesOf(wire);
        if (edges.empty()) {
            ADD_FAILURE() << "no arc";
            return "";
        }
        int v1 = 0, v2 = 0;
        rbEVertex(wire, edges.back(), &v1, &v2);
        return Id("J", "JID", {wire, edges.back(), v2}) + " ";
    }
};

TEST_F(WordBoundTest, HostileCountsAndSizesAreRefusedAtOnceLeavingTheModel)
{
    const std::function<std::string()> cases[] = {
        [] { return Block() + "#K{1000} #K{1000} #K{0} #W{1} #W{1} #W{0} $arCpyShl2;"; },
        [] { return Block() + "#K{100} #K{100} #K{0} #W{1} #W{1} #W{0} $arCpyShl2;"; },
        [] {
            return "[ " + Outline() +
                   "] #W{0} #t{XY[[0,0]]} #m{0} #m{0} #W{0.01} #W{0.01} #W{10} #m{0} #W{0} #W{0} #m{1} $PavingStone;";
        },
        [] {
            return "[ " + Outline() +
                   "] #W{0} #t{XY[[0,0]]} #m{0} #m{0} #W{5} #W{5} #W{10} #m{1} #W{0} #W{0} #m{1} $PavingStone;";
        },
        [] { return Block() + "#v{Coord[1,0,0]} #m{0} #K{2147483647} #W{0} #W{0} #m{0} #m{0} $StoneShellJoint;"; },
        [] { return Block() + "#v{Coord[1,0,0]} #m{1} #K{2147483647} #W{0.001} #W{0} #m{0} #m{0} $StoneShellJoint;"; },
        [] { return ArcEnd() + "#K{2} #l{1e12} $ExtndX4;"; },
        [] { return ArcEnd() + "#K{2} #l{1000} $ExtndX4;"; },
        [] { return ArcEnd() + "#K{1} #l{720} $ExtndX4;"; },
        [] { return ArcEnd() + "#K{0} #l{1e12} $ExtndX4;"; },
        [] { return "#t{XY[[0,0]]} #u{Coord[1,0,0]} #r{1e300} #r{1e300} #a{0} #a{90} $EllipseArcX1;"; },
        [] { return "#t{XY[[0,0]]} #u{Coord[1,0,0]} #r{20} #r{1e8} #a{0} #a{90} $EllipseArcX1;"; },
        [] { return BlockTop() + "#c{Coord[0,0,900]} #r{5} #l{-3} #r{2.5} #l{-10} [ ] $ScrewHole1;"; },
        [] { return BlockTop() + "#c{Coord[0,0,900]} #r{5} #l{3} #r{2.5} #l{0} [ ] $ScrewHole1;"; },
        [] { return BlockTop() + "#c{Coord[0,0,900]} #r{5} #l{0} #r{2.5} #l{10} [ #m{0} #m{1} ] $ScrewHole1;"; },
    };
    for (const auto& make : cases) {
        const std::string text = make();
        SCOPED_TRACE(text);
        const auto before = ModelNumbers();
        ioCiStat status{};
        const RunCost cost = CostOf([&] {
            dbErrCode = 0;
            status = Run(text.c_str());
        });
        EXPECT_EQ(status.status, 2);
        EXPECT_EQ((status.code >> 10) & 0xfff, kErrOutOfRange);
        EXPECT_LT(cost.cpuSeconds, 3.0);
        EXPECT_LT(cost.peakGrowthBytes, 1e9);
        Run(";!");
        EXPECT_EQ(ModelNumbers(), before);
    }
}

}  // namespace
