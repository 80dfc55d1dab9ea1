// $divbd5 of a body of 50 stones (600 x 150 x 900, 1000 apart) by the plane z = 300, against one
// BRepAlgoAPI_Splitter run over the same 50 solids. Each figure is the best of five runs, each on a fresh body; the
// ratio is the word's time over the splitter's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "BenchWords.h"
#include "KitModel.h"
#include "PlaneSplitTiming.h"

namespace {

constexpr int kStones = 50;
constexpr int kRuns = 5;

// A body of the stones on a frame of its own; its number.
int StoneBody()
{
    Send("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
    const int body = rbBCurrent();
    for (int i = 0; i < kStones; ++i)
        Send("#c{Coord[" + std::to_string(1000 * i) + ",0,0]} #l{600} #l{150} #l{900} $Block $pop;");
    return body;
}

}  // namespace

int main()
{
    CFormcore formcore;
    if (!StartBenchKit(formcore))
        return 1;
    const double plane[9] = {0, 0, 300, 0, 0, 1, 1, 0, 0};
    double word = 1e9, direct = 1e9;
    int pieces = 0;
    for (int run = 0; run < kRuns; ++run) {
        const int body = StoneBody();
        direct = std::min(direct, PlaneSplitSeconds(body, plane, &pieces));
        const auto start = std::chrono::steady_clock::now();
        Send("#B{BID[" + std::to_string(body) + "]} #h{Plane[[0,0,300],[0,0,1],[1,0,0]]} #c{Coord[0,0,1000]} "
             "#m{0} #v{Coord[0,0,0]} $divbd5 $pop $pop;");
        word = std::min(word, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        int shells = 0;
        db_Free(rbBShell(body, &shells));
        if (shells != 2 * kStones || pieces != 2 * kStones) {
            std::fprintf(stderr, "expected %d pieces, the word made %d, the splitter %d\n", 2 * kStones, shells, pieces);
            return 1;
        }
    }
    std::printf("divbd5 of %d stones: %.3f s, BRepAlgoAPI_Splitter: %.3f s, ratio %.2f\n", kStones, word, direct,
                word / direct);
    formcore.ioInputObject(";!");
    formcore.Terminate();
    return 0;
}
