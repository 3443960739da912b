#include "cmdrefs/ui/KomandaEditRefInterface.h"
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/DlgUregjivanjePojedinacnogaSpec.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"

#include <new>
#include <numbers>

namespace
{
constexpr int kKota = 13;
constexpr int kSpecifikator = 14;

// The style class of entry i, -1 for one outside the nine or missing.
int Klasa(const OCArray<SEditRefInfo>& infos, int i)
{
    if (i >= infos.GetSize()) return -1;
    const int c = infos[i].klasa;
    return c >= 0 && c < kBrojKlasaStilaKotiranja ? c : -1;
}

// The new turn of a flat picture about the centre of the specifier's extents.
void Okreni(CSpecifikator& s, double ugao, bool obrt)
{
    CGabarit gabarit;
    if (s.DajGabarit(gabarit, 0) != 0) return;
    const CTacka centar = gabarit.GetCentar();
    CTransform t;
    t.Rotiraj(centar, CVektor::zVektor, ugao);
    if (obrt) t.Rotiraj(centar, CVektor::xVektor, std::numbers::pi);
    s.transformBy(t.GetAcGeMatrix3d());
}
} // namespace

AKomandaEditInterface* CKomandaEditRefInterface::Napravi()
{
    return new (std::nothrow) CKomandaEditRefInterface;
}

bool CKomandaEditRefInterface::Edit(const OCArray<CId>& ids, const OCArray<SEditRefInfo>& infos)
{
    SKlaseStilaKotiranja klase;
    CString stilovi[kBrojKlasaStilaKotiranja];
    CId specifikator;
    bool jedanSpecifikator = false;
    CBaseManager mgr;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        CString stil;
        {
            TOtvoreno<const AReferenca> r{mgr, ids[i]};
            if (!r) continue;
            const int tip = r->TipEntiteta();
            if (tip == kKota || tip == kSpecifikator) stil = r->GetStilKotiranja();
            if (auto* s = dynamic_cast<const CSpecifikator*>(r.get());
                tip == kSpecifikator && s && !s->DajSaTablicom())
            {
                specifikator = ids[i];
                jedanSpecifikator = true;
            }
        }
        const int c = Klasa(infos, i);
        if (c < 0) continue;
        if (!klase.bPrisutna[c])
        {
            klase.bPrisutna[c] = true;
            klase.refInfo[c] = infos[i];
            stilovi[c] = stil;
            continue;
        }
        // Mixed styles leave the name empty; the smallest kind represents the class.
        if (stilovi[c] != stil) stilovi[c].Empty();
        if (infos[i].Tip() < klase.refInfo[c].Tip()) klase.refInfo[c] = infos[i];
    }

    if (jedanSpecifikator && ids.GetSize() == 1)
    {
        double stariUgao = 0, noviUgao = 0;
        int stariObrt = 0, noviObrt = 0, triD = 0;
        CTransform transform;
        if (!gfnUrediPojedinacniSpecifikator(specifikator, klase, stilovi, stariUgao, noviUgao, stariObrt,
                                             noviObrt, triD, transform))
            return false;
        const int c = Klasa(infos, 0);
        TOtvoreno<CSpecifikator> s{mgr, specifikator, true};
        if (!s) return false;
        // A class without styles keeps the specifier's style; its orientation still changes.
        if (c >= 0 && !stilovi[c].IsEmpty()) s->SetStilKotiranja(stilovi[c]);
        if (triD)
        {
            s->SetTransform(transform);
            s->SetDefaultKote(nullptr);
        }
        else if (CToler::Razliciti(noviUgao, stariUgao, CToler::gDefltTol) ||
                 (noviObrt != 0) != (stariObrt != 0))
        {
            Okreni(*s, noviUgao - stariUgao, (noviObrt != 0) != (stariObrt != 0));
            s->SetDefaultKote(nullptr);
        }
        return false;
    }

    if (!gfnIzaberiStiloveKote(klase, stilovi)) return false;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        const int c = Klasa(infos, i);
        if (c < 0 || stilovi[c].IsEmpty()) continue;
        // One that cannot be opened for writing is left as it is.
        if (TOtvoreno<AReferenca> r{mgr, ids[i], true};
            r && (r->TipEntiteta() == kKota || r->TipEntiteta() == kSpecifikator))
            r->SetStilKotiranja(stilovi[c]);
    }
    return true;
}
