// A started kit for the front-end and registry tests: a loader started with a start function of the test's own,
// stopped again (with the interpreter's stack emptied) when the test ends.
#pragma once

#include "Formcore.h"

#include <gtest/gtest.h>

class KitSession : public ::testing::Test {
protected:
    explicit KitSession(void (*start)(void) = elInitElemNameFuncs) : m_start(start) {}

    void SetUp() override
    {
        dbErrCode = 0;
        ASSERT_EQ(m_formcore.Initialize(m_start, nullptr), 1);
    }

    void TearDown() override
    {
        m_formcore.ioInputObject(";!");
        m_formcore.Terminate();
        dbErrCode = 0;
    }

    // Runs text straight through the interpreter.
    static ioCiStat Run(const char* text)
    {
        const ioCiStat* status = g_pcFormcore->ioInputObject(text);
        return status ? *status : ioCiStat{-1, 0, nullptr, 0};
    }

    CFormcore m_formcore;

private:
    void (*m_start)(void);
};
