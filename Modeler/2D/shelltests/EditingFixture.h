// A drawing window of the running program with entities added straight to its drawing, for the tests of the
// editing and detail operations.
#pragma once

#include "2D/CChildFrame2D.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "DocumentFixture.h"
#include "shell/MainFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace editing_test {

constexpr double kPi = std::numbers::pi;

inline CDR2D_DisplayPoint D(double x, double y) { return CDR2D_DisplayPoint(x, y); }

// The two ends of an entity in drawing units; the z coordinate is left out.
struct Ends {
    double x0, y0, x1, y1;
};

inline Ends EndsOf(CDR2D_Entity* pEntity)
{
    Geo2dPoint a, b;
    pEntity->GetStartPoint(&a);
    pEntity->GetEndPoint(&b);
    return {a.x, a.y, b.x, b.y};
}

// The ends in either order.
inline bool SameSegment(const Ends& e, const Ends& expected)
{
    // The tolerance absorbs the rounding of turns and scalings. A coordinate that is not a number
    // is near to nothing, not even itself.
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    return (near(e.x0, expected.x0) && near(e.y0, expected.y0) && near(e.x1, expected.x1) && near(e.y1, expected.y1)) ||
           (near(e.x0, expected.x1) && near(e.y0, expected.y1) && near(e.x1, expected.x0) && near(e.y1, expected.y0));
}

// Opens a drawing for each test and keeps its view, document and layer 1 in m_view, m_doc and
// m_layer. The helpers below use these, so they work only after SetUp has succeeded.
class EditingFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_view = NewDrawing();
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetDocument();
        m_layer = Layer(*m_doc, 1);
        ASSERT_NE(m_layer, nullptr);
    }

    // Opens a further drawing and returns its view, or null if the active window is not a drawing
    // frame. The members are not touched, so after a second call the helpers still work on the
    // first drawing.
    CDr2dView* NewDrawing()
    {
        m_app->NewDrawingDocument();
        auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
        AfxPumpMessage();
        return frame ? frame->GetDrawingView() : nullptr;
    }

    static CDR2D_Layer* Layer(CDr2dDoc& doc, int number)
    {
        return doc.GetKernel().SerchLayer(number);
    }

    // An entity needs both calls: the kernel makes it part of the drawing, and the display list
    // gives the view its primitive, which selections are made of. No operation is opened around
    // them.
    template <class Entity>
    Entity* Add(Entity* pEntity, CDr2dView* pView = nullptr)
    {
        pView = pView ? pView : m_view;
        pView->GetDocument()->GetKernel().AddEntityTree(pEntity, 1);
        pEntity->AddToDisplayList(&pView->GetDisplayList());
        return pEntity;
    }

    CDR2D_Line* Line(double x0, double y0, double x1, double y1, CDR2D_Layer* pLayer = nullptr, int nPenType = 0)
    {
        auto* pLine = new CDR2D_Line(pLayer ? pLayer : m_layer);
        const Geo2dPoint a {x0, y0, 0}, b {x1, y1, 0};
        pLine->Set(&a, &b, nPenType, 1);
        return Add(pLine);
    }

    // An arc about the origin, angles in degrees: Arc(0, 90) runs from (10, 0) to (0, 10). Arc(0,
    // 360) has its ends at the same place and stands for a full circle.
    CDR2D_Arc* Arc(double startDegrees, double endDegrees, double radius = 10.0)
    {
        auto* pArc = new CDR2D_Arc(m_layer);
        const Geo2dPoint centre {0, 0, 0};
        const double s = startDegrees * kPi / 180, e = endDegrees * kPi / 180;
        const Geo2dPoint a {radius * std::cos(s), radius * std::sin(s), 0}, b {radius * std::cos(e), radius * std::sin(e), 0};
        pArc->Set(&centre, &a, &b, 0, 1);
        return Add(pArc);
    }

    // The children must already be in the drawing.
    CDR2D_Group* Group(const std::vector<CDR2D_Entity*>& children)
    {
        auto* pGroup = new CDR2D_Group;
        pGroup->SetLayer(m_layer);
        for (CDR2D_Entity* pChild : children) pGroup->AddChild(pChild);
        // The qualified calls run CDR2D_Entity's own versions rather than an override, so that the
        // group alone is added and its children are not entered a second time.
        pGroup->CDR2D_Entity::AddToKernel(&m_doc->GetKernel(), 1);
        pGroup->CDR2D_Entity::AddToDisplayList(&m_view->GetDisplayList());
        return pGroup;
    }

    static void Select(CObList& list, std::initializer_list<CDR2D_Entity*> entities)
    {
        for (CDR2D_Entity* pEntity : entities) list.AddTail(pEntity->GetDisplayPrim());
    }

    int Count(int nType) const
    {
        int count = 0;
        for (const CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities()) count += pEntity->GetType() == nType;
        return count;
    }
    // Returns a copy in the drawing's order, so a caller may erase entities while going through
    // it.
    std::vector<CDR2D_Entity*> Live(int nType) const
    {
        std::vector<CDR2D_Entity*> found;
        for (CDR2D_Entity* pEntity : m_doc->GetKernel().GetEntities())
            if (pEntity->GetType() == nType) found.push_back(pEntity);
        return found;
    }
    // The steps that undo walks back until nothing is left.
    int UndoSteps()
    {
        int steps = 0;
        // Undo returns 1 while there is more to walk, 0 for the step that arrives at the save
        // mark, and a negative value when nothing was undone. Results of 1, 1, 0 count as 3, and a
        // negative first result as 0.
        for (int walked = 1; walked == 1; ++steps)
            if ((walked = m_doc->Undo(&m_view->GetDisplayList())) < 0) break;
        return steps;
    }
    // Takes the entity away in a step of its own, between the cases of a table.
    void Drop(CDR2D_Entity* pEntity)
    {
        // The erase needs an open operation around it, which also makes it a step in the undo
        // history; set a fresh mark before counting steps after a Drop.
        m_doc->BeginOperation(37589);
        m_doc->EraseEntity(pEntity, &m_view->GetDisplayList());
        m_doc->EndOperation();
    }

    CDr2dView* m_view = nullptr;
    CDr2dDoc* m_doc = nullptr;
    CDR2D_Layer* m_layer = nullptr;
};

}  // namespace editing_test
