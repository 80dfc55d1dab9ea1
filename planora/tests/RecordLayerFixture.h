// Test support: the record layer's state is the process's, so every test of records starts and
// ends with no file buffer and seek mode 0.
#pragma once

#include "RecordLayer.h"

#include <gtest/gtest.h>

class RecordLayerTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        ClearFileBuffer();
        SetUseFileSeek(0);
        SetFileBufferPos(0);
    }
};
