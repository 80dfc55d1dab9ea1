// The custom-word families, each in its own file: the callbacks they give, by word name.
#pragma once

#include <span>

struct WordCallback {
    const char* word;
    int (*callback)(int inputCount, void* args);
};

std::span<const WordCallback> AttributeWordCallbacks();  // attributes/AttributeWords.cpp: element attributes, site
std::span<const WordCallback> StoneWordCallbacks();      // attributes/StoneWords.cpp: stone attributes and placement
std::span<const WordCallback> TextureWordCallbacks();    // attributes/TextureWords.cpp: textures and reflections
std::span<const WordCallback> HighlightWordCallbacks();  // attributes/HighlightWords.cpp: display highlights
std::span<const WordCallback> TopologyWordCallbacks();   // words/TopologyWords.cpp: topology queries, planar surfaces
std::span<const WordCallback> InclusionWordCallbacks();  // words/InclusionWords.cpp: inclusion tests, gluing
std::span<const WordCallback> ArrayCopyWordCallbacks();  // words/ArrayCopyWords.cpp: shells copied on a grid
std::span<const WordCallback> DivisionWordCallbacks();   // words/DivisionWords.cpp: bodies and shells divided
std::span<const WordCallback> ConversionWordCallbacks(); // words/ConversionWords.cpp: geometry kinds changed
std::span<const WordCallback> IntersectionCurveWordCallbacks();  // words/IntersectionCurveWords.cpp: crossings
std::span<const WordCallback> MeshDivisionWordCallbacks();  // words/MeshDivisionWords.cpp: meshes split at crossings
std::span<const WordCallback> PatchWordCallbacks();      // words/PatchWords.cpp: patch divisions of faces
std::span<const WordCallback> BooleanWordCallbacks();    // booleans/BooleanWords.cpp: shell booleans with retry
std::span<const WordCallback> ProjectionWordCallbacks(); // words/HelicalProjection.cpp: patterns wrapped on a column
std::span<const WordCallback> WireWordCallbacks();       // wires/: wire edits, curves, extensions and separation
std::span<const WordCallback> MouldWordCallbacks();      // mould/MouldWords.cpp: NC programs, hole lists, electrodes
std::span<const WordCallback> SoilWordCallbacks();       // words/SoilWords.cpp: soil
std::span<const WordCallback> PavingWordCallbacks();     // words/PavingWords.cpp: paving stones
std::span<const WordCallback> JointWordCallbacks();      // words/JointWords.cpp: stone joints
std::span<const WordCallback> FeatureWordCallbacks();    // features/: holes, screw holes, bosses, ribs, drafts, sash
std::span<const WordCallback> HollowWordCallbacks();      // hollows/HollowWords.cpp: mouldings cut along edges
std::span<const WordCallback> StoredRoundWordCallbacks(); // hollows/StoredRoundWords.cpp: stored rounds carried out
std::span<const WordCallback> FreeformWordCallbacks();   // freeform/: trims, projections, control points
