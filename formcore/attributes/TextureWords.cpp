// Texture and reflection words: "TEX" (texture number), "TEX_S" (texture scale) and "REF" (reflection number) on a
// body and its faces, on the faces of a shell, or on one loop, and the removal of the texture.
#include "ElementAttributes.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitModel.h"

namespace {

// What a word works on, by the number at the end of its name.
enum class Target { Body = 1, Shell = 2, Loop = 3 };

// Calls act(number, entity, kind) for every holder the word reaches. A body reaches its faces too unless
// bodyOnly; a shell reaches its faces only when a live loop carries its number; a live loop is reached whatever
// its class.
template <class Act>
void ForEachHolder(Target target, const dbElemId& id, bool bodyOnly, Act act)
{
    switch (target) {
    case Target::Body:
        if (rbBInStatus(id.body) != 1)
            return;
        act(id.body, 0, kBodyElement);
        if (bodyOnly)
            return;
        for (int loop : BodyLoops(id.body))
            act(id.body, loop, kLoopElement);
        return;
    case Target::Shell:
        if (rbLStatus(id.body, id.entity) != 1)
            return;
        for (int loop : ShellLoops(id.body, id.entity))
            if (IsLiveOuterLoop(id.body, loop))
                act(id.body, loop, kLoopElement);
        return;
    case Target::Loop:
        if (rbLStatus(id.body, id.entity) == 1)
            act(id.body, id.entity, kLoopElement);
        return;
    }
}

// Writes the value, of its own size, under the name on every holder the word reaches.
template <class Value>
void SetOnHolders(Target target, const dbElemId& id, const char* name, Value value)
{
    ForEachHolder(target, id, false, [&](int number, int entity, int kind) {
        atSet(number, entity, kind, name, sizeof(Value), &value);
    });
}

template <Target target>
int SetTexture(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    SetOnHolders(target, args.Element(0), "TEX", args.Integer(1));
    return 0;
}

template <Target target>
int SetTextureScale(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    SetOnHolders(target, args.Element(0), "TEX_S", args.Real(1));
    return 0;
}

template <Target target>
int SetReflection(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    SetOnHolders(target, args.Element(0), "REF", args.Integer(1));
    return 0;
}

// A body loses its own texture only; its faces keep theirs.
template <Target target>
int DeleteTexture(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    ForEachHolder(target, args.Element(0), true, [](int number, int entity, int kind) {
        atDelete(number, entity, kind, "TEX");
        atDelete(number, entity, kind, "TEX_S");
    });
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$SetTex1", SetTexture<Target::Body>},
    {"$SetTex2", SetTexture<Target::Shell>},
    {"$SetTex3", SetTexture<Target::Loop>},
    {"$SetTexScl1", SetTextureScale<Target::Body>},
    {"$SetTexScl2", SetTextureScale<Target::Shell>},
    {"$SetTexScl3", SetTextureScale<Target::Loop>},
    {"$DelTex1", DeleteTexture<Target::Body>},
    {"$DelTex2", DeleteTexture<Target::Shell>},
    {"$DelTex3", DeleteTexture<Target::Loop>},
    {"$SetRef1", SetReflection<Target::Body>},
    {"$SetRef2", SetReflection<Target::Shell>},
    {"$SetRef3", SetReflection<Target::Loop>},
};

}  // namespace

std::span<const WordCallback> TextureWordCallbacks()
{
    return kCallbacks;
}
