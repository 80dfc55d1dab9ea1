// Hidden-line removal of whole bodies: what each view shows, what is hidden, and the records handed out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "KitFeatures.h"
#include "KitFixture.h"
#include "KitGeometry.h"

namespace {

struct Segment {
    double x0, y0, x1, y1;
};

struct Result {
    std::vector<Segment> lines;   // kind 16, ends sorted so that (x0, y0) comes first
    std::vector<dbCurve> others;  // copies of the other records
    double maxAbsZ = 0.0;
};

Result read(int count, dbCurve* curves)
{
    Result r;
    for (int i = 0; i < count; ++i) {
        const dbCurve& c = curves[i];
        if (c.kind == dbCurveLine) {
            const auto* l = static_cast<const dbCvLine*>(c.data);
            Segment s{l->start[0], l->start[1], l->end[0], l->end[1]};
            if (std::tie(s.x1, s.y1) < std::tie(s.x0, s.y0))
                s = {s.x1, s.y1, s.x0, s.y0};
            r.lines.push_back(s);
            r.maxAbsZ = std::max({r.maxAbsZ, std::abs(l->start[2]), std::abs(l->end[2])});
        } else {
            dbCurve copy{};
            cv_CopyCurve(&c, &copy);
            r.others.push_back(copy);
        }
        cv_FreeCurve(&curves[i]);
    }
    db_Free(curves);
    return r;
}

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-4;
}

bool hasLine(const Result& r, Segment s)
{
    if (std::tie(s.x1, s.y1) < std::tie(s.x0, s.y0))
        s = {s.x1, s.y1, s.x0, s.y0};
    return std::any_of(r.lines.begin(), r.lines.end(), [&](const Segment& l) {
        return near(l.x0, s.x0) && near(l.y0, s.y0) && near(l.x1, s.x1) && near(l.y1, s.y1);
    });
}

// Lines lying on x = value (vertical ones).
int linesAtX(const Result& r, double x)
{
    return static_cast<int>(std::count_if(r.lines.begin(), r.lines.end(),
                                          [&](const Segment& l) { return near(l.x0, x) && near(l.x1, x); }));
}

class HiddenLineTest : public KitTest {
protected:
    void TearDown() override
    {
        release();
        KitTest::TearDown();
    }

    // Frees the copied curves of the last run.
    void release()
    {
        for (Result* r : {&m_visible, &m_hidden}) {
            for (dbCurve& c : r->others)
                cv_FreeCurve(&c);
            r->others.clear();
        }
    }

    // Makes a frame of the body current: x and y axes in world coordinates, origin at the world origin.
    void look(int body, const double x[3], const double y[3])
    {
        const double zero[3] = {0, 0, 0};
        int world = 1, previous = 0, frame = 0;
        prChgFrame(&world, &previous);
        prCreFrame(&frame, 0, const_cast<double*>(zero), const_cast<double*>(x), const_cast<double*>(y));
        prAddFrame(frame, &body);
        prChgFrame(&frame, &previous);
    }

    void lookFront(int body)
    {
        const double x[3] = {1, 0, 0}, y[3] = {0, 0, 1};
        look(body, x, y);
    }

    void lookPlan(int body)
    {
        const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
        look(body, x, y);
    }

    // Runs the removal over the bodies of model 1 and keeps both results.
    void run(std::vector<int> bodies, int options)
    {
        const double eye[3] = {0, 0, -1}, up[3] = {0, 1, 0}, origin[3] = {0, 0, 0};
        std::vector<int> models(bodies.size(), 1);
        int nv = -1, nh = -1;
        dbCurve* v = nullptr;
        dbCurve* h = nullptr;
        igHiddenLineBody(static_cast<int>(bodies.size()), bodies.data(), models.data(), eye, up, origin, options,
                         &nv, &v, &nh, &h, 0);
        m_nVisible = nv;
        m_nHidden = nh;
        m_hiddenNull = h == nullptr;
        release();
        m_visible = read(nv, v);
        m_hidden = read(nh, h);
    }

    // A block 100 x 60 x 40 from the origin with a through hole r 10 at (50, 30), cut by a cylinder of the
    // given number of faces; made in world coordinates, whichever frame a view left current.
    int holedBlock(int cylinderFaces = 1)
    {
        int world = 1, previous = 0;
        prChgFrame(&world, &previous);
        const int body = makeBody();
        double bottom[3] = {50, 30, 0}, axis[3] = {50, 30, -10};
        gmGenBlock(bottom, 100, 60, 40);
        gmGenCyli(axis, 10, 60, cylinderFaces);
        const std::vector<int> shells = shellsOf(body);
        int* result = nullptr;
        int count = 0;
        nsShellBoolean(body, shells[0], body, shells[1], 2, 1, &result, &count);
        db_Free(result);
        return body;
    }

    int m_nVisible = 0, m_nHidden = 0;
    bool m_hiddenNull = true;
    Result m_visible, m_hidden;
};

// A cylinder of one face or of four quarters (as the cylinder command makes it) cuts the same hole.
constexpr int kCylinderFaces[] = {1, 4};

TEST_F(HiddenLineTest, FrontViewOfAHoledBlockShowsItsOutlineAndHidesTheHole)
{
    for (int faces : kCylinderFaces) {
        SCOPED_TRACE(faces);
        const int body = holedBlock(faces);
        ASSERT_EQ(dbErrCode, 0);
        lookFront(body);

        run({body}, 0x3A);
        ASSERT_EQ(dbErrCode, 0);
        EXPECT_EQ(m_visible.lines.size(), 4u);
        EXPECT_TRUE(m_visible.others.empty());
        EXPECT_TRUE(hasLine(m_visible, {0, 0, 100, 0}));
        EXPECT_TRUE(hasLine(m_visible, {0, 40, 100, 40}));
        EXPECT_TRUE(hasLine(m_visible, {0, 0, 0, 40}));
        EXPECT_TRUE(hasLine(m_visible, {100, 0, 100, 40}));
        EXPECT_LT(m_visible.maxAbsZ, 1e-9);
        EXPECT_TRUE(hasLine(m_hidden, {40, 0, 40, 40}));
        EXPECT_TRUE(hasLine(m_hidden, {60, 0, 60, 40}));
        // The hole's seam faces the eye at x 60 or lies behind, the quarters' splits at x 50: never a line of
        // their own.
        EXPECT_EQ(linesAtX(m_visible, 50), 0);
        EXPECT_EQ(linesAtX(m_hidden, 50), 0);

        run({body}, 0x2A);
        EXPECT_EQ(m_visible.lines.size(), 4u);
        EXPECT_EQ(m_nHidden, 0);
        EXPECT_TRUE(m_hiddenNull);
        release();
    }
}

TEST_F(HiddenLineTest, PlanViewOfAHoledBlockGivesTheHoleAsACircleTurningAboutPlusZ)
{
    for (int faces : kCylinderFaces) {
        SCOPED_TRACE(faces);
        const int body = holedBlock(faces);
        lookPlan(body);
        run({body}, 0x2A);
        ASSERT_EQ(dbErrCode, 0);
        EXPECT_EQ(m_visible.lines.size(), 4u);
        EXPECT_TRUE(hasLine(m_visible, {0, 0, 100, 0}));
        EXPECT_TRUE(hasLine(m_visible, {0, 60, 100, 60}));
        ASSERT_EQ(m_visible.others.size(), 1u);
        const dbCurve& c = m_visible.others[0];
        ASSERT_EQ(c.kind, dbCurveArc);
        const auto* arc = static_cast<const dbCvArc*>(c.data);
        EXPECT_NEAR(arc->radius, 10, 1e-6);
        EXPECT_NEAR(arc->centre[0], 50, 1e-6);
        EXPECT_NEAR(arc->centre[1], 30, 1e-6);
        EXPECT_NEAR(arc->normal[2], 1, 1e-9);
        release();
    }
}

// Runs keep the shells they joined; a shell changed between runs is seen as it is now.
TEST_F(HiddenLineTest, AShellChangedBetweenRunsShowsItsNewEdges)
{
    const int body = holedBlock(4);
    lookFront(body);
    run({body}, 0x3A);
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_EQ(linesAtX(m_hidden, 15), 0);

    lookPlan(body);
    double axis[3] = {20, 30, -10};
    gmGenCyli(axis, 5, 60, 4);
    const std::vector<int> shells = shellsOf(body);
    ASSERT_EQ(shells.size(), 2u);
    int* result = nullptr;
    int count = 0;
    nsShellBoolean(body, shells[0], body, shells[1], 2, 1, &result, &count);
    db_Free(result);
    ASSERT_EQ(dbErrCode, 0);
    lookFront(body);
    run({body}, 0x3A);
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_TRUE(hasLine(m_hidden, {15, 0, 15, 40}));
    EXPECT_TRUE(hasLine(m_hidden, {25, 0, 25, 40}));
    EXPECT_TRUE(hasLine(m_hidden, {40, 0, 40, 40}));
    EXPECT_EQ(linesAtX(m_hidden, 20), 0);
    EXPECT_EQ(m_visible.lines.size(), 4u);
}

TEST_F(HiddenLineTest, ViewsOfABoxCountTheEdgesTheEyeSees)
{
    const int body = makeBox(100, 60, 40);
    const double s2 = std::sqrt(2.0), s6 = std::sqrt(6.0);
    const double isoX[3] = {-1 / s2, 1 / s2, 0}, isoY[3] = {-1 / s6, -1 / s6, 2 / s6};
    struct Case {
        const char* view;
        bool iso;
        int options;
        size_t visible;
        size_t hidden;
    };
    for (const Case& c : {Case{"front", false, 0x2A, 4, 0}, Case{"isometric", true, 0x2A, 9, 0},
                          Case{"isometric with hidden", true, 0x3A, 9, 3}}) {
        SCOPED_TRACE(c.view);
        if (c.iso)
            look(body, isoX, isoY);
        else
            lookFront(body);
        run({body}, c.options);
        EXPECT_EQ(dbErrCode, 0);
        EXPECT_EQ(m_visible.lines.size(), c.visible);
        EXPECT_TRUE(m_visible.others.empty());
        EXPECT_EQ(m_hidden.lines.size(), c.hidden);
    }
}

TEST_F(HiddenLineTest, ABodyInFrontHidesTheOneBehindIt)
{
    // Looking along +y: the small box stands before the large one.
    const int front = makeBox(10, 10, 10);
    const int back = makeBody();
    double bottom[3] = {0, 20, 0};
    gmGenBlock(bottom, 20, 10, 20);
    lookFront(front);
    run({front, back}, 0x3A);
    ASSERT_EQ(dbErrCode, 0);
    EXPECT_TRUE(hasLine(m_visible, {-5, 0, -5, 10}));
    EXPECT_TRUE(hasLine(m_visible, {5, 0, 5, 10}));
    EXPECT_TRUE(hasLine(m_visible, {-10, 0, -10, 20}));
    EXPECT_TRUE(hasLine(m_visible, {-10, 20, 10, 20}));
    for (const Segment& l : m_visible.lines)
        EXPECT_FALSE(l.x0 > -5 + 1e-6 && l.x1 < 5 - 1e-6 && l.y0 > 1e-6 && l.y1 < 10 - 1e-6);
}

TEST_F(HiddenLineTest, ACylinderFromTheSideShowsItsOutlineAndNoSeam)
{
    // The seam stands on the frame's x axis: from +x it faces the eye, from -x it lies behind.
    const int body = makeBody();
    double base[3] = {0, 0, 0};
    gmGenCyli(base, 10, 60, 1);
    const double fromPlusX[2][3] = {{0, 1, 0}, {0, 0, 1}}, fromMinusX[2][3] = {{0, -1, 0}, {0, 0, 1}};
    for (const auto* axes : {fromPlusX, fromMinusX}) {
        look(body, axes[0], axes[1]);
        run({body}, 0x3A);
        ASSERT_EQ(dbErrCode, 0);
        // The edge-on circles come as straight free curves along the top and the bottom.
        double top[2] = {1e9, -1e9};
        for (const dbCurve& c : m_visible.others) {
            double box[6];
            cvBoundBox(&c, box);
            EXPECT_LT(box[4] - box[1], 1e-6);
            EXPECT_TRUE(near(box[1], 0) || near(box[1], 60));
            if (near(box[1], 60))
                top[0] = std::min(top[0], box[0]), top[1] = std::max(top[1], box[3]);
        }
        EXPECT_TRUE(near(top[0], -10) && near(top[1], 10));
        EXPECT_EQ(linesAtX(m_visible, -10), 1);
        EXPECT_EQ(linesAtX(m_visible, 10), 1);
        EXPECT_EQ(linesAtX(m_visible, 0), 0);
        EXPECT_EQ(linesAtX(m_hidden, 0), 0);
    }
    lookPlan(body);
    run({body}, 0x2A);
    EXPECT_TRUE(m_visible.lines.empty());
    ASSERT_EQ(m_visible.others.size(), 1u);
    EXPECT_EQ(m_visible.others[0].kind, dbCurveArc);
}

TEST_F(HiddenLineTest, TangentEdgesOfARoundedBlockFollowBitOne)
{
    const int body = makeBody();
    double bottom[3] = {150, 125, 0};
    gmGenBlock(bottom, 300, 250, 700);
    std::vector<int> top;
    for (int e = 1; e <= rbBEdgeNumber(body); ++e) {
        double box[6];
        raEBoundBox(body, e, box);
        if (rbEStatus(body, e) == 1 && std::abs(box[2] - 700) < 1e-6 && std::abs(box[5] - 700) < 1e-6)
            top.push_back(e);
    }
    ASSERT_EQ(top.size(), 4u);
    top.push_back(0);
    rdSpecREdge2(body, top.data(), 1, 20);
    rdFillet(body);
    ASSERT_EQ(dbErrCode, 0);
    lookFront(body);
    run({body}, 0x2A);
    EXPECT_TRUE(hasLine(m_visible, {0, 680, 300, 680}));
    run({body}, 0x29);
    EXPECT_FALSE(hasLine(m_visible, {0, 680, 300, 680}));
    EXPECT_TRUE(hasLine(m_visible, {0, 0, 300, 0}));
}

TEST_F(HiddenLineTest, AMissingBodyFailsWithNoCurves)
{
    const int body = makeBox();
    run({body, body + 7}, 0x3A);
    EXPECT_EQ(dbErrCode & 3, 2);
    EXPECT_EQ(m_nVisible, 0);
    EXPECT_EQ(m_nHidden, 0);
    EXPECT_TRUE(m_hiddenNull);
}

}  // namespace
