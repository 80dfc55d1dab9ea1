/*
 * Checks the OpenGL settings, the choice of a pixel format, the palette built for it and the
 * rendering contexts of CGLRender. Settings live in two places, the stored profile and a copy in
 * memory, and many tests turn on which of the two a call reads or writes. The fixture gives each
 * of its tests an empty store and default values in memory, because that memory is shared by the
 * whole process. Format scoring needs neither and runs as plain tests on hand-made descriptors.
 * The context tests draw into small surfaces and read pixels back, so they depend on which context
 * is current at each step.
 */
#include "Lib/GLRender.h"

#include "MessageService.h"
#include "Registry.h"
#include "TempProfileApp.h"
#include "WinApp.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSection = "View\\OpenGL";

struct Setting {
    // Also the row's position in kSettings: tests look up kSettings[index] directly, so the rows
    // must stay in index order.
    int index;
    const char* name;
    int defaultValue;
};
const Setting kSettings[] = {
    {0, "Use Accelerator", 0},  {1, "Use Share list", 1},      {2, "Use Vertex array", 1},
    {3, "Use Triangle strip", 1}, {4, "Use Logic operation", 0}, {5, "Use Pixel blend", 0},
    {6, "Use Antialias", 0},    {7, "Use Cull face", 1},       {8, "Use Polygon offset", 1},
    {9, "Depth Bits", 32},
};

// The in-memory settings start at their defaults and are put back as they were afterwards.
class GLRenderTest : public TempProfileAppTest {
protected:
    GLRenderTest() : TempProfileAppTest("glrender") {}

    void SetUp() override
    {
        TempProfileAppTest::SetUp();
        // The fresh store holds no setting, so these are the in-memory values.
        for (const Setting& setting : kSettings) {
            // The old value has to be saved before the default overwrites it, or TearDown would
            // put back the default.
            m_saved[setting.index] = GetGLSettingValue(setting.index);
            SetGLSetting(setting.index, setting.defaultValue);
        }
    }
    // Also called by hand from the first-instance test, whose child process exits without
    // returning to the test framework.
    void TearDown() override
    {
        for (const Setting& setting : kSettings)
            SetGLSetting(setting.index, m_saved[setting.index]);
        TempProfileAppTest::TearDown();
    }

    // A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but runs
    // on.
    void Store(const char* name, int value) { ASSERT_TRUE(m_registry.WriteInt(kSection, name, value)); }
    // A missing entry leaves the fallback in place. Tests pass -1, which tells "nothing stored"
    // from a stored 0.
    int Stored(const char* name, int fallback)
    {
        int value = fallback;
        m_registry.ReadInt(kSection, name, &value);
        return value;
    }

    CRegistry m_registry;
    int m_saved[kGLSettingCount] = {};
};

// The braces zero all other fields, so the pixel type is RGBA (0) and the bit counts and shifts
// not passed in start at 0.
PIXELFORMATDESCRIPTOR Format(DWORD flags, BYTE colourBits, BYTE depthBits)
{
    PIXELFORMATDESCRIPTOR pfd {};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = flags;
    pfd.cColorBits = colourBits;
    pfd.cDepthBits = depthBits;
    return pfd;
}

constexpr DWORD kWindowFlags = PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
// The generic bit marks a software format. It is the one flag on which a candidate must agree to
// score at all.
constexpr DWORD kGenericWindow = kWindowFlags | PFD_GENERIC_FORMAT;
constexpr DWORD kBitmapFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL;

// Reads from whichever context is current, with y counted from the bottom as OpenGL does.
std::array<GLubyte, 4> PixelAt(int x, int y)
{
    std::array<GLubyte, 4> pixel {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

// A list that fills the whole viewport with red.
void CompileRedQuad(GLuint list)
{
    // GL_COMPILE records the commands without drawing them. The colour is recorded too, so the
    // quad comes out red whatever colour was set before the call; its corners at -1 and 1 fill the
    // viewport under the default matrices.
    glNewList(list, GL_COMPILE);
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_QUADS);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(1.0f, -1.0f);
    glVertex2f(1.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glEndList();
}

void ClearToBlack()
{
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const PALETTEENTRY kPaletteEntry {1, 2, 3, 0};
const std::array<GLubyte, 4> kRed {255, 0, 0, 255};
const std::array<GLubyte, 4> kBlack {0, 0, 0, 255};

} // namespace

// The first instance of a process loads the settings: the check runs in a process of its own (the test program run
// again for this test alone), whatever ran before it here.
TEST_F(GLRenderTest, FirstInstanceLoadsTheSettingsAndLaterOnesDoNot)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto firstInstancesOfTheProcess = [this] {
        // Both stored values differ from the defaults of 32 and 1, so finding them in memory
        // proves that a load took place.
        Store("Depth Bits", 16);
        Store("Use Share list", 0);
        // Each failed check sets its own bit, so the exit code can name several at once: 5 would
        // mean checks 1 and 4.
        int failures = 0;
        {
            CGLRender first;
            failures |= GetGLSetting(1) == 0 ? 0 : 1;
            failures |= first.Requested().cDepthBits == 16 ? 0 : 2;
            // The store now says 1 while memory holds 0. A second load would bring in the 1 and
            // set bit 4.
            Store("Use Share list", 1);
            CGLRender second;
            failures |= GetGLSetting(1) == 0 ? 0 : 4;
        }
        // std::exit does not unwind the stack, so the fixture's cleanup must be run here or the
        // child would skip it.
        TearDown();
        std::exit(failures);
    };
    // Exit code 1: the first instance did not load "Use Share list"; 2: nor "Depth Bits"; 4: the second loaded again.
    EXPECT_EXIT(firstInstancesOfTheProcess(), testing::ExitedWithCode(0), "");
}

TEST_F(GLRenderTest, LoadingWithAnEmptyStoreKeepsTheDefaults)
{
    LoadGLSettings();
    for (const Setting& setting : kSettings)
        EXPECT_EQ(GetGLSettingValue(setting.index), setting.defaultValue) << setting.name;
    // Stops at 7 because GetGLSetting answers 0 for indices 8 and 9, whose defaults are 1 and 32.
    for (int index = 0; index <= 7; ++index)
        EXPECT_EQ(GetGLSetting(index), kSettings[index].defaultValue) << kSettings[index].name;
}

TEST_F(GLRenderTest, LoadingReadsEveryKey)
{
    // Accelerator stays off so that no setting is changed after loading.
    const int stored[] = {0, 0, 0, 0, 1, 1, 1, 0, 0, 24};
    for (const Setting& setting : kSettings)
        Store(setting.name, stored[setting.index]);
    LoadGLSettings();
    for (int index = 0; index <= 7; ++index)
        EXPECT_EQ(GetGLSetting(index), stored[index]) << kSettings[index].name;
    // The depth is out of GetGLSetting's reach, so the loaded 24 is observed through the format
    // requested from it.
    EXPECT_EQ(CGLRender::RequestedFormat(false).cDepthBits, 24);
}

TEST_F(GLRenderTest, AcceleratorTurnsLogicOperationOnInMemoryOnly)
{
    Store("Use Accelerator", 1);
    Store("Use Logic operation", 0);
    LoadGLSettings();
    EXPECT_EQ(GetGLSetting(0), 1);
    // Loading with the accelerator on forces setting 4 to 1 over the stored 0, and the store keeps
    // its 0.
    EXPECT_EQ(GetGLSetting(4), 1);
    EXPECT_EQ(Stored("Use Logic operation", -1), 0);
}

TEST_F(GLRenderTest, GetGLSettingReachesOnlyTheFirstEight)
{
    // Settings 8 and 9 get nonzero values first, so the 0 expected for them below comes from the
    // index limit and not from an empty setting.
    SetGLSetting(8, 1);
    SetGLSetting(9, 32);
    const struct {
        int index;
        int expected;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {7, 1}, {8, 0}, {9, 0}, {10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetGLSetting(c.index), c.expected) << c.index;
}

TEST_F(GLRenderTest, StoredValuesTakeEffectOnlyAtTheNextLoad)
{
    // The Value functions work on the store here, whereas GetGLSetting reads memory. Memory
    // therefore keeps the default 1 until LoadGLSettings copies the stored 0 over it.
    SetGLSettingValue(1, 0);
    EXPECT_EQ(Stored("Use Share list", -1), 0);
    EXPECT_EQ(GetGLSettingValue(1), 0);
    EXPECT_EQ(GetGLSetting(1), 1);
    LoadGLSettings();
    EXPECT_EQ(GetGLSetting(1), 0);
}

TEST_F(GLRenderTest, DepthBitsValueGoesThroughMemory)
{
    // For index 9 the argument is ignored: what gets stored is the value in memory, 32, not 99.
    SetGLSettingValue(9, 99);
    EXPECT_EQ(Stored("Depth Bits", -1), 32);

    Store("Depth Bits", 16);
    // Reading index 9 also copies the stored 16 into memory, which is why the requested format
    // below has 16 bits without a load.
    EXPECT_EQ(GetGLSettingValue(9), 16);
    EXPECT_EQ(CGLRender::RequestedFormat(true).cDepthBits, 16);
}

TEST_F(GLRenderTest, UnknownIndicesReadAndStoreNothing)
{
    SetGLSettingValue(10, 5);
    SetGLSettingValue(-1, 5);
    EXPECT_EQ(GetGLSettingValue(10), 0);
    EXPECT_EQ(GetGLSettingValue(-1), 0);
    // Looks under all known names, in case an unknown index had been written to a neighbouring
    // setting.
    for (const Setting& setting : kSettings)
        EXPECT_EQ(Stored(setting.name, -1), -1) << setting.name;
}

TEST_F(GLRenderTest, RequestedFormatFollowsAcceleratorAndWindow)
{
    const struct {
        int accelerator;
        bool hasWindow;
        // 0x25 is double buffer (0x01), window (0x04) and OpenGL (0x20); without the accelerator
        // the generic bit 0x40 makes it 0x65. Off screen it is 0x38, bitmap, GDI and OpenGL,
        // whatever the accelerator setting.
        DWORD flags;
    } cases[] = {
        {0, true, 0x65},
        {1, true, 0x25},
        {0, false, 0x38},
        {1, false, 0x38},
    };
    for (const auto& c : cases) {
        SetGLSetting(0, c.accelerator);
        const PIXELFORMATDESCRIPTOR pfd = CGLRender::RequestedFormat(c.hasWindow);
        EXPECT_EQ(pfd.dwFlags, c.flags) << c.accelerator << c.hasWindow;
        EXPECT_EQ(pfd.nSize, 40);
        EXPECT_EQ(pfd.nVersion, 1);
        EXPECT_EQ(pfd.iPixelType, PFD_TYPE_RGBA);
        EXPECT_EQ(pfd.cColorBits, 24);
        EXPECT_EQ(pfd.cDepthBits, 32);
        EXPECT_EQ(pfd.cStencilBits, 0);
        EXPECT_EQ(pfd.cAccumBits, 0);
    }
}

TEST(GLRenderFormat, DescriptorIsTheFortyByteRecord)
{
    EXPECT_EQ(sizeof(PIXELFORMATDESCRIPTOR), 40u);
}

TEST(GLRenderFormat, Scores)
{
    const PIXELFORMATDESCRIPTOR request = Format(kGenericWindow, 24, 32);
    // Copies the request and applies one change to the copy, so each row shows what that change
    // alone costs.
    auto with = [&](auto change) {
        PIXELFORMATDESCRIPTOR pfd = request;
        change(pfd);
        return pfd;
    };
    const struct {
        const char* name;
        PIXELFORMATDESCRIPTOR candidate;
        // A generic bit that differs gives 0 at once. Otherwise that bit counts 1, and eight more
        // flag bits and eight fields add 1 each where they agree, 17 in all. Trading window for
        // bitmap changes two bits: 17 - 2 = 15.
        int score;
    } cases[] = {
        {"identical", request, 17},
        {"generic bit differs", with([](auto& p) { p.dwFlags = kWindowFlags; }), 0},
        {"generic bit differs, all else equal to a bitmap", with([](auto& p) { p.dwFlags ^= PFD_GENERIC_FORMAT; }), 0},
        {"single buffered", with([](auto& p) { p.dwFlags &= ~PFD_DOUBLEBUFFER; }), 16},
        {"bitmap instead of window", with([](auto& p) { p.dwFlags ^= PFD_DRAW_TO_WINDOW | PFD_DRAW_TO_BITMAP; }), 15},
        {"stereo and gdi", with([](auto& p) { p.dwFlags |= PFD_STEREO | PFD_SUPPORT_GDI; }), 15},
        {"don't-care bits", with([](auto& p) { p.dwFlags |= PFD_DOUBLEBUFFER_DONTCARE | PFD_DEPTH_DONTCARE; }), 15},
        {"unscored flag", with([](auto& p) { p.dwFlags |= PFD_NEED_PALETTE; }), 17},
        {"colour index", with([](auto& p) { p.iPixelType = PFD_TYPE_COLORINDEX; }), 16},
        {"pixel type bit 1 ignored", with([](auto& p) { p.iPixelType = 2; }), 17},
        {"colour bits", with([](auto& p) { p.cColorBits = 32; }), 16},
        {"alpha bits", with([](auto& p) { p.cAlphaBits = 8; }), 16},
        {"accumulation bits", with([](auto& p) { p.cAccumBits = 64; }), 16},
        {"depth bits", with([](auto& p) { p.cDepthBits = 16; }), 16},
        {"stencil bits", with([](auto& p) { p.cStencilBits = 8; }), 16},
        {"auxiliary buffers", with([](auto& p) { p.cAuxBuffers = 1; }), 16},
        {"layer type", with([](auto& p) { p.iLayerType = 1; }), 16},
        {"red bits not scored", with([](auto& p) { p.cRedBits = 8; }), 17},
        {"everything differs but generic",
         with([](auto& p) {
             // Shares only the generic bit with the request. The flags lose eight points,
             // including those for the missing double buffer, window and OpenGL bits, and the
             // fields below lose eight more: 17 - 16 = 1.
             p.dwFlags = PFD_GENERIC_FORMAT | PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_STEREO |
                         PFD_DOUBLEBUFFER_DONTCARE | PFD_DEPTH_DONTCARE;
             p.iPixelType = 1;
             p.cColorBits = 8;
             p.cAlphaBits = 1;
             p.cAccumBits = 1;
             p.cDepthBits = 1;
             p.cStencilBits = 1;
             p.cAuxBuffers = 1;
             p.iLayerType = 1;
         }),
         1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGLRender::ScoreFormat(request, c.candidate), c.score) << c.name;
}

TEST(GLRenderFormat, ChoiceByScore)
{
    const PIXELFORMATDESCRIPTOR request = Format(kGenericWindow, 24, 32);
    const PIXELFORMATDESCRIPTOR exact = Format(kGenericWindow, 24, 32);
    const PIXELFORMATDESCRIPTOR shallow = Format(kGenericWindow, 24, 16);
    // Differs in colour and depth and scores 15, against 16 for shallow, 17 for exact and 0 for
    // accelerated.
    const PIXELFORMATDESCRIPTOR shallowEight = Format(kGenericWindow, 8, 16);
    const PIXELFORMATDESCRIPTOR accelerated = Format(kWindowFlags, 24, 32);
    PIXELFORMATDESCRIPTOR exactOther = exact;
    exactOther.cRedBits = 8;   // equal score, told apart by an unscored field
    PIXELFORMATDESCRIPTOR shallowOther = shallow;
    // Without this mark shallow and shallowOther would be identical, and the tie case could not
    // show which one was chosen.
    shallowOther.cRedBits = 8;
    const struct {
        const char* name;
        std::vector<PIXELFORMATDESCRIPTOR> formats;
        // Counted from 1, as Windows numbers pixel formats; 0 means that no candidate scored.
        // Scores of 15, 16 and 17 in "later is best" give 3.
        int index;
        BYTE chosenRedBits;
        BYTE chosenDepthBits;
    } cases[] = {
        {"first is best", {exact, shallow}, 1, 0, 32},
        {"later is best", {shallowEight, shallow, exactOther}, 3, 8, 32},
        {"tie goes to the lower index", {shallowEight, shallowOther, shallow}, 2, 8, 16},
        {"tie between exact matches", {exact, exactOther}, 1, 0, 32},
        {"accelerated never wins", {accelerated, shallowEight}, 2, 0, 16},
        {"only accelerated formats", {accelerated, accelerated}, 0, 0, 32},
        {"no formats", {}, 0, 0, 32},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, since ChooseByScore overwrites its argument with the chosen
        // descriptor.
        PIXELFORMATDESCRIPTOR requested = request;
        EXPECT_EQ(CGLRender::ChooseByScore(requested, c.formats), c.index) << c.name;
        EXPECT_EQ(requested.cRedBits, c.chosenRedBits) << c.name;
        EXPECT_EQ(requested.cDepthBits, c.chosenDepthBits) << c.name;
        // With nothing chosen the request must come back unchanged.
        if (c.index == 0) {
            EXPECT_EQ(requested.dwFlags, request.dwFlags) << c.name;
        }
    }
}

TEST_F(GLRenderTest, PaletteOfThreeThreeTwoFormatKeepsSystemColours)
{
    PIXELFORMATDESCRIPTOR pfd = Format(kGenericWindow | PFD_NEED_PALETTE, 8, 16);
    pfd.iPixelType = PFD_TYPE_RGBA;
    // Red takes index bits 0 to 2, green bits 3 to 5 and blue bits 6 and 7.
    pfd.cRedBits = 3;
    pfd.cRedShift = 0;
    pfd.cGreenBits = 3;
    pfd.cGreenShift = 3;
    pfd.cBlueBits = 2;
    pfd.cBlueShift = 6;
    CGLRender render;
    render.CreateRGBPalette(pfd);
    const CGLPalette* palette = render.Palette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->version, 0x300);
    ASSERT_EQ(palette->entries.size(), 256u);
    const struct {
        // Index 146 is binary 10 010 010: blue 2 of 3 gives 170, green and red 2 of 7 give 73.
        // Some entries hold a system colour instead: index 3 would work out as red 109 but is 128,
        // and index 173 as 182, 182, 170 but is 192, 192, 192.
        int index;
        BYTE red, green, blue;
    } cases[] = {
        {0, 0, 0, 0},         {1, 36, 0, 0},        {7, 255, 0, 0},       {8, 0, 36, 0},
        {63, 255, 255, 0},    {128, 0, 0, 170},     {255, 255, 255, 255}, {146, 73, 73, 170},
        {3, 128, 0, 0},       {24, 0, 128, 0},      {27, 128, 128, 0},    {64, 0, 0, 128},
        {67, 128, 0, 128},    {88, 0, 128, 128},    {173, 192, 192, 192}, {181, 192, 220, 192},
        {236, 166, 202, 240}, {247, 255, 251, 240}, {164, 160, 160, 164}, {91, 128, 128, 128},
    };
    for (const auto& c : cases) {
        const PALETTEENTRY& entry = palette->entries[std::size_t(c.index)];
        EXPECT_EQ(entry.peRed, c.red) << c.index;
        EXPECT_EQ(entry.peGreen, c.green) << c.index;
        EXPECT_EQ(entry.peBlue, c.blue) << c.index;
        EXPECT_EQ(entry.peFlags, 0) << c.index;
    }
}

TEST_F(GLRenderTest, PaletteIsRealisedOnTheDeviceContextAndTheOldOneSelectedBack)
{
    PIXELFORMATDESCRIPTOR pfd = Format(kGenericWindow | PFD_NEED_PALETTE, 8, 16);
    pfd.cRedBits = 3;
    pfd.cGreenBits = 3;
    pfd.cGreenShift = 3;
    pfd.cBlueBits = 2;
    pfd.cBlueShift = 6;
    CGLRender render;
    CDC dc;
    render.RealizePalette(&dc);   // no palette yet: nothing is selected
    CPalette original;
    ASSERT_TRUE(original.CreatePalette(0x300, &kPaletteEntry, 1));
    // SelectPalette returns the palette selected before, so nullptr here proves that the
    // RealizePalette call above selected nothing.
    EXPECT_EQ(dc.SelectPalette(&original, FALSE), nullptr);

    render.CreateRGBPalette(pfd);
    const CPalette* palette = render.GdiPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->GetEntryCount(), 256u);
    // The GDI palette must carry the system colours as well: 192, 220, 192 sits at index 181.
    EXPECT_EQ(palette->GetNearestPaletteIndex(RGB(192, 220, 192)), 181u);

    render.RealizePalette(&dc);
    CPalette other;
    ASSERT_TRUE(other.CreatePalette(0x300, &kPaletteEntry, 1));
    // Getting original back shows that RealizePalette selected its own palette only for the time
    // of the call.
    EXPECT_EQ(dc.SelectPalette(&other, FALSE), &original);
}

TEST_F(GLRenderTest, PaletteComponentsByBitCount)
{
    // 1-bit red at shift 0, 2-bit green at shift 1, blue of 4 bits (not a palette width).
    PIXELFORMATDESCRIPTOR pfd = Format(kGenericWindow | PFD_NEED_PALETTE, 4, 16);
    // Four colour bits give 16 entries. Index 5 is binary 0101: red bit 0 is set, giving 255, and
    // green is (5 >> 1) & 3 = 2 of 3, giving 170.
    pfd.cRedBits = 1;
    pfd.cGreenBits = 2;
    pfd.cGreenShift = 1;
    pfd.cBlueBits = 4;
    CGLRender render;
    ASSERT_EQ(render.MakePalette(&pfd), 1);
    const CGLPalette* palette = render.Palette();
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->entries.size(), 16u);
    const struct {
        int index;
        BYTE red, green;
    } cases[] = {{0, 0, 0}, {1, 255, 0}, {2, 0, 85}, {5, 255, 170}, {7, 255, 255}, {14, 0, 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(palette->entries[std::size_t(c.index)].peRed, c.red) << c.index;
        EXPECT_EQ(palette->entries[std::size_t(c.index)].peGreen, c.green) << c.index;
        // A width of 4 bits yields 0 for the component at all the indices checked, rather than a
        // scaled value.
        EXPECT_EQ(palette->entries[std::size_t(c.index)].peBlue, 0) << c.index;
    }

    // Entries are built once.
    PIXELFORMATDESCRIPTOR other = pfd;
    // Two colour bits would make 4 entries. The call still reports 1, but the 16 existing entries
    // stay.
    other.cColorBits = 2;
    EXPECT_EQ(render.MakePalette(&other), 1);
    EXPECT_EQ(render.Palette()->entries.size(), 16u);
}

TEST_F(GLRenderTest, FormatWithoutPaletteNeedGetsNoPalette)
{
    CGLRender render;
    // The component bits match a 3-3-2 palette; only the PFD_NEED_PALETTE flag is absent, so the
    // flag decides.
    PIXELFORMATDESCRIPTOR pfd = Format(kGenericWindow, 8, 16);
    pfd.cRedBits = 3;
    pfd.cGreenBits = 3;
    pfd.cGreenShift = 3;
    pfd.cBlueBits = 2;
    pfd.cBlueShift = 6;
    render.CreateRGBPalette(pfd);
    EXPECT_EQ(render.Palette(), nullptr);
}

TEST_F(GLRenderTest, CreatedContextIsCurrentAndTurnsVertexArraysOff)
{
    CGLRender render;
    // The GL calls below need no MakeCurrent, because a successful Create leaves its context
    // current.
    ASSERT_EQ(render.Create(8, 8), 1);
    EXPECT_EQ(render.FormatIndex(), 1);
    // 64 is the smallest maximum texture size that OpenGL allows an implementation to report.
    EXPECT_GE(render.MaxTextureSize(), 64);
    // SetUp had set this to 1. Create clears it in memory only, so the store still has no entry.
    EXPECT_EQ(GetGLSetting(2), 0);
    EXPECT_EQ(Stored("Use Vertex array", -1), -1);

    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(PixelAt(4, 4), (std::array<GLubyte, 4> {0, 255, 0, 255}));
    EXPECT_EQ(render.RestorePrevious(), 1);
}

TEST_F(GLRenderTest, FailedCreateShowsTheMessage)
{
    // Has to exist before Create, so that the message is recorded when the zero size makes
    // creation fail.
    CMessageRecorder recorder;
    CGLRender render;
    EXPECT_EQ(render.Create(0, 0), 0);
    // Without a context this returns 0 and shows no message, so the count below stays at one.
    EXPECT_EQ(render.MakeCurrent(), 0);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text, CString("::wglCreateContext failed with error 0"));
    EXPECT_EQ(recorder.Messages()[0].caption, CString("ERROR"));
    EXPECT_EQ(recorder.Messages()[0].type, UINT(MB_OK));
}

TEST_F(GLRenderTest, DefaultState)
{
    CGLRender render;
    ASSERT_EQ(render.Create(4, 4), 1);
    // These states are moved away from the expected values first; otherwise some checks would pass
    // even if SetDefaultState did nothing.
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_POLYGON_SMOOTH);
    glClearColor(0.5f, 0.5f, 0.5f, 0.5f);
    glClearDepth(0.25);
    render.SetDefaultState();

    const struct {
        GLenum capability;
        GLboolean enabled;
    } capabilities[] = {
        {GL_LIGHTING, GL_TRUE},        {GL_LIGHT0, GL_TRUE},         {GL_NORMALIZE, GL_TRUE},
        {GL_DEPTH_TEST, GL_TRUE},      {GL_LINE_SMOOTH, GL_FALSE},   {GL_POINT_SMOOTH, GL_FALSE},
        {GL_POLYGON_SMOOTH, GL_FALSE},
    };
    for (const auto& c : capabilities)
        EXPECT_EQ(glIsEnabled(c.capability), c.enabled) << std::hex << c.capability;

    const struct {
        GLenum name;
        GLint value;
    } integers[] = {
        {GL_LIGHT_MODEL_LOCAL_VIEWER, 0},      {GL_LIGHT_MODEL_TWO_SIDE, 1},
        {GL_FOG_HINT, GL_FASTEST},             {GL_LINE_SMOOTH_HINT, GL_FASTEST},
        {GL_POINT_SMOOTH_HINT, GL_FASTEST},    {GL_POLYGON_SMOOTH_HINT, GL_FASTEST},
    };
    for (const auto& c : integers) {
        // None of the expected values is -1, so a query that writes nothing is caught.
        GLint value = -1;
        glGetIntegerv(c.name, &value);
        EXPECT_EQ(value, c.value) << std::hex << c.name;
    }

    GLfloat colour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), (std::vector<GLfloat> {0, 0, 0, 1}));
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, colour);
    EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), (std::vector<GLfloat> {0, 0, 0, 1}));
    GLdouble depth = 0;
    glGetDoublev(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_EQ(depth, 1.0);
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, colour);
    EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), (std::vector<GLfloat> {1, 1, 1, 1}));
}

TEST_F(GLRenderTest, MakeCurrentSwitchesBetweenContexts)
{
    CGLRender first;
    CGLRender second;
    ASSERT_EQ(first.Create(4, 4), 1);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // This makes the second context current, so the black clear that follows must leave the first
    // one's blue untouched.
    ASSERT_EQ(second.Create(4, 4), 1);
    ClearToBlack();

    EXPECT_EQ(first.MakeCurrent(), 1);
    // Repeated on purpose: making a context current that already is must also succeed.
    EXPECT_EQ(first.MakeCurrent(), 1);
    EXPECT_EQ(PixelAt(1, 1), (std::array<GLubyte, 4> {0, 0, 255, 255}));
    EXPECT_EQ(first.RestorePrevious(), 1);
    EXPECT_EQ(second.MakeCurrent(), 1);
    EXPECT_EQ(PixelAt(1, 1), kBlack);
}

TEST_F(GLRenderTest, SharedListCompiledInTheMasterDrawsInTheView)
{
    CGLRender master;
    ASSERT_EQ(master.Create(8, 8), 1);
    const GLuint list = glGenLists(1);
    ASSERT_NE(list, 0u);
    CompileRedQuad(list);
    // The master is released before its lists are shared; the view then has to be made current
    // explicitly before drawing.
    master.RestorePrevious();

    CGLRender view;
    ASSERT_EQ(view.Create(8, 8), 1);
    // Sharing comes before the view has any list of its own, since wglShareLists expects the
    // receiving context to have none.
    ASSERT_EQ(view.ShareLists(master), 1);
    ASSERT_EQ(view.MakeCurrent(), 1);
    ClearToBlack();
    EXPECT_TRUE(glIsList(list));
    glCallList(list);
    // Waits until drawing is complete before the pixel is read back.
    glFinish();
    EXPECT_EQ(PixelAt(4, 4), kRed);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLRenderTest, UnsharedContextDoesNotSeeTheList)
{
    CGLRender master;
    ASSERT_EQ(master.Create(8, 8), 1);
    const GLuint list = glGenLists(1);
    CompileRedQuad(list);

    CGLRender view;
    ASSERT_EQ(view.Create(8, 8), 1);
    ClearToBlack();
    EXPECT_FALSE(glIsList(list));
    // OpenGL ignores a call to a list that does not exist, so the surface keeps its black.
    glCallList(list);
    glFinish();
    EXPECT_EQ(PixelAt(4, 4), kBlack);
}

TEST_F(GLRenderTest, SharingWithAContextlessInstanceFails)
{
    CGLRender master;
    CGLRender view;
    ASSERT_EQ(view.Create(4, 4), 1);
    // The view has a context but the master never called Create, and sharing reports this with 0.
    EXPECT_EQ(view.ShareLists(master), 0);
}
