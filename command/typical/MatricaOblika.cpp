#include "command/typical/MatricaOblika.h"

#include "ui/WindowProc.h"

bool SMatricaOblika::Kljuc(unsigned long long key, int n, int p, int s, int& strana, int& izabrana) const
{
    strana = p, izabrana = s;
    switch (key)
    {
    case VK_PRIOR:
        if (p > 0) strana = p - celija;
        break;
    case VK_NEXT:
        if (p + celija < n) strana = p + celija;
        break;
    case VK_END:
        if (n > 0) strana = celija * ((n - 1) / celija);
        break;
    case VK_HOME:
        if (s != 0 || p != 0) strana = 0, izabrana = 0;
        break;
    case VK_LEFT:
        if (s > 0)
            izabrana = s - 1;
        else if (p > 0)
            strana = p - celija, izabrana = celija - 1;
        break;
    case VK_UP:
        if (s >= kolona)
            izabrana = s - kolona;
        else if (p > 0)
            strana = p - celija, izabrana = s + celija - kolona;
        break;
    case VK_RIGHT:
        if (s < celija - 1)
            izabrana = s + 1;
        else if (p + celija < n)
            strana = p + celija, izabrana = 0;
        break;
    case VK_DOWN:
        if (s < celija - kolona)
            izabrana = s + kolona;
        else if (p + celija < n)
            strana = p + celija, izabrana = s % kolona;
        break;
    case VK_INSERT:
    case VK_DELETE:
        break;
    default:
        return false;
    }
    return true;
}
