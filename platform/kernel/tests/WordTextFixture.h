// A started kit driven through its command text, for the tests of the built-in words.
#pragma once

#include <string>
#include <vector>

#include "KitFixture.h"
#include "KitLanguage.h"

class WordTextTest : public KitTest {
protected:
    // Runs the text and returns its status record's status (0 done, 2 command error, 3 interpreter error).
    int run(const std::string& text)
    {
        const ioCiStat* stat = ioInputObject(text.c_str());
        code = stat ? stat->code : 0;
        return stat ? stat->status : -1;
    }

    // "#h{...} $deffrm1 $selfrm $pop $defbd $bndfrm;": a new body on a new current frame; its number.
    int bodyOnFrame(const std::string& plane = "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]}")
    {
        EXPECT_EQ(run(plane + " $deffrm1 $selfrm $pop $defbd $bndfrm;"), 0) << code;
        return rbBCurrent();
    }

    static std::string node(void* handle)
    {
        return "#N{NID[" + std::to_string(trGetStage(handle)) + "," + std::to_string(trGetStep(handle)) + "]}";
    }

    int code = 0;  // the status record's code of the last run
};
