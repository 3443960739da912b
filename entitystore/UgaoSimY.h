// A candidate orientation of a bar in a picture: an angle about Z (radians) and whether the
// picture is turned over about X.
#pragma once

class CUgaoSimY
{
public:
    CUgaoSimY() = default;
    CUgaoSimY(double ugao, int okrenut) : m_dUgao(ugao), m_bOkrenut(okrenut) {}
    CUgaoSimY(const CUgaoSimY&) = default;
    CUgaoSimY& operator=(const CUgaoSimY&) = default;

    // For sorting: the smaller angle first (exactly), then the one not turned over.
    static int compare(const void* a, const void* b)
    {
        const auto& x = *static_cast<const CUgaoSimY*>(a);
        const auto& y = *static_cast<const CUgaoSimY*>(b);
        if (x.m_dUgao != y.m_dUgao) return x.m_dUgao < y.m_dUgao ? -1 : 1;
        if ((x.m_bOkrenut != 0) == (y.m_bOkrenut != 0)) return 0;
        return x.m_bOkrenut ? 1 : -1;
    }

    double m_dUgao = 0;
    int m_bOkrenut = 0;
};
