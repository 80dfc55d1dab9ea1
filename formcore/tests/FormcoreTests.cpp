/*
 * Exercises CFormcore's counted start and stop of the kit, its thin wrappers around kit calls, and
 * two helpers for tessellation flags and environment values. Most tests run the real kit; those
 * about the start sequence swap the table in CurrentKitStartCalls for functions that record into
 * g_kit. The count, the error word and that table are shared by the whole process, so the
 * fixture's TearDown resets them after each test.
 */
#include "Formcore.h"
#include "KitModel.h"
#include "KitStartCalls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// The kit counts as running when its model 1 has status 1.
bool KitRunning()
{
    return rbMInStatus(1) == 1;
}

// CFormcore takes plain function pointers, which can carry no state, so the calls are counted in
// globals; a test zeroes them before use.
int g_starts = 0;
int g_ends = 0;
void CountStart()
{
    ++g_starts;
}
void CountEnd()
{
    ++g_ends;
}

// What the loader handed a stand-in kit, and what the stand-in answers.
struct StandInKit {
    // The three pointers show what was passed in, the counters how often each step ran, and the
    // results let a test make one step fail.
    const char* (*env)(const char*) = nullptr;
    void (*start)(void) = nullptr;
    void (*end)(void) = nullptr;
    int inits = 0, graphicsInits = 0, graphicsTerms = 0, terms = 0;
    int funcSetResult = 0, initResult = 0, graphicsResult = 0;
};
StandInKit g_kit;

class FormcoreTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        while (CFormcore::m_iRefCount > 0) m_formcore.Terminate();
        CurrentKitStartCalls() = KitStartCalls{};
        dbErrCode = 0;
    }

    static void UseStandInKit()
    {
        g_kit = StandInKit{};
        // The entries are positional: environment callback, start and end functions, core start,
        // graphics start, graphics end, core end.
        CurrentKitStartCalls() = KitStartCalls{
            [](const char* (*fn)(const char*)) { g_kit.env = fn; },
            [](void (*start)(void), void (*end)(void)) {
                g_kit.start = start;
                g_kit.end = end;
                return g_kit.funcSetResult;
            },
            [](int) {
                ++g_kit.inits;
                return g_kit.initResult;
            },
            [](int) {
                ++g_kit.graphicsInits;
                return g_kit.graphicsResult;
            },
            [](int) { ++g_kit.graphicsTerms; },
            [] { ++g_kit.terms; },
        };
    }

    CFormcore m_formcore;
};

// Sets or removes an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied before the change, because setenv or unsetenv may invalidate the
        // pointer from getenv.
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that did not exist before is removed again rather than left empty, which is why
    // the old value is optional.
    ~ScopedEnv() { m_old ? setenv(m_name.c_str(), m_old->c_str(), 1) : unsetenv(m_name.c_str()); }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

}  // namespace

TEST_F(FormcoreTest, NestedInitializeKeepsTheKitRunningUntilTheLastTerminate)
{
    // The counters are global and would otherwise carry over from a repeated run.
    g_starts = g_ends = 0;
    ASSERT_EQ(m_formcore.Initialize(CountStart, CountEnd), 1);
    EXPECT_EQ(m_formcore.Initialize(CountStart, CountEnd), 1);
    EXPECT_EQ(CFormcore::m_iRefCount, 2);
    EXPECT_EQ(g_starts, 1) << "a nested Initialize only counts";
    EXPECT_TRUE(KitRunning());

    // The first Terminate only lowers the count from 2 to 1; the end function runs when it reaches
    // 0.
    EXPECT_EQ(m_formcore.Terminate(), 1);
    EXPECT_EQ(CFormcore::m_iRefCount, 1);
    EXPECT_TRUE(KitRunning());
    EXPECT_EQ(g_ends, 0);

    EXPECT_EQ(m_formcore.Terminate(), 1);
    EXPECT_EQ(CFormcore::m_iRefCount, 0);
    EXPECT_FALSE(KitRunning());
    EXPECT_EQ(g_ends, 1);

    // This start is left open for TearDown to end.
    ASSERT_EQ(m_formcore.Initialize(), 1) << "the kit starts again";
    EXPECT_TRUE(KitRunning());
}

TEST_F(FormcoreTest, NullFunctionsStandForTheKitsElementNameFunctions)
{
    UseStandInKit();
    ASSERT_EQ(m_formcore.Initialize(), 1);
    EXPECT_EQ(g_kit.env, &CFormcore::KernelEnvValue);
    EXPECT_EQ(g_kit.start, &elInitElemNameFuncs);
    EXPECT_EQ(g_kit.end, &elTermElemNameFuncs);
    // Ending here, before the checks, lets the two end counters be read; each must have run
    // exactly once.
    m_formcore.Terminate();
    EXPECT_EQ(g_kit.graphicsTerms, 1);
    EXPECT_EQ(g_kit.terms, 1);
}

TEST_F(FormcoreTest, AKitThatFailsToStartLeavesTheCountAtZeroAndTheNextCallStartsOver)
{
    struct Case {
        const char* name;
        int funcSet, init, graphics;
    } cases[] = {
        {"start functions refused", -1, 0, 0},
        {"core fails", 0, 1, 0},
        {"graphics fail", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseStandInKit();
        // One result per case is bad: -1 refuses the functions, while 1 fails the core or the
        // graphics.
        g_kit.funcSetResult = c.funcSet;
        g_kit.initResult = c.init;
        g_kit.graphicsResult = c.graphics;
        EXPECT_EQ(m_formcore.Initialize(), 0);
        EXPECT_EQ(CFormcore::m_iRefCount, 0);
        EXPECT_EQ(g_kit.inits, 1) << "the core and graphics are started whatever the earlier results";
        EXPECT_EQ(g_kit.graphicsInits, 1);

        g_kit = StandInKit{};
        EXPECT_EQ(m_formcore.Initialize(), 1);
        EXPECT_EQ(g_kit.env, &CFormcore::KernelEnvValue) << "a retry starts from the environment callback";
        EXPECT_EQ(g_kit.inits, 1);
        m_formcore.Terminate();
    }
}

// This test does without the fixture, whose own CFormcore member would already have set the
// pointer and the count.
TEST(FormcoreObjectsTest, GlobalPointerFollowsTheFirstAndLastObject)
{
    ASSERT_EQ(g_pcFormcore, nullptr);
    {
        CFormcore first;
        EXPECT_EQ(g_pcFormcore, &first);
        EXPECT_EQ(first.IsReverseAttributeInherit(), 0);
        {
            // A second object raises the count but does not take over the pointer, which stays
            // with the first.
            CFormcore second;
            EXPECT_EQ(g_pcFormcore, &first);
            EXPECT_EQ(CFormcore::m_iCreateCount, 2);
        }
        EXPECT_EQ(CFormcore::m_iCreateCount, 1);
        EXPECT_EQ(g_pcFormcore, &first);
    }
    EXPECT_EQ(CFormcore::m_iCreateCount, 0);
    EXPECT_EQ(g_pcFormcore, nullptr);
}

TEST_F(FormcoreTest, ReverseAttributeInheritReturnsThePreviousValue)
{
    EXPECT_EQ(m_formcore.ReverseAttributeInheritSet(1), 0);
    EXPECT_EQ(m_formcore.IsReverseAttributeInherit(), 1);
    EXPECT_EQ(m_formcore.ReverseAttributeInheritSet(0), 1);
    EXPECT_EQ(m_formcore.IsReverseAttributeInherit(), 0);
}

TEST_F(FormcoreTest, ModelWrappersReportTheKitsErrorLevel)
{
    ASSERT_EQ(m_formcore.Initialize(), 1);
    int second = 0, unused = 0;
    // Starting the kit already provides model 1, so the new one gets number 2.
    ASSERT_EQ(m_formcore.prCreModel(&second, &unused, nullptr, nullptr), 1);
    ASSERT_EQ(second, 2);

    EXPECT_EQ(m_formcore.prSelModel(2), 1);
    EXPECT_EQ(rbMCurrent(), 2);
    EXPECT_EQ(m_formcore.prPushModel(1), 1);
    EXPECT_EQ(rbMCurrent(), 1);
    EXPECT_EQ(m_formcore.prPopModel(), 1);
    EXPECT_EQ(rbMCurrent(), 2);
    // prChgModel reads the model to switch to and writes the one that was current: 2 was, and 1 is
    // from here on.
    int model = 1, previous = 0;
    EXPECT_EQ(m_formcore.prChgModel(&model, &previous), 1);
    EXPECT_EQ(previous, 2);

    EXPECT_EQ(m_formcore.prPopModel(), 0) << "nothing pushed";
    // The low two bits of the error word hold the level: 2 makes a wrapper return 0, whereas 1 is
    // a caution and still gives 1.
    EXPECT_EQ(dbErrCode & 3, 2) << "the error word is left for the caller";
    // The word is cleared by hand so that the next failure is judged on its own.
    dbErrCode = 0;
    EXPECT_EQ(m_formcore.prSelModel(99), 0);
    // The refused selection leaves model 1 current, as set by prChgModel above.
    EXPECT_EQ(rbMCurrent(), 1);
    dbErrCode = 1;
    EXPECT_EQ(m_formcore.prSelModel(2), 1) << "a caution is no failure";
}

TEST_F(FormcoreTest, WireWrappersReportTheKitsErrorLevel)
{
    ASSERT_EQ(m_formcore.Initialize(), 1);
    const char* newBody = "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;";
    ASSERT_EQ(m_formcore.ioInputObject(newBody)->status, 0);
    const int body = rbBCurrent();
    dbCurve line{};
    cv_MallocCurve(&line, 16);
    auto* ends = static_cast<dbCvLine*>(line.data);
    int edge = 0, v1 = 0, v2 = 0, first = 0, second = 0;
    // The first wire ends at x = 1 and the second runs from there to 2, so they share an end point
    // and can be glued.
    ends->end[0] = 1;
    EXPECT_EQ(m_formcore.prMevvl(body, &edge, &v1, &v2, &first, &line), 1);
    EXPECT_EQ(m_formcore.prMng(body, first), 1);
    ends->start[0] = 1;
    ends->end[0] = 2;
    EXPECT_EQ(m_formcore.prMevvl(body, &edge, &v1, &v2, &second, &line), 1);
    EXPECT_EQ(m_formcore.smGlueCurve(body, nullptr, 0), 1);
    // Gluing leaves one of the two loops alive, and the test does not assume which; the survivor
    // must hold both edges.
    EXPECT_EQ(rbLEdgeNum(body, rbLStatus(body, first) ? first : second), 2) << "the two wires are one";

    EXPECT_EQ(m_formcore.prMevvl(body, &edge, &v1, &v2, &first, nullptr), 0);
    EXPECT_EQ(dbErrCode & 3, 2) << "the error word is left for the caller";
    dbErrCode = 0;
    EXPECT_EQ(m_formcore.prMng(body, 99), 0);
    dbErrCode = 0;
    int missing = 99;
    EXPECT_EQ(m_formcore.smGlueCurve(body, &missing, 1), 0);
    // The curve's data came from cv_MallocCurve and is released once no further call uses the
    // line.
    cv_FreeCurve(&line);
    m_formcore.ioInputObject(";!");
}

TEST(KitTessellationFlagsTest, BitZeroMovesToBitEight)
{
    struct Case {
        // For 0x81, bit 0 is cleared, leaving 0x80, and 0x100 is added, giving 0x180. In 0x101 bit
        // 8 is already set, so only bit 0 goes and 0x100 remains.
        int flags, expected;
    } cases[] = {{0x81, 0x180}, {0x80, 0x80}, {3, 0x102}, {1, 0x100}, {0, 0}, {0x101, 0x100}};
    for (const Case& c : cases) EXPECT_EQ(KitTessellationFlags(c.flags), c.expected) << std::hex << c.flags;
}

TEST(KernelEnvValueTest, VariableElseTemporaryFolderForDbSysDir)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "formcore-env-test";
    fs::create_directories(folder);
    // The standard library's temp_directory_path reads TMPDIR, so the fallback folder becomes
    // known; both spellings of the other variable are removed to force that fallback.
    ScopedEnv tmp("TMPDIR", folder.c_str());
    ScopedEnv upper("DB_SYS_DIR", nullptr);
    ScopedEnv lower("db_sys_dir", nullptr);
    ScopedEnv other("FORMCORE_UNSET", nullptr);

    // The fallback recognises the name in any mix of case.
    for (const char* name : {"db_sys_dir", "DB_SYS_DIR", "Db_Sys_Dir"}) {
        const char* value = CFormcore::KernelEnvValue(name);
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(fs::path(value), folder) << name;
    }
    EXPECT_EQ(CFormcore::KernelEnvValue("FORMCORE_UNSET"), nullptr);
    EXPECT_EQ(CFormcore::KernelEnvValue(nullptr), nullptr);

    // Objects are destroyed in reverse order, so this one first removes the variable again and the
    // earlier one then restores what the process had.
    ScopedEnv set("DB_SYS_DIR", "/srv/kit");
    EXPECT_STREQ(CFormcore::KernelEnvValue("DB_SYS_DIR"), "/srv/kit");
    EXPECT_EQ(fs::path(CFormcore::KernelEnvValue("db_sys_dir")), folder) << "the variable's name is exact";
}

TEST(KernelEnvValueTest, ATemporaryFolderTooLongForTheBufferIsNotReported)
{
    namespace fs = std::filesystem;
    // Read before TMPDIR is changed, since afterwards it would give the long folder itself.
    const fs::path base = fs::temp_directory_path();
    // The path grows by parts of 40 characters until it has at least 300, which keeps each single
    // folder name within the file system's limit.
    fs::path folder = base / "formcore-env-long";
    while (folder.native().size() < 300) folder /= std::string(40, 'd');
    fs::create_directories(folder);
    ScopedEnv tmp("TMPDIR", folder.c_str());
    ScopedEnv upper("DB_SYS_DIR", nullptr);
    EXPECT_EQ(CFormcore::KernelEnvValue("DB_SYS_DIR"), nullptr);
    fs::remove_all(base / "formcore-env-long");

    // A short folder afterwards shows that the null came from the length, and that a later call is
    // not affected by it.
    const fs::path fits = base / "formcore-env-test";
    fs::create_directories(fits);
    ScopedEnv shorter("TMPDIR", fits.c_str());
    ASSERT_NE(CFormcore::KernelEnvValue("DB_SYS_DIR"), nullptr);
    EXPECT_EQ(fs::path(CFormcore::KernelEnvValue("DB_SYS_DIR")), fits);
}
