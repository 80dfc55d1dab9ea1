// What the editor's tests share: the running application object, a fresh settings folder and a
// scratch folder, the scripted responder and recorded message boxes.
#pragma once

#include "DialogResponder.h"
#include "GlyphForgeApp.h"
#include "GlyphForgeResource.h"
#include "Resources.h"
#include "ImageBitmap.h"
#include "MessageService.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// The pixel (x, y) of a picture, rows counted from the top, as RGB.
inline COLORREF PixelAt(const CImageBitmap& image, int x, int y)
{
    // Rows are padded to whole groups of 4 bytes: a width of 3 needs 9 bytes and takes 12, a width
    // of 480 takes 1440 with no padding.
    const size_t stride = (size_t(image.GetWidth()) * 24 + 31) / 32 * 4;
    // The rows are stored from the bottom up and the bytes as blue, green, red. In a picture 480
    // high, y = 0 is stored row 479. The point is not checked, so it must lie inside the picture.
    const BYTE* p = image.DibBits().data() + size_t(image.GetHeight() - 1 - y) * stride + size_t(x) * 3;
    return RGB(p[2], p[1], p[0]);
}

class GlyphForgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        AfxSetResourceHandle(kGlyphForgeResourceSet);
        // mkdtemp writes the folder's name over the X's, so this has to be an array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/glyphforge-XXXXXX";
        m_base = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", (m_base / "config").c_str(), 1);
        // The application object outlives each test, so what an earlier test changed in it is set
        // back here.
        GlyphForgeApp().m_settings = DefaultEditorSettings();
        GlyphForgeApp().m_bBitmapsOnly = FALSE;
    }

    void TearDown() override
    {
        // With an error code these calls report a failure without throwing. Rights are given back
        // before removing, because a test may have taken them away and remove_all could then not
        // enter the folders.
        std::error_code error;
        std::filesystem::permissions(m_base, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        for (auto& entry : std::filesystem::recursive_directory_iterator(m_base, error))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_base, error);
    }

    std::string Path(const char* name) const { return (m_base / name).string(); }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path m_base;
    CDialogResponder responder;
    CMessageRecorder messages;
};
