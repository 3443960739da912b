#include "coresvc/Jezici.h"

namespace
{
const ClJezici::SJezik kJezici[] = {
    {1, L"English", 1252, 0, 1033, 9},   {2, L"Deutsch", 1252, 0, 2055, 7},
    {3, L"Russian", 1251, 204, 25, 25},  {4, L"Hungarian", 1250, 238, 14, 14},
    {5, L"Bulgarian", 1251, 204, 2, 2},  {6, L"Slovenian", 1250, 238, 36, 36},
    {7, L"Croatian", 1250, 238, 26, 26}, {8, L"Spanish", 1252, 0, 10, 10},
    {9, L"Albanian", 1250, 238, 28, 28}, {10, L"Macedonian", 1251, 204, 47, 47},
    {11, L"Greek", 1253, 161, 8, 8},
};
} // namespace

const ClJezici::SJezik* ClJezici::Nadji(int id)
{
    for (const SJezik& j : kJezici)
        if (j.id == id) return &j;
    return nullptr;
}

int ClJezici::KodnaStrana(int languageId, int storedCodePage)
{
    if (languageId == 0) return storedCodePage == 1251 ? 1251 : 1250;
    const SJezik* jezik = Nadji(languageId);
    return jezik ? jezik->codePage : storedCodePage;
}
