// What the kernel's fuzz targets share: the kit's start model, the seeding of empty corpus folders and the reading
// of the fuzzer's bytes as a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "KitModel.h"

// A new body owning a new frame at the origin, both made current; the body's number.
inline int startBodyOnOriginFrame()
{
    int body = 0, frame = 0, previous = 0;
    double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    prCreBody(&body, 0);
    prCreFrame(&frame, 0, origin, x, y);
    prAddFrame(frame, &body);
    prChgFrame(&frame, &previous);
    return body;
}

// Calls seed(folder) for each of the fuzzer's corpus folder arguments that exists and is still empty when its turn
// comes: a first run there starts from the target's own seeds.
template <class Seed>
void seedEmptyCorpusFolders(int argc, char** argv, Seed seed)
{
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        const std::filesystem::path folder = argv[i];
        if (argv[i][0] == '-' || !std::filesystem::is_directory(folder, error) ||
            !std::filesystem::is_empty(folder, error))
            continue;
        seed(folder);
    }
}

// Reads the fuzzer's bytes, written to this process's file of the name, into a new model with read, and deletes the
// model again.
inline void readFileIntoNewModel(const std::string& name, void (*read)(const char* path, int* model),
                                 const std::uint8_t* data, std::size_t size)
{
    const std::string path = "/tmp/kiravel-fuzz-" + std::to_string(getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    int model = 0;
    dbErrCode = 0;
    read(path.c_str(), &model);
    if (model > 0) prDelModel(model);
    dbErrCode = 0;
}
