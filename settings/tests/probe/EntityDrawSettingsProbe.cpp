// Loads Settings as a program does, prints what gEntDrawSett read at load and, when asked,
// stores the working copy under a name or edits only the working copy before the program ends.
//   settings_probe [dodaj <name> | menjaj]
#include "settings/EntityDrawSettings.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::printf("broj=%d\n", gEntDrawSett.CountDataSets(nullptr));
    std::printf("tekuci=%d\n", gEntDrawSett.GetCurrentConfigIndex());
    std::printf("naziv=%ls\n", (const wchar_t*)gEntDrawSett.GetConfigName(-1));
    std::printf("boja=%d\n", gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    if (argc >= 3 && std::strcmp(argv[1], "dodaj") == 0)
    {
        std::wstring naziv(argv[2], argv[2] + std::strlen(argv[2]));
        gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaSipke = 3;
        if (!gEntDrawSett.ArrayAdd(naziv.c_str())) return 2;
    }
    else if (argc >= 2 && std::strcmp(argv[1], "menjaj") == 0)
        gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaSipke = 1;
    return 0;
}
