// What the panel tests share: the graphical application, the settings' unit and precisions as a test
// sets them (restored afterwards), recorded message boxes and the scripted responder.
#pragma once

#include "DialogResponder.h"
#include "MessageService.h"
#include "shell/SystemSettings.h"
#include "Wnd.h"

#include <gtest/gtest.h>

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        m_savedLengthPrecision = g_cSystemSettings.m_nLengthPrecision;
        m_savedAnglePrecision = g_cSystemSettings.m_nAnglePrecision;
        g_cSystemSettings.SetUnit(0);
        g_cSystemSettings.m_nLengthPrecision = 2;
        g_cSystemSettings.m_nAnglePrecision = 2;
    }
    void TearDown() override
    {
        g_cSystemSettings.SetUnit(m_savedUnit);
        g_cSystemSettings.m_nLengthPrecision = m_savedLengthPrecision;
        g_cSystemSettings.m_nAnglePrecision = m_savedAnglePrecision;
    }

    CMessageRecorder messages;
    CDialogResponder responder;

private:
    int m_savedUnit = 0;
    int m_savedLengthPrecision = 0;
    int m_savedAnglePrecision = 0;
};
