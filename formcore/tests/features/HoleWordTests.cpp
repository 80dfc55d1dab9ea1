/*
 * Drives the hole words on a real plate and judges them by the volume that goes missing. SetUp
 * makes the plate and finds its top face; the text helpers then build word calls from those two
 * ids, and Removed compares the body with the full plate. Tables of cases call Restart before each
 * hole, so volumes and the seam and role counts start afresh. The later tests cover the values
 * written back to the argument records, the choice of face for each point, and the state left
 * behind by failures.
 */
#include <cmath>

#include "FeatureWordSession.h"

namespace {

constexpr double kPi = 3.141592653589793;
// The volume of one 100 x 100 x 20 plate as SetUp makes it; the number must follow the block's
// sizes.
constexpr double kPlate = 200000.0;

class HoleWordTest : public FeatureWordSession {
protected:
    int plate = 0;
    int top = 0;

    // Restart reaches this override too, so plate and top name the new body afterwards. Text built
    // from them before a Restart would carry old ids.
    void SetUp() override
    {
        FeatureWordSession::SetUp();
        plate = BodyOnFrame();
        Do("#c{Coord[0,0,0]} #l{100} #l{100} #l{20} $Block $pop;");
        top = TopFace(plate);
        ASSERT_NE(top, 0);
    }

    // What the words took out of the plates of the body.
    double Removed(int plates = 1) const
    {
        // The volume is read from the first of the four values. A test that adds a second block to
        // the body must pass 2 for plates, or the result is off by 200000.
        double volume[4] = {};
        raBVolume(plate, 0, nullptr, volume);
        return plates * kPlate - volume[0];
    }

    static std::string Modes(std::initializer_list<int> modes)
    {
        std::string text = "[ ";
        for (const int m : modes)
            text += "#m{" + std::to_string(m) + "} ";
        return text + "]";
    }

    static std::string Points(std::initializer_list<std::array<double, 3>> points)
    {
        std::string text = "[ ";
        for (const auto& p : points)
            text += Coord(p[0], p[1], p[2]) + " ";
        return text + "]";
    }

    // The numbers are, in order, the wide radius 5 and its depth 3, then the shank radius 2.5 and
    // the total depth d2, measured from the face and not from the step.
    std::string ScrewHole(double d2, const std::string& modes) const
    {
        return LoopId(plate, top) + " " + Coord(0, 0, 20) + " #r{5} #l{3} #r{2.5} #l{" + std::to_string(d2) +
               "} " + modes + " $ScrewHole1";
    }

    // The extras are two numbers whose use depends on the hole kind, the first mode: a wide radius
    // with a depth for kind 1, or with a cone angle for kind 2.
    std::string Hole(const std::string& extras, const std::string& modes) const
    {
        return LoopId(plate, top) + " " + Coord(0, 0, 20) + " #r{5} #l{10} " + extras + " " + modes + " $Hole1";
    }

    int Seams() const { return rbBSeamNumber(plate); }
    int Roles() const { return rbBRoleNumber(plate); }
};

// Within 1e-6 of the plate's volume.
void ExpectRemoved(double removed, double expected)
{
    EXPECT_NEAR(removed, expected, 1e-6 * kPlate);
}

}  // namespace

TEST_F(HoleWordTest, ScrewHolesCutTheirProfiles)
{
    // For d2 = 10 the parts are 75 pi for the wide cylinder, about 63.15 pi for the 60 degree cone
    // and 16.69 pi for the shank, 486.427 together. The third mode adds a tip, shaped by the
    // fourth: 6.25 pi * 1.443 / 3 = 9.447 or 6.25 pi * 2.5 / 3 = 16.362. With modes 0, 1 the shank
    // is left out, giving 25 pi * 3; with 1, 1 the wide hole goes through all 20.
    struct Case {
        double d2;
        std::initializer_list<int> modes;
        double removed;
    } cases[] = {
        {10, {0, 0, 0, 0}, 486.427},
        {6, {0, 0, 0, 0}, 294.524},
        {10, {0, 0, 1, 1}, 486.427 + 9.447},
        {10, {0, 0, 1, 0}, 486.427 + 16.362},
        {10, {1, 1, 0, 0}, 500 * kPi},
        {10, {0, 1}, 75 * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Modes(c.modes));
        Restart();
        Do(ScrewHole(c.d2, Modes(c.modes)) + " $pop;");
        ExpectRemoved(Removed(), c.removed);
        EXPECT_EQ(Seams(), 1) << "the centre line";
        ASSERT_EQ(Roles(), 1);
        RoleDim role{};
        ASSERT_EQ(rbRDimension(plate, 1, &role), 1);
        EXPECT_EQ(role.kind, 32);
        EXPECT_EQ(role.value, 5.0);
        int members = 0;
        // Just the count is wanted, so the returned list is freed at once.
        db_Free(rbRCrole(plate, 1, &members));
        EXPECT_GE(members, 1) << "the rim in the face";
    }
}

TEST_F(HoleWordTest, FeatureHolesCutTheirProfiles)
{
    // The plain hole is 25 pi * 10 = 250 pi. The cone from radius 8 to 5 over a height of 3 adds
    // 129 pi - 75 pi = 54 pi, the wide step adds (64 - 25) pi * 3 = 117 pi, and the tip of height
    // 5 adds 25 pi * 5 / 3. An empty mode list acts like kind 0.
    struct Case {
        const char* extras;
        std::initializer_list<int> modes;
        double removed;
    } cases[] = {
        {"#W{0} #W{0}", {0}, 250 * kPi},
        {"#W{0} #W{0}", {}, 250 * kPi},
        {"#W{8} #W{90}", {2}, 304 * kPi},
        {"#W{8} #W{3}", {1}, 367 * kPi},
        {"#W{0} #W{0}", {0, 1}, 500 * kPi},
        {"#W{0} #W{0}", {0, 0, 1, 0}, 250 * kPi + 125 * kPi / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.extras) + " " + Modes(c.modes));
        Restart();
        Do(Hole(c.extras, Modes(c.modes)) + " $pop;");
        ExpectRemoved(Removed(), c.removed);
        EXPECT_EQ(Seams(), 1);
        EXPECT_EQ(Roles(), 1);
    }
}

TEST_F(HoleWordTest, FirstHoleNotesItsBodyAndRoleInTheRadiusRecord)
{
    // The callback is called directly, because the test must look at the argument records after
    // the word has run.
    for (const char* word : {"$Hole1", "$ScrewHole1"}) {
        SCOPED_TRACE(word);
        Restart();
        dbElemId face{3, 1, plate, top, 0};
        double point[3] = {0, 0, 20}, r1 = 5, d1 = 10, second = 0, fourth = 0;
        int pointed = 0;
        // The mode list has the single entry 0, a plain kind with the other modes left out.
        void* modes[] = {&pointed};
        std::vector<ArgRecord> records = {Record(&face),  Record(point),  Record(&r1),
                                          Record(&d1),    Record(&second), Record(&fourth),
                                          ArgRecord{0, 1, modes, 0, 0}};
        // The two words share the record layout but read these places differently: $Hole1 takes
        // its extras there, $ScrewHole1 the shank radius and the total depth.
        if (std::string(word) == "$ScrewHole1") {
            second = 2.5;
            fourth = 10;
        }
        CustomCallback callback = nullptr;
        for (const CustomWord& entry : CustomWords())
            if (std::string(entry.word) == word)
                callback = CallbackOf(entry);
        ASSERT_NE(callback, nullptr);
        EXPECT_NE(callback(int(records.size()), records.data()), 0) << "the shells are returned";
        // The record of r1 receives the body in spare1 and the role number in spare2, which is 1
        // for the first hole on a new plate.
        EXPECT_EQ(records[2].spare1, plate);
        EXPECT_EQ(records[2].spare2, 1);
        EXPECT_EQ(records[3].spare1, 0) << "only the first radius";
    }
}

TEST_F(HoleWordTest, PointsLandOnTheMarkedFacesTheyLieOn)
{
    // The plate reaches 50 either side of the origin, so the point at x = 500 misses it and two
    // holes of 250 pi remain.
    Do(LoopId(plate, top) + " " + Points({{-20, 0, 20}, {20, 0, 20}, {500, 0, 20}}) +
       " #r{5} #l{10} #W{0} #W{0} [ #m{0} ] $Hole2;");
    ExpectRemoved(Removed(), 500 * kPi);
    EXPECT_EQ(Roles(), 2);

    Restart();
    Do(LoopId(plate, top) + " " + Points({{-20, 0, 20}, {20, 0, 20}, {500, 0, 20}}) +
       " #r{5} #l{3} #r{2.5} #l{10} [ ] $ScrewHole2;");
    ExpectRemoved(Removed(), 2 * 486.427);

    // A face set on two plates: each point lands on the top face it lies over, whichever comes first.
    Restart();
    Do("#c{Coord[200,0,0]} #l{100} #l{100} #l{20} $Block $pop;");
    const std::vector<int> plates = Shells(plate);
    ASSERT_EQ(plates.size(), 2u);
    int otherTop = 0;
    // The new block is the body's second shell, so its top has to be looked up there; top still
    // belongs to the first.
    for (const int loop : Loops(plate, plates[1])) {
        double n[3];
        rbLNormal(plate, loop, n);
        if (n[2] > 0.99)
            otherTop = loop;
    }
    ASSERT_NE(otherTop, 0);
    // The faces are listed in the opposite order to the points, so pairing them by position in the
    // lists would put the holes wrongly.
    Do("[ " + LoopId(plate, otherTop) + " " + LoopId(plate, top) + " ] $L2fs " +
       Points({{0, 0, 20}, {200, 0, 20}, {500, 0, 20}}) + " #r{5} #l{10} #W{0} #W{0} [ ] $Hole3;");
    ExpectRemoved(Removed(2), 500 * kPi);
    // The holes reach from z = 20 down to 10, so z = 15 on their axes must be outside the material
    // (4), while a spot away from them is still inside it (3).
    double inHoles[2][3] = {{0, 0, 15}, {200, 0, 15}}, solid[3] = {30, 30, 15};
    for (double* p : inHoles)
        EXPECT_EQ(nsChkInclusion(plate, 0, p), 4) << p[0];
    EXPECT_EQ(nsChkInclusion(plate, 0, solid), 3);
}

TEST_F(HoleWordTest, BadInput)
{
    // A pointed bottom of an unknown point kind: no hole.
    Fails(Hole("#W{0} #W{0}", Modes({0, 0, 1, 2})) + ";", 2007);
    Fails(ScrewHole(10, Modes({0, 0, 1, 5})) + ";", 2007);
    EXPECT_NEAR(Removed(), 0, 1e-6);
    // A point off the face: no hole and no error.
    Do(LoopId(plate, top) + " " + Points({{500, 0, 20}}) + " #r{5} #l{10} #W{0} #W{0} [ ] $Hole2;");
    EXPECT_NEAR(Removed(), 0, 1e-6);
    Fails(Hole("#W{0} #W{0}", Modes({3})) + ";", 2007);
    // A tool that cannot be made fails, leaving no work body or frame behind.
    const int model = rbMCurrent(), bodies = rbMBodyNumber(model), frames = rbMFrameNumber(model);
    // The error code is cleared before the failing call, and again after it so that the failure
    // does not carry over into the later checks.
    dbErrCode = 0;
    EXPECT_EQ(Run((LoopId(plate, top) + " " + Coord(0, 0, 20) + " #r{0} #l{10} #W{0} #W{0} [ ] $Hole1;").c_str()).status,
              2);
    Run(";!");
    dbErrCode = 0;
    EXPECT_NEAR(Removed(), 0, 1e-6);
    // Numbers above the counts taken before the call belong to elements made during it; each must
    // be dead by now.
    for (int body = bodies + 1; body <= rbMBodyNumber(model); ++body)
        EXPECT_EQ(rbBInStatus(body), 0) << "work body " << body;
    for (int frame = frames + 1; frame <= rbMFrameNumber(model); ++frame)
        EXPECT_EQ(rbFInStatus(frame), 0) << "work frame " << frame;
    EXPECT_EQ(rbFCurrent(), rbBFirstFrame(plate)) << "the frame is restored";

    // Holes go into planar faces only.
    const int round = BodyOnFrame();
    Do("#c{Coord[300,0,0]} #r{20} #l{50} #j{4} $Cylind $pop;");
    int side = 0;
    // Faces of type 16 are passed over, which leaves the curved side. The point used below, (320,
    // 0, 25), lies on it: the axis is at x = 300 and the radius is 20.
    for (const int loop : Loops(round, Shells(round).front()))
        if (rbLType(round, loop) != 16)
            side = loop;
    ASSERT_NE(side, 0);
    Fails(LoopId(round, side) + " " + Coord(320, 0, 25) + " #r{5} #l{10} #W{0} #W{0} [ ] $Hole1;", 2005);
}
