// Loads Settings as a program does, sets default style names and prints the table before the
// program ends (and the table writes the registry).
//   settings_default_style_probe [<class> <name> <subclass>]...
// prints one line per class: "<class>=<name 0>|<name 1>...;<name for subclass 3>", then
// "negativan=<whether a negative subclass throws>".
#include "settings/DefaultStilKoteEntiteta.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    CDefaultStilKoteEntiteta& tabela = CDefaultStilKoteEntiteta::Objekat();
    for (int a = 1; a + 2 < argc; a += 3)
    {
        std::string ime = argv[a + 1];
        tabela.Postavi(EKlasaStilaKotiranja(std::atoi(argv[a])),
                       CString(std::wstring(ime.begin(), ime.end()).c_str()), std::atoi(argv[a + 2]));
    }
    for (int i = 0; i < tabela.GetSize(); ++i)
    {
        std::printf("%d=", i);
        for (int k = 0; k < tabela[i].GetSize(); ++k)
            std::printf("%s%ls", k ? "|" : "", (const wchar_t*)tabela[i][k]);
        std::printf(";%ls\n", (const wchar_t*)tabela.Daj(EKlasaStilaKotiranja(i), 3));
    }
    bool baca = false;
    try
    {
        tabela.Daj(Sipka, -1);
    }
    catch (CInvalidArgException* e)
    {
        e->Delete();
        baca = true;
    }
    std::printf("negativan=%d\n", baca ? 1 : 0);
    return 0;
}
