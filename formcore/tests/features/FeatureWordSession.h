// The session of the feature word tests: Formcore's words on a started kit, a fresh start for each case of a table,
// and the faces the features are put on.
#pragma once

#include "CustomWordSession.h"

class FeatureWordSession : public CustomWordSession {
protected:
    // A new session, for the next case of a table.
    void Restart()
    {
        TearDown();
        SetUp();
    }

    // The first face of the body facing up.
    static int TopFace(int body)
    {
        for (const int shell : Shells(body))
            for (const int loop : Loops(body, shell)) {
                double n[3] = {0, 0, 0};
                rbLNormal(body, loop, n);
                if (rbLGCType(body, loop) == 4 && n[2] > 0.99)
                    return loop;
            }
        return 0;
    }
};
