// $Hollow5 mode 2 (a cove of radius 10) on the four top edges of a 600 x 150 x 900 stone, against the same four pipe
// sweeps and cuts made directly with Open CASCADE. Each figure is the best of five runs, each on a fresh stone; the
// ratio is the word's time over the direct cuts'.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "BenchWords.h"
#include "HollowBaseline.h"
#include "KitModel.h"

namespace {

constexpr int kRuns = 5;

// A stone on a frame of its own, and the $Hollow5 text for its four top edges.
std::string StoneAndCoves(int* body)
{
    Send("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;");
    *body = rbBCurrent();
    Send("#c{Coord[0,0,0]} #l{600} #l{150} #l{900} $Block $pop;");
    std::string picks = "[ ", modes = "[ ", zeros = "[ ", radii = "[ ";
    for (int e = 1; e <= rbBEdgeNumber(*body); ++e) {
        double a[3], b[3];
        raEVertexPosition(*body, e, a, b);
        if (std::fabs(a[2] - 900) > 1e-6 || std::fabs(b[2] - 900) > 1e-6)
            continue;
        int v1 = 0, v2 = 0;
        rbEVertex(*body, e, &v1, &v2);
        picks += "#J{JID[" + std::to_string(*body) + "," + std::to_string(e) + "," + std::to_string(v2) + "]} ";
        modes += "#K{2} ";
        zeros += "#W{0} ";
        radii += "#W{10} ";
    }
    return picks + "] " + modes + "] " + zeros + "] " + zeros + "] " + zeros + "] " + zeros + "] " + radii +
           "] [ ] [ ] $Hollow5 $pop;";
}

double Volume(int body)
{
    double result[4] = {};
    raBVolume(body, 5, nullptr, result);
    return result[0];
}

}  // namespace

int main()
{
    CFormcore formcore;
    if (!StartBenchKit(formcore))
        return 1;
    double word = 1e9, direct = 1e9, wordVolume = 0, directVolume = 0;
    for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        directVolume = CoveTopEdgesDirectly(600, 150, 900, 10);
        direct = std::min(direct, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        int body = 0;
        const std::string text = StoneAndCoves(&body);
        start = std::chrono::steady_clock::now();
        Send(text);
        word = std::min(word, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        wordVolume = Volume(body);
    }
    std::printf("$Hollow5 four coves: %.4f s (volume %.3f)\n", word, wordVolume);
    std::printf("direct sweeps and cuts: %.4f s (volume %.3f)\n", direct, directVolume);
    std::printf("ratio: %.2f\n", word / direct);
    formcore.Terminate();
    return 0;
}
