/*
 * Moves single bar sections between the cross sections of one bar position. The user picks the
 * receiving cross section once and then, in a loop, points on other cross sections. Each pick is
 * brought into the view's system, matched to a stored section point within the bar radius, and
 * that point is taken from its source and added to the target. Reading, matching and prompting all
 * come before the first write in a round, so a round that is rejected or cancelled changes
 * nothing.
 */
#include "cmdsections/PremestanjePresekaSipki.h"
#include "command/core/Ads.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/HostAppServices.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>

namespace
{
void Greska(const wchar_t* tekst)
{
    CStavrixMessageBox::MessageBoxW(gPyLang.Do(tekst), gPyLang.Do(L"Greska"), MB_OK);
}

CId Roditelj(CBaseManager& mgr, const CId& id)
{
    S4Entity* e = mgr.getentR(id);
    const CId r = e ? e->GetParent() : CId();
    mgr.closeent(e);
    return r;
}

// The bar radius squared of the section's position in drawing units; 0 when it cannot be read.
double KvadratPoluprecnika(CBaseManager& mgr, const CId& pozicija)
{
    // Both defaults matter: a bar diameter that cannot be found leaves d at 0 and so the result at
    // 0, while a unit factor that is not positive is replaced by 1 to keep the division valid.
    double d = 0, m = 1;
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        m = dok->GetKolikoJeMetaraACADUnit() > 0 ? dok->GetKolikoJeMetaraACADUnit() : 1;
        if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija)))
        {
            const CCelikItem* celik = dok->GetPropis().GetCelik(p->GetStrCelik());
            const COblikovanjeArmatureItem* oblik = celik ? celik->GetOblArm(p->GetStrOblArm()) : nullptr;
            if (oblik) d = oblik->GetPrecnik();
            mgr.closeobj(p);
        }
        mgr.closeobj(dok);
    }
    // The diameter is scaled to drawing units and a quarter of its square is the radius squared: d
    // = 0.016 and m = 0.001 give 16 * 16 * 0.25 = 64, a radius of 8.
    return (d / m) * (d / m) * 0.25;
}

// The section point nearest the picked one (both in the view's system) within the bar radius;
// the earlier at equal distance; -1 for none.
int NajblizaTacka(const CPoprecniPresek& presek, const CTacka& tacka, const CTransform& pogled,
                  double granica)
{
    // Works on squared distances throughout, so granica must be a squared length too, which is
    // what KvadratPoluprecnika returns.
    const CToler& tol = CToler::gDefltTol;
    int najbliza = -1;
    double najmanje = 0;
    for (int i = 0; i < presek.BrojPreseka(); ++i)
    {
        CTacka p = presek.GetPresek(i);
        p.Transformisi(pogled);
        const double s = CTacka::KvadratOdstojanjaTacaka(p, tacka);
        if (CToler::Veci(s, granica, tol)) continue;
        // A later point must be nearer by more than the tolerance to replace the one held.
        if (najbliza < 0 || CToler::Manji(s, najmanje, tol))
        {
            najbliza = i;
            najmanje = s;
        }
    }
    return najbliza;
}
} // namespace

bool ImaPozicijuSaDvaPreseka()
{
    // Walks the nested lists down to the first position with two cross sections; once ima is set
    // both loops stop, but only after the objects opened on the way are closed.
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    bool ima = false;
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    for (int i = 0; i < oplate->BrojElemenata() && !ima; ++i)
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplate->DajId(i)));
        if (!o) continue;
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        for (int k = 0; k < pozicije->BrojElemenata() && !ima; ++k)
        {
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicije->DajId(k)));
            if (p) ima = std::unique_ptr<AEntityIdArray>(p->EntityArrayR(2))->BrojElemenata() >= 2;
            mgr.closeobj(p);
        }
        mgr.closeobj(o);
    }
    mgr.closeobj(d);
    return ima;
}

void KomandaPremestanjaPresekaSipki()
{
    if (!ImaPozicijuSaDvaPreseka())
    {
        Greska(L"Ne postoji ni jedan entitet sipki u poprecnom preseku.");
        return;
    }
    CTransform pogled;
    CVektor ose[3];
    CTacka ishodiste;
    pogled.DajKoordSistemPrikaza(ose, ishodiste);
    const CTransform ucs = CTransform::GetConvert2dTo3d();

    const CId cilj = CAds::SelectEntity(gPyLang.Do(L"Odabir poprecnog preseka u koji se ubacuje"),
                                        CPoprecniPresek::desc());
    if (cilj.IsNull()) return;
    OCArray<AcRxClass*> klase;
    klase.Add(CPoprecniPresek::desc());
    for (;;)
    {
        CTacka tacka;
        int kljuc = -1;
        const CId izvor = CAds::SelectEntity(gPyLang.Do(L"Odabir tacke sa drugog poprecnog preseka"),
                                             gPyLang.Do(L"Kraj"), klase, tacka, kljuc);
        if (izvor.IsNull()) return;
        // Picking the target itself is no error; the prompt simply returns.
        if (izvor == cilj) continue;
        // The order counts: the pick is first converted to 3d and then to the view, the system in
        // which NajblizaTacka measures the stored points.
        tacka.Transformisi(ucs);
        tacka.Transformisi(pogled);

        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        const CId pozicija = Roditelj(mgr, izvor);
        if (pozicija.GetObjectId() != Roditelj(mgr, cilj).GetObjectId())
        {
            Greska(L"Odabrani poprecni preseci sipke moraju pripadati istoj poziciji.");
            continue;
        }
        const double granica = KvadratPoluprecnika(mgr, pozicija);
        int indeks = -1;
        CTacka premestena;
        if (auto* p = dynamic_cast<CPoprecniPresek*>(mgr.getentR(izvor)))
        {
            indeks = NajblizaTacka(*p, tacka, pogled, granica);
            // The untransformed point is copied while the source is open, since NajblizaTacka
            // transforms only its own copy.
            if (indeks >= 0) premestena = p->GetPresek(indeks);
            mgr.closeent(p);
        }
        if (indeks < 0) continue;

        int tip = tkppZvezdasto;
        if (auto* p = dynamic_cast<CPoprecniPresek*>(mgr.getentR(cilj)))
        {
            tip = p->GetTipKotiranja();
            mgr.closeent(p);
        }
        CTacka oznaka;
        // Only this dimensioning type needs a point for each section; ending the prompt here
        // leaves source and target untouched.
        if (tip == tkppPojedinacno)
        {
            int k = 0;
            if (CAds::GetPoint3d(gPyLang.Do(L"Izaberite tacku za kotu"), gPyLang.Do(L"Kraj"), k, oznaka,
                                 nullptr) != RTNORM)
                return;
        }

        bool poslednja = false;
        if (auto* p = dynamic_cast<CPoprecniPresek*>(mgr.getentW(izvor)))
        {
            // The last remaining point is not deleted from its entity; the whole entity is removed
            // after the target has been written. A source with three points keeps two.
            poslednja = p->BrojPreseka() <= 1;
            if (!poslednja) p->BrisiPresek(indeks);
            mgr.closeent(p);
        }
        if (auto* p = dynamic_cast<CPoprecniPresek*>(mgr.getentW(cilj)))
        {
            p->DodajPresek(premestena);
            if (tip == tkppPojedinacno) p->DodajKotu(oznaka);
            mgr.closeent(p);
        }
        if (poslednja) mgr.removeent(izvor);
    }
}
