// Reads the fuzzer's bytes as a 3D document's render material list (record 258) or environment list
// (record 259, or its older form), with the archive version taken from the first byte. Damaged input may
// only raise the archive's exception; a list that reads counts its references, makes and destroys its
// shaders (decal chains and two-planes backgrounds that lead back to themselves must stop), and writes a
// form that reads again in the version a document saves in.
#include "Lib/InfModel.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "testing/ArchiveBytes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const WORD kVersions[] = {0x0500, 1071, 1072, 1792};

// True when read gets through the bytes without the archive's exception.
template <class Action>
bool Reads(const Bytes& bytes, const Action& read)
{
    return LoadFailure(bytes, read) == -1;
}

template <class List>
void Exercise(List& list)
{
    list.ForEach([&](CRenderProperty* entry) {
        list.AddRef(entry->id);
        list.Release(entry->id);
        list.AddRef(entry->id);
    });
    list.CreateShaders();
    list.DestroyShaders();
}

// A document saves in the current version whatever version it was read in; what it writes must read again.
template <class List>
void StoreAndReadAgain(List& list)
{
    SetArchiveVersion(kInfModelVersion);
    List again;
    if (!Reads(Stored([&](CArchive& ar) { list.Serialize(ar); }), [&](CArchive& ar) { again.Serialize(ar); }))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    SetArchiveVersion(kVersions[data[0] & 3]);
    const Bytes bytes(data + 1, data + size);
    switch ((data[0] >> 2) % 3) {
    case 0: {
        CRenderMaterialPropertyList list;
        if (!Reads(bytes, [&](CArchive& ar) { list.Serialize(ar); }))
            return 0;
        Exercise(list);
        list.ForEach([&](CRenderProperty* entry) {
            auto* material = static_cast<CRenderMaterialProperty*>(entry);
            material->CreateShaderDeep();
            material->NeedsImageMapping();
        });
        StoreAndReadAgain(list);
        break;
    }
    case 1: {
        CRenderEnvironmentList list;
        if (!Reads(bytes, [&](CArchive& ar) { list.Serialize(ar); }))
            return 0;
        Exercise(list);
        StoreAndReadAgain(list);
        break;
    }
    default: {
        CRenderEnvironmentList list;
        list.Reset();
        if (!Reads(bytes, [&](CArchive& ar) { list.ReadLegacyBackground(ar); }))
            return 0;
        Exercise(list);
        break;
    }
    }
    return 0;
}
