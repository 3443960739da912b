#include "elementwizards/footing/ArmaturaTemeljneStope.h"

#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/PodelaLinijeSerije.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/EntityDrawSettings.h"

#include <memory>

CId gIdOplataTemeljnaStopa;

namespace
{
constexpr const char* kIzvor = "KomandaTemeljnaStopaWizard";

// The data segments of the series line's segments: the first, and each later one with a length.
std::vector<int> SegmentiLinije(const CPodaciTriSegmentaSerije& r)
{
    std::vector<int> delovi{0};
    for (int i = 1; i < 3; ++i)
        if (r.m_segmenti[i].m_dDuzina != 0.0) delovi.push_back(i);
    return delovi;
}

// The series line cut into one piece per run of segments of one mark, and each piece's first
// data segment.
void Komadi(const CPodaciTriSegmentaSerije& r, OCArray<CLinijaSerije>& komadi, std::vector<int>& segmenti)
{
    const std::vector<int> delovi = SegmentiLinije(r);
    OCArray<CString> nazivi;
    for (int d : delovi)
    {
        CString naziv;
        naziv.Format(L"%d", r.m_segmenti[d].m_nPozicija);
        nazivi.Add(naziv);
    }
    std::vector<int> prvi;
    SplitSeriesLineBySegments(r.m_linijaSerije, nazivi, komadi, &prvi);
    segmenti.clear();
    for (int j : prvi)
        segmenti.push_back(delovi[j]);
}

// Size values of the ticks of series in cross section, scaled to drawing units.
void VelicineKota(const SKontekstTemeljneStope& k, double& C1, double& C2)
{
    double S = 1.0;
    {
        CBaseManager mgr;
        CId id;
        if (CDokument::exists(mgr, id))
            if (TOtvoreno<const CDokument> d(mgr, id); d) S = d->GetRazmera();
    }
    const epgRibljaKost& r = gEntDrawSett.getR().m_SerijaUPoprecnomPreseku.m_RibljaKost;
    C1 = S * r.m_dVelicinaSimbola / k.m_dMetaraPoJedinici;
    C2 = S * r.m_dVelicinaCrtica / k.m_dMetaraPoJedinici;
}

CTacka Preslikaj(CTacka t, const CTransform& T)
{
    t.Transformisi(T);
    return t;
}
CVektor Preslikaj(CVektor v, const CTransform& T)
{
    v.Transformisi(T);
    return v;
}
} // namespace

CArmaturaTemeljneStope::CArmaturaTemeljneStope(const SKontekstTemeljneStope& kontekst) : m_k(kontekst) {}

CArmaturaTemeljneStope::SPozicija CArmaturaTemeljneStope::NadjiPoziciju(int broj) const
{
    if (auto it = m_pozicije.find(broj); it != m_pozicije.end()) return it->second;
    SPozicija p;
    CBaseManager mgr;
    TOtvoreno<const COplata> oplata(mgr, gIdOplataTemeljnaStopa);
    if (!oplata) gfnAssertFailed("pOplata", kIzvor, __LINE__);
    std::unique_ptr<AObjectIdArray> lista(oplata->ObjectArrayR(0));
    for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
        if (TOtvoreno<const CPozicijaSipke> poz(mgr, lista->DajId(i)); poz && poz->GetRedniBroj() == broj)
        {
            p.postojeca = lista->DajId(i);
            break;
        }
    return p;
}

int CArmaturaTemeljneStope::DodajUPoziciju(const SPozicija& p, int lista, std::unique_ptr<S4Entity> entitet)
{
    return p.planirana >= 0 ? m_plan.DodajEntitet(p.planirana, lista, std::move(entitet))
                            : m_plan.DodajEntitet(p.postojeca, lista, std::move(entitet));
}

void CArmaturaTemeljneStope::NapraviSerijeUOsnovi(int smer)
{
    const CWizardTemeljnaStopa& D = *m_k.m_pWizard;
    const CPodaciTriSegmentaSerije& r = smer == 0 ? D.m_serija1 : D.m_serija2;
    const CPodaciOblikSipke& oblik = smer == 0 ? D.m_oblik1 : D.m_oblik2;
    const CToler& tol = CToler::gDefltTol;
    const CTransform& T = m_k.m_transformacija;
    const CVektor n = Preslikaj(CVektor::zVektor, T);
    double C1 = 0, C2 = 0;
    VelicineKota(m_k, C1, C2);

    OCArray<CLinijaSerije> komadi;
    std::vector<int> segmenti;
    Komadi(r, komadi, segmenti);
    if (komadi.GetSize() == 0) return;
    const CTacka P0 = komadi[0].GetPoli3d().GetCvor(0);
    for (int i = 0; i < komadi.GetSize(); ++i)
    {
        const CPodaciSegmentaSerije& g = r.m_segmenti[segmenti[i]];
        // A segment without bars left has no position.
        if (g.m_nPozicija < 1) continue;
        CLinijaSerije komad = komadi[i];
        komad.SetDuzinaVisine(0, eKonstSerijaUOsnovi, tol);
        const CPoliLinija3d lokalni = komad.GetPoli3d();
        const CTacka F = lokalni.GetCvor(0), L = lokalni.GetCvor(lokalni.BrojCvorova() - 1);
        // The representative bar at a third of the piece.
        CPoliLinija3d sipka = g.m_sipka;
        CTransform pomak;
        pomak.Transliraj(CVektor(P0, F) + CVektor(F, L) * (1.0 / 3));
        sipka.Transformisi(pomak);
        komad.Transformisi(T);
        sipka.Transformisi(T);
        CGeometrijaSipke geometrija(sipka);
        if (sipka.BrojSegmenata() == 1) geometrija.SetNormala(n, tol);
        CTransform kanonski, nazad;
        geometrija.GetTransformacijuUkanonskiPolozaj(kanonski, tol);
        nazad = kanonski;
        nazad.InvertujTransformaciju();
        geometrija.Transformisi(kanonski);

        SPozicija poz = NadjiPoziciju(g.m_nPozicija);
        CGeometrijaSipke postavljena = geometrija;
        if (poz.postojeca.IsNull() && poz.planirana < 0)
        {
            auto nova = std::make_unique<CPozicijaSipke>();
            nova->SetGeometrijuSipke(geometrija);
            nova->SetUzengija(oblik.m_bKaoUzengija ? 1 : 0);
            nova->SetTipKuke(1, oblik.m_eKukaPocetak);
            nova->SetTipKuke(2, oblik.m_eKukaKraj);
            nova->SetStrCelik(D.m_strCelik);
            nova->SetStrOblArm(g.m_strOznaka);
            nova->SetStvoriteljskuTr(nazad);
            poz.planirana =
                m_plan.DodajPozicijuSaBrojem(gIdOplataTemeljnaStopa, std::move(nova), g.m_nPozicija);
            m_pozicije[g.m_nPozicija] = poz;
        }
        else if (poz.planirana >= 0)
            postavljena = m_plan.Pozicija(poz.planirana)->GetGeometrijuSipke();
        else
        {
            CBaseManager mgr;
            if (TOtvoreno<const APozicijaSipke> p(mgr, poz.postojeca); p)
                postavljena = p->GetGeometrijuSipke();
            m_pozicije[g.m_nPozicija] = poz;
        }

        postavljena.Transformisi(nazad);
        double ugao = 0, rep = 0.5, tLS = 0, tSipka = 0.5;
        int poX = 1, obrnutoZ = 0;
        CDuz reprezent;
        komad.ProveriPresekSaSipkom_NadjiUgao(postavljena.GetPoliLinija3d(), nazad, -1, ugao, rep, reprezent,
                                              tLS, tSipka, poX, obrnutoZ, tol);
        komad.SetUgao(ugao, 0, tol, 1);
        komad.SetParamPresekaLS(tLS);
        komad.SetParamPresekaSipkeSred(tSipka);
        komad.SetParamPresekaSipkePoc(tSipka);
        komad.SetParamPresekaSipkeKraj(tSipka);

        auto serija = std::make_unique<CKonstSerijaUosnovi>();
        serija->SetLinijaSerije(komad);
        serija->SetPunPrikaz(D.m_bPunPrikaz ? 1 : 0);
        serija->SetReprezentskaDuz(D.m_bReprezent ? 1 : 0);
        serija->SetParamPresekRepPoc(rep);
        serija->SetParamPresekRepSred(rep);
        serija->SetParamPresekRepKraj(rep);
        serija->SetReprPoX(poX);
        serija->SetObrnutoKanonskoZ(obrnutoZ);
        serija->SetSpecifikacija(1);
        serija->SetObostrano(0);
        serija->SetStilKotiranja(D.m_strStilKoteSerijeUOsnovi);
        serija->SetWizard(m_k.m_idWizard);
        const int e = DodajUPoziciju(poz, 1, std::move(serija));

        if (D.m_bKoteSerijeUOsnovi && e >= 0)
        {
            const double duzina = lokalni.Duzina();
            SKota k;
            k.entiteti = {e};
            const CTacka t = smer == 0 ? CTacka(F.GetX() + 6.0 / 7 * duzina, F.GetY(), 0)
                                       : CTacka(F.GetX(), F.GetY() + 6.0 / 7 * duzina, 0);
            const CTacka tekst = smer == 0 ? CTacka(t.GetX(), t.GetY() - 3.5 * C1, 0)
                                           : CTacka(t.GetX() + 3.5 * C1, t.GetY(), 0);
            k.tacka = Preslikaj(t, T);
            k.tekst = Preslikaj(tekst, T);
            k.pravac = Preslikaj(CVektor(1, 0, 0), T);
            k.klasa = 1;
            k.stil = D.m_strStilKoteSerijeUOsnovi;
            m_kote.push_back(k);
        }
    }
}

void CArmaturaTemeljneStope::NapraviSerijeUPreseku(const CPodaciTriSegmentaSerije& r, int presek)
{
    const CWizardTemeljnaStopa& D = *m_k.m_pWizard;
    const CToler& tol = CToler::gDefltTol;
    const CTransform& T = m_k.m_transformacija;
    const double u = m_k.m_dMetaraPoJedinici, G = m_k.m_dRazmakPogleda;
    const double A = D.m_dA / u, B = D.m_dB / u, AH = D.m_dZastitniSlojH / u;
    const double D1 = D.m_serija1.DajNajveciPrecnik() / u, D2 = D.m_serija2.DajNajveciPrecnik() / u;
    double C1 = 0, C2 = 0;
    VelicineKota(m_k, C1, C2);

    OCArray<CLinijaSerije> komadi;
    std::vector<int> segmenti;
    Komadi(r, komadi, segmenti);
    for (int i = 0; i < komadi.GetSize(); ++i)
    {
        const CPodaciSegmentaSerije& g = r.m_segmenti[segmenti[i]];
        if (g.m_nPozicija < 1) continue;
        const double w = g.m_dPrecnik / u;
        CLinijaSerije komad = komadi[i];
        komad.SetDuzinaVisine(0, eKonstSerijaUPoprecnomPreseku, tol);
        CVektor pomak;
        CTacka referenca;
        if (presek == 1)
        {
            const double Z = D.m_serija1.m_bGlavna ? D1 : w + D2;
            pomak = CVektor(0, (1 - 0.27) * B + G + AH + Z - w / 2, 0);
            referenca = CTacka(0, B + G - 2 * C2, 0);
        }
        else
        {
            // The segment's own half diameter, as in the other section, keeps it on its layer.
            const double Z = D.m_serija2.m_bGlavna ? D2 : w + D1;
            pomak = CVektor(-0.65 * A - G - AH - Z + w / 2, 0, 0);
            referenca = CTacka(2 * C2 - G, 0, 0);
        }
        CTransform T0;
        T0.Transliraj(pomak);
        komad.Transformisi(T0);
        komad.SetRefTackuKotneLinije(referenca, 1, tol);
        CPoliLinija3d lokalni = komad.GetPoli3d();
        const CTacka refLokalna = komad.GetRefTackuKotneLinije(tol);
        komad.Transformisi(T);

        const SPozicija poz = NadjiPoziciju(g.m_nPozicija);
        if (poz.postojeca.IsNull() && poz.planirana < 0) gfnAssertFailed("false", kIzvor, __LINE__);
        auto serija = std::make_unique<CKonstSerijaUpoprecnomPreseku>();
        serija->SetSpecifikacija(0);
        serija->SetObostrano(0);
        serija->SetStilKotiranja(D.m_strStilKoteSerijeUPreseku);
        serija->SetCrtajKotnuLiniju(1);
        serija->SetLinijaSerije(komad);
        serija->SetWizard(m_k.m_idWizard);
        const int e = DodajUPoziciju(poz, 1, std::move(serija));

        if (D.m_bKoteSerijeUPreseku && e >= 0)
        {
            const double duzina = lokalni.Duzina();
            CTacka P = refLokalna;
            SKota k;
            k.entiteti = {e};
            CTacka tekst;
            CVektor pravac;
            if (presek == 1)
            {
                P = CTacka(P.GetX() + 0.68 * duzina, P.GetY(), 0);
                tekst = CTacka(P.GetX(), P.GetY() - 2.8 * C2, 0);
                pravac = CVektor(1, 0, 0);
            }
            else
            {
                P = CTacka(P.GetX(), P.GetY() + 0.68 * duzina, 0);
                tekst = CTacka(P.GetX() + 2.8 * C2, P.GetY(), 0);
                pravac = CVektor(0, 1, 0);
            }
            k.tacka = Preslikaj(P, T);
            k.tekst = Preslikaj(tekst, T);
            k.pravac = Preslikaj(pravac, T);
            k.klasa = 3;
            k.stil = D.m_strStilKoteSerijeUPreseku;
            m_kote.push_back(k);
        }
    }
}

void CArmaturaTemeljneStope::NapraviPoduzneSipke(const CPodaciTriSegmentaSerije& r,
                                                 const CPodaciOblikSipke& oblik, int presek)
{
    const CWizardTemeljnaStopa& D = *m_k.m_pWizard;
    const CToler& tol = CToler::gDefltTol;
    const CTransform& T = m_k.m_transformacija;
    const double u = m_k.m_dMetaraPoJedinici;

    // The mark groups: consecutive segments of one mark, segments without bars left out.
    struct SGrupa
    {
        int segment;
        int kolicina;
    };
    std::vector<SGrupa> grupe;
    int prethodni = -2;
    for (int i = 0; i < 3; ++i)
    {
        const CPodaciSegmentaSerije& g = r.m_segmenti[i];
        if (g.m_nPozicija < 1) continue;
        const int kolicina = g.m_nBrojSipki - g.m_nIskljuceno;
        if (!grupe.empty() && g.m_nPozicija == prethodni)
            grupe.back().kolicina += kolicina;
        else
            grupe.push_back({i, kolicina});
        prethodni = g.m_nPozicija;
    }

    CPoliLinija3d kontura = r.m_konturaUPreseku;
    kontura.Transformisi(T);
    const CTacka M = kontura.GetGabarit().GetCentar();
    const CVektor n = Preslikaj(CVektor::zVektor, T);
    std::vector<int> reprezenti;
    for (const SGrupa& grupa : grupe)
    {
        const CPodaciSegmentaSerije& g = r.m_segmenti[grupa.segment];
        CPoliLinija3d sipka = g.m_sipka;
        sipka.Transformisi(T);
        CTransform naSredinu;
        naSredinu.Transliraj(CVektor(sipka.GetGabarit().GetCentar(), M));
        sipka.Transformisi(naSredinu);
        CGeometrijaSipke geometrija(sipka);
        if (sipka.DaLiJeLinija(tol)) geometrija.SetNormala(n, tol);
        CTransform kanonski;
        geometrija.GetTransformacijuUkanonskiPolozaj(kanonski, tol);
        CTransform nazad = kanonski;
        nazad.InvertujTransformaciju();
        geometrija.Transformisi(kanonski);

        auto reprezent = std::make_unique<CReprezent>();
        reprezent->SetPodatkeReprezenta(geometrija, oblik.m_eKukaPocetak, oblik.m_eKukaKraj);
        reprezent->SetTipPokazivaca(1, 0);
        reprezent->SetTipPokazivaca(2, 0);
        reprezent->SetKomentar(L"");
        reprezent->SetKolicina(grupa.kolicina);
        reprezent->SetObostrano(0);
        reprezent->SetSpecifikacija(0);
        reprezent->SetTransform(nazad);
        reprezent->SetPrikazZaobljen(oblik.m_bKaoUzengija ? 1 : 0);
        reprezent->SetWizard(m_k.m_idWizard);
        CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)0, D.m_strStilKotePoduzneSipke,
                                                    (EPodRazredStilaKotiranja)0);
        const SPozicija poz = NadjiPoziciju(g.m_nPozicija);
        if (poz.postojeca.IsNull() && poz.planirana < 0) gfnAssertFailed("false", kIzvor, __LINE__);
        const int e = DodajUPoziciju(poz, 0, std::move(reprezent));
        if (e >= 0) reprezenti.push_back(e);
        m_bPoduzne = true;
    }

    if (D.m_bKotePoduzneSipke && !reprezenti.empty())
    {
        const CGabarit& b = r.m_konturaUPreseku.GetGabarit();
        const CTacka Q0 = b.GetMinTeme(), Q1 = b.GetMaxTeme();
        const double dx = Q1.GetX() - Q0.GetX(), dy = Q1.GetY() - Q0.GetY();
        const double H = (D.m_dC + D.m_dD) * 1.2 / u;
        const CTacka t = presek == 1 ? CTacka(Q0.GetX() + 0.68 * dx, Q0.GetY(), 0)
                                     : CTacka(Q1.GetX(), Q1.GetY() - 0.32 * dy, 0);
        const CVektor pomak = presek == 1 ? CVektor(0, H, 0) : CVektor(-H, 0, 0);
        SKota k;
        k.entiteti = reprezenti;
        k.tacka = Preslikaj(t, T);
        k.tekst = k.tacka + Preslikaj(pomak, T);
        k.pravac = Preslikaj(presek == 1 ? CVektor(1, 0, 0) : CVektor(0, 1, 0), T);
        k.klasa = 0;
        k.stil = D.m_strStilKotePoduzneSipke;
        m_kote.push_back(k);
    }
}

bool CArmaturaTemeljneStope::Primeni(CBaseManager& mgr)
{
    const CPlanKreiranja::SRezultat rezultat = m_plan.Primeni(mgr);
    if (!rezultat) return false;
    // The formwork of the longitudinal bars becomes the current one.
    if (m_bPoduzne)
    {
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<CDokument> d(mgr, idDokumenta, true); d) d->SetTekucaOplata(gIdOplataTemeljnaStopa);
    }
    for (const SKota& s : m_kote)
    {
        auto* kota = new CKota;
        CId id;
        if (!mgr.addent(id, kota, L"*Model_Space"))
        {
            delete kota;
            continue;
        }
        kota->SetStilKotiranja(s.stil);
        kota->SetKlasaStilaKotiranja((EKlasaStilaKotiranja)s.klasa);
        for (int e : s.entiteti)
            if (e >= 0 && e < (int)rezultat.entiteti.size()) kota->AddEntity(rezultat.entiteti[e], s.tacka);
        kota->SetPolozajTeksta(s.tekst.GetAcGePoint());
        kota->SetPravacTeksta(s.pravac.GetAcGeVector());
        kota->ManageLinkToEntity(&mgr, true);
        mgr.closeent(kota);
    }
    return true;
}
