// The profile handed from a drawing to the 3D model: wire bodies by layer on the real kernel, what is left out,
// and the failures the view reports.
#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "DrawingViewFixture.h"
#include "2D/Geo2d.h"
#include "KitModel.h"
#include "shell/MainFrame.h"
#include "2D/ProfileWord.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Entities built here go to the kernel in two ways, straight through BuildProfileBodies and
// through the view's SendProfile, and the live body numbers before and after show what was made.
// The fixture ties the drawing to the modeler document, which the view's path works with, and
// creates lines and circles on a layer given by number. Entities that enter no drawing must pass
// through Kept so that TearDown frees them; one handed to AddEntity must not.
class ProfileTest : public DrawingViewFixture {
protected:
    void SetUp() override
    {
        DrawingViewFixture::SetUp();
        m_doc->SetModelerDoc(m_document);
    }
    void TearDown() override
    {
        for (CDR2D_Entity* pEntity : m_made) {
            // Only the group itself stands in m_made, so its children have to be deleted through
            // it before the group goes.
            if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pEntity)) pGroup->DeleteChildren();
            delete pEntity;
        }
        DrawingViewFixture::TearDown();
    }

    CDR2D_Layer* Layer(int number) { return m_doc->GetKernel().SerchLayer(number); }
    CDR2D_Line* Line(int layer, double x1, double y1, double x2, double y2)
    {
        const Geo2dPoint a = {x1, y1, 0}, b = {x2, y2, 0};
        auto* pLine = new CDR2D_Line(Layer(layer));
        pLine->Set(&a, &b, 0, 1);
        return pLine;
    }
    CDR2D_Arc* Circle(int layer, double x, double y, double r)
    {
        // The same point serves as start and end, which makes the arc a full circle; its distance
        // from the centre gives the radius.
        const Geo2dPoint c = {x, y, 0}, s = {x + r, y, 0};
        auto* pArc = new CDR2D_Arc(Layer(layer));
        pArc->Set(&c, &s, &s, 0, 1);
        return pArc;
    }
    // Entities the test keeps (they belong to no drawing).
    CDR2D_EntityList Kept(CDR2D_EntityList entities)
    {
        m_made.insert(m_made.end(), entities.begin(), entities.end());
        return entities;
    }
    // Body numbers run from 1 to the kernel's count, but not each number need be a living body, so
    // the status of each is asked. Returning a set lets callers test for new numbers as well as
    // for the total.
    static std::set<int> LiveBodies()
    {
        std::set<int> bodies;
        int count = 0;
        rbBNumber(&count);
        for (int body = 1; body <= count; ++body)
            if (rbBInStatus(body)) bodies.insert(body);
        return bodies;
    }

    CDR2D_EntityList m_made;
};

TEST_F(ProfileTest, CurvesOfEachLayerBecomeOneBodyOfGluedWires)
{
    ASSERT_GT(AddStone(0), 0);
    struct Case {
        const char* what;
        CDR2D_EntityList entities;
        // The length is also the number of bodies expected: {1, 1, 1} means three bodies of one
        // wire each, and an empty list means that nothing may be made.
        std::vector<int> loops;   // the wires (shells) of each new body, in layer order
    };
    // The group is given no layer of its own; its two lines lie on layer 3 and share the point
    // (10, 50), so they are expected as a third body with a single wire.
    auto* pGroup = new CDR2D_Group();
    pGroup->AddChild(Line(3, 0, 50, 10, 50));
    pGroup->AddChild(Line(3, 10, 50, 10, 60));
    const Case cases[] = {
        {"two chained lines, a circle and a grouped chain on three layers",
         Kept({Line(1, 0, 0, 10, 0), Line(1, 10, 0, 10, 5), Circle(2, 50, 50, 10), pGroup}), {1, 1, 1}},
        {"a line shorter than the tolerance and a degenerate circle", Kept({Line(1, 0, 0, 1e-9, 0), Circle(2, 0, 0, 1e-9)}), {}},
    };
    for (const Case& c : cases) {
        const std::set<int> before = LiveBodies();
        const std::vector<int> bodies = BuildProfileBodies(c.entities, 0, 0, 0);
        // Has to stop the test on a mismatch, because the loop below indexes c.loops by the
        // position in bodies.
        ASSERT_EQ(bodies.size(), c.loops.size()) << c.what;
        for (size_t i = 0; i < bodies.size(); ++i) {
            EXPECT_FALSE(before.count(bodies[i])) << c.what;
            int shells = 0;
            // The shell list is allocated by the kernel and must be released with db_Free; only
            // the count is wanted here.
            if (int* list = rbBShell(bodies[i], &shells)) db_Free(list);
            EXPECT_EQ(shells, c.loops[i]) << c.what << " body " << i;
        }
        // The total is compared too, so a helper body left behind in the kernel would show even
        // though the returned list is right.
        EXPECT_EQ(LiveBodies().size(), before.size() + c.loops.size()) << c.what;
    }
}

TEST_F(ProfileTest, TheViewSendsTheWordAndReportsItsFailure)
{
    CDR2D_Line* pLine = Line(1, 0, 0, 30, 40);
    // The drawing takes the line over, which is why it does not go through Kept.
    m_doc->GetKernel().AddEntity(pLine, 1);
    // Must come before GetDisplayPrim below: the selection holds display primitives, not entities.
    pLine->AddToDisplayList(&m_view->GetDisplayList());
    CObList selection;
    selection.AddTail(pLine->GetDisplayPrim());

    // Without an active 2D view the word fails: message 51037, the kernel's stack cleared, nothing made.
    CView* pActive = g_cDr2dObj.m_pActiveView;
    g_cDr2dObj.m_pActiveView = nullptr;
    const std::set<int> untouched = LiveBodies();
    m_messages.Clear();
    m_view->SendProfile(37613, CDR2D_DisplayPoint(0, 0), selection, 0);
    g_cDr2dObj.m_pActiveView = pActive;
    EXPECT_EQ(LiveBodies(), untouched);
    EXPECT_EQ(m_messages.Texts(),
              std::vector<CString>{"プロファイルを作成できません。3D モデルのカレントボディを確認してください。"});
    EXPECT_TRUE(m_view->GetProfileList().empty());

    g_cDr2dObj.m_pActiveView = m_view;
    const std::set<int> before = LiveBodies();
    m_messages.Clear();
    m_view->SendProfile(37613, CDR2D_DisplayPoint(0, 0), selection, 1);
    EXPECT_TRUE(m_messages.Texts().empty());
    // The single selected line gives exactly one more body.
    EXPECT_EQ(LiveBodies().size(), before.size() + 1);
    EXPECT_TRUE(m_view->GetProfileList().empty()) << "the profile is emptied after the word ran";
}

}  // namespace
