// The surface word tests' session: wires and sheets drawn on a body in the XY plane by command text, the loop a
// word left on the stack, and areas and lengths of what the words made.
#pragma once

#include "KitLists.h"
#include "WireWordSession.h"

#include <vector>

inline dbElemId g_takenLoop{};

// "$SfTake <loop>" keeps the loop a word left on the stack.
inline int TakeLoop(int, void* args)
{
    g_takenLoop = *static_cast<const dbElemId*>(static_cast<const ArgRecord*>(args)[0].value);
    return 0;
}

class SurfaceWordSession : public WireWordSession {
protected:
    void SetUp() override
    {
        WireWordSession::SetUp();
        ioDefineCommand("$SfTake <loop>", TakeLoop);
    }

    // The loop the text's word returned; {} when the text failed.
    static dbElemId Taken(const std::string& text)
    {
        g_takenLoop = {};
        Do(text + " $SfTake;");
        return g_takenLoop;
    }

    // A closed polygon through the points filled as a sheet of one face in the current body; its face.
    int Sheet(const std::vector<std::array<double, 2>>& corners)
    {
        std::string text = "[ ";
        for (const auto& c : corners)
            text += Free(c[0], c[1]);
        Do(text + "] #m{1} $polylnX $pop;");
        const int wire = Shells(body).back();
        return Taken(ShellId(body, wire) + " #m{0} $laminaX").entity;
    }

    static double Area(int body, int face)
    {
        double area = 0;
        raLSfarea(body, face, 6, &area);
        return area;
    }

    static double LoopLength(int body, int loop)
    {
        double length = 0;
        for (const int edge : LoopEdgesOnce(body, loop))
            length += EdgeLength(body, edge);
        return length;
    }

    // The body's live faces.
    static std::vector<int> Faces(int body)
    {
        std::vector<int> faces;
        for (int l = 1; l <= rbBLoopNumber(body); ++l)
            if (rbLStatus(body, l) == 1 && rbLGCType(body, l) >= 3)
                faces.push_back(l);
        return faces;
    }
};
