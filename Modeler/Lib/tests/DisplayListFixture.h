// Shared ground of the display-list tests: a started kit with a Formcore loader and Meshlane, a 3D
// document as the display list sees it (its master viewport is the one 200 × 200 memory view, which
// looks straight down the Z axis at one model unit to the pixel, with a white memory device context
// for the GDI path), and the display list of kernel model 1. Models are built by command text; pictures
// are read back from the view.
#pragma once

#include "Lib/DisplayList.h"
#include "Formcore.h"
#include "Lib/GLRender.h"
#include "Gdi.h"
#include "ImageFiles.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "Meshlane.h"
#include "Lib/MirrorModel.h"
#include "PolylineDivision.h"
#include "renderdata/SceneLists.h"
#include "StraightDownView.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TestDocument : public CDisplayListDocument {
public:
    CGLViewport* GetMasterViewport() override { return master; }
    int GetFileVersion() const override { return version; }
    std::vector<CDisplayListView> GetViews() override { return views; }
    void ScheduleRedraw(CGLViewport* view) override { scheduled.push_back(view); }
    CSceneLists& GetSceneLists() override { return scene; }

    CGLViewport* master = nullptr;
    int version = kNewDocumentVersion;
    std::vector<CDisplayListView> views;
    CSceneLists scene;
    std::vector<CGLViewport*> scheduled;   // the views scheduled for a repaint, in order
};

class DisplayListTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    void SetUp() override
    {
        coInit(1);
        dbErrCode = 0;
        ASSERT_EQ(g_pcFormcore, &formcore);
        ASSERT_EQ(meshlane.Initialize(nullptr, nullptr), 1);
        m_savedSettings = g_displaySettings;
        m_savedLogicOperation = GetGLSetting(kGLLogicOperation);
        m_savedShareList = GetGLSetting(kGLShareList);
        LookStraightDown(view, 100);
        document.master = &view;
        document.views.push_back({&view});
        displayList = std::make_unique<CDisplayList>(&document);
    }

    void TearDown() override
    {
        displayList.reset();
        ioInputObject(";!");
        meshlane.Terminate();
        coTerm();
        dbErrCode = 0;
        g_displaySettings = m_savedSettings;
        SetGLSetting(kGLLogicOperation, m_savedLogicOperation);
        SetGLSetting(kGLShareList, m_savedShareList);
    }

    // A fresh kit and display list, for the next case of a table.
    void restart()
    {
        displayList.reset();
        ioInputObject(";!");
        coTerm();
        coInit(1);
        dbErrCode = 0;
        displayList = std::make_unique<CDisplayList>(&document);
    }

    // Runs kernel command text; the status (0 done).
    int run(const std::string& text)
    {
        const ioCiStat* stat = ioInputObject(text.c_str());
        EXPECT_TRUE(stat && stat->status == 0) << text << " -> " << (stat ? stat->code : -1);
        return stat ? stat->status : -1;
    }

    // A new body on a new current frame at the origin with a block of the sizes whose lowest corner is
    // (x, y, z); its number.
    int blockBody(double x, double y, double z, double lx, double ly, double lz)
    {
        run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
        // The block's point is the middle of its base.
        run("#c{Coord[" + std::to_string(x + lx / 2) + "," + std::to_string(y + ly / 2) + "," + std::to_string(z) + "]} #l{" +
            std::to_string(lx) + "} #l{" + std::to_string(ly) + "} #l{" + std::to_string(lz) + "} $Block;");
        return rbBCurrent();
    }

    // One frame of the display list in the view; its picture as a bottom-up DIB.
    std::vector<BYTE> drawFrame(CGLViewport& target)
    {
        std::vector<BYTE> image(std::size_t(target.GetImageSize()));
        EXPECT_TRUE(target.BeginFrame());
        displayList->Draw(&target);
        target.ReadImage(image.data());
        target.EndFrame();
        return image;
    }
    std::vector<BYTE> drawFrame() { return drawFrame(view); }

    // One frame as a view paints it: the display list, then its overlays of the view.
    std::vector<BYTE> paintFrame(CGLViewport& target)
    {
        std::vector<BYTE> image(std::size_t(target.GetImageSize()));
        EXPECT_TRUE(target.BeginFrame());
        displayList->Draw(&target);
        displayList->DrawOverlays(&target);
        target.ReadImage(image.data());
        target.EndFrame();
        return image;
    }
    std::vector<BYTE> paintFrame() { return paintFrame(view); }

    // The picture in the view as it is now.
    std::vector<BYTE> picture()
    {
        std::vector<BYTE> image(std::size_t(view.GetImageSize()));
        EXPECT_TRUE(view.BeginGL());
        view.ReadImage(image.data());
        view.EndGL();
        return image;
    }

    // Red, green, blue of window pixel (x, y), y downward, in a picture.
    static std::vector<int> rgb(const std::vector<BYTE>& image, int x, int y)
    {
        const BYTE* p = image.data() + std::size_t(kSize - 1 - y) * DibStride(kSize) + std::size_t(x) * 3;
        return {p[2], p[1], p[0]};
    }

    CFormcore formcore;
    CMeshlane meshlane;
    CGLViewport view{kSize, kSize, FALSE};
    TestDocument document;
    std::unique_ptr<CDisplayList> displayList;

private:
    KeptDivision m_division;   // a display list hands the division settings to the polylines (CDisplayList::Reset)
    CDisplaySettings m_savedSettings;
    int m_savedLogicOperation = 0;
    int m_savedShareList = 0;
};
