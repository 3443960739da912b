/*
 * Draws two kinds of dialog samples onto a graphics context: reinforcing bars seen in section with
 * a label, and pairs of section marks. For either kind, one function reads the default style from
 * the current document and hands it on, or null when none is found, to a second function that does
 * the drawing. That second function can also be called directly with a style of the caller's own.
 * Document data is copied into locals and the document closed again before the copies are used,
 * while colours and text settings are read from gEntDrawSett at the time of the call.
 */
#include "settingsdialogs/parameters/ui/PregledPreseka.h"
#include "settingsdialogs/parameters/ui/PodrazumevaniStil.h"

#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezPoprecnogPreseka.h"
#include "gfxcontext/CrtezSimbolaPreseka.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_SimbolPresekaIzvoriste.h"
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"

#include <algorithm>

namespace sp
{
namespace
{
// What the cross-section label reads of the drawing.
struct SPodaciPreseka
{
    CString oznakaUzengije, celik, oblikovanje;
};

// False without a document.
bool Procitaj(SPodaciPreseka& p, CPodaciStilaKote_PoprecniPresek* stil, bool* imaStil)
{
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    const CPropis& propis = d->GetPropis();
    p.oznakaUzengije = propis.GetCelikOznakaZaUzengijuUKotiStr();
    // A missing example steel or bar shape does not fail the read: the function still returns true
    // and the strings concerned keep what they held.
    if (const CCelikItem* c = propis.GetCelikExample())
    {
        p.celik = c->GetNaziv();
        if (const COblikovanjeArmatureItem* o = c->GetOblArmExampleZaSipke()) p.oblikovanje = o->GetNaziv();
    }
    // The style is looked up only when both pointers are given; a caller that needs just the texts
    // passes null for them. A missing style is reported through imaStil, not through the return
    // value.
    if (stil && imaStil) *imaStil = PodrazumevaniStil(*d, EKlasaStilaKotiranja::PoprecniPresek, *stil);
    mgr.closeobj(d);
    return true;
}
} // namespace

void CrtajPregledPoprecnogPreseka(CCmndGfxContext* gc, CPage::EPageID)
{
    if (!gc) return;
    CPodaciStilaKote_PoprecniPresek stil;
    bool ima = false;
    SPodaciPreseka podaci;
    const bool dokument = Procitaj(podaci, &stil, &ima);
    // Null stands for a missing document as well as a missing style. The pointer leads to a local,
    // so the sample must be done with it when it returns.
    CrtajUzorakPoprecnogPreseka(gc, dokument && ima ? &stil : nullptr, false);
}

void CrtajUzorakPoprecnogPreseka(CCmndGfxContext* gc, const CPodaciStilaKote_PoprecniPresek* stil,
                                 bool saZagradom)
{
    if (!gc) return;
    const CEntPrDataSet_PoprecniPresek& g = gEntDrawSett.getR().m_PoprecniPresek;
    // The bars stand at x = -5, -2.5, 0, 2.5 and 5 on y = 0. T comes out at (-5 + 5, 2 * 2.5) =
    // (0, 5), straight above the middle bar, so the leaders spread symmetrically.
    const CTacka O(-5, 0, 0);
    const CVektor& x = CVektor::xVektor;
    CCrtezPoprecnogPreseka sipke;
    for (int i = 0; i < 5; ++i)
        sipke.m_centriSipki.Add(O + x * (i * 2.5));
    const CTacka T = O + x * 5.0 + CVektor::yVektor * (2 * 2.5);

    // The leaders first, the bars over them.
    pgLinija pero;
    pero.m_crBoja = AcedGetRGB(g.m_KotnaLinija.m_nBoja);
    gc->SelectPen(pero);
    for (int i = 0; i < sipke.m_centriSipki.GetSize(); ++i)
        gc->Line(gc->To2d(sipke.m_centriSipki[i]), gc->To2d(T));
    sipke.m_dRazmera = 1.0;
    sipke.m_boja = int(AcedGetRGB(g.m_BojaSipke.m_nBoja));
    sipke.m_vNormala = CVektor::zVektor;
    sipke.m_dPoluprecnik = 0.08;
    sipke.Crtaj(gc);

    SPodaciPreseka podaci;
    // The bars and leaders are on the context by now whatever happens here. The null test comes
    // first, which spares opening the document when there is no style to label with.
    if (!stil || !Procitaj(podaci, nullptr, nullptr)) return;
    epgKotnaLinija kotnaLinija;
    // Just the colour follows the settings; symbol type and size are fixed for the sample. The
    // label keeps a pointer to this local, so it has to stay in scope until the last kota.Crtaj.
    kotnaLinija.m_nBoja = g.m_KotnaLinija.m_nBoja;
    kotnaLinija.m_nTipSimbola = 0;
    kotnaLinija.m_dVelicinaSimbola = 1.0;
    CCrtezKoteSipkeStd kota;
    kota.m_dRazmera = 0.3;
    kota.m_pKotnaLinija = &kotnaLinija;
    kota.m_pTekstKote = &g.m_TekstKote;
    kota.m_tPocetak = kota.m_tSimbol = T;
    kota.m_vPravac = kota.m_vSmerElementa = x;
    if (saZagradom) kota.m_bRavnanjePoSredini = stil->m_bRavnanjePoSredini;

    CTumacJezikaKote_PoprecniPresek tumac;
    // Fixed sample values. The count of 5 matches the bars drawn above and has to change with
    // them.
    tumac.m_nPozicija = 1;
    tumac.m_nBrojKomada = 5;
    tumac.m_ZakonDuzine = SZakonPromene(1.0);
    tumac.m_sTekstPozicije = L"DO_A";
    tumac.m_sOznakaOplate = L"form";
    tumac.m_nBrojOplata = 3;
    tumac.m_sPrecnik = podaci.oblikovanje;
    tumac.m_sVrstaArmature = podaci.celik;
    tumac.m_sOznakaUzengije = podaci.oznakaUzengije;
    tumac.m_FormatPozicije = g.m_TekstKote.m_FormatPozicije;
    tumac.m_FormatDuzine = stil->m_formatDuzine;
    tumac.DajNizOznacenihTekstova(stil->m_kota.m_prviFormat, kota.m_nizTekstovaGore, nullptr);
    tumac.DajNizOznacenihTekstova(stil->m_kota.m_drugiFormat, kota.m_nizTekstovaDole, nullptr);
    kota.Crtaj(gc);
    if (!saZagradom) return;

    // The bars again 7.5 below, under a bracket 5 above them, the same texts centred over it.
    const CVektor V = CVektor::yVektor * 5.0;
    // The centres are moved in place from y = 0 to y = -7.5, so the first row's positions are lost
    // here. The bracket line then lies at -7.5 + 5 = -2.5.
    for (int i = 0; i < sipke.m_centriSipki.GetSize(); ++i)
        sipke.m_centriSipki[i] = sipke.m_centriSipki[i] - CVektor::yVektor * 7.5;
    sipke.Crtaj(gc);
    gc->SelectPen(pero);
    const CTacka prvi = sipke.m_centriSipki[0],
                 poslednji = sipke.m_centriSipki[sipke.m_centriSipki.GetSize() - 1];
    for (int i = 0; i < sipke.m_centriSipki.GetSize(); ++i)
        gc->Line(gc->To2d(sipke.m_centriSipki[i] + V), gc->To2d(sipke.m_centriSipki[i]));
    gc->Line(gc->To2d(prvi + V), gc->To2d(poslednji + V));
    const CTacka M = prvi + (poslednji - prvi) * 0.5;
    // Measured after the text rows are filled, since the width depends on them. M is (0, -7.5), so
    // a width of 4 makes the text start at (-2, -2.5).
    const double w = kota.Duzina(gc);
    kota.m_tPocetak = kota.m_tSimbol = M + V - x * (0.5 * w);
    // The start is already moved back by half the width; leaving the alignment on would shift the
    // text a second time.
    kota.m_bRavnanjePoSredini = 0;
    kota.Crtaj(gc);
}

void CrtajPregledSimbolaPreseka(CCmndGfxContext* gc, CPage::EPageID)
{
    if (!gc) return;
    CPodaciStilaKote_SimbolPreseka stil;
    bool ima = false;
    {
        // The inner scope ends the manager before anything is drawn; only stil and ima are carried
        // out of it.
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (d)
        {
            ima = PodrazumevaniStil(*d, EKlasaStilaKotiranja::SimbolPreseka, stil);
            mgr.closeobj(d);
        }
    }
    CrtajParoveSimbolaPreseka(gc, ima ? &stil : nullptr);
}

void CrtajParoveSimbolaPreseka(CCmndGfxContext* gc, const CPodaciStilaKote_SimbolPreseka* stil)
{
    if (!gc) return;
    // Together with the point added at the end, this keeps the vertical span from -0.25 to 4 in
    // the zoom-all extent even when no pair is drawn.
    gc->UpdateZoomAllGabarit(gc->To2d(CTacka(0, 4, 0)));
    const CEntPrDataSet_SimbolPreseka& g = gEntDrawSett.getR().m_SimbolPreseka;
    // "A" across at the top at 1 : 50, "B" upright below it at 1 : 25.
    const struct
    {
        // The scale goes only into the text of the destination mark: 50 and 25 change what is
        // written, not the size, since both pairs are drawn with m_dRazmera 1.0.
        const wchar_t* labela;
        double razmera;
        CTacka pocetak, kraj, odrediste;
    } parovi[] = {{L"A", 50, CTacka(0, 3, 0), CTacka(2, 3, 0), CTacka(0.75, 3.5, 0)},
                  {L"B", 25, CTacka(0.5, 0.25, 0), CTacka(0.5, 2.25, 0), CTacka(1, 1.125, 0)}};
    for (const auto& par : parovi)
    {
        if (!stil) break;
        CTumacJezikaKote_SimbolPresekaIzvoriste izvoriste;
        izvoriste.m_sLabela = par.labela;
        CTumacJezikaKote_SimbolPresekaOdrediste odrediste;
        odrediste.m_sLabela = par.labela;
        odrediste.m_dRazmera = par.razmera;

        CCrtezSimbolaPresekaIzvorista rez;
        rez.m_vNormala = CVektor::zVektor;
        rez.m_tPocetak = par.pocetak;
        rez.m_tKraj = par.kraj;
        izvoriste.DajNizOznacenihTekstova(stil->m_oznakaIzvorista, rez.m_nizTekstova, nullptr);
        rez.m_ePolozajLabele = stil->m_iPolozaj;
        rez.m_pPodesavanja = &g.m_Izvoriste;
        rez.m_dRazmera = 1.0;
        rez.m_dFaktorSimbola = 50;

        CCrtezSimbolaPresekaOdredista oznaka;
        oznaka.m_tacka = par.odrediste;
        // The destination mark runs horizontally for both pairs, although the cut line of B is
        // vertical.
        oznaka.m_vPravac = CVektor::xVektor;
        odrediste.DajNizOznacenihTekstova(stil->m_oznakaOdredista.m_prviFormat, oznaka.m_nizTekstovaGore,
                                          nullptr);
        odrediste.DajNizOznacenihTekstova(stil->m_oznakaOdredista.m_drugiFormat, oznaka.m_nizTekstovaDole,
                                          nullptr);
        oznaka.m_bCrtajLiniju = stil->m_bPrikazSeparatora;
        oznaka.m_pPodesavanja = &g.m_Odrediste;
        oznaka.m_dRazmera = 1.0;

        rez.Crtaj(gc);
        oznaka.Crtaj(gc);
    }
    gc->UpdateZoomAllGabarit(gc->To2d(CTacka(0, -0.25, 0)));
}
} // namespace sp
