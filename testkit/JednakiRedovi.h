// Whether two lines of stored results agree: word by word, numbers within a relative tolerance.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

inline bool JednakiRedovi(std::string const& x, std::string const& y, double relativno = 1e-9)
{
    std::istringstream a(x), b(y);
    std::string u, v;
    while (true)
    {
        const bool imaU = bool(a >> u), imaV = bool(b >> v);
        if (imaU != imaV) return false;
        if (!imaU) return true;
        if (u == v) continue;
        char* kraj1 = nullptr;
        char* kraj2 = nullptr;
        const double p = std::strtod(u.c_str(), &kraj1), q = std::strtod(v.c_str(), &kraj2);
        if (*kraj1 || *kraj2 || !(std::abs(p - q) <= relativno * std::max({1.0, std::abs(p), std::abs(q)})))
            return false;
    }
}
