/*
 * Finds the string id of a prompt by searching one of two fixed tables, by element kind for the
 * candidate question and by pick form for the confirmation, with a general prompt for keys that
 * have no row.
 */
#include "framework/PickPrompts.h"

#include "ResourceIds.h"

#include <cstddef>

namespace {

struct PromptOf {
    int key;
    int prompt;
};

// The candidate question by the element kind of the offered candidate.
constexpr PromptOf kCandidatePrompts[] = {
    {0, 20805}, {1, 20806}, {2, 20807}, {3, 20809}, {4, 20810}, {5, 20811}, {6, 20817},
    {7, 20818}, {8, 20819}, {9, 20820}, {16, 20812}, {17, 20813}, {18, 20814}, {35, 20808},
};

// The selection confirmation by the argument's pick form.
constexpr PromptOf kConfirmPrompts[] = {
    {32833, 20821}, {32897, 20823}, {32898, 20822}, {32899, 20824}, {32961, 20827}, {32962, 20826},
    {32963, 20825}, {33283, 20825}, {32964, 20829}, {32965, 20830}, {32966, 20828}, {32967, 20836},
    {32971, 20835}, {32972, 20834}, {32973, 20833}, {33027, 20837}, {33029, 20837}, {33282, 20832},
};

// Element kind 35 gives 20808, while kind 10 matches no row and gives the fallback, so callers get
// a prompt for any key.
template <std::size_t N> int Lookup(const PromptOf (&table)[N], int key, int fallback)
{
    for (const PromptOf& entry : table)
        if (entry.key == key) return entry.prompt;
    return fallback;
}

}  // namespace

int CandidatePromptOf(int elementKind)
{
    return Lookup(kCandidatePrompts, elementKind, int(IDS_PROMPT_CHOOSE_ELEMENT));
}

int ConfirmPromptOf(int pickForm)
{
    return Lookup(kConfirmPrompts, pickForm, int(IDS_PROMPT_CONFIRM_SELECTION));
}
