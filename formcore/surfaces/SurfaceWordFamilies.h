// The surface word families, each in its own file, gathered into Formcore's one surface family.
#pragma once

#include <vector>

#include "KitCore.h"
#include "WordArguments.h"
#include "WordFamilies.h"

std::span<const WordCallback> LoopWordCallbacks();       // LoopWords.cpp: loops from edges, faces glued along edges
std::span<const WordCallback> ShellMoveWordCallbacks();  // ShellMoveWords.cpp: shells brought into one body
std::span<const WordCallback> RadialSurfaceWordCallbacks();  // RadialSurfaceWord.cpp: radial surfaces
std::span<const WordCallback> BlendSurfaceWordCallbacks();   // BlendSurfaceWords.cpp: blend surfaces to an apex
std::span<const WordCallback> SurfaceExtensionWordCallbacks();  // SurfaceExtensionWords.cpp: surfaces extended
std::span<const WordCallback> FilletSurfaceWordCallbacks();  // FilletSurfaceWord.cpp: two surfaces joined
std::span<const WordCallback> OuterExtensionWordCallbacks();  // OuterExtensionWords.cpp: outer boundaries extended

// The element items of list input i.
inline std::vector<dbElemId> ElementItems(const WordArguments& args, int i)
{
    std::vector<dbElemId> items;
    for (void* item : args.Items(i))
        items.push_back(*static_cast<const dbElemId*>(item));
    return items;
}
