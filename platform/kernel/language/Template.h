// Word templates: "$name <kind[options]> ... <&kind>", the signature language of built-in and custom words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Value.h"

namespace kit::lang {

// A value range of moderange/lengthrange/radiusrange/anglerange: "lower_upper", an empty side unbounded, "^"
// beside a bound making it exclusive ("0_1", "0^_", "-360^_^360").
struct Range {
    bool hasLower = false, hasUpper = false;
    bool lowerOpen = false, upperOpen = false;
    double lower = 0, upper = 0;

    bool contains(double v) const;
};

enum class CurrentStyle { Any, CurrentModel, SameBody, InterModel };

struct Slot {
    Kind kind = Kind::Any;
    bool list = false;       // '*': a list of the kind
    bool optional = false;   // '+': the list may be empty or absent
    bool unchecked = false;  // '-': elements handed over as written (no liveness or one-body check)
    bool result = false;     // '&'
    CurrentStyle currentStyle = CurrentStyle::Any;  // Any: the layer's default (the current model)
    unsigned shellTypes = 0;   // 3Dstyle: bit t for shell type t (wire 0 and 1, surface 2, solid 3); 0 = any
    unsigned loopClasses = 0;  // loopstyle: bit c for loop class c (GS 4, GI 3, NG 2, C 1); 0 = any
    unsigned frameStyles = 0;  // framestyle: 1 independent, 2 dependent, 4 system (frame 1); 0 = any
    unsigned roleKinds = 0;    // rolestyle: 1 length, 2 radius, 4 angle; 0 = any
    bool realModel = false;    // modelstyle=real: a model of type 0
    bool hasRange = false;
    Range range;
    bool kanji = false;      // kanjiin=on
    bool evalCheck = false;  // evalchk=on
    std::vector<std::pair<std::string, std::string>> options;  // every option as written, in order
};

struct Template {
    std::string name;  // without '$'
    std::vector<Slot> inputs;
    std::vector<Slot> results;
};

// Parses a template; false (and out untouched) for a malformed one: no "$name", an unknown kind, an unknown or
// malformed option, an input after a result.
bool parseTemplate(std::string_view text, Template& out);

}  // namespace kit::lang
