// $PavingStone of a 3000 x 2000 outline into 100 x 100 stones with 5-wide gaps, against the same plane divisions
// and cuts made by Open CASCADE directly. Each figure is the best of three runs; the ratio is the word's time over
// the direct one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CustomCommand.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "PavingBaseline.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 3;

void send(const std::string& text)
{
    const ioCiStat* status = ioInputObject(text.c_str());
    if (!status || status->status != 0) {
        std::fprintf(stderr, "command failed (%d, %d): %s\n", status ? status->status : -1, status ? status->code : 0,
                     text.c_str());
        std::exit(1);
    }
}

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// One paving in a fresh model; the stones it made.
int paveByWord()
{
    send("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;");
    send("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
    send("[ #c{Coord[0,0,0]} #c{Coord[3000,0,0]} #c{Coord[3000,2000,0]} #c{Coord[0,2000,0]} ] #m{1} $polyln;");
    const int outline = rbBCurrent();
    int count = 0;
    int* shells = rbBShell(outline, &count);
    const std::string shell = "#S{SH[" + std::to_string(outline) + "," + std::to_string(shells[0]) + "]}";
    db_Free(shells);
    send("[ " + shell + " ] #W{0} #t{XY[[0,0]]} #m{0} #m{0} #W{100} #W{100} #W{50} #m{0} #W{5} #W{0} #m{1} "
         "$PavingStone;");
    const int paving = rbMBodyNumber(rbMCurrent()) ;
    int stones = 0;
    for (int body = 1; body <= paving; ++body) {
        if (rbBInStatus(body) != 1)
            continue;
        int n = 0;
        db_Free(rbBShell(body, &n));
        stones = std::max(stones, n);
    }
    return stones;
}

}  // namespace

int main()
{
    if (coInit(1) != 0 || RegistCustomCommand() != 0) {
        std::fprintf(stderr, "the kit did not start\n");
        return 1;
    }
    double word = 1e300, direct = 1e300;
    int wordStones = 0, directStones = 0;
    for (int run = 0; run < kRuns; ++run) {
        Clock::time_point start = Clock::now();
        wordStones = paveByWord();
        word = std::min(word, seconds(start));
        start = Clock::now();
        directStones = PaveDirectly(3000, 2000, 50, 100, 5).stones;
        direct = std::min(direct, seconds(start));
    }
    std::printf("$PavingStone: %d stones in %.3f s; Open CASCADE directly: %d stones in %.3f s; ratio %.2f\n",
                wordStones, word, directStones, direct, word / direct);
    coTerm();
    return 0;
}
