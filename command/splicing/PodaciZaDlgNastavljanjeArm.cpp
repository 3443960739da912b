#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <memory>
#include <vector>

int (*CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja)() = nullptr;

CPodrazumevaniPodaciZaDlgNastavljanjeArm gDefaultNastavljanjeArm;

CPodaciZaDlgNastavljanjeArm::CPodaciZaDlgNastavljanjeArm()
{
    m_razlomci.Add(4);
    m_razlomci.Add(3);
}

int CPodaciZaDlgNastavljanjeArm::NagjiIndeksSegmentaZaRepr(const CVektor& smer, const CGeometrijaSipke& deo,
                                                           const CTransform& T, int& obrnut,
                                                           const CToler& tol)
{
    obrnut = 0;
    CVektor x = CVektor::xVektor;
    x.Transformisi(T);
    if (x.Kolinearan(smer, tol))
    {
        obrnut = CVektor::SkalarniProizvod(x, smer) < 0 ? 1 : 0;
        return -1;
    }
    const CPoliLinija3d& poli = deo.GetPoliLinija3d();
    for (int i = 0; i < poli.BrojSegmenata(); i++)
    {
        CVektor v(poli.GetCvor(i), poli.GetCvor(i + 1));
        v.Transformisi(T);
        if (v.Kolinearan(smer, tol)) return i;
    }
    return -2;
}

int CPodaciZaDlgNastavljanjeArm::ImaPromeneUglaKanonskogaPolozaja(int glavna) const
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_idPozicije));
    if (!poz)
    {
        mgr.closeobj(poz);
        return 0;
    }
    const CPoliLinija3d poli = poz->GetGeometrijuSipke().GetPoliLinija3d();
    mgr.closeobj(poz);
    CTransform K;
    poli.GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
    K.InvertujTransformaciju();
    CVektor x = CVektor::xVektor;
    x.Transformisi(K);
    const OCArray<CGeometrijaSipke>& geom = glavna ? m_geomDelova : m_geomDelova2;
    const OCArray<CTransform>& tr = glavna ? m_trDelova : m_trDelova2;
    for (int i = 0; i < tr.GetSize() && i < geom.GetSize(); i++)
    {
        int obrnut = 0;
        if (NagjiIndeksSegmentaZaRepr(x, geom[i], tr[i], obrnut, CToler::gDefltTol) == -2) return 1;
    }
    return 0;
}

int CPodaciZaDlgNastavljanjeArm::JeLiGlavniSegmentLucni() const
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_idPozicije));
    int lucni = 0;
    if (poz && poz->GetGeometrijuSipke().GetTip() == tgsPoli)
    {
        const CGeometrijaSipke& g = poz->GetGeometrijuSipke();
        const int i = g.PogodnaZaNastavljanje(1, 0);
        lucni = i >= 0 && g.GetPoliLinija3d().GetTipSegmenta(i) == ASegment3d::SG_LUK3D ? 1 : 0;
    }
    mgr.closeobj(poz);
    return lucni;
}

namespace
{
// The turn from segment i-1 to segment i: the cross product of their unit directions.
CVektor Skretanje(const CPoliLinija3d& p, int i)
{
    CVektor a(p.GetCvor(i - 1), p.GetCvor(i)), b(p.GetCvor(i), p.GetCvor(i + 1));
    a.Normalizuj(CToler::gDefltTol);
    b.Normalizuj(CToler::gDefltTol);
    return a * b;
}
} // namespace

int CPodaciZaDlgNastavljanjeArm::JesuLiIstogaUsmerenja(const CPoliLinija3d& a0, const CPoliLinija3d& b0,
                                                       int odPocetka, int kanonski)
{
    CPoliLinija3d a(a0), b(b0);
    if (kanonski)
        for (CPoliLinija3d* p : {&a, &b})
        {
            CTransform K;
            p->GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
            p->Transformisi(K);
        }
    const int na = a.BrojSegmenata(), nb = b.BrojSegmenata(), n = std::min(na, nb);
    for (int k = 0; k + 1 < n; k++)
    {
        const int ia = odPocetka ? k + 1 : na - 1 - k, ib = odPocetka ? k + 1 : nb - 1 - k;
        const CVektor ua = Skretanje(a, ia), ub = Skretanje(b, ib);
        if (!ua.IsNull(CToler::gDefltTol) && !ub.IsNull(CToler::gDefltTol) &&
            CVektor::SkalarniProizvod(ua, ub) < 0)
            return 0;
    }
    return 1;
}

namespace
{
constexpr int kNajviseRednihBrojeva = 9999;

const CPodaciZaPotrebnuKonstSeriju& Deo(CPodaciZaDlgNastavljanjeArm const& p, int k)
{
    const int n1 = p.m_potrebneKonstSerije.GetSize();
    return k < n1 ? p.m_potrebneKonstSerije[k] : p.m_potrebneKonstSerije2[k - n1];
}

// Room in the formwork for n new positions: its list, the count limit and n free numbers.
bool ImaMesta(COplata* oplata, int n, CArray<int, int>& brojevi)
{
    std::unique_ptr<AObjectIdArray> lista(oplata ? oplata->ObjectArrayR(0) : nullptr);
    return lista && lista->BrojElemenata() + n <= lista->Kapacitet() &&
           oplata->GetBrojIskoriscenihPozSipki() + n <= kNajviseRednihBrojeva &&
           oplata->GetPrvihNSlobodnihRednihBrojevaPozicije(n, brojevi);
}

// A position refused after all: none of those made stays.
void Odustani(CBaseManager& mgr, OCArray<CId>& pozicije)
{
    for (int i = 0; i < pozicije.GetSize(); i++)
        mgr.removeobj(pozicije[i]);
    pozicije.RemoveAll();
}

// brojKlasa new positions of the formwork under its first free numbers, napravi(c, broj) making
// the one of class c; pripremi() runs once the room is there. 0 with greska set, and nothing
// kept, when the formwork has no room.
template <class P, class F>
int NovePozicije(CBaseManager& mgr, const CId& idOplate, int brojKlasa, OCArray<CId>& pozicije, int& greska,
                 P&& pripremi, F&& napravi)
{
    auto* oplata = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
    CArray<int, int> brojevi;
    if (!ImaMesta(oplata, brojKlasa, brojevi))
    {
        mgr.closeobj(oplata);
        greska = CPodaciZaDlgNastavljanjeArm::kNemaMestaZaPozicije;
        return 0;
    }
    pripremi();
    for (int c = 0; c < brojKlasa; c++)
    {
        auto* nova = napravi(c, brojevi[c]);
        const CId id = std::unique_ptr<AObjectIdArray>(oplata->ObjectArrayW(0))->DodajNovi(nova, mgr);
        if (id.IsNull())
        {
            mgr.closeobj(oplata);
            Odustani(mgr, pozicije);
            greska = CPodaciZaDlgNastavljanjeArm::kNemaMestaZaPozicije;
            return 0;
        }
        pozicije.Add(id);
    }
    mgr.closeobj(oplata);
    return 1;
}

// A new entity, when there is one, takes the layer and joins the list.
void Zabelezi(CBaseManager& mgr, const CId& id, const AcDbObjectId& sloj, OCArray<CId>& nove)
{
    if (id.IsNull()) return;
    if (S4Entity* e = mgr.getentW(id))
    {
        e->setLayer(sloj);
        mgr.closeent(e);
    }
    nove.Add(id);
}
} // namespace

namespace
{
// 1 when every record's bar has a segment: a record without one leaves nothing to make.
template <class R> bool ImajuSegment(const OCArray<R>& zapisi)
{
    for (int i = 0; i < zapisi.GetSize(); i++)
        if (zapisi[i].m_Geometrija.GetPoliLinija3d().BrojSegmenata() < 1) return false;
    return true;
}
} // namespace

int CPodaciZaDlgNastavljanjeArm::ImaMestaZaPozicije(const CId& idOplate, int n)
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* oplata = dynamic_cast<COplata*>(mgr.getobjR(idOplate));
    CArray<int, int> brojevi;
    const bool ima = n <= 0 || ImaMesta(oplata, n, brojevi);
    mgr.closeobj(oplata);
    return ima ? 1 : 0;
}

int CPodaciZaDlgNastavljanjeArm::OdrediBrojNovihPozKonstSerijaOdPromSerije(CArray<int, int>& reprezenti,
                                                                           CArray<int, int>& mapa) const
{
    reprezenti.RemoveAll();
    mapa.RemoveAll();
    const int n = m_potrebneKonstSerije.GetSize() + m_potrebneKonstSerije2.GetSize();
    mapa.SetSize(n);
    for (int k = 0; k < n; k++)
    {
        const CPodaciZaPotrebnuKonstSeriju& d = Deo(*this, k);
        int klasa = -1;
        for (int c = 0; c < reprezenti.GetSize() && klasa < 0; c++)
        {
            const CPodaciZaPotrebnuKonstSeriju& r = Deo(*this, reprezenti[c]);
            CTransform T;
            if (r.m_eKuka1 == d.m_eKuka1 && r.m_eKuka2 == d.m_eKuka2 &&
                CGeometrijaSipke::Podudarne(r.m_Geometrija, d.m_Geometrija, T, CToler::gDefltTol, 1))
                klasa = c;
        }
        if (klasa < 0)
        {
            klasa = reprezenti.GetSize();
            reprezenti.Add(k);
        }
        mapa[k] = klasa;
    }
    return reprezenti.GetSize();
}

int CPodaciZaDlgNastavljanjeArm::NapraviKonstSerijeOdPromenljivih(
    const CId& idSablona, int& greska, OCArray<CId>& pozicije, CArray<int, int> const& reprezenti,
    CArray<int, int> const& mapa, CTransform const& T, OCArray<CId>& nove, int /*globalniPrikaz*/,
    int tekucaOplata) const
{
    if (!ImajuSegment(m_potrebneKonstSerije) || !ImajuSegment(m_potrebneKonstSerije2)) return 0;
    const CToler& tol = CToler::gDefltTol;
    CBaseManager mgr(nullptr, etlLevel1);
    auto* sablon = dynamic_cast<ASerija*>(mgr.getentR(idSablona));
    if (!sablon)
    {
        mgr.closeent(sablon);
        return 0;
    }
    const CId idPozicije = sablon->GetParent();
    const AcDbObjectId sloj = sablon->layerId();
    const CString stil = sablon->GetStilKotiranja();
    // The template's comment and own display, carried over a bar of any kind.
    CSipka prikaz;
    prikaz.PrebaciSopstvenePodatkePrikaza(*sablon);
    prikaz.SetKomentar(sablon->GetKomentar());
    mgr.closeent(sablon);
    auto prebaciPrikaz = [&prikaz](AInstanca& u)
    {
        u.PrebaciSopstvenePodatkePrikaza(prikaz);
        u.SetKomentar(prikaz.GetKomentar());
    };

    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    if (!poz)
    {
        mgr.closeobj(poz);
        return 0;
    }
    const CString celik = poz->GetStrCelik(), oblArm = poz->GetStrOblArm();
    const int uzengija = poz->GetUzengija();
    CId idOplate = poz->GetParent();
    mgr.closeobj(poz);
    if (tekucaOplata)
    {
        CDokument* d = CDokument::getR(mgr);
        if (d) idOplate = d->GetTekucaOplata();
        mgr.closeobj(d);
    }

    const int n = m_potrebneKonstSerije.GetSize() + m_potrebneKonstSerije2.GetSize();
    if (mapa.GetSize() != n) return 0;
    if (pozicije.GetSize() == 0 && reprezenti.GetSize() > 0 &&
        !NovePozicije(
            mgr, idOplate, reprezenti.GetSize(), pozicije, greska, [] {},
            [&](int c, int broj)
            {
                const CPodaciZaPotrebnuKonstSeriju& r = Deo(*this, reprezenti[c]);
                auto* nova = new CPozicijaSipke;
                nova->SetRedniBr(broj);
                nova->SetStrCelik(celik);
                nova->SetStrOblArm(oblArm);
                nova->SetUzengija(uzengija);
                nova->SetTipKuke(1, r.m_eKuka1);
                nova->SetTipKuke(2, r.m_eKuka2);
                CGeometrijaSipke g = r.m_Geometrija;
                g.Transformisi(T);
                nova->SetGeometrijuSipke(g);
                return nova;
            }))
        return 0;
    if (pozicije.GetSize() != reprezenti.GetSize()) return 0;

    for (int k = 0; k < n; k++)
    {
        const CPodaciZaPotrebnuKonstSeriju& d = Deo(*this, k);
        const int c = mapa[k];
        if (c < 0 || c >= pozicije.GetSize()) continue;
        auto* cilj = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicije[c]));
        if (!cilj)
        {
            mgr.closeobj(cilj);
            continue;
        }
        CId id;
        if (k < m_potrebneKonstSerije.GetSize())
        {
            auto* s = new CKonstSerijaUosnovi;
            prebaciPrikaz(*s);
            CLinijaSerije linija = d.m_Linija;
            linija.Transformisi(T);
            s->SetLinijaSerije(linija);
            s->SetStilKotiranja(stil);
            s->SetParamPresekRepSred(d.m_dParamRep[0]);
            s->SetParamPresekRepPoc(d.m_dParamRep[1]);
            s->SetParamPresekRepKraj(d.m_dParamRep[2]);
            id = std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(1))->DodajNovi(s, mgr);
        }
        else
        {
            // The bar of the position carried onto the part.
            CGeometrijaSipke g = d.m_Geometrija;
            g.Transformisi(T);
            CTransform M;
            if (!CGeometrijaSipke::Podudarne(cilj->GetGeometrijuSipke(), g, M, tol, 1)) M.SetJed();
            auto* s = new CSipka;
            prebaciPrikaz(*s);
            s->SetTransform(M);
            s->SetKolicina(1);
            id = std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(0))->DodajNovi(s, mgr);
        }
        mgr.closeobj(cilj);
        Zabelezi(mgr, id, sloj, nove);
    }
    return 1;
}

int CPodaciZaDlgNastavljanjeArm::OdrediBrojNovihPromenljivihPozicij(
    CArray<int, int>& reprezenti, CArray<int, int>& mapa,
    CArray<CTransform, const CTransform&>& transformacije, const CToler& tol) const
{
    reprezenti.RemoveAll();
    const int n = m_potrebnePromSerije.GetSize();
    mapa.RemoveAll();
    mapa.SetSize(n);
    CTransform I;
    I.SetJed();
    transformacije.RemoveAll();
    for (int i = 0; i < n; i++)
        transformacije.Add(I);
    // Per class: the representative's canonical bar and area, and its line as it is.
    std::vector<CPoliLinija3d> bari;
    std::vector<COblastSerije> oblasti;
    for (int i = 0; i < n; i++)
    {
        const CPodaciZaPotrebnuPromSeriju& d = m_potrebnePromSerije[i];
        CPoliLinija3d bar = d.m_Geometrija.GetPoliLinija3d();
        CTransform K;
        bar.GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
        bar.Transformisi(K);
        COblastSerije oblast = d.m_Oblast;
        oblast.DovediPoli2dUKanonPoz(tol);
        int klasa = -1;
        for (int c = 0; c < reprezenti.GetSize() && klasa < 0; c++)
        {
            const CPodaciZaPotrebnuPromSeriju& r = m_potrebnePromSerije[reprezenti[c]];
            if (r.m_eKuka1 != d.m_eKuka1 || r.m_eKuka2 != d.m_eKuka2 || !(bari[c] == bar)) continue;
            CTransform M = oblast.GetTransform();
            if (!M.InvertujTransformaciju()) continue;
            M.DodajTransform(oblasti[c].GetTransform());
            COblastSerije pomerena = oblast;
            pomerena.Transformisi(M);
            CLinijaSerije linija = d.m_Linija;
            linija.Transformisi(M);
            if (!pomerena.Jednake(oblasti[c], tol) || !linija.Jednake(r.m_Linija, tol)) continue;
            if (!M.InvertujTransformaciju()) continue;
            klasa = c;
            transformacije[i] = M;
        }
        if (klasa < 0)
        {
            klasa = reprezenti.GetSize();
            reprezenti.Add(i);
            bari.push_back(bar);
            oblasti.push_back(oblast);
        }
        mapa[i] = klasa;
    }
    return reprezenti.GetSize();
}

int CPodaciZaDlgNastavljanjeArm::NapraviPromSerije(
    const CId& idSerije, int bezProvera, int& greska, OCArray<CId>& nove, OCArray<CId>& pozicije,
    CArray<int, int> const& reprezenti, CArray<int, int> const& mapa,
    CArray<CTransform, const CTransform&> const& transformacije, CTransform const& T, int /*globalniPrikaz*/,
    int tekucaOplata) const
{
    const int n = m_potrebnePromSerije.GetSize();
    if (mapa.GetSize() != n || transformacije.GetSize() != n) return 0;
    if (!ImajuSegment(m_potrebnePromSerije)) return 0;
    CBaseManager mgr(nullptr, etlLevel1);
    auto* serija = dynamic_cast<ASerija*>(mgr.getentR(idSerije));
    if (!serija)
    {
        mgr.closeent(serija);
        return 0;
    }
    auto* promSerija = dynamic_cast<APromSerija*>(serija);
    if (promSerija && dynamic_cast<CPromSerijaUosnovi*>(serija) && promSerija->GetReprezent())
    {
        mgr.closeent(serija);
        greska = 14;
        return 0;
    }
    const CId idPozicije = serija->GetParent();
    const AcDbObjectId sloj = serija->layerId();
    const CString stil = serija->GetStilKotiranja();
    const int okoX = promSerija ? promSerija->GetOkoXose() : 0;
    const int okoY = promSerija ? promSerija->GetOkoYose() : 0;
    CSipka prikaz;
    prikaz.PrebaciSopstvenePodatkePrikaza(*serija);
    prikaz.SetKomentar(serija->GetKomentar());
    mgr.closeent(serija);

    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    if (!poz || (!bezProvera && !dynamic_cast<CVarPozicijaSipke*>(poz)))
    {
        mgr.closeobj(poz);
        if (poz) greska = 13;
        return 0;
    }
    const CString celik = poz->GetStrCelik(), oblArm = poz->GetStrOblArm(), komentar = poz->GetStrKomentar();
    const int uzengija = poz->GetUzengija(), delta = poz->GetDeltaKomada();
    COblikovanjeArmatureItem oblikovanje;
    const int posebno = poz->GetPosebnoOblikovanje(oblikovanje);
    CId idOplate = poz->GetParent();
    mgr.closeobj(poz);

    auto postaviTekucu = [&]
    {
        if (!tekucaOplata) return;
        CDokument* d = CDokument::getW(mgr);
        if (d) d->SetTekucaOplata(idOplate);
        mgr.closeobj(d);
    };
    auto napravi = [&](int c, int broj)
    {
        const CPodaciZaPotrebnuPromSeriju& q = m_potrebnePromSerije[reprezenti[c]];
        CPoliLinija3d bar = q.m_Geometrija.GetPoliLinija3d();
        CTransform K;
        bar.GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
        CGeometrijaSipke g = q.m_Geometrija;
        g.Transformisi(K);
        bar.Transformisi(K);
        auto* nova = new CVarPozicijaSipke;
        nova->SetGeometrijuSipke(g);
        nova->SetRedniBr(broj);
        // The splice segment's angle in the canonical bar; the reference angle is 0.
        double ugao = 0;
        const int k = q.m_nSegmentNastavljanja;
        if (k >= 0 && k + 1 < bar.BrojCvorova())
        {
            CVektor v(bar.GetCvor(k + 1) - bar.GetCvor(k));
            v.SetZ(0);
            if (!v.GetAlfa(ugao)) ugao = 0;
        }
        nova->SetUgao(-ugao);
        nova->SetOblastLinijuSerije(q.m_Oblast, q.m_Linija, 1, 0);
        nova->InitFunSeg();
        for (int f = 0; f < q.m_arrFunkcije.GetSize() && f < q.m_arrSegmenti.GetSize(); f++)
            nova->SetFunSeg(q.m_arrSegmenti[f], q.m_arrFunkcije[f]);
        CArray<int, int> nulti;
        nulti.Add(k);
        int razlog = 0;
        nova->SetFunSegNull(nulti, razlog);
        nova->SetTipKuke(1, q.m_eKuka1);
        nova->SetTipKuke(2, q.m_eKuka2);
        nova->SetUzengija(uzengija);
        nova->SetDeltaKomada(delta);
        nova->SetStrCelik(celik);
        nova->SetStrOblArm(oblArm);
        nova->SetStrKomentar(komentar);
        nova->SetOblikovanje(oblikovanje, posebno);
        return nova;
    };
    if (pozicije.GetSize() == 0 && reprezenti.GetSize() > 0 &&
        !NovePozicije(mgr, idOplate, reprezenti.GetSize(), pozicije, greska, postaviTekucu, napravi))
        return 0;
    if (pozicije.GetSize() != reprezenti.GetSize()) return 0;

    for (int i = 0; i < n; i++)
    {
        const int c = mapa[i];
        if (c < 0 || c >= pozicije.GetSize()) continue;
        const CPodaciZaPotrebnuPromSeriju& q = m_potrebnePromSerije[reprezenti[c]];
        auto* s = new CPromSerijaUosnovi;
        CTransform M = transformacije[i];
        M.DodajTransform(T);
        CLinijaSerije linija = q.m_Linija;
        linija.Transformisi(M);
        COblastSerije oblast = q.m_Oblast;
        oblast.Transformisi(M);
        s->SetLinijaSerije(linija);
        s->SetOblastSerije(oblast);
        s->SetUgao(0);
        s->PrebaciSopstvenePodatkePrikaza(prikaz);
        s->SetKomentar(prikaz.GetKomentar());
        s->SetStilKotiranja(stil);
        s->SetOkoXose(okoX);
        s->SetOkoYose(okoY);
        s->PostaviTipPokazivaca(1, 0);
        s->PostaviTipPokazivaca(2, m_potrebnePromSerije[i].m_nKraj2 == 0 && m_tipKukeNastavka == 3 ? 10 : 0);
        auto* cilj = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicije[c]));
        if (!cilj)
        {
            mgr.closeobj(cilj);
            delete s;
            continue;
        }
        const CId id = std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(cilj);
        Zabelezi(mgr, id, sloj, nove);
    }
    return 1;
}

namespace
{
// A part of the division or of the needed constant series: its geometry and end kinds.
struct SDeo
{
    const CGeometrijaSipke* g;
    int k1, k2;
};

std::vector<SDeo> DeloviIzvora(CPodaciZaDlgNastavljanjeArm const& p, int izvor)
{
    std::vector<SDeo> d;
    if (izvor == 0)
    {
        for (int i = 0; i < p.m_geomDelova.GetSize(); i++)
            d.push_back({&p.m_geomDelova[i], p.m_kukePocetka[i], p.m_kukeKraja[i]});
        for (int i = 0; i < p.m_geomDelova2.GetSize(); i++)
            d.push_back({&p.m_geomDelova2[i], p.m_kukePocetka2[i], p.m_kukeKraja2[i]});
        return d;
    }
    if (izvor == 1)
        for (int i = 0; i < p.m_potrebneKonstSerije.GetSize(); i++)
        {
            const CPodaciZaPotrebnuKonstSeriju& r = p.m_potrebneKonstSerije[i];
            d.push_back({&r.m_Geometrija, r.m_eKuka1, r.m_eKuka2});
        }
    for (int i = 0; i < p.m_potrebneKonstSerije2.GetSize(); i++)
    {
        const CPodaciZaPotrebnuKonstSeriju& r = p.m_potrebneKonstSerije2[i];
        d.push_back({&r.m_Geometrija, r.m_eKuka1, r.m_eKuka2});
    }
    return d;
}
} // namespace

int CPodaciZaDlgNastavljanjeArm::OdrediBrojNovihPozicija(int drugu, CArray<int, int>& reprezenti,
                                                         CArray<int, int>& mapa) const
{
    reprezenti.RemoveAll();
    mapa.RemoveAll();
    std::vector<SDeo> delovi = DeloviIzvora(*this, 0);
    const int n1 = m_geomDelova.GetSize();
    delovi.resize(drugu ? delovi.size() : n1);
    mapa.SetSize(static_cast<int>(delovi.size()));
    for (int k = 0; k < static_cast<int>(delovi.size()); k++)
    {
        const SDeo& d = delovi[k];
        int r = 0;
        while (r < reprezenti.GetSize())
        {
            const SDeo& e = delovi[reprezenti[r]];
            if (e.k1 == d.k1 && e.k2 == d.k2 && e.g->GetPoliLinija3d() == d.g->GetPoliLinija3d()) break;
            r++;
        }
        if (r == reprezenti.GetSize()) reprezenti.Add(k);
        mapa[k] = r;
    }
    return reprezenti.GetSize();
}

int CPodaciZaDlgNastavljanjeArm::NapraviNoveKonstPozicije(const CId& idOplate, const APozicijaSipke* izvor,
                                                          CArray<int, int> const& reprezenti,
                                                          CArray<int, int> const& /*mapa*/,
                                                          OCArray<CId>& pozicije, int izvorDelova,
                                                          OCArray<CPozicijaSipke*>* uMemoriji,
                                                          int tekucaOplata) const
{
    pozicije.RemoveAll();
    const std::vector<SDeo> delovi = DeloviIzvora(*this, izvorDelova);
    const int n = reprezenti.GetSize();
    for (int k = 0; k < n; k++)
        S4_ASSERT(reprezenti[k] >= 0 && reprezenti[k] < static_cast<int>(delovi.size()));
    auto napravi = [&](int k, int broj)
    {
        const SDeo& d = delovi[reprezenti[k]];
        CGeometrijaSipke g = *d.g;
        if (izvorDelova == 1)
        {
            CTransform K;
            g.GetPoliLinija3d().GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
            g.Transformisi(K);
        }
        auto* nova = new CPozicijaSipke;
        nova->SetGeometrijuSipke(g);
        nova->SetRedniBr(broj);
        nova->SetUzengija(izvor ? izvor->GetUzengija() : 0);
        nova->SetTipKuke(1, d.k1);
        nova->SetTipKuke(2, d.k2);
        if (izvor)
        {
            nova->SetStrCelik(izvor->GetStrCelik());
            nova->SetStrOblArm(izvor->GetStrOblArm());
        }
        return nova;
    };
    CBaseManager mgr(nullptr, etlLevel1);
    if (!uMemoriji)
    {
        auto postaviTekucu = [&]
        {
            if (!tekucaOplata) return;
            if (CDokument* d = CDokument::getW(mgr))
            {
                d->SetTekucaOplata(idOplate);
                mgr.closeobj(d);
            }
        };
        int greska = 0;
        return n == 0 || NovePozicije(mgr, idOplate, n, pozicije, greska, postaviTekucu, napravi) ? 0
                                                                                                  : greska;
    }
    auto* oplata = dynamic_cast<COplata*>(mgr.getobjR(idOplate));
    CArray<int, int> brojevi;
    const bool ima = ImaMesta(oplata, n, brojevi);
    mgr.closeobj(oplata);
    if (!ima) return kNemaMestaZaPozicije;
    for (int k = 0; k < n; k++)
        uMemoriji->Add(napravi(k, brojevi[k]));
    return 0;
}
