#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/ConfigList.h"
#include "settings/ObjektiStilaKote.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"

#include <algorithm>

namespace
{
const wchar_t* const kSekcija = L"StilKote";
const int kBrojKlasa = 9;
const DWORD kVelicinaImena = 1023;
} // namespace

CDefaultStilKoteEntiteta& CDefaultStilKoteEntiteta::Objekat()
{
    static CDefaultStilKoteEntiteta objekat;
    return objekat;
}

CDefaultStilKoteEntiteta::CDefaultStilKoteEntiteta()
{
    SetSize(kBrojKlasa);
    CRegUtility reg;
    wchar_t ime[kVelicinaImena];
    for (int i = 0; i < kBrojKlasa; ++i)
    {
        EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja(i);
        int broj = 1;
        reg.ReadInt(kSekcija, DajRegBrojKomada(klasa), broj, 1, 1);
        // Name 0 always exists; a damaged count must not exhaust memory.
        broj = std::clamp(broj, 1, kNajviseImena);
        CNizStringova& imena = ElementAt(i);
        imena.SetSize(broj);
        reg.ReadText(kSekcija, DajRegNaziv(klasa, 0), ime, kVelicinaImena, Default(klasa), 1);
        imena[0] = ime;
        for (int k = 1; k < broj; ++k)
        {
            reg.ReadText(kSekcija, DajRegNaziv(klasa, k), ime, kVelicinaImena, imena[0], 1);
            imena[k] = ime;
        }
    }
}

CDefaultStilKoteEntiteta::~CDefaultStilKoteEntiteta()
{
    CRegUtility reg;
    for (int i = 0; i < GetSize(); ++i)
    {
        EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja(i);
        const CNizStringova& imena = GetAt(i);
        reg.WriteText(kSekcija, DajRegNaziv(klasa, 0), imena[0], 3, 1);
        if (imena.GetSize() <= 1) continue;
        reg.WriteInt(kSekcija, DajRegBrojKomada(klasa), imena.GetSize(), 3, 1);
        for (int k = 1; k < imena.GetSize(); ++k)
            reg.WriteText(kSekcija, DajRegNaziv(klasa, k), imena[k], 3, 1);
    }
}

const CString& CDefaultStilKoteEntiteta::Daj(EKlasaStilaKotiranja klasa,
                                             EPodRazredStilaKotiranja podRazred) const
{
    if (podRazred < 0) AfxThrowInvalidArgException();
    const CNizStringova& imena = GetAt(klasa);
    return podRazred < imena.GetSize() ? imena[podRazred] : imena[0];
}

void CDefaultStilKoteEntiteta::Postavi(EKlasaStilaKotiranja klasa, const CString& ime,
                                       EPodRazredStilaKotiranja podRazred)
{
    if (podRazred < 0) AfxThrowInvalidArgException();
    CNizStringova& imena = ElementAt(klasa);
    for (int k = imena.GetSize(); k <= podRazred; ++k)
        imena.Add(CString(imena[0]));
    imena[podRazred] = ime;
}

CString CDefaultStilKoteEntiteta::Default(EKlasaStilaKotiranja klasa) const
{
    const AConfigList* lista = GlobalConfigListStilKote(klasa);
    if (lista && lista->Count() > 0) return lista->Name(0);
    return gPyLang.Do(L"Default");
}

CString CDefaultStilKoteEntiteta::DajRegNaziv(EKlasaStilaKotiranja klasa, EPodRazredStilaKotiranja podRazred)
{
    CString naziv;
    if (podRazred == 0)
        naziv.Format(L"%s_%d", kSekcija, (int)klasa);
    else
        naziv.Format(L"%s_%d_%d", kSekcija, (int)klasa, (int)podRazred);
    return naziv;
}

CString CDefaultStilKoteEntiteta::DajRegBrojKomada(EKlasaStilaKotiranja klasa)
{
    CString naziv;
    naziv.Format(L"%s_%d", L"BrojKom", (int)klasa);
    return naziv;
}
