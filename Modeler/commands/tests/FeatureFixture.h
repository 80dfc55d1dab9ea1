// What the feature command tests share: a command under test that takes its picks from a queue, and the
// stone of the tests: the base 1000 x 500 x 200 (loops 1-6, top face 6) with the die 500 x 250 x 700 on it
// (loops 7-12) in body 1, as the block command sends them.
#pragma once

#include "framework/ElementRef.h"
#include "KitGeometry.h"
#include "shell/ModelerDoc.h"
#include "SolidFixture.h"

#include <cmath>
#include <deque>

// A recording member whose clicks take the next queued pick instead of the view's.
template <class Member>
class QueuedPicks : public Recording<Member> {
public:
    explicit QueuedPicks(int id) : Recording<Member>(id) {}
    int AcceptPick(int x, int y, int action) override
    {
        if (picks.empty()) return Member::AcceptPick(x, y, action);
        if (!this->m_pArg) return 0;
        CElementRef pick = picks.front();
        pick.m_nPickType = this->m_pArg->GetPickType();
        this->m_pArg->AddPick(pick);
        picks.pop_front();
        return 1;
    }
    CPickArgument* Current() const { return this->m_pArg; }
    std::deque<CElementRef> picks;
};

class FeatureFixture : public SolidFixture {
protected:
    FeatureFixture() : SolidFixture(2) {}

    bool Run(const CString& text) { return m_document->ExecuteCommand(text, 1, 0) != 0; }

    // The base and the die in body 1.
    void AddStone()
    {
        ASSERT_EQ(rbBCurrent(), 1);
        ASSERT_TRUE(Run("#c{Coord[0.000000,0.000000,0.000000]}  #l{1000.000000} #l{500.000000} #l{200.000000} $Block $pop;"));
        ASSERT_TRUE(Run("#c{Coord[0.000000,0.000000,200.000000]}  #l{500.000000} #l{250.000000} #l{700.000000} $Block $pop;"));
    }
    // A circle of the radius lying at the point, parallel to the x-y plane, as a wire shell of the current body;
    // its loop.
    int AddCircle(double x, double y, double z, double radius)
    {
        int before = 0;
        rbBLoopNumber(rbBCurrent(), &before);
        if (!Run(FormatString("#t{XY[[%f,%f]]} #r{%f} #m{0} $circX1 $pop $E2S2 #v{Coord[0,0,%f]} $mvshl $pop;", x,
                              y, radius, z)))
            return 0;
        return rbBLoopNumber(rbBCurrent());
    }

    // The planar face of body 1 at the height whose normal has the z component; 0 when there is none.
    static int PlaneFaceAt(double z, double normalZ)
    {
        const int body = 1;
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) != 4 || rbLType(body, loop) != dbSurfacePlane)
                continue;
            double n[3], c[3];
            rbLPrNormal(body, loop, n);
            raLCenter(body, loop, c);
            if (std::fabs(n[2] - normalZ) < 1e-9 && std::fabs(c[2] - z) < 1e-6) return loop;
        }
        return 0;
    }

    // The live edge of body 1 whose middle lies at the point; 0 when there is none.
    static int EdgeAt(double x, double y, double z)
    {
        for (int edge = 1; edge <= rbBEdgeNumber(1); ++edge) {
            if (rbEStatus(1, edge) != 1) continue;
            int v1 = 0, v2 = 0;
            rbEVertex(1, edge, &v1, &v2);
            double a[3], b[3];
            rbVPosition(1, v1, a);
            rbVPosition(1, v2, b);
            if (std::fabs((a[0] + b[0]) / 2 - x) < 1e-6 && std::fabs((a[1] + b[1]) / 2 - y) < 1e-6 &&
                std::fabs((a[2] + b[2]) / 2 - z) < 1e-6)
                return edge;
        }
        return 0;
    }

    CElementRef Loop(int body, int loop) const { return CElementRef(CId(3, rbMCurrent(), body, loop, 0), m_document); }

    // The volume of every solid shell of the body.
    static double Volume(int body = 1)
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        double total = 0;
        for (int i = 0; i < count; ++i) {
            if (rbShType(body, shells[i]) != 3) continue;
            double result[4] = {};
            raShVolume(body, shells[i], 5, nullptr, result);
            total += result[0];
        }
        db_Free(shells);
        return total;
    }
    static int FaceCount(int body = 1)
    {
        int count = 0, faces = 0;
        int* shells = rbBShell(body, &count);
        for (int i = 0; i < count; ++i) {
            int loops = 0;
            if (rbShType(body, shells[i]) != 3) continue;
            int* listed = rbShLoop(body, shells[i], &loops);
            for (int k = 0; k < loops; ++k)
                if (rbLStatus(body, listed[k]) == 1 && rbLGCType(body, listed[k]) >= 3) ++faces;
            db_Free(listed);
        }
        db_Free(shells);
        return faces;
    }
};
