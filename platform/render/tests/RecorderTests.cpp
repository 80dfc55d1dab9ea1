// Polygonal primitives, references and lists, instances, attachments, dead and foreign handles, planned
// failures, and the call log.
#include <gtest/gtest.h>

#include "lw/LiRecorder.h"

namespace {

// Checks the recorder that stands behind the kit's calls: what it keeps of primitives, references
// and attachments, which calls it refuses and what it logs. Calls that make something signal
// refusal with null, the others with a value other than zero. The LiRecorder functions then show
// the recorded state. That state is shared by the whole process, so it is reset before and after
// each test, which also starts the handle numbers again at 1.
class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override { LiRecorderReset(); }
    void TearDown() override { LiRecorderReset(); }

    // Results of the inner calls are ignored, since a refusal shows as null at the end. The
    // vertices all lie on one line, as the tests here depend on their number and not on their
    // shape.
    static LtPrimitive polygonal(int kind, int vertices)
    {
        LiPrimitiveBeginPolygonal(kind);
        for (int i = 0; i < vertices; ++i) {
            const float p[3] = {float(i), 0, 0}, n[3] = {0, 0, 1};
            LiPolygonalAddNewVertex(p, n);
        }
        return LiPrimitiveEndPolygonal();
    }
};

TEST_F(RecorderTest, PolygonalPrimitivesNeedTheVerticesOfTheirKind)
{
    // Kind 1 takes exactly three vertices, so two and four are refused. Kind 2 takes three or
    // more.
    struct Case {
        int kind, vertices;
        bool made;
    } cases[] = {{1, 3, true}, {1, 4, false}, {1, 2, false}, {2, 3, true}, {2, 6, true}, {2, 2, false}};
    for (const Case& c : cases) {
        const LtPrimitive p = polygonal(c.kind, c.vertices);
        EXPECT_EQ(p != nullptr, c.made) << c.kind << "/" << c.vertices;
        if (p) {
            EXPECT_EQ(LiRecorderPrimitive(p)->kind, c.kind);
            EXPECT_EQ(LiRecorderPrimitive(p)->positions.size(), size_t(3 * c.vertices));
        }
    }
    // The last case above was refused for having two vertices, and that refusal must still have
    // closed the primitive.
    EXPECT_EQ(LiPrimitiveEndPolygonal(), nullptr) << "none open";
    EXPECT_NE(LiPrimitiveBeginPolygonal(3), 0) << "unknown kind";
    const float p[3] = {0, 0, 0};
    // The unknown kind just refused must not have opened a primitive either.
    EXPECT_NE(LiPolygonalAddNewVertex(p, p), 0) << "none open";
    LiPrimitiveBeginPolygonal(1);
    EXPECT_NE(LiPrimitiveBeginPolygonal(1), 0) << "one open at a time";
}

TEST_F(RecorderTest, ListsTakeOverWhatIsAppendedAndInstancesTakeOverTheirList)
{
    const LtPrimitive a = polygonal(1, 3), b = polygonal(2, 4);
    const LtPrimRef ra = LiPrimitiveReferenceCreate(a), rb = LiPrimitiveReferenceCreate(b);
    // Appending to null starts a new list, while appending to a list gives back the same handle.
    // In both cases the appended reference is used up.
    LtPrimRef list = LiPrimitiveReferenceAppend(nullptr, ra);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(LiPrimitiveReferenceAppend(list, rb), list);
    EXPECT_EQ(LiRecorderListed(list), (std::vector<LtPrimitive>{a, b}));
    EXPECT_EQ(LiPrimitiveReferenceAppend(list, ra), nullptr) << "an appended reference is the list's now";

    const LtPrimitive instance = LiPrimitiveCreateInstance(list);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(LiRecorderPrimitive(instance)->parts, (std::vector<LtPrimitive>{a, b}));
    EXPECT_EQ(LiPrimitiveCreateInstance(list), nullptr) << "the list went to the instance";

    // A destroyed part stays valid for the instance that refers to it; a destroyed handle is dead to callers.
    LiPrimitiveDestroy(a);
    ASSERT_NE(LiRecorderPrimitive(a), nullptr);
    EXPECT_EQ(LiPrimitiveReferenceCreate(a), nullptr);
    EXPECT_NE(LiPrimitiveSetSidedness(a, 1), 0);
    // Three primitives were made and one destroyed. Its record is kept for the instance but no
    // longer counts as live.
    EXPECT_EQ(LiRecorderLivePrimitiveCount(), 2);
}

TEST_F(RecorderTest, AttachmentsNeedALivePrimitiveAndAHandle)
{
    const LtPrimitive p = polygonal(1, 3);
    const LtMaterial m = LiMaterialCreate();
    const LtShader s = LiShaderCreate(LI_CLASS_TEXTURE_SPACE, "auto axis");
    EXPECT_EQ(LiPrimitiveSetMaterial(p, m), 0);
    EXPECT_EQ(LiPrimitiveSetTextureSpace(p, s), 0);
    EXPECT_EQ(LiPrimitiveSetSidedness(p, 1), 0);
    EXPECT_EQ(LiRecorderPrimitive(p)->material, m);
    EXPECT_EQ(LiRecorderPrimitive(p)->textureSpace, s);
    EXPECT_EQ(LiRecorderPrimitive(p)->sides, 1);
    EXPECT_NE(LiPrimitiveSetMaterial(p, nullptr), 0);
    EXPECT_NE(LiPrimitiveSetTextureSpace(nullptr, s), 0);
    // The handle is valid but belongs to a material, so it must be refused although it is not
    // null.
    EXPECT_NE(LiPrimitiveSetSidedness(reinterpret_cast<LtPrimitive>(m), 1), 0) << "a foreign handle";
}

// The count starts when the failure is planned. The third polygon can succeed only if the planned
// failure also closed the second: otherwise its vertices would pile up to six, which kind 1
// refuses.
TEST_F(RecorderTest, APlannedFailureHitsTheNthCallOnly)
{
    LiRecorderFailCall("LiPrimitiveEndPolygonal", 2);
    EXPECT_NE(polygonal(1, 3), nullptr);
    EXPECT_EQ(polygonal(1, 3), nullptr);
    EXPECT_NE(polygonal(1, 3), nullptr);
}

TEST_F(RecorderTest, LogsEveryCallWithNamedHandles)
{
    const LtPrimitive p = polygonal(1, 3);
    const LtPrimRef r = LiPrimitiveReferenceCreate(p);
    const LtPrimRef list = LiPrimitiveReferenceAppend(nullptr, r);
    LiPrimitiveSetMaterial(p, LiMaterialCreate());
    LiPrimitiveDestroy(LiPrimitiveCreateInstance(list));
    // Names are a letter for the type and a number counted per type in order of making, and null
    // is written as 0. A nested call is logged before the call that takes its result, so the
    // material is made before it is set.
    const std::vector<std::string> expected = {
        "LiPrimitiveBeginPolygonal(1) -> 0",
        "LiPolygonalAddNewVertex([0 0 0],[0 0 1]) -> 0",
        "LiPolygonalAddNewVertex([1 0 0],[0 0 1]) -> 0",
        "LiPolygonalAddNewVertex([2 0 0],[0 0 1]) -> 0",
        "LiPrimitiveEndPolygonal() -> P1",
        "LiPrimitiveReferenceCreate(P1) -> R1",
        "LiPrimitiveReferenceAppend(0,R1) -> R2",
        "LiMaterialCreate() -> M1",
        "LiPrimitiveSetMaterial(P1,M1) -> 0",
        "LiPrimitiveCreateInstance(R2) -> P2",
        "LiPrimitiveDestroy(P2)",
    };
    EXPECT_EQ(LiRecorderCalls(), expected);
    // The prefix fits one create and one append. LiPrimitiveCreateInstance does not begin with it.
    EXPECT_EQ(LiRecorderCallsStartingWith("LiPrimitiveReference").size(), 2u);
}

}  // namespace
