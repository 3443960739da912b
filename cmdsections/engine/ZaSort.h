// An index with the key by which the engine sorts rows and points, ascending.
#pragma once

#include "cmdsections/CmdSectionsApi.h"

struct CMDSECTIONS_API SZaSort
{
    int m_nIndeks = 0;
    double m_dKljuc = 0;

    // 0 for equal keys (compared exactly), 1 when a's key is greater, -1 otherwise; for qsort.
    static int Uporedi(const void* a, const void* b);
};
