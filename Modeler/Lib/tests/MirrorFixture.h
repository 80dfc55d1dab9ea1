// Shared ground of the model mirror tests: the primitive tests' started kit and memory viewport, a
// Formcore loader for the model stack, Meshlane for the tessellation fallback, display tables with
// layer 0, a mirror of model 1, and the display-list manager's update step (coordinate mode 1, model
// pushed, the model's own change code decides, its flag cleared, model popped).
#pragma once

#include "Lib/DisplayTables.h"
#include "Formcore.h"
#include "KitLanguage.h"
#include "Meshlane.h"
#include "Lib/MirrorModel.h"
#include "MirrorUpdate.h"
#include "PrimitiveFixture.h"

#include <memory>
#include <string>
#include <vector>

class ModelMirrorTest : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        ASSERT_EQ(g_pcFormcore, &formcore);
        ASSERT_EQ(meshlane.Initialize(nullptr, nullptr), 1);
        tables.model = model.get();
    }

    void TearDown() override
    {
        tables.model = nullptr;
        model.reset();
        ioInputObject(";!");
        meshlane.Terminate();
        PrimitiveTest::TearDown();
    }

    // A fresh kit and an empty mirror, for the next case of a table.
    void restart()
    {
        tables.model = nullptr;
        model = std::make_unique<CModel>(1);
        tables.model = model.get();
        ioInputObject(";!");
        coTerm();
        coInit(1);
        dbErrCode = 0;
    }

    // Runs kernel command text; the status (0 done).
    int run(const std::string& text)
    {
        const ioCiStat* stat = ioInputObject(text.c_str());
        EXPECT_TRUE(stat && stat->status == 0) << text << " -> " << (stat ? stat->code : -1);
        return stat ? stat->status : -1;
    }

    // The display-list manager's update after a kernel command; Build's result, -1 when the model
    // went away.
    int update() { return UpdateMirror(*model, tables); }

    // The first build of a freshly opened model.
    int attach()
    {
        tables.loading = 1;
        const int result = update();
        tables.loading = 0;
        return result;
    }

    // A new body on a new current frame at the origin; its number.
    int newBody()
    {
        run("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
        return rbBCurrent();
    }

    // A block of the sizes standing on (x, y, z) in the current body.
    void block(double x, double y, double z, double lx, double ly, double lz)
    {
        run("#c{Coord[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "]} #l{" +
            std::to_string(lx) + "} #l{" + std::to_string(ly) + "} #l{" + std::to_string(lz) + "} $Block;");
    }

    static std::vector<int> shellsOf(int body)
    {
        int n = 0;
        int* list = rbBShell(body, &n);
        std::vector<int> out(list, list + n);
        db_Free(list);
        return out;
    }

    static std::vector<int> keys(const CElementMap& map)
    {
        std::vector<int> out;
        map.ForEach([&](CElement* e) { out.push_back(e->number); });
        std::sort(out.begin(), out.end());
        return out;
    }

    CFormcore formcore;
    CMeshlane meshlane;
    CDisplayTables tables;
    std::unique_ptr<CModel> model = std::make_unique<CModel>(1);
};
