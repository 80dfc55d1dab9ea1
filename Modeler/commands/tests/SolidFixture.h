// The solid commands under test: a command fixture with panels in millimetres, a scripted responder for
// them and the shells of the current body; and a member that records the kernel texts it sends.
#pragma once

#include "CommandFixture.h"
#include "DialogResponder.h"
#include "framework/ElementRef.h"
#include "KitCore.h"
#include "KitModel.h"
#include "korven/ModelerApp.h"
#include "framework/PickArgument.h"
#include "shell/SystemSettings.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

// A member that records the texts it sends before sending them.
template <class Member>
class Recording : public Member {
public:
    explicit Recording(int id) : Member(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        sent.push_back(text);
        return Member::SendCommandText(text, update);
    }
    std::vector<CString> sent;
};

// A recording member that also records the texts it sends as one list.
template <class Member>
class ListRecording : public Recording<Member> {
public:
    explicit ListRecording(int id) : Recording<Member>(id) {}
    int SendCommandList(const std::vector<CString>& texts, int update) override
    {
        this->sent.insert(this->sent.end(), texts.begin(), texts.end());
        return Member::SendCommandList(texts, update);
    }
};

// A recording member whose transfer into another model can be refused, as the kernel refuses an import.
template <class Member>
class RefusingImport : public Recording<Member> {
public:
    explicit RefusingImport(int id) : Recording<Member>(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        CString sent = text;
        const std::size_t at = sent.find("$import1");
        if (refuseImport && at != std::string::npos) sent.replace(at, 8, "$importRefused");
        return Recording<Member>::SendCommandText(sent, update);
    }
    bool refuseImport = false;
};

class SolidFixture : public CommandFixture {
protected:
    explicit SolidFixture(int lengthPrecision) : m_lengthPrecision(lengthPrecision) {}

    // Panels in millimetres with the fixture's decimals; the unit and the decimals are put back after.
    void SetUp() override
    {
        CommandFixture::SetUp();
        if (CModelerApp* app = GetModelerApp()) {
            m_pickMask = app->GetPickModeMask();
            m_pickMode = app->GetPickMode();
        }
        g_cSystemSettings.SetUnit(0);
        g_cSystemSettings.m_nLengthPrecision = m_lengthPrecision;
    }
    void TearDown() override
    {
        g_cSystemSettings.SetUnit(m_settings.unit);
        g_cSystemSettings.m_nLengthPrecision = m_settings.lengthPrecision;
        // The commands allow their own selection modes; the next test starts with the ones before.
        if (CModelerApp* app = GetModelerApp()) {
            app->SetPickMode(m_pickMask, m_pickMode);
            app->SetPickModeBits(m_pickMode);
        }
        CommandFixture::TearDown();
    }

    static int ShellCount()
    {
        int count = 0;
        db_Free(rbBShell(rbBCurrent(), &count));
        return count;
    }

    // The volume and centre of gravity of the last shell of the current body.
    static std::array<double, 4> LastShell()
    {
        int count = 0;
        int* shells = rbBShell(rbBCurrent(), &count);
        std::array<double, 4> result{};
        if (count > 0) raShVolume(rbBCurrent(), shells[count - 1], 5, nullptr, result.data());
        db_Free(shells);
        return result;
    }

    // The area of the shell's faces and their count.
    static double ShellFaceArea(int shell, int* faceCount = nullptr)
    {
        int loops = 0;
        int* faces = rbShLoop(rbBCurrent(), shell, &loops);
        double area = 0;
        int count = 0;
        for (int i = 0; i < loops; ++i) {
            if (rbLGCType(rbBCurrent(), faces[i]) != 4) continue;
            double a = 0;
            raLSfarea(rbBCurrent(), faces[i], 5, &a);
            area += a;
            ++count;
        }
        db_Free(faces);
        if (faceCount) *faceCount = count;
        return area;
    }

    // The newest shell of the current body, 0 without one.
    static int LastShellNumber()
    {
        int count = 0;
        int* shells = rbBShell(rbBCurrent(), &count);
        const int shell = count > 0 ? shells[count - 1] : 0;
        db_Free(shells);
        return shell;
    }

    // Runs the kernel text (a wire, say) and gives the newest shell of the current body.
    int MakeShell(const char* text)
    {
        EXPECT_TRUE(m_document->ExecuteCommand(text, 1, 0)) << text;
        return LastShellNumber();
    }

    // The first loop of the shell of the current body, 0 without one.
    static int FirstLoop(int shell)
    {
        int count = 0;
        int* loops = rbShLoop(rbBCurrent(), shell, &count);
        const int loop = count > 0 ? loops[0] : 0;
        db_Free(loops);
        return loop;
    }

    // A half disc of radius 250 in the current frame's XY plane, its chord on the X axis: an arc and its chord
    // welded into one wire, the newest shell.
    int MakeHalfDisc()
    {
        const int arc = MakeShell("#t{XY[[0,0]]} #t{XY[[250,0]]} #a{180} #m{0} #m{0} $arcX1 $pop $E2S2 $pop;");
        const int chord = MakeShell("#t{XY[[-250,0]]} #t{XY[[250,0]]} #m{0} $lineX1 $E2S2 $pop;");
        return MakeShell(FormatString("[ #L{LID[%d,%d,%d]} $L2S1 #L{LID[%d,%d,%d]} $L2S1 ] #l{0.1} $wldcvX3D $pop;",
                                      rbMCurrent(), rbBCurrent(), FirstLoop(arc), rbMCurrent(), rbBCurrent(),
                                      FirstLoop(chord))
                             .c_str());
    }

    // Deletes every shell of the current body.
    void ClearBody()
    {
        if (ShellCount() > 0) {
            ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} $B2S #m{0} $delshl;", rbBCurrent()), 1, 0));
        }
    }

    // The elements of the current body become picks of the argument, as clicks would give them, and close it.
    void PickElements(CPickArgument& argument, int kind, const std::vector<int>& entities, int sub = 0)
    {
        for (int entity : entities) {
            CElementRef pick(CId(kind, rbMCurrent(), rbBCurrent(), entity, sub), m_document);
            pick.m_nPickType = argument.GetPickType();
            argument.AddPick(pick);
        }
        argument.SetInputState(kInputClicked);
    }

    // The live face of the current body whose centre lies at the point and whose normal leans along the axis
    // (0 X, 1 Y, 2 Z) in the sign's direction; 0 when there is none.
    static int FaceAt(double x, double y, double z, int axis, double sign)
    {
        const int body = rbBCurrent();
        for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
            if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) != 4) continue;
            double c[3] = {}, n[3] = {};
            raLSfCenter(body, loop, c);
            raLPntNormal(body, loop, c, n);
            if (std::fabs(c[0] - x) < 1e-6 && std::fabs(c[1] - y) < 1e-6 && std::fabs(c[2] - z) < 1e-6 &&
                n[axis] * sign > 0.5)
                return loop;
        }
        return 0;
    }

    CDialogResponder responder;

private:
    int m_lengthPrecision;
    int m_pickMask = 127;
    int m_pickMode = 0;
};
