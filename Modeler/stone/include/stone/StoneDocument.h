// What the stone workflow needs of the 3D document whose kernel model it measures and lists: boxes of the
// model's elements in the current frame or the model's coordinates, its mirror, its model information and the
// display unit. The 3D document implements it.
#pragma once

#include "AfxString.h"

class CDisplayList;
class CInfModel;

// The display unit: its code (0 ミリ, 1 寸, 2 センチ, 3 メートル, 4 分, 5 尺), millimetres per unit and name.
struct StoneUnit {
    int code = 0;
    double factor = 1.0;
    CString name = "ミリ";

    // 寸, 分 and 尺 count volumes in 切.
    bool IsTraditional() const { return code == 1 || code == 4 || code == 5; }
};

class IStoneDocument {
public:
    virtual ~IStoneDocument() = default;

    // The box (minimum x, y, z, maximum x, y, z) of the visible faces of the model (kind 0), a body (2)
    // or a shell (35) in the kernel's current frame, or in the model's coordinates; 1 when a box was found.
    virtual int QueryStoneBox(int kind, int body, int shell, double box[6], bool inModel = false) = 0;
    virtual int StoneModelNumber() const = 0;
    virtual CDisplayList* StoneDisplayList() const = 0;
    virtual CInfModel* StoneModelInfo() const = 0;
    virtual StoneUnit StoneDisplayUnit() const = 0;
};
