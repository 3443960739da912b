#include "settings/ConfigList.h"
#include "settings/ConfigSet.h"
#include "settings/SkupinePodesavanja.h"
#include "coresvc/Assert.h"

#include <string>

namespace ConfigListDetail
{
uint32_t CRCSlike(const CFilerUser& lista)
{
    return ConfigSetDetail::CRCZapisa(lista, false);
}

CString SledeceIme(const CString& ime)
{
    const std::wstring& tekst = ime.Str();
    size_t pocetak = tekst.size();
    while (pocetak > 0 && tekst[pocetak - 1] >= L'0' && tekst[pocetak - 1] <= L'9')
        --pocetak;
    std::wstring cifre = tekst.substr(pocetak);
    size_t prva = cifre.find_first_not_of(L'0');
    cifre = prva == std::wstring::npos ? L"0" : cifre.substr(prva);
    // Adds one with carry, so no length of digits overflows.
    int i = (int)cifre.size() - 1;
    for (; i >= 0 && cifre[i] == L'9'; --i)
        cifre[i] = L'0';
    if (i >= 0)
        ++cifre[i];
    else
        cifre.insert(cifre.begin(), L'1');
    return CString((tekst.substr(0, pocetak) + cifre).c_str());
}

CString SaSufiksom(const CString& osnova, int brojac)
{
    CString ime;
    if (osnova.IsEmpty())
        ime.Format(L"%d", brojac);
    else
        ime.Format(L"%s_%d", (const wchar_t*)osnova, brojac);
    return ime;
}

const wchar_t* ImeKlase(int klasa)
{
    static const wchar_t* const imena[] = {L"Sipka",
                                           L"SerijaUOsnovi",
                                           L"SerijaUPoduznomPreseku",
                                           L"SerijaUPoprecnomPreseku",
                                           L"PoprecniPresek",
                                           L"Specifikator",
                                           L"Mreza",
                                           L"SimbolPreseka",
                                           L"KonstruktivnaArmatura"};
    return klasa >= 0 && klasa < 9 ? imena[klasa] : L"?";
}

const wchar_t* ImePostojanosti(EConfigListPersistence postojanost)
{
    switch (postojanost)
    {
    case EConfigListPersistence::None:
        return L"None";
    case EConfigListPersistence::ConfigFile:
        return L"ConfigFile";
    case EConfigListPersistence::Document:
        return L"Document";
    }
    return L"?";
}

void ProveriIzvor(bool bKlasa, bool bTip)
{
    if (!bKlasa) gfnAssertFailed("Class() == SrcList.Class()", __FILE__, __LINE__);
    if (!bTip) gfnAssertFailed("pOther", __FILE__, __LINE__);
}

unsigned MaskaPostojecihSkupina()
{
    return DajSkupinePodesavanja().DajMaskuPostojecihSkupina();
}

unsigned TekuceSkupine()
{
    return DajSkupinePodesavanja().DajTekuceSkupine();
}
} // namespace ConfigListDetail
