// CGmPolygon: a holder of three point arrays.
#pragma once

#include "GmPointArray.h"

class CGmPolygon {
public:
    CGmPolygon();
    ~CGmPolygon();

    CGmPointArray m_vertices;
    CGmPointArray m_normals;
    CGmPointArray m_texturePoints;
};
