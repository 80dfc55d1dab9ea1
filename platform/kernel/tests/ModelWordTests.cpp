// Model words and the kit's model deletion; the word list of the model, frame, body and conversion families.
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include "KitLanguage.h"
#include "Lookup.h"
#include "ModelWordFixture.h"

namespace kit::lang {
namespace {

TEST_F(ModelWordTest, EveryWordOfTheFamiliesIsRegistered)
{
    const char* names[] = {
        "defrmdl", "selrmdl", "delrmdl", "getrmdl2", "M2B",                                           // models
        "deffrm1", "deffrm2", "deffrm3", "selfrm", "delfrm", "getfrm2", "getfrm3", "bndfrm", "bndfrm1",  // frames
        "bndfrm2", "mvfrm1", "mvfrm3", "rotfrm1", "rotfrm2", "rfnfrm3", "posfrm", "F2h", "F2d", "F2c", "F2B",
        "defbd", "delbd", "getbd2", "getbd3", "cpybd", "CPYBD", "cmbbd", "CMBBD", "mvbd", "rotbd",  // bodies
        "mirbd", "sclbd1", "sclbd2", "revbd", "posbd", "posbd1", "posbd2", "compact", "smplfy", "rmself2",
        "PUNEWCURBD", "POCURBD", "PUCURBD",
        "B2S", "B2F", "B2G", "B2P", "B2L", "B2E", "B2c", "S2B", "S2E", "S2L", "S2c", "S2fs", "L2S1",  // conversions
        "L2S2", "L2c1", "L2fs", "L2u", "Lx2L", "J2E", "J2es", "J2d1", "J2h1", "E2J", "E2S1", "E2c1", "E2c2",
        "es2J", "fs2L", "G2c", "G2d", "P2c", "V2c",
        "cc2v", "cc2l", "cc2d", "ccc2h", "cd2d", "ch2h", "cu2d", "cu2h", "cv2c", "cxn2c", "c2t", "tt2t",  // values
        "d2d", "h2h", "u2u", "u2v", "v2u", "v2l", "v2v", "vk2v",
    };
    for (const char* name : names) {
        const WordDef* def = in.lookup(name);
        ASSERT_NE(def, nullptr) << name;
        EXPECT_EQ(def->signature.name, name);
    }
}

TEST_F(ModelWordTest, DefrmdlMakesAModelOnThePlaneAndSelrmdlSwitchesToIt)
{
    ASSERT_TRUE(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;"));
    EXPECT_EQ(rbMCurrent(), 2);
    EXPECT_EQ(rbFCurrent(), 1);
    EXPECT_EQ(rbMAccess(2), 1);
    EXPECT_EQ(trHasTree(2), 1);

    ASSERT_TRUE(run("#M{MID[1]} $selrmdl"));
    EXPECT_EQ(stackText(), "M2");
    EXPECT_EQ(rbMCurrent(), 1);
}

// The plane is read in the current frame of the current model and becomes the new model's world frame.
TEST_F(ModelWordTest, TheWorldFrameOfANewModelLiesOnThePlane)
{
    const double origin[3] = {0, 0, 5};
    makeBody(origin);
    ASSERT_TRUE(run("#h{Plane[[10,0,0],[0,0,1],[0,1,0]]} $defrmdl"));
    EXPECT_EQ(stackText(), "M2");
    prPushModel(2);
    dbMatrix m;
    rbFMatrix(1, m, nullptr);
    prPopModel();
    EXPECT_NEAR(m[12], 10, 1e-9);
    EXPECT_NEAR(m[14], 5, 1e-9);
    EXPECT_NEAR(m[1], 1, 1e-9);  // x axis along y
    EXPECT_NEAR(m[10], 1, 1e-9);

    ASSERT_TRUE(run("#F{FID[1]} #m{2} $F2h $defrmdl $selrmdl $pop;"));
    EXPECT_EQ(rbMCurrent(), 3);
}

TEST_F(ModelWordTest, DelrmdlDeletesAModelThatIsNotCurrent)
{
    ASSERT_TRUE(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;"));
    // The model that was current goes: $selrmdl left it on the stack.
    ASSERT_TRUE(run("#M{MID[1]} $selrmdl $delrmdl;"));
    EXPECT_EQ(rbMCurrent(), 1);
    EXPECT_EQ(rbMInStatus(2), 0);
    EXPECT_EQ(rbMAccess(2), 2);

    ASSERT_TRUE(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl"));
    EXPECT_EQ(stackText(), "M3");  // a deleted model's number is not handed out again
}

// The remembered boxes of a deleted model's faces, in either coordinate mode, keep none of its shapes alive: an edge
// held here is held by nothing else once its faces are gone.
TEST_F(ModelWordTest, ADeletedModelsFacesAreNotKeptByTheirBoxes)
{
    ASSERT_TRUE(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;"));
    const int body = makeBody();
    double centre[3] = {0, 0, 0};
    gmGenCyli(centre, 20, 4, 8);
    ASSERT_EQ(dbErrCode, 0);
    for (int mode : {0, 1}) {
        const int previous = rbSetMcMode(mode);
        double box[6];
        raBBoundBox(body, box);
        rbSetMcMode(previous);
    }
    const TopoDS_Shape edge = TopExp_Explorer(liveBody(body)->compound(), TopAbs_EDGE).Current();
    ASSERT_FALSE(edge.IsNull());
    ASSERT_TRUE(run("#M{MID[1]} $selrmdl $delrmdl;"));
    ASSERT_EQ(rbMInStatus(2), 0);
    EXPECT_EQ(edge.TShape()->GetRefCount(), 1);
}

TEST_F(ModelWordTest, DelrmdlRefusesTheCurrentModel)
{
    EXPECT_FALSE(run("#M{MID[1]} $delrmdl;"));
    EXPECT_EQ(status.status, 2);
    EXPECT_EQ((status.code >> 10) & 0xFFF, 2007);
    EXPECT_EQ(rbMInStatus(1), 1);
}

TEST_F(ModelWordTest, ModelSwitchingWordsAreRefusedInPartPrograms)
{
    for (const char* text : {"#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl", "#M{MID[1]} $selrmdl",
                             "#M{MID[1]} $delrmdl"}) {
        EXPECT_EQ(in.runProgram(text), Outcome::ArgumentError) << text;
        in.clear();
    }
}

TEST_F(ModelWordTest, M2BListsTheLiveBodiesOfAModel)
{
    makeBox();
    const int second = makeBox();
    makeBox();
    gmDelBody(second, 1);
    ASSERT_TRUE(run("$getrmdl2 $M2B"));
    EXPECT_EQ(stackText(), "[B1 B3]");

    run(";");
    ASSERT_TRUE(run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop $defbd $pop #M{MID[1]} $M2B"));
    ASSERT_EQ(top().items.size(), 2u);
    EXPECT_EQ(top().items[0].element.model, 1);  // bodies of another model keep its number
    run(";");
    ASSERT_TRUE(run("$getrmdl2 $M2B"));
    EXPECT_EQ(stackText(), "[B1]");
}

// The kit's own entry point runs the document texts with every word family.
TEST_F(KitTest, DocumentTextsRunThroughTheKit)
{
    const ioCiStat* stat = ioInputObject("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;");
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->status, 0);
    EXPECT_EQ(rbMCurrent(), 2);

    stat = ioInputObject("#F{FID[1]} #m{2} $F2h $deffrm1 $selfrm $pop $defbd $bndfrm;");
    EXPECT_EQ(stat->status, 0);
    EXPECT_EQ(rbFCurrent(), 2);
    EXPECT_EQ(rbBCurrent(), 1);
    EXPECT_EQ(rbFBody(2), 1);
}

// ---- The kit's model deletion -------------------------------------------------------------------------------------

TEST_F(KitTest, PrDelModelKeepsModelsThatAreInUse)
{
    int model = 0, second = 0;
    prCreModel(&model, &second, nullptr, nullptr);
    ASSERT_EQ(model, 2);

    const struct {
        bool pushed;
        int model;
        int error;
    } cases[] = {
        {false, 1, 2007},  // current
        {true, 1, 2007},   // on the model stack, which a pop makes current again
        {false, 7, 2001},  // no such model
    };
    for (const auto& c : cases) {
        dbErrCode = 0;
        if (c.pushed)
            prPushModel(2);
        prDelModel(c.model);
        if (c.pushed)
            prPopModel();
        EXPECT_EQ(number(), c.error) << c.model;
        EXPECT_EQ(level(), 2);
    }
    EXPECT_EQ(rbMInStatus(1), 1);

    dbErrCode = 0;
    prDelModel(2);
    EXPECT_EQ(dbErrCode, 0);
    EXPECT_EQ(rbMInStatus(2), 0);
}

}  // namespace
}  // namespace kit::lang
