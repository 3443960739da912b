#include "entitystore/InsertApi.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"

#include <algorithm>
#include <memory>
#include <set>

namespace insert_api
{
namespace
{
template <class F> auto SaOplatom(CBaseManager& manager, const CId& id, F f, decltype(f(COplata())) inace)
{
    S4Object* objekat = manager.getobjR(id);
    auto* oplata = dynamic_cast<COplata*>(objekat);
    auto rezultat = oplata ? f(*oplata) : inace;
    manager.closeobj(objekat);
    return rezultat;
}
} // namespace

bool DaLiImaSlobodnihOplata(CBaseManager&, const CDokument& dokument)
{
    std::unique_ptr<AObjectIdArray> oplate(dokument.ObjectArrayR(0));
    return oplate && oplate->BrojElemenata() < oplate->Kapacitet();
}

CString SmisliImeZaOplatu(CBaseManager& manager, const CDokument& dokument, const CString& ime)
{
    const CString osnova = ime.IsEmpty() ? CString(L"Oplata") : ime;
    std::set<CString> imena;
    std::unique_ptr<AObjectIdArray> oplate(dokument.ObjectArrayR(0));
    for (int i = 0; oplate && i < oplate->BrojElemenata(); ++i)
    {
        auto* oplata = dynamic_cast<COplata*>(manager.getobjR(oplate->DajId(i)));
        if (oplata) imena.insert(oplata->GetNaziv());
        manager.closeobj(oplata);
    }
    if (!imena.count(osnova)) return osnova;
    for (int n = 2;; ++n)
    {
        CString kandidat;
        kandidat.Format(L"%s %d", static_cast<const wchar_t*>(osnova), n);
        if (!imena.count(kandidat)) return kandidat;
    }
}

int SmisliRedniBrojOplate(CBaseManager&, const CDokument& dokument, const CString&)
{
    std::unique_ptr<AObjectIdArray> oplate(dokument.ObjectArrayR(0));
    return oplate ? oplate->BrojElemenata() : 0;
}

bool DaLiImaSlobodnihPozicijaSipke(CBaseManager& manager, const CId& oplata)
{
    return SaOplatom(
        manager, oplata, [](const COplata& o) { return o.ImaMestaZaPozicije(1); }, false);
}

bool IsPozicijaSipkeFree(CBaseManager& manager, const CId& oplata, int broj)
{
    return SaOplatom(
        manager, oplata, [broj](const COplata& o) { return o.JeSlobodanRedniBrojPozicije(broj); }, false);
}

int GetPrvaSlobodnaPozicijaSipke(CBaseManager& manager, const CId& oplata)
{
    return SaOplatom(
        manager, oplata,
        [](const COplata& o) { return std::max(o.GetPrviNekorisceniRedniBrojPozicije(), 0); }, 0);
}

bool DaLiImaSlobodnihPozicijaMreze(CBaseManager& manager, const CId& oplata)
{
    return GetPrvaSlobodnaPozicijaMreze(manager, oplata) > 0;
}

bool IsPozicijaMrezeFree(CBaseManager& manager, const CId& oplata, int broj)
{
    return SaOplatom(
        manager, oplata, [broj](const COplata& o) { return o.JeSlobodanRedniBrojPozMreze(broj); }, false);
}

int GetPrvaSlobodnaPozicijaMreze(CBaseManager& manager, const CId& oplata)
{
    return SaOplatom(
        manager, oplata,
        [](const COplata& o) { return std::max(o.GetPrviNekorisceniRedniBrojPozMreze(), 0); }, 0);
}
} // namespace insert_api
