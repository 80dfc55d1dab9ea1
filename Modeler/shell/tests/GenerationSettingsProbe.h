// What a drawing generation changes for its run (the automatic save, the 2D line type, the 3D document's display
// flags), given values of its own before a drawing command and checked to be back afterwards; the settings found
// come back with the probe. For the test programs that link the 2D side.
#pragma once

#include "2D/CDr2dObj.h"
#include "Lib/DisplayList.h"
#include "shell/ModelerDoc.h"
#include "shell/SystemSettings.h"

#include <gtest/gtest.h>

class GenerationSettingsProbe {
public:
    GenerationSettingsProbe() : m_autosave(g_cSystemSettings.m_nAutosaveValid), m_penType(g_cDr2dObj.m_nPenType)
    {
        g_cSystemSettings.m_nAutosaveValid = kAutosave;
        g_cDr2dObj.m_nPenType = kPenType;
    }
    ~GenerationSettingsProbe()
    {
        g_cSystemSettings.m_nAutosaveValid = m_autosave;
        g_cDr2dObj.m_nPenType = m_penType;
    }
    GenerationSettingsProbe(const GenerationSettingsProbe&) = delete;
    GenerationSettingsProbe& operator=(const GenerationSettingsProbe&) = delete;

    void ExpectBack(const CModelerDoc& document) const
    {
        EXPECT_EQ(g_cSystemSettings.m_nAutosaveValid, kAutosave);
        EXPECT_EQ(g_cDr2dObj.m_nPenType, kPenType);
        EXPECT_EQ(document.GetDisplayList()->m_bDrawEnabled, 1);
        EXPECT_EQ(document.GetOtherDisplayList()->m_bDrawEnabled, 1);
    }

private:
    static constexpr int kAutosave = 3;
    static constexpr int kPenType = 4;
    int m_autosave;
    int m_penType;
};
