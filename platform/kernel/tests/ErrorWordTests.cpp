// The error word: failures set level 2 and the kit's number, change nothing and crash nothing; success never
// clears a pending word.
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <Standard_DomainError.hxx>

#include "KitError.h"
#include "KitFixture.h"

namespace {

class ErrorWordTest : public KitTest {
protected:
    int body = 0;
    int deadBody = 0;

    void SetUp() override
    {
        KitTest::SetUp();
        body = makeBox();
        prCreBody(&deadBody, 0);
        gmDelBody(deadBody, 1);
        rbClrAccess(0, 0, 0);
    }

    // What a failure must leave alone: counts, statuses, flags and an attribute.
    std::vector<int> observable()
    {
        std::vector<int> values{rbMBodyNumber(rbMCurrent()), rbBLoopNumber(body), rbBEdgeNumber(body),
                                rbBVertexNumber(body), rbBExtAccess(body), rbFCurrent(), rbMFrameNumber(rbMCurrent()),
                                atIsName(body, 0, 2, "BDNAME")};
        for (int i = 1; i <= rbBLoopNumber(body); ++i)
            values.push_back(rbLAccess(body, i));
        return values;
    }
};

struct Failure {
    const char* what;
    std::function<void(int body, int deadBody)> call;
    int number;
};

}  // namespace

TEST_F(ErrorWordTest, FailuresReportLevelTwoAndTheKitsNumberAndChangeNothing)
{
    const Failure failures[] = {
        {"query on a dead body", [](int, int dead) { rbBLoopNumber(dead); }, kit::kErrNoBody},
        {"attribute on a dead body", [](int, int dead) { atSet(dead, 0, 2, "BDNAME", 2, "x"); }, kit::kErrNoBody},
        {"shell of a dead body", [](int, int dead) { int n; db_Free(rbBShell(dead, &n)); }, kit::kErrNoBody},
        {"missing attribute", [](int b, int) { char buf[4]; atGet(b, 0, 2, "BDNAME", 4, buf); }, kit::kErrNoAttribute},
        {"wrong holder kind", [](int b, int) { atSet(b, 1, 6, "NAME", 1, "x"); }, kit::kErrWrongKind},
        {"wrong flag kind", [](int b, int) { rbClrAccess(b, 1, 6); }, kit::kErrWrongKind},
        {"null attribute name", [](int b, int) { atSet(b, 0, 2, nullptr, 1, "x"); }, kit::kErrNullArgument},
        {"null out-parameter", [](int b, int) { rbVPosition(b, 1, nullptr); }, kit::kErrNullArgument},
        {"null new body", [](int, int) { prCreBody(nullptr, 0); }, kit::kErrNullArgument},
        {"loop out of range", [](int b, int) { rbLGCType(b, 99); }, kit::kErrNoEntity},
        {"edge number 0", [](int b, int) { int v1, v2; rbEVertex(b, 0, &v1, &v2); }, kit::kErrNoEntity},
        {"negative vertex", [](int b, int) { double p[3]; rbVPosition(b, -1, p); }, kit::kErrNoEntity},
        {"attribute on a missing loop", [](int b, int) { atSet(b, 50, 3, "LPNAME", 1, "x"); }, kit::kErrNoEntity},
        {"name too long", [](int b, int) { atSet(b, 0, 2, "ABCDEFGHIJKLMNOP", 1, "x"); }, kit::kErrOutOfRange},
        {"rotation axis 3", [](int, int) { gmRotFrame(rbFCurrent(), 3, 1.0); }, kit::kErrOutOfRange},
        {"coordinate mode 2", [](int, int) { rbSetMcMode(2); }, kit::kErrOutOfRange},
        {"boolean operation 4", [](int b, int) { nsShellBoolean(b, 1, b, 1, 4, 1, nullptr, nullptr); }, kit::kErrOutOfRange},
        {"boolean of a shell with itself", [](int b, int) { nsShellBoolean(b, 1, b, 1, 1, 1, nullptr, nullptr); },
         kit::kErrBooleanSame},
        {"missing frame", [](int, int) { rbFBody(42); }, kit::kErrNoFrame},
        {"missing model", [](int, int) { rbMBodyNumber(42); }, kit::kErrNoModel},
        {"missing fence", [](int, int) { trUdGotoFence(42); }, kit::kErrNoNode},
        {"zero box", [](int, int) { double c[3] = {0, 0, 0}; gmGenBlock(c, 0, 1, 1); }, kit::kErrDegenerate},
        {"transaction closed twice", [](int, int) { trClose(); }, kit::kErrTransaction},
    };
    for (const Failure& f : failures) {
        const std::vector<int> before = observable();
        dbErrCode = 0;
        f.call(body, deadBody);
        EXPECT_EQ(level(), 2) << f.what;
        EXPECT_EQ(number(), f.number) << f.what;
        dbErrCode = 0;
        EXPECT_EQ(observable(), before) << f.what;
    }
    EXPECT_EQ(rbMAccess(rbMCurrent()), 1);
}

TEST_F(ErrorWordTest, FailuresLeaveTheirOutParametersEmpty)
{
    // Each case fills its out-parameters with stale values, makes a call that fails and tells whether the failure
    // emptied them.
    static int stale = 0;
    struct Case {
        const char* what;
        std::function<bool(int body, int deadBody)> emptied;
    };
    const Case cases[] = {
        {"vertices of a missing edge",
         [](int b, int) {
             int v1 = 77, v2 = 77;
             rbEVertex(b, 99, &v1, &v2);
             return v1 == 0 && v2 == 0;
         }},
        {"loops beside a missing edge",
         [](int b, int) {
             int l1 = 77, l2 = 77;
             rbELoop(b, 99, &l1, &l2);
             return l1 == 0 && l2 == 0;
         }},
        {"previous frame of a missing frame",
         [](int, int) {
             int frame = 42, previous = 77;
             prChgFrame(&frame, &previous);
             return previous == 0;
         }},
        {"new frame with parallel axes",
         [](int, int) {
             double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0};
             int frame = 77;
             prCreFrame(&frame, 0, origin, x, x);
             return frame == 0;
         }},
        {"second word of a missing model",
         [](int, int) {
             int model = 42, second = 77;
             prChgModel(&model, &second);
             return second == 0;
         }},
        {"new model on a flat matrix",
         [](int, int) {
             dbMatrix flat = {};
             int model = 77, second = 77;
             prCreModel(&model, &second, nullptr, &flat);
             return model == 0 && second == 0;
         }},
        {"shell moved out of a dead body",
         [](int b, int dead) {
             int moved = 77, element = 0;
             prAdd(b, dead, &moved, &element);
             return moved == 0;
         }},
        {"copy of a missing shell",
         [](int b, int) {
             int shell = 99, copy = 77;
             prDuplicate(b, b, &shell, &copy);
             return copy == 0;
         }},
        {"curve of a missing edge",
         [](int b, int) {
             dbCurve c{dbCurveLine, &stale, 1, {}};
             rbECurve(b, 99, &c);
             return c.data == nullptr && c.kind == 0;
         }},
        {"curve of a missing seam",
         [](int b, int) {
             dbCurve c{dbCurveLine, &stale, 1, {}};
             rbSCurve(b, 1, &c);
             return c.data == nullptr && c.kind == 0;
         }},
        {"boundary of a missing loop",
         [](int b, int) {
             CurveSeq seq{3, reinterpret_cast<dbCurve*>(&stale)};
             rbLBoundary(b, 99, &seq);
             return seq.count == 0 && seq.curves == nullptr;
         }},
        {"surface of a missing loop",
         [](int b, int) {
             dbSurface s{dbSurfacePlane, &stale, 1, nullptr, {}};
             rbLSurface(b, 99, &s);
             return s.data == nullptr && s.kind == 0;
         }},
        {"dimension of a missing role",
         [](int b, int) {
             RoleDim rec{16, 5.0, 0.0, 1.0, 0, {}};
             rbRDimension(b, 1, &rec);
             return rec.kind == 0 && rec.value == 0.0;
         }},
        {"colour of a dead body",
         [](int, int dead) {
             char name[16] = "Stale";
             enGetBodyColor(dead, name);
             return name[0] == '\0';
         }},
        {"colour of a missing loop",
         [](int b, int) {
             char name[16] = "Stale";
             enGetLoopColor(b, 99, name);
             return name[0] == '\0';
         }},
    };
    for (const Case& c : cases) {
        dbErrCode = 0;
        EXPECT_TRUE(c.emptied(body, deadBody)) << c.what;
        EXPECT_EQ(level(), 2) << c.what;
    }
}

TEST_F(ErrorWordTest, StatusQueriesNeverRaise)
{
    EXPECT_EQ(rbBInStatus(deadBody), 0);
    EXPECT_EQ(rbBInStatus(1000), 0);
    EXPECT_EQ(rbLStatus(body, 0), 0);
    EXPECT_EQ(rbLStatus(body, 7), 0);
    EXPECT_EQ(rbEStatus(deadBody, 1), 0);
    EXPECT_EQ(rbFInStatus(-3), 0);
    EXPECT_EQ(rbMInStatus(7), 0);
    EXPECT_EQ(rbLAccess(body, 7), 2) << "a never-used number reports deleted";
    EXPECT_EQ(rbBExtAccess(deadBody), 2);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(ErrorWordTest, SuccessLeavesAPendingWordAlone)
{
    const int pending = (3495 << 10) | (240 << 2) | 2;
    const std::vector<std::pair<const char*, std::function<void()>>> successes = {
        {"count query", [&] { rbBLoopNumber(body); }},
        {"attribute write", [&] { atSet(body, 0, 2, "BDNAME", 2, "x"); }},
        {"primitive", [&] { double c[3] = {30, 0, 0}; gmGenBlock(c, 1, 1, 1); }},
        {"fence", [&] { trDeleteFence(trMarkFence()); }},
        {"free of null", [] { db_Free(nullptr); }},
    };
    for (const auto& [what, call] : successes) {
        dbErrCode = pending;
        call();
        EXPECT_EQ(dbErrCode, pending) << what;
    }
}

TEST_F(ErrorWordTest, WordPartsRoundTrip)
{
    dbErrWord(2, 240, 3849);
    EXPECT_EQ(dbErrGet(), (3849 << 10) | (240 << 2) | 2);
    EXPECT_EQ((dbErrGet() >> 10) & 0xFFF, 3849);
    const int saved = dbErrGet();
    dbErrCode = 0;
    dbErrAssign(saved);
    EXPECT_EQ(dbErrCode, saved);
}

TEST_F(ErrorWordTest, KitArraysGrowWithDbRealloc)
{
    int n = 0;
    int* shells = rbBShell(body, &n);
    ASSERT_EQ(n, 1);
    shells = static_cast<int*>(db_Realloc(shells, 100 * sizeof(int)));
    ASSERT_NE(shells, nullptr);
    shells[99] = 5;
    EXPECT_EQ(shells[0], 1);
    db_Free(shells);
    EdgeSeq empty{};
    rb_FreeEdseq(&empty);
    rb_FreeEdseq(nullptr);
    FaceSet set{body, 2, static_cast<int*>(db_Malloc(2 * sizeof(int)))};
    rb_FreeFcset(&set);
    EXPECT_EQ(set.loops, nullptr);
    EXPECT_EQ(set.count, 0);
    EXPECT_EQ(dbErrCode, 0);
}

namespace {

int throwDomainError(int, int, int)
{
    throw Standard_DomainError("thrown from a callback");
}

int throwBadAlloc(int, int, int)
{
    throw std::bad_alloc();
}

}  // namespace

// No exception leaves the kit: whatever an entry point meets (here thrown by the body-created callback it runs)
// becomes its error word, level 3 for exhausted memory, and the entry point answers as it does on failure.
TEST_F(ErrorWordTest, ExceptionsStopAtTheEntryPoint)
{
    const struct {
        const char* what;
        int (*callback)(int, int, int);
        int level;
        int number;
    } cases[] = {
        {"an Open CASCADE failure", throwDomainError, 2, kit::kErrGeometry},
        {"exhausted memory", throwBadAlloc, 3, kit::kErrNoMemory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        atFuncSet(reinterpret_cast<void*>(c.callback), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
        dbErrCode = 0;
        int made = -1;
        prCreBody(&made, 0);
        EXPECT_EQ(dbErrCode & 3, c.level);
        EXPECT_EQ((dbErrCode >> 10) & 0xFFF, c.number);
    }
    atFuncSet(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    dbErrCode = 0;
    double origin[3] = {0, 0, 0};
    gmGenCone(origin, 10, 10, 20, 4);
    EXPECT_EQ(dbErrCode & 3, 2) << "a cone of equal radii";
    dbErrCode = 0;
}
