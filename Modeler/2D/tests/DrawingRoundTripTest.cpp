// A drawing with every kind built here, a nested group and lines on a guide layer through the drawing file
// (compound and plain) and the native archive; and what the native archive refuses.
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "CDR2D_Dot.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"
#include "CDR2D_Solid.h"
#include "2D/CDR2D_Text.h"
#include "2D/DrawingFile.h"
#include "EntityTesting.h"
#include "2D/Geo2d.h"
#include "2D/NativeArchive.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace entitytest;

namespace {

// Hands back the pointer with its own type, so a call such as Set can be chained onto the added
// entity. Arcs, ellipses and the text below get their values this way, after they have joined the
// kernel, while the lines, the curve and the groups are filled first.
template <class Entity>
Entity* Add(CDR2D_Kernel& kernel, Entity* pEntity)
{
    pEntity->AddToKernel(&kernel, 1);
    return pEntity;
}

// Every kind the files hold, a group with a nested group, and a construction line.
void FillEveryKind(Store& store)
{
    CDR2D_Kernel& kernel = store.kernel;
    kernel.SetCurrentLayer(store.pLayer3);
    kernel.SetCurrentGuideLayer(store.pGuide);
    auto* pLine = new CDR2D_Line(store.pLayer3);
    const Geo2dPoint a = P(0, 0), b = P(100, 0);
    pLine->Set(&a, &b, 1, 2);
    Add(kernel, pLine);
    auto* pGuideLine = new CDR2D_Line(store.pGuide);
    // Ends 1e10 out on either side make this line practically endless, so the round trip also has
    // to carry very large coordinates.
    const Geo2dPoint g1 = P(-1e10, 5), g2 = P(1e10, 5);
    pGuideLine->Set(&g1, &g2, 0, 1);
    Add(kernel, pGuideLine);
    const Geo2dPoint centre = P(50, 50), s = P(60, 50), e = P(50, 60);
    // Start and end are the same point here; the next arc runs between two different points, (60,
    // 50) and (50, 60), so both cases go through the files.
    Add(kernel, new CDR2D_Arc(store.pLayer3))->Set(&centre, &s, &s, 0, 1);
    Add(kernel, new CDR2D_Arc(store.pLayer3))->Set(&centre, &s, &e, 3, 1);
    Add(kernel, new CDR2D_Ellipse(store.pLayer3))->Set(0, &centre, 0.5, 20, 10, 0, 7, 0, 1);
    // The leading 1 makes this one an arc and 0.25 is its start angle; both are looked up again
    // after the drawing file is read.
    Add(kernel, new CDR2D_Ellipse(store.pLayer3))->Set(1, &centre, 0, 20, 10, 0.25, 2, 0, 1);
    Add(kernel, new CDR2D_Text(store.pLayer3))->Set("寸法ABC", 5, 4, 0.5, 0.3, 0, 1, 0, &centre, "ＭＳ 明朝");

    auto* pCurve = new CDR2D_Curve(store.pLayer3);
    for (const Geo2dPoint& point : {P(0, 10), P(10, 20), P(20, 10), P(30, 20)}) pCurve->GetDefiningPoints().Add(point);
    // The chord runs straight from (0, 10) to (30, 20) and so misses the two middle points: at x =
    // 10 it is at y = 13.3, not 20. A reader that kept this line instead of building a curve from
    // the defining points would fail the distance check.
    dbCvLine chord {{0, 10, 0}, {30, 20, 0}};
    const dbCurve chordCurve = Geo2dCurveOver(dbCurveLine, &chord);
    pCurve->Set(&chordCurve, 0, 1);
    Add(kernel, pCurve);

    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(store.pLayer3);
    pGroup->SetName("外");
    auto* pInner = new CDR2D_Group;
    pInner->SetLayer(store.pLayer0);
    auto* pInnerLine = new CDR2D_Line(store.pLayer0);
    const Geo2dPoint c = P(1, 1), d = P(2, 2);
    pInnerLine->Set(&c, &d, 0, 1);
    pInner->AddChild(pInnerLine);
    auto* pGroupedArc = new CDR2D_Arc(store.pLayer3);
    pGroupedArc->Set(&c, &d, &d, 0, 1);
    // The arc goes in before the inner group, so the nested group is child 1, where the drawing
    // file test expects it. Only the outer group is passed to Add; its members come along through
    // it.
    pGroup->AddChild(pGroupedArc);
    pGroup->AddChild(pInner);
    Add(kernel, pGroup);
}

// The kinds of the store's entities with their counts.
std::map<int, int> Kinds(const CDR2D_Kernel& kernel)
{
    // A kind not seen yet starts at 0. Comparing two of these maps catches a lost, added or
    // changed entity, but not a changed order.
    std::map<int, int> kinds;
    for (const CDR2D_Entity* pEntity : kernel.GetEntities()) ++kinds[pEntity->GetType()];
    return kinds;
}

// Null when the store holds none of the type. The tests use the result unchecked, so they ask only
// for kinds they have put in themselves.
const CDR2D_Entity* FirstOf(const CDR2D_Kernel& kernel, int type)
{
    for (const CDR2D_Entity* pEntity : kernel.GetEntities())
        if (pEntity->GetType() == type) return pEntity;
    return nullptr;
}

// The group that belongs to no group.
const CDR2D_Group* OuterGroup(const CDR2D_Kernel& kernel)
{
    // A nested group may stand in the entity list too, so the type alone is not enough; the
    // missing owner tells the outer one apart.
    for (const CDR2D_Entity* pEntity : kernel.GetEntities())
        if (pEntity->GetType() == DR2D_TYPE_GROUP && !pEntity->GetOwnerGroup()) return static_cast<const CDR2D_Group*>(pEntity);
    return nullptr;
}

using DrawingRoundTrip = TempFolderTest;

// Each form is written from the same store and read into a fresh one, so the second pass cannot be
// satisfied by what the first has read.
TEST_F(DrawingRoundTrip, ThroughTheDrawingFile)
{
    Store store;
    FillEveryKind(store);
    const std::map<int, int> written = Kinds(store.kernel);
    for (QdwFileForm form : {QdwFileForm::compound, QdwFileForm::plain}) {
        SCOPED_TRACE(form == QdwFileForm::compound ? "compound" : "plain");
        const std::string path = Path(form == QdwFileForm::compound ? "every.qdw" : "every-plain.qdw");
        CString message;
        ASSERT_EQ(WriteQdwFile(path.c_str(), store.kernel, form, {}, message), QdwWriteResult::written) << message;
        Store read;
        ASSERT_TRUE(ReadQdwFile(path.c_str(), read.kernel, message)) << message;
        EXPECT_EQ(Kinds(read.kernel), written);

        const auto* pGuideLine = read.kernel.GetEntities()[1];
        EXPECT_TRUE(pGuideLine->IsOnGuideLayer()) << "the construction line";
        const auto* pText = static_cast<const CDR2D_Text*>(FirstOf(read.kernel, DR2D_TYPE_TEXT));
        EXPECT_EQ(*pText->GetString(), "寸法ABC");
        EXPECT_TRUE(pText->GetReferencePoints().IsEmpty()) << "cleared after reading";
        const auto* pEllipse = static_cast<const CDR2D_Ellipse*>(read.kernel.GetEntities()[5]);
        EXPECT_EQ(pEllipse->IsArc(), 1);
        EXPECT_NEAR(pEllipse->GetStartAngle(), 0.25, 1e-9);
        const CDR2D_Group* pGroup = OuterGroup(read.kernel);
        EXPECT_EQ(pGroup->GetName(), "外");
        ASSERT_EQ(pGroup->GetChildren().size(), 2u);
        EXPECT_EQ(pGroup->GetChildren()[1]->GetType(), DR2D_TYPE_GROUP) << "the nested group";

        // A free curve comes back as a spline through its defining points.
        auto* pCurve = const_cast<CDR2D_Curve*>(static_cast<const CDR2D_Curve*>(FirstOf(read.kernel, DR2D_TYPE_CURVE)));
        EXPECT_EQ(pCurve->GetCurve()->kind, dbCurveBSpline);
        ASSERT_EQ(pCurve->GetDefiningPoints().GetSize(), 4);
        for (const Geo2dPoint& point : pCurve->GetDefiningPoints()) {
            // The distance starts at 1 so that a call which left it unset would fail the check
            // below.
            double t = 0, distance = 1;
            ASSERT_TRUE(Geo2dCurveDistance(pCurve->GetCurve(), &point, &t, &distance));
            EXPECT_NEAR(distance, 0, 1e-6);
        }
    }
}

TEST_F(DrawingRoundTrip, ThroughTheNativeArchive)
{
    Store store;
    FillEveryKind(store);
    // Solid, dot and point are added here only, and do not go through the drawing file test.
    auto* pSolid = new CDR2D_Solid(store.pLayer0);
    pSolid->SetTriangle(P(0, 0), P(1, 0), P(0, 1));
    Add(store.kernel, pSolid);
    auto* pDot = new CDR2D_Dot(store.pGuide);
    const Geo2dPoint at = P(3, 3);
    pDot->Set(&at, 1);
    Add(store.kernel, pDot);
    Add(store.kernel, new CDR2D_Point(store.pLayer3));
    store.kernel.SetTitle("題");
    store.kernel.GetRevisions().Add("A");

    const std::string path = Path("every.native");
    CString error;
    ASSERT_TRUE(WriteDrawingArchiveFile(path.c_str(), store.kernel, error)) << error;
    // A bare kernel instead of a Store: the layers counted below can then come only from the
    // archive.
    CDR2D_Kernel read;
    read.SetHistoryMark(DR2D_HISTORY_NEW);
    read.CloseHistoryMark();
    // The whole read lies between this mark and its close, so the single Undo at the end has to
    // empty the store.
    read.SetHistoryMark("読込");
    ASSERT_TRUE(ReadDrawingArchiveFile(path.c_str(), read, error)) << error;
    read.CloseHistoryMark();
    EXPECT_EQ(Kinds(read), Kinds(store.kernel));
    EXPECT_EQ(read.GetTitle(), "題");
    EXPECT_EQ(read.GetRevisions().GetSize(), 1);
    ASSERT_EQ(read.GetDrawLayers().size(), 2u);
    ASSERT_EQ(read.GetGuideLayers().size(), 1u);
    EXPECT_EQ(read.GetCurrentLayer()->GetNumber(), 3);
    EXPECT_EQ(read.GetCurrentGuideLayer()->GetNumber(), kGuide1);
    // Compares pointers: the dot must refer to the very layer object the kernel lists, not to an
    // equal one.
    EXPECT_EQ(FirstOf(read, DR2D_TYPE_DOT)->GetLayer(), read.GetGuideLayers()[0]) << "an entity on a guide layer";
    const auto* pCurve = static_cast<const CDR2D_Curve*>(FirstOf(read, DR2D_TYPE_CURVE));
    EXPECT_TRUE(pCurve->GetDefiningPoints().IsEmpty()) << "the native form keeps the curve, not its points";
    const CDR2D_Group* pGroup = OuterGroup(read);
    ASSERT_EQ(pGroup->GetChildren().size(), 2u);
    for (const CDR2D_Entity* pChild : pGroup->GetChildren()) EXPECT_TRUE(pChild->IsLive()) << "members are in the store";
    EXPECT_EQ(read.Undo(nullptr), 0) << "the read is one history step";
    EXPECT_TRUE(read.GetEntities().empty());
}

// The native archive of a store: draw layer 0, guide layer 1 and the entities' forms given.
Bytes Archive(int drawLayers, const Bytes& entities, int currentLayer = 0)
{
    // The name is a length byte followed by its one character; the guide layer below has the same
    // shape.
    const Bytes layer0 = Cat({Le32(0), B({1, '0'}), Le32(0), Le32(1), Le32(1)});
    const Bytes guide = Cat({Le32(std::uint32_t(kGuide1)), B({1, 'G'}), Le32(0), Le32(1), Le32(1)});
    Bytes draw = Le32(std::uint32_t(drawLayers));
    for (int i = 0; i < drawLayers; ++i) draw = Cat({draw, layer0});
    // The entities argument must begin with its own count. The two layer numbers come last, the
    // current draw layer before the guide layer, which the case that is cut short depends on.
    return Cat({B({0}), Doubles({297, 210, 50}), Le32(1), Le32(50), Le32(4), Le32(0), Le32(0), Le32(0), Le32(0),
                Le32(0), Le32(0), Le32(0), Le32(0), Le32(0), Le32(0), draw, Le32(1), guide, entities,
                Le32(std::uint32_t(currentLayer)), Le32(std::uint32_t(kGuide1))});
}

// Gives the cause of the archive exception, or -1 when the load went through.
int ReadArchive(const Bytes& bytes, CDR2D_Kernel& kernel)
{
    return LoadFailure(bytes, [&](CArchive& ar) { kernel.Serialize(ar); });
}

TEST(NativeArchive, MalformedArchivesChangeNothing)
{
    // One line from (0, 0) to (1, 1): its type code, its own data, then the part written by
    // NativeBase.
    const Bytes line = Cat({Le32(2), Le32(0), Doubles({0, 0, 1, 1}), NativeBase(0, 1, 1)});
    const Bytes whole = Archive(1, Cat({Le32(1), line}));
    // The closing zero is the member count. In its case the line follows the group, so the group
    // must be read to its exact end for the line to be found.
    const Bytes emptyGroup = Cat({Le32(128), B({0}), B({0}), NativeBase(0, 1, 1), Le32(0)});
    const struct {
        const char* what;
        Bytes bytes;
        int cause;
        std::size_t entities;
    } cases[] = {
        {"a line", whole, -1, 1},
        {"a group without members is left out", Archive(1, Cat({Le32(2), emptyGroup, line})), -1, 1},
        {"no draw layer", Archive(0, Cat({Le32(1), line})), CArchiveException::badIndex, 0},
        {"type code 3", Archive(1, Cat({Le32(1), Le32(3), NativeBase(0, 1, 1)})), CArchiveException::badIndex, 0},
        {"a negative entity count", Archive(1, Le32(std::uint32_t(-1))), CArchiveException::badIndex, 0},
        {"a negative current layer", Archive(1, Cat({Le32(1), line}), -2), CArchiveException::badIndex, 0},
        {"cut short", Bytes(whole.begin(), whole.end() - 6), CArchiveException::endOfFile, 0},
    };
    for (const auto& c : cases) {
        Store store;
        EXPECT_EQ(ReadArchive(c.bytes, store.kernel), c.cause) << c.what;
        EXPECT_EQ(store.kernel.GetEntities().size(), c.entities) << c.what;
        // A fresh Store has two draw layers. A good read adds the archive's one, 2 + 1 = 3; a
        // refused one must leave the two.
        EXPECT_EQ(store.kernel.GetDrawLayers().size(), c.cause == -1 ? 3u : 2u) << c.what;
    }
}

TEST_F(DrawingRoundTrip, NativeWriterRefusesWhatCouldNotBeReadAgain)
{
    const std::string path = Path("kept.native");
    WriteFile(path, B({'o', 'l', 'd'}));
    // Reads the file again at each call, so it can be asked after each refusal whether the old
    // content is still there.
    const auto kept = [&path] { return FileBytes(path) == B({'o', 'l', 'd'}); };

    // One draw layer but no guide layer, so just one of the two conditions in the message is
    // broken.
    CDR2D_Kernel noGuides;
    noGuides.AddDrawLayer(new CDR2D_Layer(0, "0", 0), 1);
    CString error;
    EXPECT_FALSE(WriteDrawingArchiveFile(path.c_str(), noGuides, error));
    EXPECT_EQ(error, "図面ファイル「" + path + "」を保存できませんでした。\n描画レイヤーと補助線レイヤーがそれぞれ一つ以上必要です。");
    EXPECT_TRUE(kept());

    // A segmented curve whose pieces do not meet has no single curve to be stored as.
    Store store;
    // The first piece ends at (1, 0) and the second starts at (5, 5). Joining them into a
    // segmented curve still succeeds; the refusal comes only when the archive is written.
    dbCvLine a {{0, 0, 0}, {1, 0, 0}}, b {{5, 5, 0}, {6, 5, 0}};
    dbCurve pieces[2] = {Geo2dCurveOver(dbCurveLine, &a), Geo2dCurveOver(dbCurveLine, &b)};
    const CurveSeq apart {2, pieces};
    dbCurve joined;
    Geo2dInitCurve(&joined);
    ASSERT_TRUE(Geo2dSeqToSegmentedCurve(&apart, &joined));
    auto* pCurve = new CDR2D_Curve(store.pLayer0);
    pCurve->Set(&joined, 0, 1);
    Geo2dFreeCurve(&joined);
    Add(store.kernel, pCurve);
    EXPECT_FALSE(WriteDrawingArchiveFile(path.c_str(), store.kernel, error));
    EXPECT_EQ(error.find("図面ファイル「" + path + "」を保存できませんでした。"), 0u) << error;
    EXPECT_TRUE(kept());
}

}  // namespace
