// What the feature words build on: radius roles made by hand, the flatness of faces and loops, and a solid glued to
// another.
#include <cmath>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "BodyMeasures.h"
#include "KitFeatures.h"
#include "KitCurves.h"
#include "KitErrors.h"
#include "KitFixture.h"

namespace {

// Builds small bodies with kernel calls and checks what the read-back calls then say about them.
// radiusRole makes a seam and a role record and ties the role to two vertices; members turns the
// kernel's answer into plain vectors, so one comparison serves both for a fresh role and for one
// read from a file. The flatness and glue tests use neither helper and look at loops, shells and
// volumes. Failures show in dbErrCode, which a test sets back to zero after an error it provoked.
class FeatureSupportTest : public KitTest {
protected:
    // A radius role of the box body between seam 1 and two of its vertices; its number.
    static int radiusRole(int body)
    {
        dbCurve line{};
        cv_MallocCurve(&line, 16);
        static_cast<dbCvLine*>(line.data)->end[2] = -1;
        int seam = 0, flag = 1;
        prMsm(body, &seam, &line, &flag);
        cv_FreeCurve(&line);
        RoleDim record{};
        record.kind = 32;
        record.value = 5.0;
        record.factor = 1.0;
        int role = 0;
        prMrl(body, &role, &record);
        prArl(body, role, 7, seam, 5, 1);
        prArl(body, role, 7, seam, 5, 2);
        return role;
    }

    // One inner vector per member of the role, its pairs laid out flat: entity type, then number.
    // A member tying seam 1 to vertex 2 reads {7, 1, 5, 2}.
    static std::vector<std::vector<int>> members(int body, int role)
    {
        std::vector<std::vector<int>> pairs;
        int n = 0;
        int* numbers = rbRCrole(body, role, &n);
        for (int i = 0; i < n; ++i) {
            int count = 0;
            int* pair = rbRMember(body, numbers[i], 32, &count);
            // count is in pairs, so the array holds 2 * count ints; they are copied out here
            // because the array is freed next.
            pairs.emplace_back(pair, pair + 2 * count);
            db_Free(pair);
        }
        db_Free(numbers);
        return pairs;
    }
};

}  // namespace

TEST_F(FeatureSupportTest, RadiusRoleReadsBackWithItsMembers)
{
    const int body = makeBox();
    const int role = radiusRole(body);
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_EQ(role, 1);
    RoleDim back{};
    ASSERT_EQ(rbRDimension(body, role, &back), 1);
    EXPECT_EQ(back.kind, 32);
    EXPECT_EQ(back.value, 5.0);
    EXPECT_EQ(members(body, role), (std::vector<std::vector<int>>{{7, 1, 5, 1}, {7, 1, 5, 2}}));

    prArl(body, role + 1, 7, 1, 5, 1);
    EXPECT_EQ(number(), kErrNoEntity) << "a role that is not there";
    EXPECT_EQ(level(), 2);
    dbErrCode = 0;
    EXPECT_EQ(members(body, role).size(), 2u) << "nothing was added";
}

TEST_F(FeatureSupportTest, RadiusRoleIsUndoneAndKeptInModelFiles)
{
    const int body = makeBox();
    // Set after the box is made, so going back to the fence takes the role away and leaves the
    // body to ask about.
    const int fence = trMarkFence();
    const int role = radiusRole(body);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("roles-" + std::to_string(getpid()) + ".kvm")).string();
    utWriteModel(path.c_str(), rbMCurrent(), 0);
    int read = 0;
    utReadModel(path.c_str(), &read, 1);
    // Removed before the assertion, so a failed read does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(dbErrCode, 0);
    // Body and role numbers are looked up in the current model, so the model just read must be
    // current here, and the first one again before the undo.
    prPushModel(read);
    EXPECT_EQ(members(body, role), (std::vector<std::vector<int>>{{7, 1, 5, 1}, {7, 1, 5, 2}}));
    prPopModel();

    trUdGotoFence(fence);
    EXPECT_EQ(rbBRoleNumber(body), 0);
    trDeleteFence(fence);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(FeatureSupportTest, FlatFacesAndLoops)
{
    const int box = makeBox();
    for (int loop = 1; loop <= rbBLoopNumber(box); ++loop)
        EXPECT_EQ(raLFlat(box, loop), 1) << "box face " << loop;

    const int round = makeBody();
    double origin[3] = {0, 0, 0};
    gmGenCyli(origin, 5, 10, 4);
    int flat = 0, curved = 0;
    for (int loop = 1; loop <= rbBLoopNumber(round); ++loop)
        if (rbLStatus(round, loop) == 1)
            (raLFlat(round, loop) ? flat : curved) += 1;
    EXPECT_EQ(flat, 2) << "the two ends";
    EXPECT_GT(curved, 0) << "the side";

    // The first three points have y = 0 and make the triangle; the fourth has y = 3 and takes the
    // loop out of that plane.
    double pts[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {0, 3, 5}};
    int wireBody = 0, *edges = nullptr;
    smGenPolyline(pts, 3, 1, &wireBody, &edges);
    int a = 0, b = 0;
    rbELoop(wireBody, edges[0], &a, &b);
    EXPECT_EQ(raLFlat(wireBody, a), 1) << "a closed triangle lies in a plane";
    db_Free(edges);
    smGenPolyline(pts, 4, 1, &wireBody, &edges);
    rbELoop(wireBody, edges[0], &a, &b);
    EXPECT_EQ(raLFlat(wireBody, a), 0) << "four corners out of one plane";
    db_Free(edges);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(FeatureSupportTest, GlueShellFusesTouchingSolidsAndSewsSheets)
{
    const int body = makeBox(10, 10, 10);
    double top[3] = {0, 0, 10};
    gmGenBlock(top, 10, 10, 5);
    const std::vector<int> before = shellsOf(body);
    ASSERT_EQ(before.size(), 2u);
    int glued = 0;
    moGlueShell(body, before[1], before[0], &glued);
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_EQ(shellsOf(body), std::vector<int>{glued});
    EXPECT_NEAR(bodyVolume(body), 1500.0, 1e-6);

    // A box without its top and a copy of the top as a sheet of its own sew into a closed solid.
    const int box = makeBox(10, 10, 10);
    int roof = 0;
    for (int loop = 1; loop <= rbBLoopNumber(box); ++loop) {
        double n[3];
        rbLNormal(box, loop, n);
        if (n[2] > 0.99)
            roof = loop;
    }
    double still[3] = {0, 0, 0};
    int lid = 0;
    // A zero shift leaves the copy exactly over the face. It has to be made before moDelBody takes
    // that face away.
    smCopyLoop(box, roof, box, still, &lid);
    moDelBody(box, roof);
    ASSERT_EQ(dbErrCode, 0);
    ASSERT_EQ(shellsOf(box).size(), 2u);
    ASSERT_EQ(rbShType(box, lid), 2) << "the lid is a sheet";
    int closed = 0;
    // The order of the shell list is not relied on: the other argument is whichever of the two is
    // not the lid.
    moGlueShell(box, lid, shellsOf(box).front() == lid ? shellsOf(box).back() : shellsOf(box).front(), &closed);
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_EQ(shellsOf(box), std::vector<int>{closed});
    EXPECT_EQ(rbShType(box, closed), 3) << "made a solid";
    EXPECT_NEAR(bodyVolume(box), 1000.0, 1e-6);
}
