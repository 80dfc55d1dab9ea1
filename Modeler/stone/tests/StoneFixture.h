// A started program with its 3D document, stones built by kernel text and tagged with stone attributes,
// and the parts list and stone settings put back as the program starts them.
#pragma once

#include "DocumentFixture.h"
#include "KitCore.h"
#include "KitModel.h"
#include "stone/PartsList.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

class StoneFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_unit = g_cSystemSettings.m_nUnitType;
        g_cSystemSettings.SetUnit(0);
        ResetPartsList();
    }
    void TearDown() override
    {
        ResetPartsList();
        g_cSystemSettings.SetUnit(m_unit);
        DocumentFixture::TearDown();
    }

    static void ResetPartsList()
    {
        g_cPartsList.ClearRows();
        static_cast<CStoneSettings&>(g_cPartsList) = CStoneSettings();
        g_cPartsList.m_pBuiltFor = nullptr;
    }

    // A block of the sizes on a body of its own, its x axis turned by the angle about z from world x and
    // its placement saying so; the body's number.
    int AddTurnedStone(double x, double width, double depth, double height, double degrees = 0.0)
    {
        const double a = degrees * std::numbers::pi / 180.0;
        const CString frame = FormatString(
            "#F{FID[1]} $selfrm $pop #h{Plane[[%f,0,0],[0,0,1],[%.16f,%.16f,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", x, std::cos(a),
            std::sin(a));
        const CString block = FormatString("#c{Coord[0,0,0]} #l{%f} #l{%f} #l{%f} $Block;", width, depth, height);
        if (!m_document->ExecuteCommand(frame, 1, 0) || !m_document->ExecuteCommand(block, 1, 0)) return 0;
        const int body = rbBCurrent();
        if (degrees != 0.0) {
            const CString placement = FormatString(
                "#S{SH[%d,%d]} #h{Plane[[%f,0,0],[0,0,1],[%.16f,%.16f,0]]} #v{Coord[1,1,1]} $SetSMatrix $pop;", body,
                Shells(body).front(), x, std::cos(a), std::sin(a));
            if (!m_document->ExecuteCommand(placement, 1, 0)) return 0;
        }
        return body;
    }

    // A further block of the sizes in the current body, centred on (x, 0) of the body's frame; the new shell.
    int AddBlockToBody(int body, double x, double width, double depth, double height)
    {
        const CString block =
            FormatString("#c{Coord[%f,0,0]} #l{%f} #l{%f} #l{%f} $Block;", x, width, depth, height);
        if (!m_document->ExecuteCommand(block, 1, 0)) return 0;
        return Shells(body).back();
    }

    static std::vector<int> Shells(int body)
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        std::vector<int> result(shells, shells + (shells ? count : 0));
        db_Free(shells);
        return result;
    }

    // Name, number, material and finish on the shell (0: the body's first).
    void Tag(int body, const char* name, int number, const char* material = "白御影", const char* finish = "本磨き",
             int shell = 0)
    {
        const CString text =
            FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{%d} #U{\"%s\"} #U{\"%s\"} #U{\"\"} #U{\"\"} #K{0} $SetSStoneAtter;",
                         body, shell ? shell : Shells(body).front(), name, number, material, finish);
        ASSERT_TRUE(m_document->ExecuteCommand(text, 1, 0)) << text;
    }

    void NameBody(int body, const char* name)
    {
        ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} #U{\"%s\"} $SetBName;", body, name), 1, 0));
    }

    // The history's current node as stage and step.
    static std::pair<int, int> CurrentNode()
    {
        void* node = trGetCurrentNode();
        return {trGetStage(node), trGetStep(node)};
    }

private:
    int m_unit = 0;
};
