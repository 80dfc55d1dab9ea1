// Reads the picture of a 3D document whose "Contents" stream holds the fuzzer's bytes after the first, which
// names the model kind; the compound file around them is made by the container's writer, so that the bytes
// reach the record walk (the container has a target of its own). Any stream may only give no picture; a picture
// holds its two headers and no more than the stream did.
#include "CompoundFile.h"
#include "ModelPictureReader.h"
#include "testing/InputFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CInputFile input("fuzz.wjl");
    if (size < 1)
        return 0;
    {
        std::unique_ptr<CCompoundStorage> storage = CCompoundStorage::CreateTemporary();
        COleStreamFile stream;
        if (!stream.CreateStream(storage.get(), "Contents"))
            std::abort();
        stream.Write(data + 1, UINT(size - 1));
        stream.Close();
        storage->Commit(input.Path().c_str());
    }
    const std::vector<BYTE> picture = CModelPictureReader(input.Path().c_str()).ReadPicture(data[0] % 5);
    if (!picture.empty() && (picture.size() < 54 || picture.size() > size))
        std::abort();
    return 0;
}
