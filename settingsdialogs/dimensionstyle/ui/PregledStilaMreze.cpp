#include "settingsdialogs/dimensionstyle/ui/PregledStilaMreze.h"
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/parameters/ui/UzorakMreze.h"

#include "entitystore/DokumentStilKote.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/CoordMapping.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/PodaciStilaKote_Mreza.h"

namespace
{
void PostaviKotu(CCrtezKoteSipkeSpirala& kota, double s, const epgKotnaLinija* linija,
                 const epgTekstKote* tekst)
{
    kota.m_dRazmera = s;
    kota.m_dDuzinaKotneLinije = -1.0;
    kota.m_pKotnaLinija = linija;
    kota.m_pTekstKote = tekst;
}

CPozicijaMreze Pozicija(const CKarakteristikeMreze& tip)
{
    CPozicijaMreze p;
    p.SetKarakteristikeMreze1(tip);
    p.SetB(tip.GetB());
    p.SetL(tip.GetL());
    p.SetKolicina1(1);
    return p;
}

CReferentnaTabla Referentna(double B, double L, double s, const CTacka2d& O)
{
    CReferentnaTabla ref;
    ref.SetIntezitetOrijentacije(B / s);
    ref.SetIntezitetUpravnog(L / s);
    ref.SetRefTacka(O);
    return ref;
}

void Tumac(CTumacJezikaKote_Mreza& t, const CKarakteristikeMreze& tip, int komada, int pozicija,
           const wchar_t* dodatna, int oplata, const CString& oznaka)
{
    t.m_bObostrano = true;
    t.m_dSirinaTable = tip.GetB();
    t.m_dPreklopPoSirini = tip.GetDB();
    t.m_dDuzinaTable = tip.GetL();
    t.m_dPreklopPoDuzini = tip.GetDL();
    t.m_nBrojKomada = komada;
    t.m_nPozicija = pozicija;
    t.m_sTekstPozicije = dodatna;
    t.m_sKomentar = L"txt";
    t.m_sOpisPozicije = L"form";
    t.m_nBrojOplata = oplata;
    t.m_sOznakaMreze = oznaka;
}

void Tekstovi(const ATumacJezikaKote& tumac, const CDvaFormataTekstaKote& par, ACrtezKote& kota)
{
    kota.m_nizTekstovaGore.RemoveAll();
    kota.m_nizTekstovaDole.RemoveAll();
    tumac.DajNizOznacenihTekstova(par.m_prviFormat, kota.m_nizTekstovaGore, nullptr);
    tumac.DajNizOznacenihTekstova(par.m_drugiFormat, kota.m_nizTekstovaDole, nullptr);
}
} // namespace

CPregledStilaMreze::CPregledStilaMreze()
{
    const CEntPrDataSet_Mreza& g = gEntDrawSett.getR().m_Mreza;
    const double s = m_dRazmera;
    m_tekst = g.m_TekstKote;
    m_tekst.m_FontKote.m_dVisina *= m_dFaktorTeksta;
    m_tekst.m_FontPozicije.m_dVisina *= m_dFaktorTeksta;

    // Mesh A: the area slanted on the right, so that its second sheet is cut.
    const CKarakteristikeMreze tip = sp::UzorakMreze();
    const double B = tip.GetB(), L = tip.GetL(), dB = tip.GetDB(), dL = tip.GetDL();
    const CPozicijaMreze pozicija = Pozicija(tip);
    const CReferentnaTabla ref = Referentna(B, L, s, CTacka2d(0, 0));
    CPovrsina2d oblast;
    oblast.SetKontura(sp::Kontura({CTacka2d(0, 0), CTacka2d(0.75 * (2 * B - dB), 0), CTacka2d(2 * B - dB, L),
                                   CTacka2d(0, L), CTacka2d(0, 0)}),
                      CToler::gDefltTol);
    m_gabarit.Prosiri(oblast.GetGabarit());
    int glavna = 0;
    const OCArray<CTabla> table = sp::Poplocaj(oblast, ref, pozicija, dB, dL, s, &glavna);
    m_plan.m_nDijagonala = 0;
    m_plan.m_povrsina = m_plan.m_povrsinaPO = CPovrsina3d(oblast, CTransform());
    for (int i = 0; i < table.GetSize(); ++i)
    {
        const CCrtezTableData d = sp::Tabla(table[i], ref, m_plan.m_nDijagonala);
        m_tackeKota.Add(d.m_dijagonala1 + (d.m_dijagonala2 - d.m_dijagonala1) * 0.5);
        m_pravciKota.Add(sp::Smer(d.m_dijagonala1, d.m_dijagonala2, d.m_dijagonala2 - d.m_dijagonala1));
        m_indeksiSecenja.Add(table[i].GetIndexSecenja());
        m_plan.m_table.Add(d);
    }
    m_plan.m_bCrtajTable = m_plan.m_bPoplocana = true;
    m_plan.m_dSirina = B;
    m_plan.m_dVisina = L;
    m_plan.m_nIndeksGlavneTable = glavna;
    m_plan.m_eTip = 4;
    m_plan.PostaviOlovku(g.m_Boja.m_nBojaMreze, g.m_Boja.m_nBojaDijagonale);
    PostaviKotu(m_kotaPlana, s, &g.m_KotnaLinija, &m_tekst);
    Tumac(m_tumacPlana, tip, table.GetSize(), 2, L"DO_B", 3, pozicija.GetNazivMreze());

    // Mesh B: one sheet's rectangle 2.5 B right of the origin; its first sheet is drawn.
    const CKarakteristikeMreze tip2 = sp::UzorakMreze();
    const double B2 = tip2.GetB(), L2 = tip2.GetL();
    const CTacka2d O2(2.5 * B, 0);
    const CPozicijaMreze pozicija2 = Pozicija(tip);
    const CReferentnaTabla ref2 = Referentna(B2, L2, s, O2);
    CPovrsina2d oblast2;
    oblast2.SetKontura(sp::Kontura({O2, O2 + CVektor2d(B2 / s, 0), O2 + CVektor2d(B2 / s, L2 / s),
                                    O2 + CVektor2d(0, L2 / s), O2}),
                       CToler::gDefltTol);
    m_gabarit.Prosiri(oblast2.GetGabarit());
    const OCArray<CTabla> table2 =
        sp::Poplocaj(oblast2, ref2, pozicija2, tip2.GetDB(), tip2.GetDL(), s, nullptr);
    m_druga.m_nDijagonala = 0;
    m_druga.m_povrsinaPO = CPovrsina3d(oblast2, CTransform());
    if (table2.GetSize() > 0)
    {
        const CCrtezTableData d = sp::Tabla(table2[0], ref2, 0);
        m_tackaKoteDruge = d.m_dijagonala1 + (d.m_dijagonala2 - d.m_dijagonala1) * 0.5;
        m_pravacKoteDruge = sp::Smer(d.m_dijagonala1, d.m_dijagonala2, d.m_dijagonala2 - d.m_dijagonala1);
        m_druga.m_table.Add(d);
    }
    m_druga.m_bCrtajTable = m_druga.m_bPoplocana = true;
    m_druga.m_dSirina = B2;
    m_druga.m_dVisina = L2;
    m_druga.m_nIndeksGlavneTable = -1;
    m_druga.m_eTip = 4;
    m_druga.PostaviOlovku(g.m_Boja.m_nBojaMreze, g.m_Boja.m_nBojaDijagonale);
    PostaviKotu(m_kotaDruge, s, &g.m_KotnaLinija, &m_tekst);
    Tumac(m_tumacDruge, tip2, table2.GetSize(), 2, L"DO_B", 4, pozicija2.GetNazivMreze());
    m_tumacDruge.m_nPodbroj = -1;

    // The mesh in cross section, 3 below the plan, labelled 1.5 above its middle.
    const CDuz2d presek(CTacka2d(0, -3), CTacka2d(2.5 * B, -3));
    m_linijaPreseka = CPoliLinija2d(presek, CToler::gDefltTol);
    m_kotaPreseka.m_dRazmera = s;
    m_kotaPreseka.m_bCrtajLinijuISimbol = 1;
    m_kotaPreseka.m_pKotnaLinija = &g.m_KotnaLinija;
    m_kotaPreseka.m_pTekstKote = &m_tekst;
    m_tackaSimbolaPreseka = CTacka2d(1.25 * B, -3);
    m_tackaTekstaPreseka = CTacka2d(1.25 * B, -1.5);
    m_pravacLinijePreseka = sp::Smer(presek.GetTeme1(), presek.GetTeme2(), CVektor2d(1, 0));
    m_pravacTekstaPreseka = CVektor2d::xVektor;
    m_gabarit.ProsiriZaTacku(m_tackaSimbolaPreseka);
    m_tumacPreseka.m_nPozicija = 3;
    m_tumacPreseka.m_sTekstPozicije = L"DO_C";
    m_tumacPreseka.m_sOznakaMreze = pozicija.GetNazivMreze();
    m_tumacPreseka.m_sKomentar = L"txt";
    m_tumacPreseka.m_dSirinaTable = B2;
    m_tumacPreseka.m_dPreklopPoSirini = tip2.GetDB();
    m_tumacPreseka.m_dDuzinaTable = L2;
    m_tumacPreseka.m_dPreklopPoDuzini = tip2.GetDL();
    m_tumacPreseka.m_nBrojKomada = 0;
    m_tumacPreseka.m_sOznakaOplate = L"form";
    m_tumacPreseka.m_nBrojOplata = 5;
}

void CPregledStilaMreze::Crtaj(CCmndGfxContext* gc, const CDokumentStilKote* stilovi,
                               APoznavalacTekuceKonfiguracije* tekuca)
{
    if (!gc) return;
    const int bilo = gc->SetZoomAllUpdateStatus(0);
    const auto* lista =
        stilovi ? dynamic_cast<const TConfigList<CPodaciStilaKote_Mreza>*>(stilovi->ConfigListR(Mreza))
                : nullptr;
    const int i = tekuca ? tekuca->DajTekucuKonfiguraciju() : 0;
    if (!lista || i < 0 || i >= lista->Count())
    {
        gc->SetZoomAllUpdateStatus(bilo);
        return;
    }
    const CPodaciStilaKote_Mreza& st = lista->DataSetR(i);
    const CEntPrDataSet_Mreza& g = gEntDrawSett.getR().m_Mreza;

    const int cd = st.DajJeLiZajednickaDijag();
    const int ko = cd && st.DajJeLiSamoKontura();
    for (CCrtezMreze* c : {&m_plan, &m_druga})
    {
        c->m_bDijagonalaOblasti = cd;
        c->m_bSamoKontura = ko;
    }
    m_plan.m_eTip = ko ? 5 : 4;
    m_plan.Crtaj(gc);

    int status = 0;
    const CCoordMapping u3d(CTacka::origin, CVektor::zVektor, status, CToler::gDefltTol);
    for (CTumacJezikaKote_Mreza* t : {&m_tumacPlana, &m_tumacDruge})
    {
        t->m_sOznakaObostrano = st.m_strObostrano;
        t->m_FormatPozicije = g.m_TekstKote.m_FormatPozicije;
        t->m_FormatDuzine = st.m_formatDuzine;
    }
    if (cd)
    {
        const CGabarit2d okvir = m_plan.m_povrsinaPO.GetPovrsina2d().GetGabarit();
        const CDuz2d dijagonala(okvir.GetMinTeme(), okvir.GetMaxTeme());
        m_kotaPlana.m_tPocetak = m_kotaPlana.m_tSimbol = u3d.To3d(dijagonala.Linear(0.5));
        m_kotaPlana.m_vPravac = u3d.To3d(dijagonala.GetTeme2() - dijagonala.GetTeme1());
        m_tumacPlana.m_nPodbroj = -1;
        Tekstovi(m_tumacPlana, st.m_zajednickaKota, m_kotaPlana);
        m_kotaPlana.Crtaj(gc);
    }
    else
        for (int j = 0; j < m_tackeKota.GetSize(); ++j)
        {
            m_kotaPlana.m_tPocetak = m_kotaPlana.m_tSimbol = u3d.To3d(m_tackeKota[j]);
            m_kotaPlana.m_vPravac = u3d.To3d(m_pravciKota[j]);
            m_tumacPlana.m_nPodbroj = m_indeksiSecenja[j];
            Tekstovi(m_tumacPlana, j == m_plan.m_nIndeksGlavneTable ? st.m_zajednickaKota : st.m_posebnaKota,
                     m_kotaPlana);
            m_kotaPlana.Crtaj(gc);
        }

    m_druga.Crtaj(gc);
    m_kotaDruge.m_tPocetak = m_kotaDruge.m_tSimbol = u3d.To3d(m_tackaKoteDruge);
    m_kotaDruge.m_vPravac = u3d.To3d(m_pravacKoteDruge);
    Tekstovi(m_tumacDruge, st.m_zajednickaKota, m_kotaDruge);
    m_kotaDruge.Crtaj(gc);

    m_tumacPreseka.m_FormatPozicije = g.m_TekstKote.m_FormatPozicije;
    m_tumacPreseka.m_FormatDuzine = st.m_formatDuzine;
    pgLinija pero;
    pero.m_nTip = 1;
    pero.m_dDebljina = 1.0;
    pero.m_bDebljinaUPikselima = 1;
    pero.m_crBoja = AcedGetRGB(g.m_Boja.m_nBojaSimbolaUPreseku);
    gc->SelectPen(pero);
    gc->Polyline(m_linijaPreseka, CGfxContext::Plain);
    m_kotaPreseka.m_tSimbol = u3d.To3d(m_tackaSimbolaPreseka);
    m_kotaPreseka.m_tPocetak = u3d.To3d(m_tackaTekstaPreseka);
    m_kotaPreseka.m_vSmerElementa = u3d.To3d(m_pravacLinijePreseka);
    m_kotaPreseka.m_vPravac = u3d.To3d(m_pravacTekstaPreseka);
    m_kotaPreseka.m_bRavnanjePoSredini = st.DajJeLiRavnanjePoSredini();
    Tekstovi(m_tumacPreseka, st.m_kotaUPreseku, m_kotaPreseka);
    m_kotaPreseka.Crtaj(gc);

    gc->SetZoomAllUpdateStatus(bilo);
    CGabarit2d gabarit = m_gabarit;
    gabarit.Skaliranje(1.0);
    gabarit.Skaliranje(1.05);
    gc->UpdateZoomAllGabarit(gabarit);
}
