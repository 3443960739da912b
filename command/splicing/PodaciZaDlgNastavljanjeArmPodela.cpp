// The divisions of a bar and of a variable series for splicing.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/splicing/PomocNastavljanja.h"
#include "command/splicing/VraceniPodaciPodeleSipke.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// One variant of the drawn bar divided into the record's lists; the division's code.
struct SVarijanta
{
    OCArray<CGeometrijaSipke>& geometrije;
    OCArray<CTransform>& polozaji;
    OCArray<ETipKuke>& kukePocetka;
    OCArray<ETipKuke>& kukeKraja;
    CArray<int>& prvi;

    void Isprazni()
    {
        geometrije.RemoveAll();
        polozaji.RemoveAll();
        kukePocetka.RemoveAll();
        kukeKraja.RemoveAll();
        prvi.RemoveAll();
    }
};

// The division's code as a result: 0 divided, 4 whole, else 1 with the first code kept.
int Rezultat(int r, int& greska)
{
    if (r == 0) return 0;
    if (r == -4) return 4;
    if (greska == 0) greska = r;
    return 1;
}
} // namespace

void CPodaciZaDlgNastavljanjeArm::NapraviPodeluSipke(int& rezultat, int& rezultat2, int& greska,
                                                     CArray<double, double>& preklopi,
                                                     CArray<double, double>& preklopi2, double x, int p1,
                                                     int p2)
{
    greska = 0;
    rezultat = 0;
    rezultat2 = 0;
    preklopi.RemoveAll();
    preklopi2.RemoveAll();
    SVarijanta glavna{m_geomDelova, m_trDelova, m_kukePocetka, m_kukeKraja, m_prviSegmentDelova};
    SVarijanta druga{m_geomDelova2, m_trDelova2, m_kukePocetka2, m_kukeKraja2, m_prviSegmentDelova2};
    CBaseManager mgr(nullptr, etlLevel1);
    S4Object* o = mgr.getobjR(m_idPozicije);
    auto* pozicija = dynamic_cast<APozicijaSipke*>(o);
    if (!pozicija)
    {
        mgr.closeobj(o);
        greska = -6;
        rezultat = rezultat2 = 1;
        return;
    }

    const int nacin = m_eNacinNastavljanja;
    const bool naizmenicno = PomocNastavljanja::Naizmenicno(nacin);
    const int nacin1 = PomocNastavljanja::NacinVarijante(nacin, 0);
    const int nacin2 = PomocNastavljanja::NacinVarijante(nacin, 1);
    if (!naizmenicno)
    {
        rezultat2 = 2;
        druga.Isprazni();
    }
    const bool sveIste = nacin == APozicijaSipke::ennSveIstePozicije;
    const double nabavna = sveIste ? m_dDuzinaDela : x * m_dNabavnaDuzina;
    CArray<int, int> razlomci;
    if (m_bAuto && !sveIste && m_dDuzinaPreklopa >= 0)
        for (int i = 0; i < m_razlomci.GetSize(); i++)
            razlomci.Add(m_razlomci[i]);

    const CGeometrijaSipke& geometrija = pozicija->GetGeometrijuSipke();
    CGeometrijaSipke poli = geometrija;
    if (poli.GetTip() != tgsPoli) poli.PoliLinearizuj();
    CArray<double, double> segmenti;
    for (int i = 0; i < poli.GetPoliLinija3d().BrojSegmenata(); i++)
        segmenti.Add(pozicija->DuzinaSegmentaZaSpecifikaciju(i).Konstanta());
    const PomocNastavljanja::SPodelaSipki S(*pozicija, m_tipKukeNastavka, x);
    const double ukupno = pozicija->DuzinaGeometrijeZaSpecifikaciju(0).Konstanta() * x;

    auto podeli = [&](int mod, SVarijanta& v, CArray<double, double>& laps)
    {
        OCArray<CGeometrijaSipke> geometrije;
        OCArray<CTransform> polozaji;
        CArray<int, int> k1, k2, prvi;
        const int r = APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
            m_dDuzinaPreklopa, m_dUmanjenjePreklopa, static_cast<APozicijaSipke::eNacinNastavljanja>(mod),
            nabavna, m_tipKukeNastavka, geometrija, ukupno, segmenti, 1, m_nBrojDelova, razlomci, S.kuka1,
            S.kuka2, S.kukaNastavka, S.tip1, S.tip2, geometrije, polozaji, k1, k2, prvi, laps, p1, p2,
            CToler::gDefltTol);
        v.Isprazni();
        v.geometrije = geometrije;
        v.polozaji = polozaji;
        for (int i = 0; i < k1.GetSize(); i++)
        {
            v.kukePocetka.Add(static_cast<ETipKuke>(k1[i]));
            v.kukeKraja.Add(static_cast<ETipKuke>(k2[i]));
            v.prvi.Add(prvi[i]);
        }
        return Rezultat(r, greska);
    };

    rezultat = podeli(nacin1, glavna, preklopi);
    if (sveIste && (rezultat == 0 || rezultat == 4))
    {
        // The part length comes second among the laps; a shorter list leaves it as it was.
        if (preklopi.GetSize() > 1)
        {
            m_dDuzinaDela = preklopi[1];
            preklopi.RemoveAt(1);
        }
        if (m_nBrojDelova < 1) m_nBrojDelova = std::max(1, static_cast<int>(m_geomDelova.GetSize()));
    }
    if (rezultat2 != 2) rezultat2 = podeli(nacin2, druga, preklopi2);
    mgr.closeobj(pozicija);
    if (greska != 0) return;

    // A constant series in plan is cut on trial, nothing entering the drawing.
    S4Entity* e = mgr.getentR(m_idEntiteta);
    const bool serija = dynamic_cast<CKonstSerijaUosnovi*>(e) != nullptr;
    mgr.closeent(e);
    if (!serija || (m_geomDelova.GetSize() == 0 && m_geomDelova2.GetSize() == 0)) return;
    CArray<int, int> reprezenti, mapa;
    OdrediBrojNovihPozicija(m_geomDelova2.GetSize() > 0, reprezenti, mapa);
    OCArray<CPozicijaSipke*> pozicije;
    OCArray<CKonstSerijaUosnovi*> serije;
    OCArray<CId> noveSerije, novePozicije;
    CId idPozicije = m_idPozicije;
    int g = 0;
    const int r =
        naizmenicno
            ? CNastavljanjeArmature::SeckanjeSerijeZaNastavljanjeCikCak(m_idEntiteta, *this, noveSerije,
                                                                        novePozicije, idPozicije, reprezenti,
                                                                        mapa, g, &pozicije, &serije, 1)
            : CNastavljanjeArmature::SeckanjeSerijeZaNastavljanje(m_idEntiteta, *this, g, idPozicije,
                                                                  noveSerije, novePozicije, reprezenti, mapa,
                                                                  &pozicije, &serije, 1);
    for (int i = 0; i < pozicije.GetSize(); i++)
        delete pozicije[i];
    for (int i = 0; i < serije.GetSize(); i++)
        delete serije[i];
    if (r == 0) greska = -20;
}

int CPodaciZaDlgNastavljanjeArm::NapraviPodeluPromSerije(double x, int& greska, int p1, const CToler& tol)
{
    greska = 0;
    m_potrebneKonstSerije.RemoveAll();
    m_potrebnePromSerije.RemoveAll();
    m_potrebneKonstSerije2.RemoveAll();
    CBaseManager mgr(nullptr, etlLevel1);
    S4Object* o = mgr.getobjR(m_idPozicije);
    auto* pozicija = dynamic_cast<CVarPozicijaSipke*>(o);
    S4Entity* e = pozicija ? mgr.getentR(m_idEntiteta) : nullptr;
    auto* serija = dynamic_cast<CPromSerijaUosnovi*>(e);
    const int okoX = serija ? serija->GetOkoXose() : 0;
    mgr.closeent(e);
    if (!serija)
    {
        mgr.closeobj(o);
        return 0;
    }

    OCArray<CPoliLinija3d> sipke;
    pozicija->GetIzracunateGeometrijeSipki(sipke, 0, okoX, okoX, nullptr, 0, 0, tol, 0, nullptr, nullptr,
                                           false, nullptr);
    const int broj = sipke.GetSize();
    OCArray<CVraceniPodaciPodeleSipke> podaci;
    podaci.SetSize(broj);
    PomocNastavljanja::SPodelaSipki S(*pozicija, m_tipKukeNastavka, x);
    S.preklop = m_dDuzinaPreklopa;
    S.smanjenje = m_dUmanjenjePreklopa;
    S.nabavna = x * m_dNabavnaDuzina;
    S.p1 = p1;
    const int nacin = m_eNacinNastavljanja;
    const bool naizmenicno = PomocNastavljanja::Naizmenicno(nacin);

    const CLinijaSerije& linija = pozicija->GetLinijaSerije();
    OCArray<CDuz> reprezenti;
    linija.GetReprezenteNaOblasti(reprezenti, 0, pozicija->GetOblastSerije(), -1.0, 0, 0, CToler::gDefltTol,
                                  0);
    if (broj > 0 && reprezenti.GetSize() > 0)
    {
        const CPoliLinija3d& prva = sipke[0];
        const CVektor smer(prva.GetCvor(0), prva.GetCvor(prva.BrojCvorova() - 1));
        if (CVektor::SkalarniProizvod(smer, reprezenti[0].GetVektor()) < 0)
            for (int i = 0; i < reprezenti.GetSize(); i++)
                reprezenti[i].Obrni();
    }
    if (broj > 0) S.f = CGeometrijaSipke(sipke[0]).PogodnaZaNastavljanje(0, 0);

    int rezultat = 1, u = 0;
    for (int g = 0; g < broj; g++)
    {
        CVraceniPodaciPodeleSipke& p = podaci[g];
        if (g < reprezenti.GetSize()) p.m_reprezent = reprezenti[g];
        int bez = 0;
        p.m_nRezultat = PomocNastavljanja::PodeliSipkuSerije(
            S, sipke[g], PomocNastavljanja::NacinVarijante(nacin, naizmenicno && g % 2 == 1), p.m_delovi,
            bez);
        if (bez) rezultat = 0;
        if (p.m_nRezultat != 0 && p.m_nRezultat != -4)
        {
            if (greska == 0) greska = p.m_nRezultat;
            rezultat = 0;
        }
        u = std::max(u, static_cast<int>(p.m_delovi.GetSize()));
    }
    if (u < 2 || rezultat != 1)
    {
        mgr.closeobj(pozicija);
        return rezultat;
    }

    if (linija.GetTipGeomLinije() != CLinijaSerije::eDuz)
    {
        // Along an arc or a circle every part becomes a bar of its own.
        for (int g = 0; g < broj; g++)
            for (int j = 0; j < podaci[g].m_delovi.GetSize(); j++)
            {
                CPodaciDelaPodeljeneSipke deo = podaci[g].m_delovi[j];
                deo.TransformisiGeometriju();
                CPodaciZaPotrebnuKonstSeriju k;
                k.m_Geometrija = deo.m_Geometrija;
                k.m_Geometrija.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
                k.m_eKuka1 = deo.m_eKukaPocetak;
                k.m_eKuka2 = deo.m_eKukaKraj;
                // Which ends are the bar's own: its pieces' end symbols follow them.
                k.m_nKraj1 = deo.m_nDeo == 0;
                k.m_nKraj2 = deo.m_nDeo == deo.m_nBrojDelova - 1;
                m_potrebneKonstSerije2.Add(k);
            }
        mgr.closeobj(pozicija);
        return rezultat;
    }

    CTransform tr;
    CVraceniPodaciPodeleSipke::OdrediNormalizovane2dDuziProjReprezenata(linija.GetNormala(), reprezenti, tr,
                                                                        podaci, tol);
    CTransform nazad = tr;
    nazad.InvertujTransformaciju();
    CVraceniPodaciPodeleSipke::OdrediKojimRedovomPripadajuDelici(podaci, tol);
    // Staggered: the odd bars first, then the even ones.
    for (int prolaz = 0; prolaz < (naizmenicno ? 2 : 1); prolaz++)
    {
        const int korak = naizmenicno ? 2 : 1, prva = naizmenicno ? 1 - prolaz : 0;
        // The first part of each bar in each row, in bar order, found in one sweep.
        std::vector<OCArray<CPodaciDelaPodeljeneSipke>> redovi(u);
        for (int g = prva; g < broj; g += korak)
        {
            const OCArray<CPodaciDelaPodeljeneSipke>& D = podaci[g].m_delovi;
            std::vector<char> uzet(u, 0);
            for (int j = 0; j < D.GetSize(); j++)
            {
                const int r = D[j].m_nRed;
                if (r < 0 || r >= u || uzet[r]) continue;
                uzet[r] = 1;
                redovi[r].Add(D[j]);
                redovi[r][redovi[r].GetSize() - 1].TransformisiGeometriju();
            }
        }
        for (int r = 0; r < u; r++)
            if (redovi[r].GetSize() > 0)
                CVarPozicijaSipke::PokusajSpojitiUSerije(redovi[r], nazad, r == 0, r == u - 1,
                                                         m_potrebneKonstSerije, m_potrebnePromSerije,
                                                         m_potrebneKonstSerije2, okoX, tol, 0.0);
    }
    mgr.closeobj(pozicija);
    return rezultat;
}
