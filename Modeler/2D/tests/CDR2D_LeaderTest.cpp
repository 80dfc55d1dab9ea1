// Leaders: the tip line, the shoulder under the text, the text upright along the shoulder, the tip mark, the tip
// test against the text's box, turns and scaling, and both stored forms.
#include "CDR2D_Leader.h"

#include "AnnotationTesting.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Solid.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>


using namespace entitytest;
using namespace annotationtest;

namespace {

// Builds a leader with its parts under it. A refused Build is reported without stopping, so the
// leader is still returned to the test. The default mark kind 5 gives a solid at the tip.
OwnedTree<CDR2D_Leader> Leader(Geo2dPoint tip, Geo2dPoint bend, Geo2dPoint end, Geo2dPoint textPoint,
                               const char* text = "AB", int markKind = 5, CDR2D_Layer* pLayer = nullptr)
{
    auto leader = MakeTree<CDR2D_Leader>(pLayer);
    EXPECT_EQ(leader->Build(tip, bend, end, textPoint, text, markKind), 1);
    return leader;
}

TEST(CDR2D_Leader, TipLineShoulderTextAndMark)
{
    AnnotationHost host;
    // The end is given at x 30, but the text starts at 12 and ends at 14, so the shoulder is cut
    // back to 14 and the stored end point moves with it.
    const auto leader = Leader(P(0, 0), P(10, 10), P(30, 10), P(12, 11));
    EXPECT_NEAR(leader->GetTipAngle(), kPi / 4, 1e-12);
    EXPECT_EQ(leader->GetShoulderAngle(), 0.0);
    const CDR2D_EntityList lines = leader->GetLeaderLines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectPoint(EndOf(*lines[0]), 10, 10, "the tip line to the bend");
    ExpectPoint(EndOf(*lines[1]), 14, 10, "the shoulder to under the text's far end");
    ExpectPoint(leader->GetEndPoint(), 14, 10, "the end point follows");
    ASSERT_EQ(leader->GetTipMarks().size(), 1u);
    EXPECT_EQ(leader->GetTipMarks()[0]->GetType(), DR2D_TYPE_SOLID);
    ExpectPoint(*leader->GetTextEntity()->GetOrigin(), 12, 11, "the text at its point");
    // The child order matters to code that walks the children, so it is pinned here as well as the
    // parts themselves.
    EXPECT_EQ(leader->GetChildren().front(), leader->GetTextEntity()) << "the text is made first";
}

TEST(CDR2D_Leader, WithoutShoulder)
{
    AnnotationHost host;
    // With bend and end at the same point the shoulder has no length, so no line is made for it
    // and its angle stays 0.
    const auto leader = Leader(P(0, 0), P(10, 10), P(10, 10), P(12, 11));
    EXPECT_EQ(leader->GetLeaderLines().size(), 1u);
    EXPECT_EQ(leader->GetShoulderAngle(), 0.0);
    // The text runs from x 0 to 2 while the tip is at 20, so the bend moves from 10 to 2 and keeps
    // its height.
    const auto pulled = Leader(P(20, 0), P(10, 10), P(10, 10), P(0, 11));
    ExpectPoint(pulled->GetBendPoint(), 2, 10, "a text ending left of the tip pulls the bend to its end");
    ExpectPoint(EndOf(*pulled->GetLeaderLines()[0]), 2, 10, "the tip line follows");
}

TEST(CDR2D_Leader, TextReadsUprightAlongTheShoulder)
{
    AnnotationHost host;
    // The shoulder's direction is taken from the bend at (10, 10) to the end. Where it points left
    // or down the text is turned by half a turn: pi becomes 0, and 3 pi / 2 becomes pi / 2.
    const struct {
        Geo2dPoint end;
        double shoulder, text;
    } cases[] = {
        {P(-10, 10), kPi, 0.0}, {P(10, -10), 3 * kPi / 2, kPi / 2}, {P(10, 30), kPi / 2, kPi / 2}, {P(30, 10), 0, 0},
    };
    for (const auto& c : cases) {
        const auto leader = Leader(P(0, 0), P(10, 10), c.end, P(10, 10));
        EXPECT_NEAR(leader->GetShoulderAngle(), c.shoulder, 1e-12) << c.shoulder;
        // An angle a rounding error below 0 could normalize to almost 2 pi. Adding 1e-9 first and
        // taking it off afterwards keeps such a value next to 0.
        EXPECT_NEAR(Normalized(leader->GetTextEntity()->GetAngle() + 1e-9) - 1e-9, c.text, 1e-9) << c.shoulder;
    }
    const auto leader = Leader(P(0, 0), P(10, 10), P(30, 10), P(12, 11), "AB", 6);
    EXPECT_TRUE(leader->GetTipMarks().empty()) << "ticks and slashes are no leader marks";
}

TEST(CDR2D_Leader, TipInTheTextsBox)
{
    AnnotationHost host;
    // Has to be set before the leaders are built, since they take their text sizes from the host.
    host.m_leader.PickUpStrWidth = 4.0;   // "ABCDE" is 10 long, 4 high
    // At pi / 2 the text runs up from the origin and its height extends to the left, so the box
    // covers x -4 to 0 and y 0 to 10: (-2, 5) is inside and (2, 5) is not. At 0 the box covers x 0
    // to 10 and y 0 to 4, with its edge counted as inside, hence 1 at (10, 4) and 0 at (10, 4.01).
    const struct {
        const char* what;
        Geo2dPoint tip, bend, end;
        int inside;
    } cases[] = {
        {"a text at pi/2, the tip in its box", P(-2, 5), P(0, 20), P(0, 0), 1},
        {"a text at pi/2, the tip on the other side", P(2, 5), P(0, 20), P(0, 0), 0},
        {"a text at 0, the tip on its far corner", P(10, 4), P(0, -5), P(20, -5), 1},
        {"a text at 0, the tip just above it", P(10, 4.01), P(0, -5), P(20, -5), 0},
    };
    for (const auto& c : cases) {
        const auto leader = Leader(c.tip, c.bend, c.end, P(0, 0), "ABCDE");
        EXPECT_EQ(leader->IsTipInText(), c.inside) << c.what;
    }
}

TEST(CDR2D_Leader, TurnsKeepTheTextUprightAndScaleTheSizes)
{
    AnnotationHost host;
    const auto leader = Leader(P(0, 0), P(10, 10), P(30, 10), P(12, 11));
    const Geo2dPoint centre = P(10, 10);
    const Geo2dVector zAxis {0, 0, 1};
    // Half a turn takes the shoulder from 0 to pi, while the text is put back to 0 instead of
    // hanging upside down.
    ASSERT_EQ(leader->Rotate(&centre, &zAxis, kPi), 1);
    EXPECT_NEAR(Normalized(leader->GetTextEntity()->GetAngle() + 1e-9) - 1e-9, 0.0, 1e-9);
    EXPECT_NEAR(leader->GetShoulderAngle(), kPi, 1e-12);

    CDR2D_Entity* pText = leader->GetTextEntity();
    // Detached before it is deleted, so the leader keeps no pointer to a freed child.
    leader->RemoveChild(pText);
    delete pText;
    ASSERT_EQ(leader->Rotate(&centre, &zAxis, kPi / 2), 1);
    EXPECT_NE(leader->GetTextEntity(), nullptr) << "a leader without text makes one";

    Geo2dMatrix doubling;
    // Elements 0, 5 and 10 are the diagonal of the 4 by 4 matrix, which doubles x, y and z. The
    // text height and the arrow size go from 4 to 8 along with the geometry.
    doubling.m[0] = doubling.m[5] = doubling.m[10] = 2.0;
    leader->Transform(doubling);
    EXPECT_EQ(leader->GetAttributeBlock().PickUpStrHight, 8.0);
    EXPECT_EQ(leader->GetAttributeBlock().PickUpArrow, 8.0);

    // GetAttributes hands sizes out in units of the drawing scale, so the 8.0 held in the block
    // comes back as 8 / 10 = 0.8.
    host.m_dScale = 10.0;
    tagLeaderAttr attr;
    leader->GetAttributes(&attr);
    EXPECT_EQ(attr.PickUpStrHight, 0.8) << "divided by the drawing scale";
    attr.PickUpType = 1;
    leader->SetAttributes(attr);
    // The changed kind is checked after a rebuild: the solid is gone and an arc stands in its
    // place. The four children are the text, the mark and two lines, so the old parts were
    // replaced, not added to.
    leader->Rebuild();
    EXPECT_EQ(CountOfType(*leader, DR2D_TYPE_SOLID), 0);
    ASSERT_EQ(leader->GetTipMarks().size(), 1u);
    EXPECT_EQ(leader->GetTipMarks()[0]->GetType(), DR2D_TYPE_ARC);
    EXPECT_EQ(leader->GetChildren().size(), 4u);
}

TEST(CDR2D_Leader, RecordWithTheTipMarkAndThreePoints)
{
    AnnotationHost host;
    Store store;
    // For kind 2 the third double is the direction of the tip line, pi / 4 for a line from (0, 0)
    // to (10, 10).
    const struct {
        int markKind;
        Bytes startMark;
    } cases[] = {
        {0, Doubles({0, 0, 0, 50})},
        {2, Doubles({0, 0, kPi / 4, 0.3})},
    };
    for (const auto& c : cases) {
        const auto leader = Leader(P(0, 0), P(10, 10), P(10, 10), P(12, 11), "AB", c.markKind, store.pLayer0);
        const Bytes prefix = Prefix(1, 0, 0, 1, 0);
        const Bytes body = RecordBody(*leader, &store.kernel);
        // The polyline record nests two mark records, the leader's kind at the start and kind 0 at
        // the end, then a point count and the x, y pairs. Three points are written even without a
        // shoulder, so (10, 10) appears as both bend and end.
        const Bytes polyline = Cat({prefix, CurveHeader(0), B({0}), Record(266, Cat({prefix, B({c.markKind}), c.startMark})),
                                    Record(266, Cat({prefix, B({0}), Doubles({0, 0, 0, 50})})), Le32(3),
                                    Doubles({0, 0, 10, 10, 10, 10})});
        // The text's body comes from the text itself, so this test pins where it is nested without
        // repeating its layout.
        const Bytes text = RecordBody(*leader->GetTextEntity(), &store.kernel);
        EXPECT_EQ(body, Cat({prefix, Record(263, polyline), Record(262, text)})) << c.markKind;

        const auto read = MakeTree<CDR2D_Leader>();
        ReadRecord(268, body, *read, &store.kernel);
        EXPECT_EQ(read->GetLayer(), store.pLayer0);
        EXPECT_EQ(read->GetAttributeBlock().PickUpType, c.markKind);
        ExpectPoint(read->GetBendPoint(), 10, 10, "the bend");
        EXPECT_EQ(read->GetLeaderText(), "AB");
        EXPECT_EQ(read->GetChildren().size(), leader->GetChildren().size()) << c.markKind;
    }

    // A polyline without three points leaves the points at the origin; a record without text has none.
    const Bytes prefix = Prefix(1, 0, 0, 1, 0);
    const Bytes twoPoints = Cat({prefix, Record(263, Cat({prefix, CurveHeader(0), B({0}),
                                                          Record(266, Cat({prefix, B({0}), Doubles({0, 0, 0, 50})})),
                                                          Record(266, Cat({prefix, B({0}), Doubles({0, 0, 0, 50})})),
                                                          Le32(2), Doubles({1, 2, 3, 4})}))});
    const auto read = MakeTree<CDR2D_Leader>();
    ReadRecord(268, twoPoints, *read, &store.kernel);
    ExpectPoint(read->GetTipPoint(), 0, 0, "the tip as constructed");
    EXPECT_EQ(read->GetTextEntity(), nullptr);
    EXPECT_EQ(read->GetChildren().size(), 1u) << "the tip line alone: the record's mark is of kind 0";
    const Bytes written = RecordBody(*read, &store.kernel);
    // The length is put together from two bytes, low byte first, behind the outer prefix. Prefix,
    // the 6-byte header and that length make up the whole size, so nothing can follow the
    // polyline.
    const std::size_t polylineLength = written[prefix.size() + 2] | std::size_t(written[prefix.size() + 3]) << 8;
    EXPECT_EQ(written.size(), prefix.size() + 6 + polylineLength) << "no text sub-record after the polyline";
}

TEST(CDR2D_Leader, NativeFormWithRoles)
{
    AnnotationHost host;
    Store store;
    const auto leader = Leader(P(0, 0), P(10, 10), P(30, 10), P(12, 11), "AB", 5, store.pLayer3);
    CDR2D_Text* pText = leader->GetTextEntity();
    // Gives the text a second role bit. Only one role can survive storing, and the text role has
    // to win, or the reloaded leader would have two marks and no text.
    pText->SetAnnotationRole(pText->GetAnnotationRole() | (1 << CDR2D_Leader::kRoleTipMark));
    const Bytes bytes = NativeForm(*leader, &store.kernel);

    // Changed after storing and before the new leader is made, so the font seen after the read can
    // only have come from the host.
    host.m_leader.PickUpFont = "IPAゴシック";
    const auto read = MakeTree<CDR2D_Leader>();
    // ReadNative gets the form without its first four bytes, while the final comparison covers
    // them too.
    ReadNative(Bytes(bytes.begin() + 4, bytes.end()), *read, &store.kernel);
    ASSERT_EQ(read->GetChildren().size(), 4u);
    ASSERT_NE(read->GetTextEntity(), nullptr) << "the text that is also a mark is stored as the text";
    EXPECT_EQ(read->GetTipMarks().size(), 1u);
    EXPECT_EQ(read->GetLeaderLines().size(), 2u);
    ExpectPoint(read->GetEndPoint(), 14, 10, "the points");
    EXPECT_EQ(read->GetAttributeBlock().PickUpFont, "IPAゴシック") << "the font is not stored";
    EXPECT_EQ(read->GetLeaderText(), "AB");
    EXPECT_EQ(NativeForm(*read, &store.kernel), bytes) << "stored again the same";
}

}  // namespace
