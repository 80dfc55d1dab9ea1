// Starting and stopping the kit: the start function runs inside coInit and may use the kit, the end function
// inside coTerm, which frees every model so that the kit can start again.
#include <gtest/gtest.h>

#include "KitModel.h"

namespace {

int startedWithModel = 0;
int ended = 0;

void onStart()
{
    startedWithModel = rbMCurrent();
    atSet(0, 0, 0, "MDNAME", 6, "first");
}

void onEnd()
{
    ++ended;
}

}  // namespace

TEST(StartupTest, StartFunctionRunsWithAWorkingModelAndTheKitRestarts)
{
    fiEnvFuncSet([](const char*) -> const char* { return nullptr; });
    ASSERT_EQ(coFuncSet(onStart, onEnd), 0);
    ASSERT_EQ(coInit(1), 0);
    EXPECT_EQ(grInit(0), 0);
    EXPECT_EQ(startedWithModel, 1);
    EXPECT_EQ(rbMCurrent(), 1);
    EXPECT_EQ(rbFCurrent(), 1);
    EXPECT_EQ(rbMAccess(1), 1);
    EXPECT_EQ(rbFAccess(1), 1);
    EXPECT_EQ(atIsName(0, 0, 0, "MDNAME"), 1);
    int body = 0;
    prCreBody(&body, 0);
    EXPECT_EQ(body, 1);

    grTerm(0);
    coTerm();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(rbMInStatus(1), 0);

    coFuncSet(elInitElemNameFuncs, elTermElemNameFuncs);
    ASSERT_EQ(coInit(1), 0);
    EXPECT_EQ(rbMCurrent(), 1);
    EXPECT_EQ(rbBNumber(), 0) << "a restarted kit starts empty";
    EXPECT_EQ(atIsName(0, 0, 0, "MDNAME"), 0);
    coTerm();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dbErrCode, 0);
}
