// What the word benchmarks share: starting the kit with the custom words, and sending a command text that must
// succeed (a failure ends the run with the text and the interpreter's status).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CustomCommand.h"
#include "Formcore.h"

// Starts the kit and registers the custom words; false, with a line on stderr, when either fails.
inline bool StartBenchKit(CFormcore& formcore)
{
    if (formcore.Initialize() == 1 && RegistCustomCommand() == 0)
        return true;
    std::fprintf(stderr, "the kit did not start\n");
    return false;
}

inline void Send(const std::string& text)
{
    const ioCiStat* status = g_pcFormcore->ioInputObject(text.c_str());
    if (!status || status->status != 0) {
        std::fprintf(stderr, "command failed (%d, %d): %s\n", status ? status->status : -1,
                     status ? status->code : 0, text.c_str());
        std::exit(1);
    }
}
