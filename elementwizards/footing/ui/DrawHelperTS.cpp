#include "elementwizards/footing/ui/DrawHelperTS.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "elementwizards/footing/PodelaLinijeSerije.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/series/GeometrijskiPodaciZaKotiranjeSerije.h"
#include "settings/FormatKompleksneJedinice.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"

namespace
{
void Pomeri(CLinijaSerije& l, const CVektor& v)
{
    CTransform t;
    t.Transliraj(v);
    l.Transformisi(t);
}

CPozicijaSipke Pozicija(const CPodaciOblikSipke& oblik, const CString& celik, const CString& oznaka,
                        const CPoliLinija3d& geometrija, int broj)
{
    CPozicijaSipke p;
    p.SetTipKuke(1, oblik.m_eKukaPocetak);
    p.SetTipKuke(2, oblik.m_eKukaKraj);
    p.SetStrCelik(celik);
    p.SetStrOblArm(oznaka);
    p.SetGeometrijuSipke(CGeometrijaSipke(geometrija));
    p.SetRedniBr(broj);
    return p;
}
// The record's text heights scaled for the drawing; its reference size in drawing units.
double Uvecaj(CPodaciZaDCCrtanjeSerije& podaci, double faktor, double u, double razmera)
{
    podaci.m_dVisinaTekstaPozicije *= faktor;
    podaci.m_dVisinaTekstaKote *= faktor;
    return u > 0 ? podaci.DajReferentnuVelicinu() / u * razmera : 0.0;
}
} // namespace

std::vector<SLinijaSegmenta> LinijeSegmenata(const CLinijaSerije& linija,
                                             const OCArray<CPodaciSegmentaSerije>& segmenti)
{
    OCArray<CString> nazivi;
    for (int i = 0; i < segmenti.GetSize(); ++i)
        nazivi.Add(segmenti[i].m_strOznaka);
    OCArray<CLinijaSerije> linije;
    std::vector<int> prvi;
    SplitSeriesLineBySegments(linija, nazivi, linije, &prvi);
    std::vector<SLinijaSegmenta> out;
    for (int i = 0; i < linije.GetSize(); ++i)
    {
        SLinijaSegmenta s;
        s.m_linija = linije[i];
        // The designation of the line's own first segment: a barless segment between two
        // others has no line, so pairing by the order of distinct designations would shift.
        const int j = i < static_cast<int>(prvi.size()) ? prvi[i] : -1;
        if (j >= 0 && j < nazivi.GetSize()) s.m_strOznaka = nazivi[j];
        for (int k = 0; k < segmenti.GetSize(); ++k)
            if (segmenti[k].m_strOznaka == s.m_strOznaka && segmenti[k].m_nBrojSipki > 0)
            {
                s.m_nPozicija = segmenti[k].m_nPozicija;
                s.m_dDuzinaSipke = segmenti[k].m_dDuzinaSipke;
                s.m_dPrecnik = segmenti[k].m_dPrecnik;
                s.m_pSipka = &segmenti[k].m_sipka;
                break;
            }
        out.push_back(std::move(s));
    }
    return out;
}

CDrawHelperTS::~CDrawHelperTS() = default;

void CDrawHelperTS::DrawSeriesInCrossSection(double pomak, const OCArray<CPodaciSegmentaSerije>& segmenti,
                                             const CWizardTemeljnaStopa& w,
                                             const CPodaciTriSegmentaSerije& serija,
                                             const CPodaciOblikSipke& oblik, double,
                                             const CPodaciStilaKote_SerijaUPoprecnomPreseku& stil,
                                             const CString& oznakaCelika, bool horizontalno, double razmera)
{
    const CToler& tol = CToler::gDefltTol;
    const double u = m_dRazmera;
    for (SLinijaSegmenta& ls : LinijeSegmenata(serija.m_linijaSerije, segmenti))
    {
        CLinijaSerije& l = ls.m_linija;
        const double pola = ls.m_dPrecnik / 2 / u;
        if (horizontalno)
            Pomeri(l, CVektor(0, (serija.m_bGlavna ? -1 : 1) * pola + pomak, 0));
        else
            Pomeri(l, CVektor((serija.m_bGlavna ? 1 : -1) * pola + pomak, 0, 0));
        l.SetDuzinaVisine(0, eKonstSerijaUPoprecnomPreseku, tol);
        const CPoliLinija3d& poli = l.GetPoli3d();
        if (poli.BrojCvorova() < 2) continue;
        const CPozicijaSipke pozicija = Pozicija(oblik, w.m_strCelik, ls.m_strOznaka, poli, ls.m_nPozicija);
        CPodaciZaDCCrtanjeKSPop podaci(&stil, &pozicija, 0);
        const double r = Uvecaj(podaci, razmera, u, DrawingScale());
        const double t = 2.2 * r;
        const CTacka P0 = poli.GetCvor(0), Pn = poli.GetCvor(poli.BrojCvorova() - 1);
        l.SetRefTackuKotneLinije(horizontalno ? CTacka(0, P0.GetY() - t, 0) : CTacka(P0.GetX() + t, 0, 0), 1,
                                 tol);
        CKonstSerijaUpoprecnomPreseku ks;
        ks.SetLinijaSerije(l);
        ks.CrtajSeUdijalogu(m_pGc, podaci);
        if (!w.m_bKoteSerijeUPreseku) continue;
        CVektor e(P0, Pn);
        const double L = poli.Duzina();
        if (!(e.Duzina() > 0)) continue;
        e = e * (1.0 / e.Duzina());
        const CVektor n(-e.GetY(), e.GetX(), 0);
        CGeometrijskiPodaciZaKotiranjeSerije kotiranje;
        l.DajGeometrijskePodatkeZaKotiranja(kotiranje);
        SOznakaSerije o;
        o.m_pKotiranje = &kotiranje;
        o.m_strStil = w.m_strStilKoteSerijeUPreseku;
        o.m_strOznakaCelika = oznakaCelika;
        o.m_strOznaka = ls.m_strOznaka;
        o.m_dDuzinaSipke = ls.m_dDuzinaSipke;
        o.m_nPozicija = ls.m_nPozicija;
        o.m_dFaktor = razmera;
        o.m_tA = P0 + e * (5.0 / 7.0 * L) - n * t;
        o.m_tB = o.m_tA - n * (3.5 * r);
        o.m_vPravac = e;
        o.m_vSmer = e;
        DrawSeriesLabelSection(o);
    }
}

bool NapraviSerijuUOsnovi(const SLinijaSegmenta& ls, const CTacka& Q0, const CWizardTemeljnaStopa& w,
                          const CPodaciOblikSipke& oblik, bool uzengija, SSerijaUOsnovi& out)
{
    const CToler& tol = CToler::gDefltTol;
    CLinijaSerije l = ls.m_linija;
    const CPoliLinija3d& poli = l.GetPoli3d();
    if (poli.BrojCvorova() < 2 || !ls.m_pSipka || ls.m_pSipka->BrojCvorova() < 2) return false;
    const CTacka P0 = poli.GetCvor(0), Pn = poli.GetCvor(poli.BrojCvorova() - 1);
    CPoliLinija3d sipka = *ls.m_pSipka;
    CTransform naTrecinu;
    naTrecinu.Transliraj(CVektor(Q0, P0) + CVektor(P0, Pn) * (1.0 / 3));
    sipka.Transformisi(naTrecinu);
    CGeometrijaSipke geometrija(sipka);
    CTransform kanonski;
    geometrija.GetTransformacijuUkanonskiPolozaj(kanonski, tol);
    geometrija.Transformisi(kanonski);
    CTransform nazad = kanonski;
    nazad.InvertujTransformaciju();
    // The line crosses the bar where it stands, not in its canonical place.
    double ugao = 0, p = 0.5, tLS = 0.5, tSipka = 0.5;
    int poX = 0, ogledalo = 0;
    CDuz reprezent;
    l.ProveriPresekSaSipkom_NadjiUgao(sipka, nazad, -1, ugao, p, reprezent, tLS, tSipka, poX, ogledalo, tol);
    l.SetUgao(ugao, 0, tol, 1);
    l.SetParamPresekaLS(tLS);
    l.SetParamPresekaSipkePoc(tSipka);
    l.SetParamPresekaSipkeSred(tSipka);
    l.SetParamPresekaSipkeKraj(tSipka);
    out.m_pozicija =
        Pozicija(oblik, w.m_strCelik, ls.m_strOznaka, geometrija.GetPoliLinija3d(), ls.m_nPozicija);
    out.m_pozicija.SetGeometrijuSipke(geometrija);
    out.m_pozicija.SetUzengija(uzengija ? 1 : 0);
    out.m_serija.SetLinijaSerije(l);
    out.m_serija.SetPunPrikaz(w.m_bPunPrikaz);
    out.m_serija.SetReprezentskaDuz(w.m_bReprezent);
    out.m_serija.SetParamPresekRepPoc(p);
    out.m_serija.SetParamPresekRepSred(p);
    out.m_serija.SetParamPresekRepKraj(p);
    out.m_serija.SetReprPoX(poX);
    out.m_serija.SetObrnutoKanonskoZ(ogledalo);
    // A series outside the drawing has no parent position: it draws the bar it carries.
    out.m_serija.SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(
        geometrija, oblik.m_eKukaPocetak, oblik.m_eKukaKraj, tpBezSimbola, tpBezSimbola));
    return true;
}

void CDrawHelperTS::DrawSeriesInPlan(const OCArray<CPodaciSegmentaSerije>& segmenti,
                                     const CWizardTemeljnaStopa& w, const CPodaciTriSegmentaSerije& serija,
                                     const CPodaciOblikSipke& oblik, bool poY, bool uzengija, double,
                                     const CPodaciStilaKote_SerijaUOsnovi& stil, const CString& oznakaCelika,
                                     double razmera)
{
    std::vector<SLinijaSegmenta> linije = LinijeSegmenata(serija.m_linijaSerije, segmenti);
    if (linije.empty() || linije[0].m_linija.GetPoli3d().BrojCvorova() < 2) return;
    const CTacka Q0 = linije[0].m_linija.GetPoli3d().GetCvor(0);
    for (SLinijaSegmenta& ls : linije)
    {
        SSerijaUOsnovi s;
        if (!NapraviSerijuUOsnovi(ls, Q0, w, oblik, uzengija, s)) continue;
        CPodaciZaDCCrtanjeKSO podaci(&stil, &s.m_pozicija, 0);
        const double r = Uvecaj(podaci, razmera, m_dRazmera, DrawingScale());
        s.m_serija.CrtajSeUdijalogu(m_pGc, podaci);
        if (!w.m_bKoteSerijeUOsnovi) continue;
        const CLinijaSerije& l = s.m_serija.GetLinijaSerije();
        const CPoliLinija3d& poli = l.GetPoli3d();
        const CTacka P0 = poli.GetCvor(0);
        const double m = 3.5 * r, L = poli.Duzina();
        CGeometrijskiPodaciZaKotiranjeSerije kotiranje;
        l.DajGeometrijskePodatkeZaKotiranja(kotiranje);
        SOznakaSerije o;
        o.m_pKotiranje = &kotiranje;
        o.m_strStil = w.m_strStilKoteSerijeUOsnovi;
        o.m_strOznakaCelika = oznakaCelika;
        o.m_strOznaka = ls.m_strOznaka;
        o.m_dDuzinaSipke = ls.m_dDuzinaSipke;
        o.m_nPozicija = ls.m_nPozicija;
        o.m_dFaktor = razmera;
        o.m_tA = poY ? CTacka(P0.GetX(), P0.GetY() + 6.0 / 7 * L, 0)
                     : CTacka(P0.GetX() + 6.0 / 7 * L, P0.GetY(), 0);
        o.m_tB = poY ? o.m_tA + CVektor(m, 0, 0) : o.m_tA - CVektor(0, m, 0);
        o.m_vPravac = CVektor(1, 0, 0);
        o.m_vSmer = poY ? CVektor(0, 1, 0) : CVektor(1, 0, 0);
        DrawSeriesLabelPlan(o);
    }
}

void CDrawHelperTS::DrawSeriesInLongSection(double faktorTeksta, int smer, const CWizardTemeljnaStopa& w,
                                            const COblikovanjeArmatureItem& item,
                                            const CFormatKompleksneJedinice& format)
{
    const CToler& tol = CToler::gDefltTol;
    const double u = m_dRazmera;
    const CPodaciTriSegmentaSerije& serija = smer == 0 ? w.m_serija1 : w.m_serija2;
    const CPodaciOblikSipke& oblik = smer == 0 ? w.m_oblik1 : w.m_oblik2;
    OCArray<CLinijaSerije> linije;
    SplitSeriesLineAlongAxis(serija.m_linijaSerije, smer == 1, linije);
    for (int i = 0; i < linije.GetSize(); ++i)
    {
        CLinijaSerije& l = linije[i];
        if (smer == 0)
            Pomeri(l, CVektor(0, -(0.27 * w.m_dB - w.m_dZastitniSlojV) / u, 0));
        else
            Pomeri(l, CVektor(((1 - 0.65) * w.m_dA - w.m_dZastitniSlojV) / u, 0, 0));
        const CPoliLinija3d& poli = l.GetPoli3d();
        if (poli.BrojCvorova() < 2) continue;
        const CPozicijaSipke pozicija = Pozicija(oblik, w.m_strCelik, item.GetNaziv(), poli, 4);
        CPodaciStilaKote_SerijaUPoduznomPreseku stil;
        const EJezikStilaKote jezik = ejskSerija;
        const double duzina = l.GetDuzinaSegmenta(0, 0, tol) * u;
        stil.m_kotaBezMedjukote.m_prviFormat.Postavi(jezik, CString());
        stil.m_kotaBezMedjukote.m_drugiFormat.Postavi(jezik, CString());
        stil.m_kotaSaMedjukotom.m_prviFormat.Postavi(jezik, CString());
        stil.m_kotaSaMedjukotom.m_drugiFormat.Postavi(jezik, CString());
        stil.m_medjukota.m_prviFormat.Postavi(jezik, CString());
        stil.m_medjukota.m_drugiFormat.Postavi(jezik, format.Formatiraj(duzina));
        CPodaciZaDCCrtanjeKSPod podaci(&stil, &pozicija, 0);
        podaci.m_dVisinaTekstaPozicije = podaci.m_dVisinaTekstaKote = faktorTeksta * w.m_dB;
        const double f = podaci.DajReferentnuVelicinu() / u * DrawingScale();
        l.SetRefTackuKotneLinije(smer == 0 ? CTacka(0, -2 * f, 0) : CTacka(2 * f + w.m_dA / u, 0, 0), 1, tol);
        CKonstSerijaUpoduznomPreseku ks;
        ks.SetLinijaSerije(l);
        ks.CrtajSeUdijalogu(m_pGc, podaci);
    }
}
