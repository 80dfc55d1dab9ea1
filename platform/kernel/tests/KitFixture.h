// A started kit with one body whose frame is current, for the kernel tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "KitModel.h"

// The values of a kit array, which is freed.
inline std::vector<int> takeList(int* list, int count)
{
    std::vector<int> values;
    if (list)
        values.assign(list, list + count);
    db_Free(list);
    return values;
}

// The values of a kit list query, called as call(&count); width ints per counted item.
template <class Call>
std::vector<int> listOf(Call call, int width = 1)
{
    int count = 0;
    int* list = call(&count);
    return takeList(list, width * count);
}

// The body's shells, and the loops the kit lists for a shell (inner loops included).
inline std::vector<int> shellsOf(int body)
{
    return listOf([&](int* n) { return rbBShell(body, n); });
}
inline std::vector<int> loopsOf(int body, int shell)
{
    return listOf([&](int* n) { return rbShLoop(body, shell, n); });
}

class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        coInit(1);
        dbErrCode = 0;
    }

    void TearDown() override
    {
        coTerm();
        dbErrCode = 0;
    }

    // A new body owning a new frame at the origin (or the given placement), made current.
    int makeBody(const double origin[3] = nullptr, const double x[3] = nullptr, const double y[3] = nullptr)
    {
        const double zero[3] = {0, 0, 0}, ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
        int body = 0, frame = 0, previous = 0;
        prCreBody(&body, 0);
        prCreFrame(&frame, 0, const_cast<double*>(origin ? origin : zero), const_cast<double*>(x ? x : ex),
                   const_cast<double*>(y ? y : ey));
        prAddFrame(frame, &body);
        prChgFrame(&frame, &previous);
        return body;
    }

    // A body holding one box of the given size, its bottom centred at the origin.
    int makeBox(double lx = 10, double ly = 10, double lz = 10)
    {
        const int body = makeBody();
        double centre[3] = {0, 0, 0};
        gmGenBlock(centre, lx, ly, lz);
        return body;
    }

    static int shellCount(int body) { return static_cast<int>(shellsOf(body).size()); }
    static int frameCount(int body)
    {
        int n = 0;
        db_Free(rbBFrame(body, &n));
        return n;
    }

    static int level() { return dbErrCode & 3; }
    static int number() { return (dbErrCode >> 10) & 0xFFF; }
};
