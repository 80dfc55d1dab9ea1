// Shared ground of the render bridge tests: the kit started as the application starts it (recording its
// calls), recorded message boxes, a fresh temporary folder, a window that counts "RENDERING_DONE", and a
// small scene of a coloured ball that the kit renders.
#pragma once

#include "AfxTypes.h"
#include "LwRender/LwStartup.h"
#include "MessageService.h"
#include "LwRender/RenderImageBuffer.h"
#include "LwRender/RenderMessages.h"
#include "LwRender/RenderOutput.h"
#include "WinApp.h"
#include "Wnd.h"
#include "lw/LiRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// A window that counts the "RENDERING_DONE" messages it receives.
class CRenderTargetWnd : public CWnd {
public:
    int done = 0;

protected:
    LRESULT OnRenderingDone(WPARAM, LPARAM)
    {
        ++done;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        folder = std::filesystem::temp_directory_path() /
                 ("kiravel-bridge-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        LiRecorderReset();
        ASSERT_EQ(InitializeLightWorks(), 0);
        ASSERT_TRUE(window.CreateTopLevel("render", RECT {0, 0, 64, 48}));
    }

    void TearDown() override
    {
        if (IsRenderOutputOpen()) CloseRenderOutput();
        window.DestroyWindow();
        SetRenderKeepBuffer(FALSE);
        ClearRenderAbort();
        TerminateLightWorks();
        LiRecorderReset();
        std::filesystem::remove_all(folder);
    }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // A ball of the colour at the origin, lit by a full ambient light, seen along y from a distance
    // at which it fills the middle of a small picture; the kit's current view is made.
    void MakeBallScene(float red, float green, float blue, float radius = 100.0f)
    {
        const float centre[3] = {0, 0, 0};
        const LtPrimitive ball = LiPrimitiveCreateSphere(centre, radius);
        const LtMaterial material = LiMaterialCreate();
        const float colour[3] = {red, green, blue};
        LiMaterialSetColour(material, colour);
        LiPrimitiveSetMaterial(ball, material);
        scene = LiPrimitiveReferenceAppend(nullptr, LiPrimitiveReferenceCreate(ball));
        LiPrimitiveListSet(scene);
        LtShader ambient = LiShaderCreate(LI_CLASS_LIGHT, "ambient");
        LtValue intensity {};
        intensity.type = LI_VALUE_REAL;
        intensity.u.r = 1.0f;
        LiShaderSetArg(ambient, "intensity", &intensity);
        LiLightListSet(LiShaderListCreate(1, &ambient));
    }

    // Points the kit's view at the ball for a picture of the size.
    void LookAtBall(LtView view, int width, int height)
    {
        const float target[3] = {0, 0, 0};
        const float eye[3] = {0, -1000, 0};
        const float up[3] = {0, 0, 1};
        LiViewSet(view);
        LiViewSetResolution(view, width, height, 1.0f);
        LiViewSetPinhole(view, target, eye, up, 1, 240.0f);
    }

    std::filesystem::path folder;
    CMessageRecorder messages;
    CRenderTargetWnd window;
    LtPrimRef scene = nullptr;
};

// The bytes of a BMP file: the info header of the size and bit count, the colour table (blue, green,
// red, 0 entries) and the rows as given (bottom-up, padded by the caller).
inline std::vector<BYTE> BmpBytes(int width, int height, int bitCount, const std::vector<BYTE>& table,
                                  const std::vector<BYTE>& rows)
{
    std::vector<BYTE> bytes(54);
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = BYTE(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, std::uint32_t(54 + table.size() + rows.size()));
    put32(10, std::uint32_t(54 + table.size()));
    put32(14, 40);
    put32(18, std::uint32_t(width));
    put32(22, std::uint32_t(height));
    bytes[26] = 1;
    bytes[28] = BYTE(bitCount);
    put32(34, std::uint32_t(rows.size()));
    put32(46, std::uint32_t(table.size() / 4));
    bytes.insert(bytes.end(), table.begin(), table.end());
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    return bytes;
}

inline void WriteBytes(const std::string& path, const std::vector<BYTE>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::vector<BYTE> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}
