// The custom-word families, each in its own file: the callbacks they give, by word name.
#pragma once

#include <span>

struct WordCallback {
    const char* word;
    int (*callback)(int inputCount, void* args);
};

std::span<const WordCallback> AttributeWordCallbacks();  // AttributeWords.cpp: element attributes and the site
std::span<const WordCallback> StoneWordCallbacks();      // StoneWords.cpp: stone attributes and placement
std::span<const WordCallback> TextureWordCallbacks();    // TextureWords.cpp: textures and reflections
std::span<const WordCallback> HighlightWordCallbacks();  // HighlightWords.cpp: display highlights
std::span<const WordCallback> TopologyWordCallbacks();   // TopologyWords.cpp: topology queries, planar surfaces
std::span<const WordCallback> InclusionWordCallbacks();  // InclusionWords.cpp: inclusion tests, gluing
std::span<const WordCallback> SoilWordCallbacks();       // SoilWords.cpp: soil
std::span<const WordCallback> PavingWordCallbacks();     // PavingWords.cpp: paving stones
std::span<const WordCallback> JointWordCallbacks();      // JointWords.cpp: stone joints
