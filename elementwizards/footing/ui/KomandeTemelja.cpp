#include "elementwizards/footing/ui/KomandeTemelja.h"
#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/MaterijalizatorTemeljneTrake.h"
#include "elementwizards/footing/MereTemeljneStope.h"
#include "elementwizards/footing/MereTemeljneTrake.h"
#include "elementwizards/footing/SkupoviTemeljneStope.h"
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaArmatura.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaOplata.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaPrikaz.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaZSL.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaArmatura.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaOplata.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaPrikaz.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaZSL.h"
#include "elementwizards/footing/ui/JigTemeljnaStopa.h"
#include "elementwizards/footing/ui/JigTemeljnaTraka.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "command/core/DuzinaJig.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "uicontrols/ResourceScope.h"

namespace
{
// One page shown in the module's resources: 0 forward, 1 back, 2 cancel.
template <class Dlg> int Strana(Dlg& dlg)
{
    CResourceScope resursi(ghElementWizardsInstance);
    if (dlg.DoModal() != IDOK) return 2;
    return dlg.m_bNapred ? 0 : 1;
}

template <class Dlg, class Skupovi> int Strana(Skupovi& skupovi)
{
    Dlg dlg(&skupovi);
    return Strana(dlg);
}

// The next page after one left so (0 forward, 1 back); the first page has none before it.
int Sledeca(int strana, int izlaz)
{
    return strana + (izlaz == 0 ? 1 : (strana > 0 ? -1 : 0));
}
} // namespace

void PrimeniIzmerenuDuzinu(CWizardTemeljnaStopa& w, int indeks, double L)
{
    const CToler& tol = CToler::gDefltTol;
    switch (indeks)
    {
    case emtsA:
        if (!(L > w.m_dAs / 2 + w.m_dXs) || CToler::Jednaki(L, w.m_dA, tol)) return;
        break;
    case emtsB:
        if (!(L > w.m_dBs / 2 + w.m_dYs) || CToler::Jednaki(L, w.m_dB, tol)) return;
        break;
    case emtsXs:
        if (!(w.m_dAs / 2 + L < w.m_dA)) return;
        break;
    case emtsYs:
        if (!(w.m_dBs / 2 + L < w.m_dB)) return;
        break;
    default:
        break;
    }
    if (PostaviMeruTemeljneStope(w, indeks, L) == ermBezSerije)
    {
        acutPrintf(L"%s", gPyLang.Do(ZA_PREVOD(L"Greska. Ne moze da se izracuna linija serije.")));
        acutPrintf(L"\n");
    }
}

void NoviTemeljSamac()
{
    CZapisnikUlaza::Zabelezi("NoviTemeljSamac", nullptr);
    SKontekstTemeljneStope kontekst;
    KomandaTemeljnaStopaWizard(kontekst, nullptr);
}

void NovaTemeljnaTraka()
{
    CZapisnikUlaza::Zabelezi("NovaTemeljnaTraka", nullptr);
    CMaterijalizatorTemeljneTrake stanje(nullptr);
    KomandaTemeljnaTrakaWizard(stanje, nullptr);
}

void KomandaTemeljnaStopaWizard(SKontekstTemeljneStope& kontekst, AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaTemeljnaStopaWizard", podaci);
    CConfigSetTemeljnaStopa skupovi(true);
    CWizardTemeljnaStopa& w = skupovi.getW();
    kontekst.m_pWizard = &w;
    w.ProveriNazive();
    w.IzracunajSerije(false);
    if (podaci)
    {
        CWizardTemeljnaStopa sacuvan;
        if (sacuvan.generic_copy(*podaci))
        {
            sacuvan.ProveriNazive();
            sacuvan.IzracunajSerije(false);
            w.generic_copy(sacuvan);
        }
    }
    double u = kontekst.m_dMetaraPoJedinici > 0 ? kontekst.m_dMetaraPoJedinici : 1.0;
    int strana = 0;
    while (strana < 4)
    {
        int izlaz = 2;
        switch (strana)
        {
        case 0:
        {
            CDlgTemeljnaStopaOplata dlg(&skupovi);
            izlaz = Strana(dlg);
            if (izlaz == 2 && dlg.m_bIzmeri)
            {
                CDuzinaJig duzina;
                if (duzina.Unos(1)) PrimeniIzmerenuDuzinu(w, dlg.m_nIzmeriIndeks, duzina.GetDuzina() * u);
                continue;
            }
            break;
        }
        case 1:
            izlaz = Strana<CDlgTemeljnaStopaZSL>(skupovi);
            break;
        case 2:
            izlaz = Strana<CDlgTemeljnaStopaArmatura>(skupovi);
            break;
        default:
            izlaz = Strana<CDlgTemeljnaStopaPrikaz>(skupovi);
            break;
        }
        if (izlaz == 2) return;
        strana = Sledeca(strana, izlaz);
    }
    CJigTemeljnaStopa jig(&w);
    CTacka tacka;
    if (!PokreniJig(jig, tacka)) return;
    CBaseManager mgr;
    if (!kontekst.NadjiIliNapraviWizard(mgr)) return;
    kontekst.m_transformacija.Transliraj(CVektor(tacka.GetX(), tacka.GetY(), tacka.GetZ()));
    kontekst.MaterijalizujTemeljnuStopu(mgr, tacka);
}

void KomandaTemeljnaTrakaWizard(CMaterijalizatorTemeljneTrake& stanje, AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaTemeljnaTrakaWizard", podaci);
    CConfigSetTemeljnaTraka skupovi(true);
    CWizardTemeljnaTraka& w = skupovi.getW();
    stanje.m_pPodaci = &w;
    w.UskladiSaPropisom();
    w.IzracunajSerije(false);
    if (podaci)
    {
        CWizardTemeljnaTraka sacuvan;
        if (sacuvan.generic_copy(*podaci))
        {
            sacuvan.UskladiSaPropisom();
            sacuvan.IzracunajSerije(false);
            w.generic_copy(sacuvan);
        }
    }
    const double k = stanje.m_dMetaraPoJedinici > 0 ? stanje.m_dMetaraPoJedinici : 1.0;
    int strana = 0;
    while (strana < 4)
    {
        int izlaz = 2;
        switch (strana)
        {
        case 0:
        {
            CDlgTemeljnaTrakaOplata dlg(&skupovi);
            izlaz = Strana(dlg);
            if (izlaz == 2 && dlg.m_bIzmeri)
            {
                CDuzinaJig duzina;
                if (duzina.Unos(1))
                    PrimeniIzmerenuDuzinuTrake(w, dlg.m_nIzmeriIndeks, duzina.GetDuzina() * k);
                continue;
            }
            break;
        }
        case 1:
            izlaz = Strana<CDlgTemeljnaTrakaZSL>(skupovi);
            break;
        case 2:
            izlaz = Strana<CDlgTemeljnaTrakaArmatura>(skupovi);
            break;
        default:
            izlaz = Strana<CDlgTemeljnaTrakaPrikaz>(skupovi);
            break;
        }
        if (izlaz == 2) return;
        strana = Sledeca(strana, izlaz);
    }
    CJigTemeljnaTraka jig(&w);
    CTacka tacka;
    if (!PokreniJig(jig, tacka)) return;
    CBaseManager mgr;
    if (!stanje.PoveziSaWizardom(mgr)) return;
    stanje.m_transform.Transliraj(CVektor(tacka.GetX(), tacka.GetY(), tacka.GetZ()));
    stanje.MaterijalizujTemeljnuTraku(mgr, tacka);
}
