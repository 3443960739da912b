// 3D transformation matrix of the host geometry library: 4 x 4 entries, row by row.
#pragma once

class AcGeMatrix3d
{
public:
    // The identity.
    AcGeMatrix3d()
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                entry[r][c] = r == c ? 1.0 : 0.0;
    }

    double entry[4][4];
};
