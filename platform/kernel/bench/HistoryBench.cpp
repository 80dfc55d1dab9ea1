// The design history at scale, command text through ioInputObject as the system sends it, each command adding its
// history node. Run one scenario a process, so the resident memory is the scenario's own:
//   history_bench plot [commands]   a plot of 50 stones: moves, booleans and frame definitions in turn; commands
//                                   per second and resident memory after 1000, 5000 and 20000 commands (or the count),
//                                   then the time a command of the last stretch beside one of the first 1000 and the
//                                   memory a command after the first 1000 keeps
//   history_bench blocks [count]    boxes added to one body (2000), then undone to the first and redone to the last,
//                                   checking volumes and entity numbers against those before
//   history_bench frames [count]    frame definitions (10000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BodyMeasures.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStones = 50;

// Resident and peak resident memory in MB.
struct Memory {
    long resident = 0;
    long peak = 0;
};

Memory memory()
{
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kb)
            m.resident = kb / 1024;
        else if (key == "VmHWM:" && status >> kb)
            m.peak = kb / 1024;
        std::getline(status, key);
    }
    return m;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void send(const std::string& text)
{
    const ioCiStat* status = ioInputObject(text.c_str());
    if (!status || status->status != 0) {
        std::fprintf(stderr, "command failed (%d, %d): %s\n", status ? status->status : -1, status ? status->code : 0,
                     text.c_str());
        std::exit(1);
    }
}

std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

int firstShell(int body)
{
    int count = 0;
    int* shells = rbBShell(body, &count);
    const int shell = count > 0 ? shells[0] : 0;
    db_Free(shells);
    return shell;
}

// The stones: bodies of their own, each holding an upright block, 1 m apart along x; then the current body, which
// holds the tools of the booleans.
void addStones()
{
    for (int i = 0; i < kStones; ++i)
        send("$defbd $pop #c{Coord[" + number(1000.0 * i) + ",0,0]} #l{600} #l{200} #l{800} $Block;");
    send("$defbd $pop;");
}

// The i-th command of the plot: a stone moved to and fro, a stone intersected with a block enclosing it (a boolean
// whose result is the stone again, its faces keeping their numbers), a frame defined.
std::string plotCommand(int i)
{
    const int stone = 1 + (i / 3) % kStones;
    const std::string body = std::to_string(stone);
    switch (i % 3) {
    case 0:
        return "#B{BID[" + body + "]} #v{Coord[" + std::string((i / 3) % 2 ? "-0.5" : "0.5") + ",0,0]} $mvbd;";
    case 1:
        return "#S{SH[" + body + "," + std::to_string(firstShell(stone)) + "]} #c{Coord[" +
               number(1000.0 * (stone - 1)) + ",0,-1]} #l{602} #l{202} #l{802} $Block $inter4;";
    default:
        return "#h{Plane[[" + number(0.1 * i) + ",0,1000],[0,0,1],[1,0,0]]} $deffrm1;";
    }
}

void runPlot(int commands)
{
    addStones();
    std::printf("%8s %10s %12s %12s %10s\n", "commands", "seconds", "commands/s", "resident MB", "peak MB");
    const std::vector<int> checkpoints = {1000, 5000, 20000};
    const Clock::time_point start = Clock::now();
    Clock::time_point segment = start;
    int segmentFirst = 0;
    double firstSeconds = 0.0;
    double lastSeconds = 0.0;
    Memory afterFirst;
    for (int i = 0; i < commands; ++i) {
        send(plotCommand(i));
        const int done = i + 1;
        bool checkpoint = done == commands;
        for (int c : checkpoints)
            checkpoint = checkpoint || done == c;
        if (!checkpoint)
            continue;
        const double rate = (done - segmentFirst) / secondsSince(segment);
        const Memory m = memory();
        std::printf("%8d %10.2f %12.0f %12ld %10ld\n", done, secondsSince(start), rate, m.resident, m.peak);
        if (segmentFirst == 0) {
            firstSeconds = 1.0 / rate;
            afterFirst = m;
        }
        lastSeconds = 1.0 / rate;
        if (done == commands && segmentFirst > 0)
            std::printf("a command of the last stretch %.3f ms, of the first %d %.3f ms; %.1f KB kept a command\n",
                        1e3 * lastSeconds, checkpoints.front(), 1e3 * firstSeconds,
                        1024.0 * double(m.resident - afterFirst.resident) / double(done - checkpoints.front()));
        std::fflush(stdout);
        segment = Clock::now();
        segmentFirst = done;
    }
}

void report(const char* what, int count, double seconds)
{
    const Memory m = memory();
    std::printf("%-28s %6d commands %8.4f s %10.0f commands/s  resident %ld MB, peak %ld MB\n", what, count, seconds,
                count / seconds, m.resident, m.peak);
    std::fflush(stdout);
}

bool runBlocks(int count)
{
    send("$defbd $pop;");
    std::vector<BodyNumbers> states;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i) {
        send("#c{Coord[" + std::to_string(20 * i) + ",0,0]} #l{10} #l{10} #l{10} $Block;");
        if (i == 0 || i + 1 == count / 2)
            states.push_back(numbersOf(1));
    }
    report("boxes into one body", count, secondsSince(start));
    states.push_back(numbersOf(1));

    start = Clock::now();
    for (int i = 1; i < count; ++i)
        send("$undo;");
    report("undone to the first", count - 1, secondsSince(start));
    const bool firstSame = numbersOf(1) == states.front();

    start = Clock::now();
    for (int i = 1; i < count; ++i)
        send("$redo;");
    report("redone to the last", count - 1, secondsSince(start));
    const bool lastSame = numbersOf(1) == states.back();
    std::printf("first box after undo: %s; last box after redo: %s\n", firstSame ? "same" : "DIFFERENT",
                lastSame ? "same" : "DIFFERENT");
    return firstSame && lastSame;
}

void runFrames(int count)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i)
        send("#h{Plane[[" + std::to_string(i) + ",0,0],[0,0,1],[1,0,0]]} $deffrm1;");
    report("frame definitions", count, secondsSince(start));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string scenario = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    coInit(1);
    bool ok = true;
    if (scenario == "plot")
        runPlot(count > 0 ? count : 20000);
    else if (scenario == "blocks")
        ok = runBlocks(count > 1 ? count : 2000);
    else if (scenario == "frames")
        runFrames(count > 0 ? count : 10000);
    else {
        std::fprintf(stderr, "usage: history_bench plot|blocks|frames [count]\n");
        ok = false;
    }
    coTerm();
    return ok ? 0 : 1;
}
