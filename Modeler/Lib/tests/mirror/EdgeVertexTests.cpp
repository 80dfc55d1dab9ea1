// Edges and vertices of a real kernel block (40 × 20 × 10, bottom centred at the origin, seen from
// above): what they read from the kernel, how the wire drawing rule colours and sizes them, the
// compiled curve list, and their pick names.
#include "Lib/Edge.h"
#include "ElementFixture.h"
#include "Lib/MirrorModel.h"
#include "Lib/Vertex.h"

#include <memory>

namespace {

// Adds one block and a known "Body" line width to the element fixture, whose tables and view the
// tests draw with. The numbers used below place the origin at pixel (100, 100) with one pixel per
// unit. The edge at y = -10 is therefore drawn at GL height 90 but picked at row 110, because GL
// counts rows upwards and the pick position counts them downwards.
class EdgeVertexTest : public ElementTest {
protected:
    void SetUp() override
    {
        ElementTest::SetUp();
        body = makeBlock();
        // The width checks count from this code. Code 1 gives a 1 pixel line and the next code 3
        // pixels, so another starting value would shift the expected widths.
        tables.Attribute(DA_BODY).lineWidth = 1;
    }

    // A built edge of the block that runs along x at the given y and z.
    std::unique_ptr<CEdge> EdgeAlongX(double y, double z)
    {
        // Edge numbers start at 1 and include the count itself. Searching by geometry keeps the
        // tests independent of the number the kernel gives to a particular edge.
        for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
            auto edge = std::make_unique<CEdge>(body, e);
            // At least two points are needed before the ends are compared; on an empty curve the
            // last index would be -1.
            if (edge->Build(&tables, nullptr, 1) != 1 || edge->curve.GetCount() < 2)
                continue;
            const CCoord a = edge->curve.GetPoint(0), b = edge->curve.GetPoint(edge->curve.GetCount() - 1);
            // Both ends must lie on the requested y and z, which rules out edges along y or z. The
            // x test then drops a curve whose ends coincide. For (-10, 0) this leaves the lower
            // edge at y = -10, whose ends are 40 apart in x.
            if (std::fabs(a.y - y) < 1e-6 && std::fabs(b.y - y) < 1e-6 && std::fabs(a.z - z) < 1e-6 &&
                std::fabs(b.z - z) < 1e-6 && std::fabs(a.x - b.x) > 1)
                return edge;
        }
        // ADD_FAILURE records the failure without leaving the function, so an unbuilt edge is
        // still returned and callers can dereference the result.
        ADD_FAILURE() << "no edge along x at y " << y << ", z " << z;
        return std::make_unique<CEdge>(body, 1);
    }

    // The x of the first line GL drew, in window pixels.
    static double FirstLineY(const std::vector<ColouredItem>& items)
    {
        // Items that are not lines are passed over. With no line in the list the result is -1, far
        // from the heights 90 and 110 that the stale-list test expects.
        for (const ColouredItem& item : items)
            if (item.isLine)
                return item.vertices[0].y;
        return -1;
    }

    int body = 0;
};

}  // namespace

TEST_F(EdgeVertexTest, AnEdgeReadsItsCurveNameAndIdFromTheKernel)
{
    auto edge = EdgeAlongX(-10, 0);
    EXPECT_EQ(edge->name, "稜線 " + std::to_string(body) + "-" + std::to_string(edge->number));
    EXPECT_GE(edge->curve.GetCount(), 2);
    // Build marks the compiled list stale; the first normal draw compiles it and clears the mark.
    EXPECT_EQ(edge->listStale, 1);
    CId id;
    // An edge id holds kind 4, then the body number and the edge number in separate words, unlike
    // the base element, which puts its own number in the body word.
    EXPECT_TRUE(edge->GetId(id).IsEqual(CId(4, 0, body, edge->number, 0)));
    EXPECT_EQ(dbErrCode, 0);

    // A second edge is used because the first already holds points, which would hide whether mode
    // 3 had read any. Success with an empty curve is the expected result.
    CEdge fresh(body, edge->number);
    EXPECT_EQ(fresh.Build(&tables, nullptr, 3), 1);
    EXPECT_EQ(fresh.curve.GetCount(), 0) << "mode 3 reads nothing";
}

TEST_F(EdgeVertexTest, AnEdgeWithoutACurveFailsToBuildAndDrawsNothing)
{
    // A block has 12 edges, so number 500 does not exist. The failed build must leave the low two
    // bits of the kernel error code clear and the edge still drawable as nothing.
    CEdge missing(body, 500);
    EXPECT_EQ(missing.Build(&tables, nullptr, 1), 0);
    EXPECT_EQ(missing.curve.GetCount(), 0);
    EXPECT_EQ(dbErrCode & 3, 0) << "level 2 is cleared";
    EXPECT_TRUE(Drawn([&] { missing.Draw(&tables, &view); }).empty());
}

TEST_F(EdgeVertexTest, StateBitsMoveAnEdgeFromTheNormalPassToTheStatePass)
{
    auto edge = EdgeAlongX(-10, 0);
    auto items = Drawn([&] { edge->Draw(&tables, &view); });
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(SameColour(items[0], tables.GetLayer(0)->attribute.material.color));

    // Once a state bit is set, the normal pass skips the edge and the state pass draws it, so an
    // edge is not drawn twice in two colours.
    edge->SetState(STATE_TARGET);
    EXPECT_TRUE(Drawn([&] { edge->Draw(&tables, &view); }).empty());
    items = Drawn([&] { edge->DrawState(&tables, &view, STATE_OWN); });
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_TARGET)));
    // The line width is read back from GL after the draw, so it shows what the last draw call left
    // set.
    EXPECT_EQ(Current(GL_LINE_WIDTH), 3.0f) << "one width code above the \"Body\" attribute's";
}

TEST_F(EdgeVertexTest, SelectedEdgesWidenUnlessTheStateAttributeHasWidthCodeTwo)
{
    auto edge = EdgeAlongX(-10, 0);
    // Width code 2 on the state attribute suppresses the widening, so the line stays at the "Body"
    // width of 1 pixel. A candidate is not widened even with code 1.
    const struct {
        int flags, stateWidth;
        float width;
    } cases[] = {{STATE_TARGET, 1, 3.0f}, {STATE_TARGET, 2, 1.0f}, {STATE_SELECT, 1, 3.0f},
                 {STATE_SELECT, 2, 1.0f}, {STATE_CANDIDATE, 1, 1.0f}};
    for (const auto& c : cases) {
        tables.Attribute(DA_TARGET).lineWidth = c.stateWidth;
        tables.Attribute(DA_SELECT).lineWidth = c.stateWidth;
        // The flags go straight to DrawEdge, so the edge's own state stays 0 and no case affects
        // the next.
        Drawn([&] { edge->DrawEdge(&tables, &view, c.flags); });
        EXPECT_EQ(Current(GL_LINE_WIDTH), c.width) << "flags " << c.flags << " code " << c.stateWidth;
    }
}

TEST_F(EdgeVertexTest, TheWorkPlaneViewHidesOrDimsEdgesOutside2D)
{
    auto edge = EdgeAlongX(-10, 0);
    edge->is2D = 0;
    // Mode 2 is the work-plane view. There an edge outside 2D is drawn if option 2 is on, at half
    // the layer colour unless it has an override.
    view.SetDisplayMode(2);
    const CColor layerColour = tables.GetLayer(0)->attribute.material.color;
    const CColor overrideColour(0.0f, 0.8f, 0.0f, 1.0f);
    const struct {
        const char* name;
        int option2, is2D;
        bool withOverride, drawn;
        CColor colour;
    } cases[] = {
        {"3D, option 2 off", 0, 0, false, false, layerColour},
        {"3D, option 2 on: dimmed", 1, 0, false, true, layerColour.Scaled(0.5f)},
        {"override stays undimmed", 1, 0, true, true, overrideColour},
        {"2D edge draws normally", 0, 1, false, true, layerColour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetOption(2, c.option2);
        edge->is2D = c.is2D;
        // Clearing the override first keeps the green of the third case from reaching the fourth,
        // which expects the layer colour.
        edge->DeleteAttribute();
        if (c.withOverride)
            edge->SetAttribute(CAttribute(overrideColour, 1, 1, 1));
        const auto items = Drawn([&] { edge->Draw(&tables, &view); });
        ASSERT_EQ(!items.empty(), c.drawn);
        if (c.drawn) {
            EXPECT_TRUE(SameColour(items[0], c.colour));
        }
    }
}

TEST_F(EdgeVertexTest, SpecialModesChooseTheirAttributes)
{
    auto edge = EdgeAlongX(-10, 0);
    // The loop mark and switch 14 stay set for the rest of the test, so the later steps also show
    // which rule wins.
    edge->ngLoop = 1;
    view.m_displaySwitches[14] = 1;
    auto items = Drawn([&] { edge->Draw(&tables, &view); });
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_NGLOOP))) << "NG loop in wire mode";

    // Mode 8 takes the hidden-wire colour although the edge is still marked as an NG loop.
    view.SetDisplayMode(8);
    items = Drawn([&] { edge->Draw(&tables, &view); });
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(SameColour(items[0], tables.Colour(DA_HIDDWIRE))) << "hidden-line mode";

    view.SetDisplayMode(1);
    view.m_bLineImage = 1;
    // With a state bit set the edge has to be drawn through DrawState, since Draw would skip it.
    // Black must win over both the target colour and the loop colour.
    edge->SetState(STATE_TARGET);
    items = Drawn([&] { edge->DrawState(&tables, &view, STATE_OWN); });
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(SameColour(items[0], CColor(0.0f, 0.0f, 0.0f, 1.0f))) << "line images are black";
}

TEST_F(EdgeVertexTest, AStaleCurveListIsRecompiledByTheNextNormalDrawOnly)
{
    auto edge = EdgeAlongX(-10, 0);
    const double oldY = FirstLineY(Drawn([&] { edge->Draw(&tables, &view); }));
    EXPECT_EQ(edge->listStale, 0);
    ASSERT_NE(edge->glLists[0], 0u);
    // Moving the points does not touch the compiled list. The height on screen therefore tells
    // which version was drawn: 90 for the old list at y = -10, 110 for a new one at y = 10.
    for (int i = 0; i < edge->curve.GetCount(); ++i) {
        CCoord p = edge->curve.GetPoint(i);
        p.y = 10;
        edge->curve.SetPoint(i, p);
    }
    edge->listStale = 1;   // as a curve rebuild leaves it
    // The hidden-wire pass replays the list without looking at the stale mark, and the mark must
    // survive it so that the following Draw recompiles.
    EXPECT_EQ(FirstLineY(Drawn([&] { edge->DrawHiddenWire(&tables, &view); })), oldY) << "replays the old list";
    const double newY = FirstLineY(Drawn([&] { edge->Draw(&tables, &view); }));
    EXPECT_NEAR(newY, 110.0, 0.5);
    EXPECT_NEAR(oldY, 90.0, 0.5);
    EXPECT_EQ(edge->listStale, 0);
}

TEST_F(EdgeVertexTest, PickedEdgesNameNumberAndKindUnlessHiddenLockedOrOnAClosedLayer)
{
    auto edge = EdgeAlongX(-10, 0);
    // The edge is captured by reference, so each call sees the flags as the blockers have just set
    // them.
    const auto pick = [&] { return Pick(100, 110, [&] { edge->DrawPickFiltered(&tables, &view, nullptr, 0); }); };
    auto hits = pick();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], (std::vector<unsigned>{unsigned(edge->number), 4}));

    const struct {
        const char* name;
        std::function<void()> set, reset;
    } blockers[] = {
        {"hidden", [&] { edge->visible = 0; }, [&] { edge->visible = 1; }},
        {"locked", [&] { edge->lock = 1; }, [&] { edge->lock = 0; }},
        {"layer hidden", [&] { tables.GetLayer(0)->visible = 0; }, [&] { tables.GetLayer(0)->visible = 1; }},
        {"layer locked", [&] { tables.GetLayer(0)->locked = 1; }, [&] { tables.GetLayer(0)->locked = 0; }},
    };
    // Each blocker is undone before the next, so every empty result comes from a single cause.
    for (const auto& b : blockers) {
        b.set();
        EXPECT_TRUE(pick().empty()) << b.name;
        b.reset();
    }
}

TEST_F(EdgeVertexTest, BlockCornersAreMirroredAndPickableButNotDotted)
{
    // Switch 3 allows vertex dots. It is on here so that the empty normal draw comes from the
    // corner's dot flag being 0.
    view.m_displaySwitches[3] = 1;
    CVertex corner(body, 1);
    EXPECT_EQ(corner.name, "頂点 " + std::to_string(body) + "-1");
    EXPECT_EQ(corner.Build(&tables, nullptr, 1), 1);
    EXPECT_EQ(corner.dot, 0);
    EXPECT_EQ(corner.stick, 0);
    // Absolute values are compared because the test does not rely on which of the eight corners is
    // number 1.
    EXPECT_EQ(std::fabs(corner.position.x), 20.0);
    EXPECT_EQ(std::fabs(corner.position.y), 10.0);
    CId id;
    EXPECT_TRUE(corner.GetId(id).IsEqual(CId(5, 0, body, 1, 0)));

    EXPECT_TRUE(Drawn([&] { corner.Draw(&tables, &view); }).empty());
    // The state pass and picking ignore the dot flag, so a corner without a dot can still be
    // highlighted and selected.
    EXPECT_EQ(Drawn([&] { corner.DrawState(&tables, &view, STATE_OWN); }).size(), 1u);
    const CPoint pixel = Pixel(corner.position.x, corner.position.y);
    const auto hits = Pick(pixel.x, pixel.y, [&] { corner.DrawPickFiltered(&tables, &view, nullptr, 0); });
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], (std::vector<unsigned>{1, 5}));
}

TEST_F(EdgeVertexTest, WireEndsAreStickVerticesInTheirOwnColour)
{
    ASSERT_EQ(run("#c{Coord[0,0,0]} #r{10} #l{30} #j{3} #j{4} #m{1} $hlxcv;"), 0);
    const int wire = rbBCurrent();
    std::unique_ptr<CVertex> end;
    // The search stops at the first vertex whose stick flag is set after Build, so no vertex
    // number of the wire is assumed.
    for (int v = 1; v <= rbBVertexNumber(wire) && !end; ++v) {
        auto vertex = std::make_unique<CVertex>(wire, v);
        vertex->Build(&tables, nullptr, 1);
        if (vertex->stick)
            end = std::move(vertex);
    }
    ASSERT_TRUE(end);
    EXPECT_EQ(end->dot, 1);
    end->SetAttribute(CAttribute(CColor(0.0f, 0.0f, 0.3f, 1.0f), 1, 1, 1));
    view.m_displaySwitches[3] = 1;

    // Switch 16 puts the stick colour above the override; with it off, the override shows until a
    // state colour replaces it. The sizes fit 2 × code + 1: code 1 gives 3, one code above gives 5
    // and three above gives 9.
    const struct {
        int switch16, flags;
        CColor colour;
        float size;
    } cases[] = {
        {1, 0, tables.Colour(DA_STICK_VERTEX), 3.0f},   // even with an override
        {0, 0, CColor(0.0f, 0.0f, 0.3f, 1.0f), 3.0f},
        {0, STATE_TARGET, tables.Colour(DA_TARGET), 9.0f},   // three codes above "Body"
        {0, STATE_SELECT, tables.Colour(DA_SELECT), 5.0f},   // one code above
    };
    for (const auto& c : cases) {
        view.m_displaySwitches[16] = c.switch16;
        const auto items = Drawn([&] { end->DrawVertex(&tables, &view, c.flags); });
        ASSERT_EQ(items.size(), 1u);
        EXPECT_FALSE(items[0].isLine);
        EXPECT_TRUE(SameColour(items[0], c.colour)) << "switch 16 " << c.switch16 << " flags " << c.flags;
        EXPECT_EQ(Current(GL_POINT_SIZE), c.size) << "flags " << c.flags;
    }

    view.m_displaySwitches[3] = 0;
    EXPECT_TRUE(Drawn([&] { end->Draw(&tables, &view); }).empty()) << "switch 3 off: no dots";
    // Switch 3 goes back on so that the last empty draw is due to the work-plane rule and not to
    // the switch.
    view.m_displaySwitches[3] = 1;
    view.SetDisplayMode(2);
    end->is2D = 0;
    EXPECT_TRUE(Drawn([&] { end->Draw(&tables, &view); }).empty()) << "outside 2D in the work-plane view";
}

TEST_F(EdgeVertexTest, AnEdgePickedThroughTheModelCarriesModelBodyEdgeAndKind)
{
    CModel model(rbMCurrent());
    tables.model = &model;
    model.Build(&tables, nullptr, 1);
    // Both filters are set because the pick has to pass through the body to reach its edges.
    tables.pickFilter[PF_BODIES] = tables.pickFilter[PF_EDGES] = 1;
    const auto hits = Pick(100, 110, [&] { model.DrawPickFiltered(&tables, &view, nullptr, 0); });
    // The model is a local object, so the tables drop their pointer before the first ASSERT, which
    // could return early.
    tables.model = nullptr;
    ASSERT_FALSE(hits.empty());
    // Seen from above, the upper and lower edges at y = -10 coincide, so more than one hit is
    // allowed and each is checked. Its names run model, body, edge, kind.
    for (const auto& names : hits) {
        ASSERT_EQ(names.size(), 4u);
        EXPECT_EQ(names[0], unsigned(rbMCurrent()));
        EXPECT_EQ(names[1], unsigned(body));
        EXPECT_EQ(names[3], 4u);
        const CEdge* edge = model.FindEdge(body, int(names[2]));
        ASSERT_NE(edge, nullptr);
        EXPECT_NEAR(edge->curve.GetPoint(0).y, -10.0, 1e-6) << "an edge under the cursor";
    }
}
