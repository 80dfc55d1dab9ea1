// Test support for entities: drawing options where one world unit is one device pixel (y turned
// over at the screen's height), a memory DC logging its calls, and readers of what was drawn.
#pragma once

#include "CADOption.h"
#include "Cp932.h"
#include "Gdi.h"
#include "StdioFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

class DrawingCanvas {
public:
    explicit DrawingCanvas(int width = 200, int height = 200) : m_width(width), m_height(height)
    {
        options.m_ScreenEnv.m_dScale = 1;
        options.m_ScreenEnv.m_rcScreen = CRect(0, 0, width, height);
        options.m_ScreenEnv.MakeupClipRegion();
        options.m_nColorSource = 1;
        EXPECT_TRUE(dc.CreateMemoryDC(width, height));
        dc.EnableCallLog(TRUE);
    }

    std::vector<CDrawCall> Calls(CDrawCall::Kind kind) const
    {
        std::vector<CDrawCall> calls;
        for (const CDrawCall& call : dc.GetCallLog())
            if (call.kind == kind) calls.push_back(call);
        return calls;
    }
    std::size_t Count(CDrawCall::Kind kind) const { return Calls(kind).size(); }
    // Adds a layer that is not shown.
    void HideLayer(LONG number)
    {
        CLayerData hidden;
        hidden.m_nLayerNo = number;
        hidden.m_nDisplay = 0;
        options.m_LayerDataBase.InsertList(hidden);
    }
    // The device point of a world point.
    CPoint Screen(double x, double y) const { return options.m_ScreenEnv.WorldToScreen(x, y); }
    COLORREF Pixel(double x, double y) const
    {
        const CPoint p = Screen(x, y);
        return dc.GetPixel(p.x, p.y);
    }
    // The number of pixels of the colour.
    int Ink(COLORREF colour) const
    {
        int count = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) count += dc.GetPixel(x, y) == colour;
        return count;
    }

    CCADOption options;
    CDC dc;

private:
    int m_width;
    int m_height;
};

// The lines a DebugDump writes, in UTF-8. The dump synchronises its file after each line, which
// costs little in memory-backed folders.
template <typename Entity> std::string DumpOf(Entity& entity, int level = 0)
{
    const std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/" : testing::TempDir();
    const std::string path = folder + "dump-" + std::to_string(::getpid()) + "-" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        entity.DebugDump(level, file);
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return Utf8FromCp932(bytes);
}
