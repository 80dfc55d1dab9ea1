// CGrid: the work-plane grid: what it shows, its spacing and its line counts.
#pragma once

class CGrid {
public:
    int m_nFlags = 18;            // 0x10 shown, 0x2 lines, 0x1 points (lines win)
    double m_dSpacingX = 10.0;
    double m_dSpacingY = 10.0;
    int m_nCountX = 31;
    int m_nCountY = 31;
    int m_anFurther[3] = {1, 1, 0};   // carried along with the grid; its drawing does not read them
};
