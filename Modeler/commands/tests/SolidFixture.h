// The solid commands under test: a command fixture with panels in millimetres, a scripted responder for
// them and the shells of the current body; and a member that records the kernel texts it sends.
#pragma once

#include "CommandFixture.h"
#include "DialogResponder.h"
#include "KitCore.h"
#include "KitModel.h"
#include "SystemSettings.h"

#include <array>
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

class SolidFixture : public CommandFixture {
protected:
    explicit SolidFixture(int lengthPrecision) : m_lengthPrecision(lengthPrecision) {}

    // Panels in millimetres with the fixture's decimals; the unit and the decimals are put back after.
    void SetUp() override
    {
        CommandFixture::SetUp();
        g_cSystemSettings.SetUnit(0);
        g_cSystemSettings.m_nLengthPrecision = m_lengthPrecision;
    }
    void TearDown() override
    {
        g_cSystemSettings.SetUnit(m_settings.unit);
        g_cSystemSettings.m_nLengthPrecision = m_settings.lengthPrecision;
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

    CDialogResponder responder;

private:
    int m_lengthPrecision;
};
