#include "command/tiling/PoplOblastiSer.h"

#include "command/splicing/ApplyAnchorage.h"
#include "command/splicing/NastavljanjeArmature.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PodesavanjePolozajaSerija.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Beton.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/Referenca.h"
#include "entitystore/Propis.h"
#include "entitystore/Serija.h"
#include "entitystore/ServisZaPodesavanjeKSOPriPromeniGeometrijePozicije.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/StabloGabarita.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "settings/AcadLayers.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "os/MessageBox.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

bool Vertikalan(CSegment2d const& s)
{
    CGabarit2d g;
    s.GetGabarit(g);
    return CToler::Jednaki(g.GetDeltaX(), 0.0, Tol());
}

bool VertikalnaDuz(CSegment2d const* s)
{
    return s->tip() == CSegment2d::SG_DUZ2D &&
           CToler::Jednaki(static_cast<CDuz2d const*>(s)->GetVektor().GetX(), 0.0, Tol());
}

// The boundary of the area: 0 the outline, k the hole k - 1.
CPoliLinija2d const* Granica(CPovrsina2d const& p, int k)
{
    return k == 0 ? p.GetKontura() : p.GetRupu(k - 1);
}
} // namespace

CPoplOblastiSer::CPoplOblastiSer(CPodaciZaPoplSerSipki* pPodaci, int nKotiraj)
    : m_pPodaci(pPodaci), m_bKotiraj(nKotiraj)
{
    CPodaciZaPoplSerSipki& p = *m_pPodaci;
    const double S = p.m_dMetaraPoJedinici;
    const double fi1 = p.m_Armatura1.DajFi();
    const double fi2 = p.m_Armatura2.DajFi();
    const bool imaFi1 = CToler::Razliciti(fi1, 0.0, Tol());
    const bool imaFi2 = CToler::Razliciti(fi2, 0.0, Tol());
    // Nothing to tile: nothing is looked up, created or shown.
    if (!imaFi1 && !imaFi2) return;
    if (!PripremiPropis()) return;

    OdrediRedosledSlojeva();
    bool nepotpuno = false;
    for (int nPravac : {1, 0})
    {
        if (nPravac == 0) ZavrsiPrviProlaz();
        if (!(nPravac ? imaFi1 : imaFi2)) continue;
        m_dFiDrugog = (nPravac ? fi2 : fi1) / S;
        PocniProlaz(nPravac);
        int bNepoplocano = 0;
        Poplocaj(nPravac, bNepoplocano);
        if (bNepoplocano) nepotpuno = true;
    }

    PoduzneSpoji();
    PoduzneSortiraj();
    PoduzneIseckaj();
    PoduzneIzbaciPrekratke();
    PoduzneIzbaciPreklopljene();
    for (int i = 0; i < m_arrPodeone.GetSize(); i++)
        NapraviPodeonuSeriju(m_arrPodeone[i]);

    if (p.m_Armatura1.m_bBezVarPoz || p.m_Armatura2.m_bBezVarPoz)
    {
        IspostujMaxDuzinuSipke(m_arrId, m_mapPocPodataka);
        IspostujMaxDuzinuSipke(m_arrIdPodeona, m_mapPocPodatakaPodeona);
    }

    CArray<CId, const CId&> dalje, nove;
    if (!p.m_Armatura1.m_bBezVarPoz || !p.m_Armatura2.m_bBezVarPoz)
    {
        OCArray<CPodaciNapravljeneSerije> ostaju1, ostaju2;
        CArray<CId, const CId&> dalje2, nove2;
        PodeliSerijeIPreslozhi(m_arrId, ostaju1, dalje, nove, Tol());
        m_arrId.Copy(ostaju1);
        PodeliSerijeIPreslozhi(m_arrIdPodeona, ostaju2, dalje2, nove2, Tol());
        m_arrIdPodeona.Copy(ostaju2);
        dalje.Append(dalje2);
        nove.Append(nove2);
    }
    PrijaviNastavljanjeCelihPozicija();
    SpojiIstePozicije(dalje);
    int obrtanje = p.m_nZona == 0 ? 1 : 0;
    if (p.m_bTemeljna) obrtanje = !obrtanje;
    CNastavljanjeArmature::PodesiObrtanjaSimvolovSerija(nove, obrtanje, Tol());
    for (int i = 0; i < nove.GetSize(); i++)
        m_arrId.Add(CPodaciNapravljeneSerije(nove[i], 1));
    DovediSipkeURavan(dalje);
    SazmiSerije(dalje);

    if (nepotpuno)
    {
        CString poruka;
        poruka.Format(L"$$%s", gPyLang.Do(L"Deo povrsine nije mogao biti poplocan."));
        m_poruke.push_back({poruka, gPyLang.Do(L"Upozorenje"), MB_ICONERROR});
    }
}

CPoplOblastiSer::~CPoplOblastiSer()
{
    OcistiStrane();
}

bool CPoplOblastiSer::PripremiPropis()
{
    CPodaciZaPoplSerSipki& p = *m_pPodaci;
    CBaseManager mgr;
    CDokument* dok = CDokument::getR(mgr);
    if (!dok) return false;
    const CPropis& propis = dok->GetPropis();
    const CCelikItem* celik = propis.GetCelik(p.m_strCelik);
    const CBeton* beton = propis.GetBeton(CPodaciZaPoplSerSipki::m_strTipSidrenja);
    if (!celik || !beton)
    {
        mgr.closeobj(dok);
        CString poruka;
        poruka.Format(L"$$%s %s", gPyLang.Do(L"Celik ili beton za sidrenje ne postoji u propisu:"),
                      (const wchar_t*)(celik ? CPodaciZaPoplSerSipki::m_strTipSidrenja : p.m_strCelik));
        m_poruke.push_back({poruka, gPyLang.Do(L"Greska"), MB_ICONERROR});
        return false;
    }

    m_idLejerPodeone = StandardniLejerId(p.m_bTemeljna ? eslDonjaZona : eslGornjaZona);
    const COblikovanjeArmatureItem* podeona =
        celik->NajslicnijiOblArm(COblikovanjeArmatureItem(CString(), 0.008, 0.0), 0);
    if (podeona) m_strOblArmPodeone = podeona->GetNaziv();

    for (CPodaciArmatureSerZaPopl* arm : {&p.m_Armatura1, &p.m_Armatura2})
    {
        if (!CToler::Razliciti(arm->DajFi(), 0.0, Tol())) continue;
        double a = 0, b = 0;
        if (beton->GetDuzineSidrenja(p.m_strCelik, arm->m_strOblArm, a, b, propis.GetSidrenjeIliPreklop(), 1,
                                     &propis))
        {
            arm->m_dSidrenje1A = a;
            arm->m_dSidrenje1B = b;
        }
        if (beton->GetDuzineSidrenja(p.m_strCelik, arm->m_strOblArm, a, b, propis.GetSidrenjeIliPreklop(), 0,
                                     &propis))
        {
            arm->m_dSidrenje0A = a;
            arm->m_dSidrenje0B = b;
        }
    }
    m_bKuke = celik->GetKuka() == 1;
    for (CPodaciArmatureSerZaPopl* arm : {&p.m_Armatura1, &p.m_Armatura2})
        if (CToler::Razliciti(arm->DajFi(), 0.0, Tol())) arm->m_bKuke = m_bKuke ? 1 : 0;
    mgr.closeobj(dok);
    return true;
}

void CPoplOblastiSer::OdrediRedosledSlojeva()
{
    CPodaciZaPoplSerSipki& p = *m_pPodaci;
    const double S = p.m_dMetaraPoJedinici;
    m_bSpoljni = false;
    if (p.m_nRedosledSlojeva == 0)
        m_bSpoljni = CToler::Veci(p.m_Armatura1.DajFi() / S, p.m_Armatura2.DajFi() / S, Tol());
    else if (p.m_nRedosledSlojeva == 1)
        m_bSpoljni = true;
    m_bObaSpoljna = p.m_nZona == 1 && p.m_nRedosledSlojeva == 0;
    if (m_bObaSpoljna) m_bSpoljni = true;
}

void CPoplOblastiSer::PocniProlaz(int nPravac)
{
    CPodaciZaPoplSerSipki& p = *m_pPodaci;
    const bool prvi = nPravac == 1;
    m_nPravac = nPravac;
    m_pKomadi = prvi ? &p.m_arrKomadi1 : &p.m_arrKomadi2;
    m_pArmatura = prvi ? &p.m_Armatura1 : &p.m_Armatura2;
    m_pPovrsinaOrto = prvi ? &p.m_PovrsinaOrto1 : &p.m_PovrsinaOrto2;
    m_pOrtoTr = prvi ? &p.m_trOrto1 : &p.m_trOrto2;
    m_trNazad = *m_pOrtoTr;
    m_trNazad.InvertujTransformaciju();
    m_stabloGranice.reset();
    m_dUdeoLinijeSerije = prvi ? 0.3 : 0.7;
    m_dUdeoReprezenta = 0.7;
    if (CToler::Razliciti(p.m_dNagib, 0.0, Tol()) && !p.m_bImaVarijabilne)
    {
        if (p.m_nPravacNagiba == (prvi ? 1 : 2))
            m_bNagibDuz = true;
        else
            m_bNagibPopreko = true;
    }
}

void CPoplOblastiSer::ZavrsiPrviProlaz()
{
    m_bSpoljni = !m_bSpoljni;
    if (m_bObaSpoljna) m_bSpoljni = true;
    m_bNagibDuz = false;
    m_bNagibPopreko = false;
}

void CPoplOblastiSer::OcistiStrane()
{
    delete m_pBok1;
    delete m_pBok2;
    delete m_pPocetak;
    delete m_pKraj;
    m_pBok1 = m_pBok2 = m_pPocetak = m_pKraj = nullptr;
}

void CPoplOblastiSer::Poplocaj(int nPravac, int& bNepoplocano)
{
    bNepoplocano = 0;
    CArray<CPodaciSidrenjaSerije, CPodaciSidrenjaSerije const&> sidrenja;
    for (int i = 0; i < m_pKomadi->GetSize() && !m_bStop; i++)
    {
        CGranicnaKontura const& komad = (*m_pKomadi)[i];
        CPoliLinija2d k1 = komad.m_kontura;
        CPoliLinija2d k2 = komad.m_kontura;
        if (!OdrediCetvorougao(k1, 0.0, false)) continue;
        OdrediGranice(k1);
        OdrediGranicneUslove();
        const double otvor = IzracunajSvetliOtvor();
        if (!OffsetujGranice1(k2))
        {
            // Every piece left bare makes the tiling incomplete, split or not.
            bNepoplocano = 1;
            OcistiStrane();
            continue;
        }
        if (!OdrediCetvorougao(k2, otvor, true))
        {
            OcistiStrane();
            continue;
        }
        OdrediGranice(k2);
        OdrediSeriju();

        CId id;
        CPoliLinija3d sipka;
        int nObrnutoZ = 0;
        CPodaciSidrenjaSerije r;
        NapraviSeriju(id, sipka, nObrnutoZ, r);
        // A piece whose series area is refused stays bare.
        if (m_bOblastOdbijena) bNepoplocano = 1;
        if (!id.IsNull())
        {
            if (m_bImaPocetak)
                r.m_arm1 = m_armPocetak;
            else
                r.m_bImaArm1 = false;
            if (m_bImaKraj)
                r.m_arm2 = m_armKraj;
            else
                r.m_bImaArm2 = false;
            r.m_dSvetliOtvor = otvor;
            r.m_id = id;
            const int nepodeljenih = m_pArmatura->m_nBrojNepodeljenih;
            if (m_pArmatura->m_bBezVarPoz && i >= nepodeljenih)
            {
                r.m_bNaizmenicno = true;
                r.m_bParan = (i - nepodeljenih) % 2 == 0 ? 1 : 0;
            }
            OdrediObrtanja(sipka, nObrnutoZ, r.m_nObrtanje1, r.m_nObrtanje2);
            sidrenja.Add(r);
        }
        OcistiStrane();
    }

    for (int i = 0; i < sidrenja.GetSize(); i++)
    {
        CPodaciSidrenjaSerije& r = sidrenja[i];
        for (int kraj : {1, 0})
        {
            r.m_bPocetak = kraj;
            CId idNovi;
            FinalnoOblikovanje(r.m_id, r, idNovi, nPravac);
            if (idNovi != r.m_id) r.m_id = idNovi;
        }
    }

    const double S = m_pPodaci->m_dMetaraPoJedinici;
    for (int i = 0; i < sidrenja.GetSize(); i++)
    {
        CPodaciSidrenjaSerije const& r = sidrenja[i];
        m_arrId.Add(CPodaciNapravljeneSerije(r.m_id, nPravac));
        m_mapPocPodataka[r.m_id] =
            CCuvaPocPodSerije(m_pArmatura->m_dRazmak / S, m_pArmatura->m_dSidrenje1A / S);
    }
}

void CPoplOblastiSer::IndeksirajGranicu()
{
    m_granica.clear();
    m_kljuceviGranice.clear();
    std::vector<CStabloGabarita::Okvir> okviri;
    for (int k = 0; k <= m_pPovrsinaOrto->BrojRupa(); k++)
    {
        CPoliLinija2d const* granica = Granica(*m_pPovrsinaOrto, k);
        if (!granica) continue;
        for (int j = 0; j < granica->BrojSegmenata(); j++)
        {
            CSegment2d* s = nullptr;
            granica->GetSegment(j, s);
            m_granica.emplace_back(s);
            m_kljuceviGranice.push_back(CPodaciZaPoplSerSipki::KljucSegmenta(k, j));
            CGabarit2d g;
            s->GetGabarit(g);
            okviri.push_back(CStabloGabarita::Okvir::Iz(g, Tol().GetTackaToler()));
        }
    }
    m_stabloGranice = std::make_unique<CStabloGabarita>(std::move(okviri));
}

bool CPoplOblastiSer::NadjiSegment(CSegment2d const* segment, unsigned long& nKljuc)
{
    if (!m_stabloGranice) IndeksirajGranicu();
    const CTacka2d q = segment->SrednjaTacka();
    const double e = Tol().GetTackaToler();
    std::vector<int> kandidati;
    m_stabloGranice->Pretrazi({q.GetX() - e, q.GetY() - e, q.GetX() + e, q.GetY() + e}, kandidati);
    const CMapaPodatakaSegmenata& mapa = m_pPodaci->m_mapSegmentiOblasti;
    bool nadjen = false;
    double w = 0.0;
    for (int i : kandidati)
    {
        CSegment2d const* s = m_granica[i].get();
        if (s->tip() != segment->tip() || !s->PripadaTacka(q, Tol())) continue;
        const unsigned long kljuc = m_kljuceviGranice[i];
        CPodaciSegmentaOblArm arm;
        const bool imaPodatke = mapa.Lookup(kljuc, arm);
        const double sirina = imaPodatke && arm.m_bOslonac ? arm.m_dSirinaOslUnutra : 0.0;
        if (!nadjen)
        {
            nadjen = true;
            nKljuc = kljuc;
            w = sirina;
        }
        else if (imaPodatke && arm.m_bOslonac && sirina > w)
        {
            // The widest support wins; on a tie the earlier candidate stays.
            nKljuc = kljuc;
            w = sirina;
        }
    }
    return nadjen;
}

void CPoplOblastiSer::OdrediGranicneUslove()
{
    m_bImaBok1 = m_bImaBok2 = m_bImaPocetak = m_bImaKraj = false;
    const struct
    {
        CSegment2d const* strana;
        CPodaciSegmentaOblArm* arm;
        bool* ima;
    } strane[] = {{m_pBok1, &m_armBok1, &m_bImaBok1},
                  {m_pBok2, &m_armBok2, &m_bImaBok2},
                  {m_pPocetak, &m_armPocetak, &m_bImaPocetak},
                  {m_pKraj, &m_armKraj, &m_bImaKraj}};
    for (const auto& s : strane)
    {
        unsigned long kljuc = 0;
        if (s.strana && NadjiSegment(s.strana, kljuc) &&
            m_pPodaci->m_mapSegmentiOblasti.Lookup(kljuc, *s.arm))
            *s.ima = true;
    }
}

void CPoplOblastiSer::OdrediGranice(CPoliLinija2d const& kontura)
{
    if (kontura.BrojSegmenata() < 4) return;
    std::unique_ptr<CSegment2d> seg[4];
    for (int i = 0; i < 4; i++)
    {
        CSegment2d* s = nullptr;
        kontura.GetSegment(i, s);
        seg[i].reset(s);
    }
    int bok = -1;
    if (VertikalnaDuz(seg[0].get()) && VertikalnaDuz(seg[2].get()))
        bok = 0;
    else if (VertikalnaDuz(seg[1].get()) && VertikalnaDuz(seg[3].get()))
        bok = 1;
    if (bok < 0) return;
    OcistiStrane();
    m_pBok1 = seg[bok].release();
    m_pBok2 = seg[bok + 2].release();
    if (m_pBok1->GetTeme1().GetX() > m_pBok2->GetTeme1().GetX()) std::swap(m_pBok1, m_pBok2);
    m_pPocetak = seg[1 - bok].release();
    m_pKraj = seg[3 - bok].release();
    if (m_pPocetak->GetTeme1().GetY() > m_pKraj->GetTeme1().GetY()) std::swap(m_pPocetak, m_pKraj);
}

double CPoplOblastiSer::IzracunajSvetliOtvor()
{
    if (!m_pBok1 || !m_pBok2 || !m_pPocetak || !m_pKraj) return 0.0;
    double otvor = std::max(m_pBok1->Duzina(), m_pBok2->Duzina());
    otvor = std::max(otvor, (m_pKraj->Linear(0.5) - m_pPocetak->Linear(0.5)).Duzina());
    const double S = m_pPodaci->m_dMetaraPoJedinici;
    if (m_bImaPocetak && m_armPocetak.m_bOslonac) otvor -= m_armPocetak.m_dSirinaOslUnutra / S;
    if (m_bImaKraj && m_armKraj.m_bOslonac) otvor -= m_armKraj.m_dSirinaOslUnutra / S;
    return otvor;
}

CPoplOblastiSer::eKonturniUslov CPoplOblastiSer::OdrediKonturniUslov(CPodaciSegmentaOblArm const& arm)
{
    const bool o = arm.m_bOslonac;
    if (arm.m_bIvica && !arm.m_bUnutar) return o ? eIvicaNaOsloncu : eIvicaBezOslonca;
    if (!arm.m_bDodir) return o ? eUnutarNaOsloncu : eUnutarBezOslonca;
    if (!arm.m_bSmanjenaDebljina) return o ? eDodirNaOsloncu : eDodirBezOslonca;
    if (!arm.m_bUnutar) return eDodirBezOslonca;
    if (m_pPodaci->m_bTemeljna) return o ? eDodirSmanjenaNaOsloncuTemeljna : eDodirSmanjenaBezOsloncaTemeljna;
    return o ? eDodirSmanjenaNaOsloncu : eDodirSmanjenaBezOslonca;
}

CPoplOblastiSer::eKonturniUslov CPoplOblastiSer::OdrediKonturniUslov(CPodaciSidrenjaSerije const& sidrenje)
{
    if (sidrenje.m_bNaizmenicno && sidrenje.m_bParan == sidrenje.m_bPocetak) return eUnutarBezOslonca;
    return OdrediKonturniUslov(sidrenje.m_bPocetak ? sidrenje.m_arm1 : sidrenje.m_arm2);
}

bool CPoplOblastiSer::OffsetujGranice1(CPoliLinija2d& kontura)
{
    CPodaciZaPoplSerSipki const& p = *m_pPodaci;
    const double s = p.m_dMetaraPoJedinici;
    const double z = p.m_dZastitniSloj / s;
    const double h = m_pArmatura->m_dRazmak / s * 0.5;
    const bool gore = p.m_nZona == 1;

    CArray<double, double> horizontalne, vertikalne;
    for (int i = 0; i < kontura.BrojSegmenata(); i++)
    {
        CSegment2d* seg = nullptr;
        kontura.GetSegment(i, seg);
        std::unique_ptr<CSegment2d> drzi(seg);
        const bool vertikalan = Vertikalan(*seg);
        double d = h;
        unsigned long kljuc = 0;
        CPodaciSegmentaOblArm arm;
        if (NadjiSegment(seg, kljuc) && p.m_mapSegmentiOblasti.Lookup(kljuc, arm))
        {
            switch (OdrediKonturniUslov(arm))
            {
            case eIvicaBezOslonca:
                d = z;
                break;
            case eUnutarBezOslonca:
                d = 0.0;
                break;
            case eDodirBezOslonca:
                d = vertikalan ? h : 0.0;
                break;
            case eDodirSmanjenaBezOslonca:
                d = !vertikalan && gore ? 0.0 : z;
                break;
            case eDodirSmanjenaBezOsloncaTemeljna:
                d = !vertikalan && !gore ? 0.0 : z;
                break;
            default:
                d = arm.m_dSirinaOslUnutra / s;
                break;
            }
        }
        horizontalne.Add(vertikalan ? 0.0 : d);
        vertikalne.Add(vertikalan ? d : 0.0);
    }

    CPoliLinija2d r;
    if (kontura.AdvancedOffsetKonture(horizontalne, r, Tol()))
        UskladiSpojeve(r);
    else
    {
        r.BrisiSve();
        for (int pokusaj = 0; pokusaj < 5; pokusaj++)
        {
            if (!OfsetujKraciVertikalni(kontura, h * 0.5)) break;
            if (kontura.AdvancedOffsetKonture(horizontalne, r, Tol()))
            {
                UskladiSpojeve(r);
                break;
            }
            r.BrisiSve();
        }
        if (r.ImaSamopresecanja(Tol()) || !r.Zatvoren(Tol())) return false;
    }
    kontura = r;
    if (kontura.BrojSegmenata() != vertikalne.GetSize()) return false;

    CPoliLinija2d r2;
    if (!kontura.AdvancedOffsetKonture(vertikalne, r2, Tol())) return false;
    UskladiSpojeve(r2);
    if (r2.ImaSamopresecanja(Tol())) return false;
    kontura = r2;
    return true;
}

int CPoplOblastiSer::OfsetujKraciVertikalni(CPoliLinija2d& kontura, double dPomak)
{
    int prvi = -1, drugi = -1;
    double duzina[2] = {0, 0};
    for (int i = 0; i < kontura.BrojSegmenata() && drugi < 0; i++)
    {
        CSegment2d* seg = nullptr;
        kontura.GetSegment(i, seg);
        std::unique_ptr<CSegment2d> drzi(seg);
        if (!Vertikalan(*seg)) continue;
        (prvi < 0 ? prvi : drugi) = i;
        duzina[drugi < 0 ? 0 : 1] = seg->Duzina();
    }
    if (prvi < 0) return 0;
    CArray<double, double> pomaci;
    for (int i = 0; i < kontura.BrojSegmenata(); i++)
        pomaci.Add(0.0);
    if (drugi < 0)
        pomaci[prvi] = dPomak;
    else
    {
        const bool jednake = CToler::Jednaki(duzina[0], duzina[1], Tol());
        if (jednake || duzina[0] < duzina[1]) pomaci[prvi] = dPomak;
        if (jednake || duzina[1] < duzina[0]) pomaci[drugi] = dPomak;
    }
    CPoliLinija2d kopija = kontura;
    return kopija.AdvancedOffsetKonture(pomaci, kontura, Tol());
}

bool CPoplOblastiSer::UskladiSpojeve(CPoliLinija2d& kontura)
{
    if (kontura.BrojSegmenata() != 4) return false;
    std::unique_ptr<CSegment2d> seg[4];
    for (int i = 0; i < 4; i++)
    {
        CSegment2d* s = nullptr;
        kontura.GetSegment(i, s);
        seg[i].reset(s);
    }
    bool promena = false;
    for (int i = 0; i < 4; i++)
    {
        const int n = (i + 1) % 4;
        const bool prvaDuz = seg[i]->tip() == CSegment2d::SG_DUZ2D;
        if (prvaDuz == (seg[n]->tip() == CSegment2d::SG_DUZ2D)) continue;
        // The line ends where the arc starts.
        CDuz2d d = prvaDuz ? static_cast<CDuz2d&>(*seg[i]) : static_cast<CDuz2d&>(*seg[n]);
        CLuk2d a = prvaDuz ? static_cast<CLuk2d&>(*seg[n]) : static_cast<CLuk2d&>(*seg[i]);
        if (!prvaDuz)
        {
            d.Obrni();
            a.Obrni();
        }
        int err = 0;
        CPrava2d prava(d.GetTeme1(), d.GetTeme2(), err, Tol());
        if (err) continue;
        CTacka2d p1, p2;
        if (prava.PresekSaLukom(a, p1, p2, Tol()) != 2) continue;
        const CTacka2d P = p2.IsEqual(a.GetTeme1(), Tol()) ? p1 : p2;
        if (P.IsEqual(d.GetTeme1(), Tol())) continue;
        double t = 0.0;
        if (!a.ParamTacke(P, t, Tol())) continue;
        CDuz2d d2(d.GetTeme1(), P);
        CLuk2d a2(P, a.Linear((t + 1.0) / 2.0), a.GetTeme2(), err);
        if (err) continue;
        if (!prvaDuz)
        {
            d2.Obrni();
            a2.Obrni();
        }
        if (prvaDuz)
        {
            seg[i] = std::make_unique<CDuz2d>(d2);
            seg[n] = std::make_unique<CLuk2d>(a2);
        }
        else
        {
            seg[n] = std::make_unique<CDuz2d>(d2);
            seg[i] = std::make_unique<CLuk2d>(a2);
        }
        promena = true;
    }
    if (!promena) return false;
    CPoliLinija2d nova;
    for (int i = 0; i < 4; i++)
        if (!nova.DodajSegmentBezProvereSamopresec(*seg[i], Tol(), false)) return false;
    kontura = nova;
    return true;
}

void CPoplOblastiSer::OdrediSeriju()
{
    m_bKonstantna = false;
    if (!m_pPocetak || !m_pKraj || m_pPocetak->tip() != m_pKraj->tip()) return;
    if (m_pPocetak->tip() == CSegment2d::SG_DUZ2D)
    {
        m_bKonstantna = static_cast<CDuz2d const*>(m_pPocetak)
                            ->GetVektor()
                            .Kolinearan(static_cast<CDuz2d const*>(m_pKraj)->GetVektor(), Tol());
        return;
    }
    CLuk2d const* a = static_cast<CLuk2d const*>(m_pPocetak);
    CLuk2d const* b = static_cast<CLuk2d const*>(m_pKraj);
    if (m_pBok1 && CToler::Jednaki(a->GetRadius(), b->GetRadius(), Tol()) &&
        CToler::Jednaki((b->SrednjaTacka() - a->SrednjaTacka()).Duzina(), m_pBok1->Duzina(), Tol()))
        m_bKonstantna = true;
}

void CPoplOblastiSer::OdrediObrtanja(CPoliLinija3d const& sipka, int, int& nObrtanje1, int& nObrtanje2)
{
    CPoliLinija2d p;
    sipka.GetProjektovanuPoli2d(p, Tol());
    bool desno = true;
    if (p.BrojCvorova() >= 2)
    {
        const CVektor2d v = p.GetCvor(1) - p.GetCvor(0);
        const double alfa = std::atan2(v.GetY(), v.GetX());
        desno = alfa > -std::numbers::pi / 2 && alfa <= std::numbers::pi / 2;
    }
    nObrtanje1 = (m_pPodaci->m_nZona == 0) == desno ? 1 : 0;
    nObrtanje2 = 1 - nObrtanje1;
}

bool CPoplOblastiSer::ProveriZaOslonac(CSegment2d const* segment, unsigned long& nKljuc)
{
    if (segment->tip() != CSegment2d::SG_DUZ2D) return false;
    int err = 0;
    CPrava2d prava(segment->GetTeme1(), segment->GetTeme2(), err, Tol());
    if (err) return false;
    // The tolerance owns its higher one.
    CToler tol(0.01, 0.01, 0.01, new CToler(0.001, 0.001, 0.001, nullptr));
    const CMapaPodatakaSegmenata& mapa = m_pPodaci->m_mapSegmentiOblasti;
    bool nadjen = false, oslonac = false;
    double w = 0.0;
    for (int k = 0; k <= m_pPovrsinaOrto->BrojRupa(); k++)
    {
        CPoliLinija2d const* granica = Granica(*m_pPovrsinaOrto, k);
        if (!granica) continue;
        for (int j = 0; j < granica->BrojSegmenata(); j++)
        {
            CSegment2d* s = nullptr;
            granica->GetSegment(j, s);
            std::unique_ptr<CSegment2d> drzi(s);
            if (s->tip() != CSegment2d::SG_DUZ2D || !prava.PripadaDuz(static_cast<CDuz2d&>(*s), tol))
                continue;
            const unsigned long kljuc = CPodaciZaPoplSerSipki::KljucSegmenta(k, j);
            CPodaciSegmentaOblArm arm;
            const bool imaPodatke = mapa.Lookup(kljuc, arm);
            const bool imaOslonac = imaPodatke && arm.m_bOslonac;
            const double sirina = imaOslonac ? arm.m_dSirinaOslUnutra : 0.0;
            if (!nadjen)
            {
                nadjen = true;
                nKljuc = kljuc;
                oslonac = imaOslonac;
                w = sirina;
            }
            else if (imaOslonac && sirina > w)
            {
                nKljuc = kljuc;
                oslonac = true;
                w = sirina;
            }
        }
    }
    return nadjen && oslonac;
}

bool CPoplOblastiSer::Proveri()
{
    CBaseManager mgr;
    COplata* oplata = static_cast<COplata*>(mgr.getobjR(m_pPodaci->m_idOplata));
    if (!oplata) return false;
    std::unique_ptr<AObjectIdArray> pozicije(oplata->ObjectArrayR(0));
    bool sve = true;
    for (int k = 0; k < pozicije->BrojElemenata() && sve; ++k)
    {
        APozicijaSipke* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicije->DajId(k)));
        if (!poz)
            sve = false;
        else
            mgr.closeobj(poz);
    }
    mgr.closeobj(oplata);
    return sve;
}

// Steps that later work fills in; until then they leave everything as it is.

bool CPoplOblastiSer::OdrediCetvorougao(CPoliLinija2d& kontura, double dOtvor, bool bPosleOfseta)
{
    const int n = kontura.BrojSegmenata();
    if (n == 4) return true;
    // No piece: nothing to tile.
    if (n < 2) return false;

    CPodaciZaPoplSerSipki const& p = *m_pPodaci;
    const double S = p.m_dMetaraPoJedinici;
    const double s = m_pArmatura->m_dRazmak / S;
    const CGabarit2d B = kontura.GetGabarit();
    const double W = B.GetDeltaX();
    const double H = B.GetDeltaY();
    const double y0 = std::min(B.GetMinTeme().GetY(), H);
    const double y1 = std::max(B.GetMaxTeme().GetY(), H);
    const double daleko = 1000.0 / S;

    // The first piece of the contour inside (or outside) the band x1..x2; false when none is.
    auto Iseci = [&](double x1, double x2, bool unutra)
    {
        const double a = std::min(x1, x2), b = std::max(x1, x2);
        CPoliLinija2d pravougaonik;
        const CTacka2d t[4] = {{a, y0}, {b, y0}, {b, y1}, {a, y1}};
        for (int i = 0; i < 4; i++)
            if (!pravougaonik.DodajSegment(CDuz2d(t[i], t[(i + 1) % 4]), Tol(), false)) return false;
        OCArray<CPoliLinija2d> van, pravougaonikVan, presek;
        CPoliLinija2d::RazlaganjeKonture(kontura, pravougaonik, van, pravougaonikVan, presek, Tol());
        OCArray<CPoliLinija2d> const& deo = unutra ? presek : van;
        if (deo.GetSize() == 0 || deo[0].BrojSegmenata() == 0) return false;
        kontura = CPoliLinija2d(deo[0]);
        return true;
    };

    if (n == 2)
    {
        if (GetSlucaj(kontura) == 1)
        {
            // A piece no wider than a spacing keeps nothing.
            const double x1 = B.GetMinTeme().GetX() + s / 2, x2 = B.GetMaxTeme().GetX() - s / 2;
            return x1 < x2 && Iseci(x1, x2, true);
        }
        const double c = p.m_dZastitniSloj / S;
        if (!(W - c < W)) return false;
        const double e = kontura.GetCvor(0).GetX();
        const double h = CToler::Jednaki(e, B.GetMaxTeme().GetX(), Tol()) ? -1.0 : 1.0;
        const double x1 = e + h * (W - c);
        return Iseci(x1, x1 + h * daleko, false);
    }

    const double e = kontura.GetCvor(1).GetX();
    double f = kontura.GetCvor(0).GetX();
    if (CToler::Jednaki(f, e, Tol())) f = kontura.GetCvor(2).GetX();
    double D = s;
    if (bPosleOfseta)
    {
        const CPodaciSegmentaOblArm bez;
        const double D1 = DuzinaKraja(m_bImaPocetak ? m_armPocetak : bez, dOtvor);
        const double D2 = DuzinaKraja(m_bImaKraj ? m_armKraj : bez, dOtvor);
        D = std::max((D1 + D2) * W / H, s / 2);
    }
    if (!(D < W)) return false;
    const double h = f > e ? -1.0 : 1.0;
    return Iseci(f + h * D, f - h * daleko, false);
}

double CPoplOblastiSer::DuzinaKraja(CPodaciSegmentaOblArm const& arm, double dOtvor)
{
    CPodaciZaPoplSerSipki const& p = *m_pPodaci;
    const double S = p.m_dMetaraPoJedinici;
    const double c = p.m_dZastitniSloj / S;
    const double la = m_pArmatura->m_dSidrenje1A / S;
    const double lb = m_pArmatura->m_dSidrenje1B / S;
    const double w = arm.m_dSirinaOslUnutra / S;
    double v = p.m_dDebljinaPloce / S - 2 * c;
    if (!m_bSpoljni) v -= m_pArmatura->DajFi() / S + m_dFiDrugog;
    switch (OdrediKonturniUslov(arm))
    {
    case eIvicaBezOslonca:
        return 0.3 / S;
    case eIvicaNaOsloncu:
        return w - c + dOtvor / 10;
    case eDodirSmanjenaBezOslonca:
        return std::max(la - v, 0.0);
    case eDodirSmanjenaBezOsloncaTemeljna:
        return std::max(lb - v, 0.0);
    case eDodirSmanjenaNaOsloncu:
        return lb - (w - c) - v;
    case eDodirSmanjenaNaOsloncuTemeljna:
        return la - (w - c) - v;
    default:
        return 0.0;
    }
}

int CPoplOblastiSer::GetSlucaj(const CPoliLinija2d& kontura)
{
    for (int i = 0; i < 2 && i < kontura.BrojSegmenata(); i++)
    {
        const CVektor2d v = kontura.GetCvor(i + 1) - kontura.GetCvor(i);
        if (CToler::Jednaki(v.GetX(), 0.0, Tol())) return 2;
    }
    return 1;
}

namespace
{
// The side running the other way: a line with its ends swapped, an arc through its end, middle
// and start points.
void Obrni(CSegment2d*& s)
{
    CSegment2d* novi = nullptr;
    if (s->tip() == CSegment2d::SG_DUZ2D)
        novi = new CDuz2d(s->GetTeme2(), s->GetTeme1());
    else
    {
        int err = 0;
        auto luk = std::make_unique<CLuk2d>(s->GetTeme2(), s->SrednjaTacka(), s->GetTeme1(), err);
        if (err) return;
        novi = luk.release();
    }
    delete s;
    s = novi;
}
} // namespace

void CPoplOblastiSer::OrijentisanjeSegmenata()
{
    // Lateral side 1 runs down, the start side right, lateral side 2 up and the finish side left.
    if (m_pBok1 && CToler::Veci(m_pBok1->GetTeme2().GetY(), m_pBok1->GetTeme1().GetY(), Tol()))
        Obrni(m_pBok1);
    if (m_pPocetak && CToler::Manji(m_pPocetak->GetTeme2().GetX(), m_pPocetak->GetTeme1().GetX(), Tol()))
        Obrni(m_pPocetak);
    if (m_pBok2 && CToler::Manji(m_pBok2->GetTeme2().GetY(), m_pBok2->GetTeme1().GetY(), Tol()))
        Obrni(m_pBok2);
    if (m_pKraj && CToler::Veci(m_pKraj->GetTeme2().GetX(), m_pKraj->GetTeme1().GetX(), Tol()))
        Obrni(m_pKraj);
}

namespace
{
CPoliLinija3d Poli(CDuz const& d)
{
    CPoliLinija3d p;
    p.DodajSegment(d, TPL_KRAJ, 0, Tol());
    return p;
}
} // namespace

namespace
{
// The normal of the area's plane.
CVektor NormalaOblasti(CPodaciZaPoplSerSipki const& p)
{
    CVektor normala(0, 0, 1);
    normala.Transformisi(p.m_Povrsina.GetTransform());
    normala.Normalizuj(Tol());
    return normala;
}

// The bar moved into its canonical placement; T gets the way back, the creator transform. A
// bar of one segment takes the normal when saNormalom.
CGeometrijaSipke Kanonska(CPoliLinija3d const& P, bool saNormalom, CVektor const& normala, CTransform& T)
{
    CGeometrijaSipke G;
    G.SetPoliLinija3d(P, Tol());
    if (saNormalom && P.BrojSegmenata() == 1) G.SetNormala(normala, Tol());
    G.GetTransformacijuUkanonskiPolozaj(T, Tol());
    G.Transformisi(T);
    T.InvertujTransformaciju();
    return G;
}

// The data of a new bar position, no stirrup: the bar in canonical placement, its creator
// transform, number, hooks, grade and item.
void PopuniPoziciju(APozicijaSipke& pozicija, int broj, CGeometrijaSipke const& G, CTransform const& T,
                    int kuka1, int kuka2, CString const& celik, CString const& oblArm)
{
    pozicija.SetGeometrijuSipke(G);
    pozicija.SetRedniBr(broj);
    pozicija.SetUzengija(0);
    pozicija.SetTipKuke(1, kuka1);
    pozicija.SetTipKuke(2, kuka2);
    pozicija.SetStrCelik(celik);
    pozicija.SetStrOblArm(oblArm);
    pozicija.SetStvoriteljskuTr(T);
}

// A new constant bar position.
std::unique_ptr<APozicijaSipke> NovaPozicija(int broj, CGeometrijaSipke const& G, CTransform const& T,
                                             int kuka1, int kuka2, CString const& celik,
                                             CString const& oblArm)
{
    auto pozicija = std::make_unique<CPozicijaSipke>();
    PopuniPoziciju(*pozicija, broj, G, T, kuka1, kuka2, celik, oblArm);
    return pozicija;
}

// The constant series in plan on the line, which takes the crossing found with the bar: the
// bar angle, the line's crossing, tSipka on the bar and the representative at r.
CKonstSerijaUosnovi* NovaKonstSerija(CLinijaSerije& SL, double ugao, double tLS, double tSipka, double r,
                                     int poX, int obrnutoZ, CString const& stil)
{
    SL.SetUgao(ugao, 0, Tol(), 1);
    SL.SetParamPresekaLS(tLS);
    SL.SetParamPresekaSipkePoc(tSipka);
    SL.SetParamPresekaSipkeSred(tSipka);
    SL.SetParamPresekaSipkeKraj(tSipka);
    auto* serija = new CKonstSerijaUosnovi;
    serija->SetLinijaSerije(SL);
    serija->SetPunPrikaz(0);
    serija->SetReprezentskaDuz(0);
    serija->SetParamPresekRepPoc(r);
    serija->SetParamPresekRepSred(r);
    serija->SetParamPresekRepKraj(r);
    serija->SetReprPoX(poX);
    serija->SetObrnutoKanonskoZ(obrnutoZ);
    serija->SetSpecifikacija(1);
    serija->SetObostrano(0);
    serija->SetStilKotiranja(stil);
    return serija;
}

// The new position with its series (on the layer when one is given) into the formwork through
// one creation plan; the series' id, null when refused.
CId DodajPozicijuISeriju(CId const& oplata, std::unique_ptr<APozicijaSipke> pozicija,
                         std::unique_ptr<ASerija> serija, CId const& lejer)
{
    CPlanKreiranja plan;
    plan.DodajEntitet(plan.DodajPoziciju(oplata, std::move(pozicija)), 1, std::move(serija), lejer);
    CBaseManager mgr(nullptr, etlLevel1);
    const CPlanKreiranja::SRezultat napravljeno = plan.Primeni(mgr);
    return napravljeno ? napravljeno.entiteti[0] : CId();
}
} // namespace

void CPoplOblastiSer::NapraviSeriju(CId& id, CPoliLinija3d& sipka, int& nObrnutoZ,
                                    CPodaciSidrenjaSerije& sidrenje)
{
    id = CId();
    m_bOblastOdbijena = false;
    if (!m_pBok1 || !m_pBok2 || !m_pPocetak || !m_pKraj) return;
    OrijentisanjeSegmenata();
    CPodaciZaPoplSerSipki const& p = *m_pPodaci;
    const double S = p.m_dMetaraPoJedinici;
    const double W = m_pBok2->GetTeme1().GetX() - m_pBok1->GetTeme1().GetX();

    // From the working frame into the drawing.
    const CTransform& polozaj = p.m_Povrsina.GetTransform();
    auto U3d = [&](CTacka2d t)
    {
        t.Transformisi(m_trNazad);
        CTacka r(t.GetX(), t.GetY(), 0);
        r.Transformisi(polozaj);
        return r;
    };
    auto Segment = [&](CSegment2d const* s) -> ASegment3d*
    {
        if (s->tip() == CSegment2d::SG_DUZ2D) return new CDuz(U3d(s->GetTeme1()), U3d(s->GetTeme2()));
        int err = 0;
        return new CLuk(U3d(s->GetTeme1()), U3d(s->Linear(0.5)), U3d(s->GetTeme2()), err);
    };
    const CDuz L1(U3d(m_pBok1->GetTeme1()), U3d(m_pBok1->GetTeme2()));
    const CDuz L2(U3d(m_pBok2->GetTeme1()), U3d(m_pBok2->GetTeme2()));
    delete sidrenje.m_pSegment1;
    delete sidrenje.m_pSegment2;
    sidrenje.m_duzBok1 = L1;
    sidrenje.m_duzBok2 = L2;
    sidrenje.m_pSegment1 = Segment(m_pPocetak);
    sidrenje.m_pSegment2 = Segment(m_pKraj);
    ASegment3d const& pocetak = *sidrenje.m_pSegment1;
    ASegment3d const& kraj = *sidrenje.m_pSegment2;

    // The bar along lateral side 1, from the start side towards the finish side.
    const CTacka Q = pocetak.PripadaTacka(L1.GetTeme1(), Tol()) ? L1.GetTeme1() : L1.GetTeme2();
    CDuz D(L1.GetTeme2(), L1.GetTeme1());
    CPoliLinija3d P1, P2;
    if (!m_bKonstantna)
    {
        const CVektor u = CVektor(D.GetTeme1(), D.GetTeme2()) / D.Duzina();
        const double produzi = 5 * m_pArmatura->m_dSidrenje1A / S;
        D = CDuz(D.GetTeme1() - u * produzi, D.GetTeme2() + u * produzi);
        P1 = P2 = Poli(D);
    }
    else if (m_bNagibDuz)
    {
        P1 = Poli(CDuz(D.GetTeme1(), CVektor(D.GetTeme1(), D.GetTeme2()) / std::cos(p.m_dNagib)));
        P2 = Poli(D);
    }
    else
        P1 = P2 = Poli(D);
    sipka = P1;
    if (m_bKonstantna)
    {
        CTransform pomak;
        pomak.Transliraj(pocetak.Linear(m_dUdeoReprezenta) - Q);
        P1.Transformisi(pomak);
        P2.Transformisi(pomak);
    }

    // The series line along the start side, moved towards the finish side.
    const CVektor normala = NormalaOblasti(p);
    CLinijaSerije SL;
    if (pocetak.tip() == ASegment3d::SG_DUZ3D)
        SL.SetDuz(static_cast<CDuz const&>(pocetak), normala, Tol());
    else
        SL.SetLuk(static_cast<CLuk const&>(pocetak), Tol());
    double razmak = std::min(m_pArmatura->m_dRazmak / S, W);
    if (m_bNagibPopreko) razmak *= std::cos(p.m_dNagib);
    SL.SetRazmakNaSegmentu(0, razmak);
    CTransform pomakLinije;
    pomakLinije.Transliraj((kraj.Linear(0.5) - pocetak.Linear(0.5)) * m_dUdeoLinijeSerije);
    SL.Transformisi(pomakLinije);

    // The bars in their canonical placement; the way back is the creator transform.
    CTransform T1, T2;
    const CGeometrijaSipke G1 = Kanonska(P1, true, SL.GetNormaluNaRavan(), T1);
    const CGeometrijaSipke G2 = Kanonska(P2, true, SL.GetNormaluNaRavan(), T2);

    int broj = -1;
    if (!SlobodanBroj(broj)) return;

    const int kuka = m_bKuke ? 1 : 0;
    std::unique_ptr<APozicijaSipke> pozicija;
    COblastSerije oblast;
    if (m_bKonstantna)
        pozicija = std::make_unique<CPozicijaSipke>();
    else
    {
        // The series area: the start side, lateral side 2, the finish side and lateral side 1.
        CPoliLinija3d obod;
        for (ASegment3d const* strana : {(ASegment3d const*)&pocetak, (ASegment3d const*)&L2,
                                         (ASegment3d const*)&kraj, (ASegment3d const*)&L1})
            obod.DodajSegment(*strana, TPL_KRAJ, 0, Tol());
        if (!oblast.Init(obod, 1, Tol()))
        {
            m_bOblastOdbijena = true;
            return;
        }
        oblast.NapraviLinijuSerije(SL, -1, Tol(), 0);
        pozicija = std::make_unique<CVarPozicijaSipke>();
    }
    PopuniPoziciju(*pozicija, broj, G1, T1, kuka, kuka, p.m_strCelik, m_pArmatura->m_strOblArm);
    auto* var = dynamic_cast<CVarPozicijaSipke*>(pozicija.get());
    if (var)
    {
        var->SetUgao(0);
        var->SetOblastLinijuSerije(oblast, SL, 1, 0);
        CArray<int, int> segmenti;
        for (int j = 0; j < var->GetBrojFunSeg(); j++)
            segmenti.Add(j);
        int razlog = 0;
        var->SetFunSegNull(segmenti, razlog);
    }
    std::unique_ptr<ASerija> novaSerija;
    if (m_bKonstantna)
    {
        // Where the series line crosses the bar placed in the drawing.
        CGeometrijaSipke naMestu = m_bNagibDuz ? G2 : G1;
        const CTransform& nazad = m_bNagibDuz ? T2 : T1;
        naMestu.Transformisi(nazad);
        double ugao = 0, r = 0.5, tLS = 0, tSipka = 0.5;
        int poX = 1;
        CDuz reprezent;
        SL.ProveriPresekSaSipkom_NadjiUgao(naMestu.GetPoliLinija3d(), nazad, -1, ugao, r, reprezent, tLS,
                                           tSipka, poX, nObrnutoZ, Tol());
        CKonstSerijaUosnovi* serija =
            NovaKonstSerija(SL, ugao, tLS, tSipka, r, poX, nObrnutoZ, p.m_strStilKote);
        if (m_bNagibDuz)
            serija->SetPodatkeReprezenta(
                CPodaciReprezentaZaSeriju(naMestu, kuka, kuka, tpBezSimbola, tpBezSimbola));
        novaSerija.reset(serija);
    }
    else
    {
        auto* serija = new CPromSerijaUosnovi;
        // The series defines the new position: it is the one the schedule counts.
        serija->SetOriginalna(1);
        serija->SetOblastSerije(var->GetOblastSerije());
        serija->SetUgao(0);
        serija->SetReprezent(0);
        novaSerija.reset(serija);
        CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)1, p.m_strStilKote,
                                                    (EPodRazredStilaKotiranja)0);
    }
    novaSerija->SetLinijaSerije(SL);
    novaSerija->SetSpecifikacija(1);
    novaSerija->SetObostrano(0);
    novaSerija->SetStilKotiranja(p.m_strStilKote);

    // Added to the drawing it took the current layer.
    id = DodajPozicijuISeriju(p.m_idOplata, std::move(pozicija), std::move(novaSerija), p.m_idLejer);
}

namespace
{
// The turn side of a leg at this end: the one the end record gives, unless the bar already turns
// at its other end; then the side that takes both legs to the same face (a U, never a Z).
int StranaKraka(CGeometrijaSipke const& sipka, eOblikSidrenja oblik, double L, double l, int obrtanje,
                int pocetak, CToler const& tol)
{
    CPoliLinija3d const& p = sipka.GetPoliLinija3d();
    const int n = p.BrojSegmenata();
    if (oblik == eosProduzenje || n < 2 || p.DaLiJeLinija(tol)) return obrtanje;
    CGeometrijaSipke proba(sipka);
    CPoliLinija3d krak;
    if (!proba.Sidrenje(krak, oblik, L, l, 0, obrtanje, pocetak, 1, tol) || krak.BrojCvorova() < 2)
        return obrtanje;
    const CVektor novi = krak.GetCvor(1) - krak.GetCvor(0);
    // Along the bar from this end, the first segment that leaves the end segment's line.
    auto cvor = [&](int i) { return p.GetCvor(pocetak ? i : n - i); };
    const CVektor pravac = cvor(1) - cvor(0);
    for (int i = 1; i < n; i++)
    {
        const CVektor v = cvor(i + 1) - cvor(i);
        if (v.IsNull(tol) || v.Kolinearan(pravac, tol)) continue;
        return CVektor::SkalarniProizvod(novi, v) < 0 ? 1 - obrtanje : obrtanje;
    }
    return obrtanje;
}
} // namespace

int CPoplOblastiSer::OblikujKraj(CPodaciSidrenjaSerije const& sidrenje, CGeometrijaSipke& sipka,
                                 CGeometrijaSipke* rep, CPoliLinija3d& razlika, bool& bResetKuke, int nPravac)
{
    CPodaciZaPoplSerSipki const& p = *m_pPodaci;
    CPodaciArmatureSerZaPopl const& a = *m_pArmatura;
    const double S = p.m_dMetaraPoJedinici;
    const double h = p.m_dDebljinaPloce / S;
    const double c = p.m_dZastitniSloj / S;
    double H = h - 2 * c;
    if (!m_bSpoljni) H -= 2 * m_dFiDrugog;
    const double A1 = a.m_dSidrenje1A / S, A2 = a.m_dSidrenje1B / S;
    const double B1 = a.m_dSidrenje0A / S, B2 = a.m_dSidrenje0B / S;
    const int pocetak = sidrenje.m_bPocetak;
    CPodaciSegmentaOblArm const& arm = pocetak ? sidrenje.m_arm1 : sidrenje.m_arm2;
    const double W = (arm.m_dSirinaOslUnutra + arm.m_dSirinaOslSpolja) / S;
    const double D = W - c;
    const double L10 = sidrenje.m_dSvetliOtvor / 10;
    const double k = 0.3 / S;
    const int obrtanje = pocetak ? sidrenje.m_nObrtanje1 : sidrenje.m_nObrtanje2;
    const bool raspon = p.m_nZona == static_cast<int>(p.m_bTemeljna);
    const bool povijanje = raspon ? p.m_bPovijanjeDole != 0 : p.m_bPovijanjeGore != 0;
    const CToler& tol = Tol();

    const double s = a.m_dRazmak / S;
    const double fi = a.DajFi() / S;

    razlika.BrisiSve();
    bResetKuke = false;
    int zadnji = 1;
    const char* spoj = "poliRazlika.DodajNaKraj(poliRazlika1) || poliRazlika.DodajNaPocetak(poliRazlika1)";
    // One anchorage step on the bar (and the representative); its pieces join the difference.
    auto korak = [&](eOblikSidrenja oblik, double L, double l)
    {
        CPoliLinija3d dodato;
        const int strana = StranaKraka(sipka, oblik, L, l, obrtanje, pocetak, tol);
        zadnji = sipka.Sidrenje(dodato, oblik, L, l, 0, strana, pocetak, 1, tol);
        if (rep)
        {
            CPoliLinija3d r;
            rep->Sidrenje(r, oblik, L, l, 0, StranaKraka(*rep, oblik, L, l, obrtanje, pocetak, tol), pocetak,
                          1, tol);
        }
        if (!zadnji || dodato.BrojSegmenata() == 0) return;
        if (razlika.BrojSegmenata() == 0)
            razlika = dodato;
        else if (!razlika.DodajNaKraj(dodato, tol) && !razlika.DodajNaPocetak(dodato, tol))
            gfnAssertFailed(spoj, __FILE__, __LINE__);
    };
    auto ext = [&](double L) { korak(eosProduzenje, L, 0); };
    auto leg = [&](double L) { korak(eosJedanKrak, L, 0); };
    auto hook = [&](double L, double l) { korak(eosDvaKraka, L, l); };
    // Stirrups and strips follow the bar as it lies in the slab: the representative in plan when
    // there is one (the bar then has its true length in its own frame).
    auto uSlabu = [&]() -> CGeometrijaSipke const& { return rep ? *rep : sipka; };
    // The strip of distribution bars under the bent end as it stands.
    auto podeona = [&](double dOfset)
    {
        if (zadnji && !arm.m_bBezKonstruktivne)
            NapraviOblastPodeone(sidrenje, uSlabu().GetPoliLinija3d(), s, A1, fi, dOfset);
    };
    auto zavrsniKrak = [&]()
    {
        if (m_bKuke && !p.m_bPovijanjeB)
        {
            spoj = "poliRazlika.DodajNaKraj(poliRazlika2) || poliRazlika.DodajNaPocetak(poliRazlika2)";
            leg(H);
            bResetKuke = zadnji != 0;
        }
    };
    // Open stirrups of the kind from the bar with the leg at this end, when it has one, and the
    // strip along the stirrup segment from node i to i + 1 (reversed at the start).
    auto otvoreneUzengije = [&](CGeometrijaSipke const& saKrakom, double dDuzina, int nVrsta, double dOfset)
    {
        const CPoliLinija3d u = NapraviSerijuOtvorenihUzengija(nPravac, sidrenje, saKrakom.GetPoliLinija3d(),
                                                               pocetak, s, dDuzina, nVrsta);
        const int i = nVrsta == 0 ? 2 : 1;
        if (arm.m_bBezKonstruktivne || u.BrojCvorova() < i + 2) return;
        const CTacka A = u.GetCvor(pocetak ? i + 1 : i), B = u.GetCvor(pocetak ? i : i + 1);
        CPoliLinija3d segment;
        segment.DodajSegment(CDuz(A, B), TPL_KRAJ, 0, tol);
        NapraviOblastPodeone(sidrenje, segment, s, A1, fi, dOfset);
    };
    // A copy of the bar with leg(H); zadnji says whether it was made.
    auto saKrakom = [&]()
    {
        CGeometrijaSipke kopija = uSlabu();
        CPoliLinija3d krak;
        zadnji =
            kopija.Sidrenje(krak, eosJedanKrak, H, 0, 0,
                            StranaKraka(kopija, eosJedanKrak, H, 0, obrtanje, pocetak, tol), pocetak, 1, tol);
        return kopija;
    };

    switch (OdrediKonturniUslov(sidrenje))
    {
    case eIvicaBezOslonca:
        if (raspon && p.m_bPovijanjeA)
        {
            // Open stirrups: the bar takes the leg only when it may be bent.
            bResetKuke = true;
            if (povijanje) leg(H);
            const CGeometrijaSipke uzengija = povijanje ? uSlabu() : saKrakom();
            if (zadnji) otvoreneUzengije(uzengija, k, 0, 0);
            break;
        }
        if (raspon)
        {
            if (!povijanje) return 0;
            hook(H + k, H);
            podeona(0);
            zavrsniKrak();
        }
        else
        {
            if (!povijanje || !m_bSpoljni) return 0;
            leg(H);
            bResetKuke = true;
        }
        break;
    case eUnutarBezOslonca:
        if (p.m_nZona != 1 || !povijanje || !m_bSpoljni) return 0;
        leg(H);
        bResetKuke = true;
        break;
    case eDodirBezOslonca:
        if (raspon)
            ext(B1);
        else if (p.m_bTemeljna || !m_bSpoljni)
            ext(B2);
        else
        {
            if (!povijanje) return 0;
            leg(H);
            bResetKuke = true;
        }
        break;
    case eIvicaNaOsloncu:
        ext(D);
        if (raspon && p.m_bPovijanjeA)
        {
            bResetKuke = true;
            spoj = "poliRazlikaTmp.DodajNaKraj(poliRazlika1) || poliRazlikaTmp.DodajNaPocetak(poliRazlika1)";
            if (povijanje) leg(H);
            const CGeometrijaSipke uzengija = povijanje ? uSlabu() : saKrakom();
            if (zadnji) otvoreneUzengije(uzengija, D + L10, 0, D);
        }
        else if (raspon && p.m_bPovijanjeC)
        {
            // The bar stays straight; the stirrups are bent when bending is allowed.
            if (povijanje)
            {
                const CGeometrijaSipke uzengija = saKrakom();
                if (zadnji) otvoreneUzengije(uzengija, D + L10, 1, D);
            }
        }
        else if (raspon)
        {
            if (povijanje)
            {
                hook(D + H + L10, H);
                podeona(D);
                zavrsniKrak();
            }
        }
        else if (povijanje && m_bSpoljni)
        {
            leg(H);
            bResetKuke = true;
        }
        break;
    case eUnutarNaOsloncu:
    case eDodirNaOsloncu:
        if (raspon)
            ext(A2);
        else
        {
            ext(A1);
            if (!p.m_bTemeljna && povijanje && m_bSpoljni)
            {
                leg(H);
                bResetKuke = true;
            }
        }
        break;
    case eDodirSmanjenaBezOslonca:
        if (raspon)
        {
            if (!povijanje) return 0;
            hook(std::max(A1, H), H);
            zavrsniKrak();
        }
        else
            hook(std::max(A2, H), H);
        break;
    case eDodirSmanjenaBezOsloncaTemeljna:
        if (!povijanje) return 0;
        hook(std::max(raspon ? A1 : A2, H), H);
        break;
    case eDodirSmanjenaNaOsloncu:
    case eDodirSmanjenaNaOsloncuTemeljna:
    {
        const double A = raspon ? A2 : A1;
        ext(D);
        if (povijanje)
        {
            const double granica = W + h - 2 * c;
            if (CToler::Manji(D, A, tol) && CToler::ManjiJednak(A, granica, tol))
                leg(h - c);
            else if (CToler::Veci(A, granica, tol))
                hook(A - D, H);
        }
        break;
    }
    }
    return zadnji ? 1 : 0;
}

void CPoplOblastiSer::NapraviOblastPodeone(CPodaciSidrenjaSerije const& sidrenje, CPoliLinija3d const& linija,
                                           double dRazmak, double dSidrenje, double dFi, double dOfset)
{
    const CToler& tol = Tol();
    const int n = linija.BrojCvorova();
    if (n < 2) return;
    const bool pocetak = sidrenje.m_bPocetak != 0;
    const CTacka P = linija.GetCvor(pocetak ? 0 : n - 1);
    const CTacka Q = linija.GetCvor(pocetak ? 1 : n - 2);
    CVektor v = P - Q;
    const double f = v.Duzina() - dOfset;
    if (!(f > 0) || v.IsNull(tol)) return;
    v = v.Normal(tol) * f;

    if (CToler::Manji(sidrenje.m_duzBok1.Duzina(), f, tol) ||
        CToler::Manji(sidrenje.m_duzBok2.Duzina(), f, tol))
        return;
    ASegment3d const* ivica = pocetak ? sidrenje.m_pSegment1 : sidrenje.m_pSegment2;
    if (!ivica || ivica->tip() != ASegment3d::SG_DUZ3D) return;
    const CTacka A = ivica->GetTeme1(), B = ivica->GetTeme2();
    const bool poX = CToler::Jednaki(v.GetY(), 0.0, tol) && CToler::Jednaki(v.GetZ(), 0.0, tol);
    const bool poY = CToler::Jednaki(v.GetX(), 0.0, tol) && CToler::Jednaki(v.GetZ(), 0.0, tol);
    if ((poX && CToler::Razliciti(A.GetX(), B.GetX(), tol)) ||
        (poY && CToler::Razliciti(A.GetY(), B.GetY(), tol)))
        return;

    const CTacka A1 = A + v, B1 = B + v;
    CDuz raspodela(A1, CToler::Manji((A1 - A).Duzina(), (B1 - A).Duzina(), tol) ? A : B);
    const CTacka pocetakSipke = A + v * 0.5, krajSipke = B + v * 0.5;
    CPodaciPodeonaSerije r;
    r.m_SipkaUOsnovi.DodajSegment(CDuz(pocetakSipke, krajSipke), TPL_KRAJ, 0, tol);
    if (m_bNagibPopreko)
        r.m_SipkaStvarna.DodajSegment(
            CDuz(pocetakSipke, pocetakSipke + (B - A) / std::cos(m_pPodaci->m_dNagib)), TPL_KRAJ, 0, tol);
    else
        r.m_SipkaStvarna = r.m_SipkaUOsnovi;
    const CTacka sredinaSipke = pocetakSipke + (krajSipke - pocetakSipke) * 0.5;
    const CTacka sredinaLinije = raspodela.GetTeme1() + raspodela.GetVektor() * 0.5;
    const CVektor pomak = sredinaSipke - sredinaLinije;
    r.m_duzRaspodele = CDuz(raspodela.GetTeme1() + pomak, raspodela.GetTeme2() + pomak);
    r.m_dRazmakGlavnih = dRazmak;
    r.m_dDuzinaSidrenja = dSidrenje;
    r.m_dFiGlavnih = dFi;
    r.m_bIvicaPrava = true;
    r.m_bNagibDuz = m_bNagibDuz;
    r.m_bNagibPopreko = m_bNagibPopreko;
    r.m_nPravac = m_nPravac;
    m_arrPodeone.Add(r);
}

int CPoplOblastiSer::FinalnoOblikovanje(CId const& idSerije, CPodaciSidrenjaSerije const& sidrenje,
                                        CId& idNovi, int nPravac)
{
    idNovi = idSerije;
    const CToler& tol = Tol();
    const int pocetak = sidrenje.m_bPocetak;
    CBaseManager mgr(nullptr, etlLevel1);
    auto* pSerija = dynamic_cast<ASerija*>(mgr.getentR(idSerije));
    S4_ASSERT(pSerija);
    if (!pSerija) return 0;

    CGeometrijaSipke sipka, rep;
    CTransform T, uKanonskiVar;
    bool konstantna = false;
    CId idPozicije = pSerija->GetParent();
    if (auto* pKonstSerija = dynamic_cast<CKonstSerijaUosnovi*>(pSerija))
    {
        konstantna = true;
        auto* pPoz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(idPozicije));
        S4_ASSERT(pPoz);
        if (!pPoz)
        {
            mgr.closeent(pSerija);
            return 0;
        }
        if (m_bNagibDuz)
        {
            rep = pKonstSerija->GetPodatkeReprezenta().GetGeometriju();
            sipka = pPoz->GetGeometrijuSipke();
        }
        else
            // Without its hooks: the shaped geometry goes back into the position, whose hooks are
            // drawn from its hook types.
            sipka = CGeometrijaSipke(
                pKonstSerija->GetGeometrijuSimbolaSipke(-1, nullptr, nullptr, 0, -1.0, -1.0, 0, 0));
        if (sipka.GetPoliLinija3d().DaLiJeLinija(tol))
            sipka.SetNormala(pKonstSerija->GetLinijaSerije().GetNormaluNaRavan(), tol);
        CGeometrijaSipke::Podudarne(pPoz->GetGeometrijuSipke(), sipka, T, tol, 0);
        mgr.closeobj(pPoz);
    }
    else if (auto* pPromSerija = dynamic_cast<CPromSerijaUosnovi*>(pSerija))
    {
        auto* pVarPoz = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(idPozicije));
        S4_ASSERT(pVarPoz);
        if (!pVarPoz)
        {
            mgr.closeent(pSerija);
            return 0;
        }
        // The bars of a variable position lie where they are drawn: T stays the identity, and the
        // pieces added go to the anchorage in the canonical frame of the bar.
        CPoliLinija3d poli;
        double osnovni = 0;
        pVarPoz->GetReprezentaNaParam(pPromSerija->GetParamSipke(), pPromSerija->GetOkoXose(),
                                      pPromSerija->GetOkoYose(), poli, osnovni, tol, &uKanonskiVar);
        uKanonskiVar.InvertujTransformaciju();
        sipka = CGeometrijaSipke(poli);
        if (poli.DaLiJeLinija(tol)) sipka.SetNormala(pPromSerija->GetLinijaSerije().GetNormaluNaRavan(), tol);
        mgr.closeobj(pVarPoz);
    }
    else
    {
        S4_ASSERT(0);
        mgr.closeent(pSerija);
        return 0;
    }
    mgr.closeent(pSerija);

    const bool saReprezentom = konstantna && m_bNagibDuz;
    CPoliLinija3d razlika;
    bool bResetKuke = false;
    if (!OblikujKraj(sidrenje, sipka, saReprezentom ? &rep : nullptr, razlika, bResetKuke, nPravac)) return 0;
    const int kraj = pocetak ? 1 : 2;

    if (konstantna)
    {
        CTransform nazad = T;
        if (!saReprezentom && nazad.InvertujTransformaciju()) sipka.Transformisi(nazad);
        // The position's series follow the new geometry when the scope ends.
        CBaseManager upis(nullptr, etlLevel1);
        CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije servis(upis, idPozicije);
        auto* pPoz = dynamic_cast<APozicijaSipke*>(upis.getobjW(idPozicije));
        S4_ASSERT(pPoz);
        if (!pPoz) return 0;
        pPoz->SetGeometrijuSipke(sipka);
        if (bResetKuke) pPoz->SetTipKuke(kraj, 0);
        upis.closeobj(pPoz);
        if (saReprezentom)
        {
            if (auto* s = dynamic_cast<CKonstSerijaUosnovi*>(upis.getentW(idSerije)))
            {
                CPodaciReprezentaZaSeriju const& stari = s->GetPodatkeReprezenta();
                CPodaciReprezentaZaSeriju novi(rep, bResetKuke && kraj == 1 ? 0 : stari.GetTipKuke(1),
                                               bResetKuke && kraj == 2 ? 0 : stari.GetTipKuke(2),
                                               stari.GetTipPokazivaca(1), stari.GetTipPokazivaca(2));
                s->SetPodatkeReprezenta(novi);
                upis.closeent(s);
            }
        }
        return 1;
    }

    if (razlika.BrojSegmenata() == 0) return 1;
    razlika.Transformisi(uKanonskiVar);
    SAnchorageRequest zahtev(idSerije, pocetak, razlika, 0);
    CId idVarPoz;
    const int rezultat = ApplyAnchorage(zahtev, idVarPoz, 1, tol);
    if (rezultat && !idVarPoz.IsNull())
    {
        if (auto* pVarPoz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idVarPoz)))
        {
            if (bResetKuke) pVarPoz->SetTipKuke(kraj, 0);
            std::unique_ptr<AEntityIdArray> pNizSerija(pVarPoz->EntityArrayR(1));
            S4_ASSERT(pNizSerija->BrojElemenata() == 1);
            if (pNizSerija->BrojElemenata() == 1) idNovi = pNizSerija->DajId(0);
            mgr.closeobj(pVarPoz);
        }
    }
    return rezultat;
}

bool CPoplOblastiSer::SlobodanBroj(int& broj)
{
    {
        CBaseManager mgr(nullptr, etlLevel1);
        TOtvoreno<COplata> oplata(mgr, m_pPodaci->m_idOplata);
        S4_ASSERT(oplata);
        if (!oplata) return false;
        broj = oplata->GetPrviNekorisceniRedniBrojPozicije();
        if (broj != -1) return true;
    }
    CString poruka;
    poruka.Format(L"$$%s", gPyLang.Do(L"U tekucoj oplati nema mesta za novu poziciju."));
    m_poruke.push_back({poruka, gPyLang.Do(L"Greska"), MB_ICONERROR});
    m_bStop = true;
    return false;
}

CPoliLinija3d const CPoplOblastiSer::NapraviSerijuOtvorenihUzengija(int nPravac,
                                                                    CPodaciSidrenjaSerije const& sidrenje,
                                                                    CPoliLinija3d const& sipka, int naPocetku,
                                                                    double dRazmak, double dDuzina,
                                                                    int nVrsta)
{
    CPodaciZaPoplSerSipki const& p = *m_pPodaci;
    const CToler& tol = Tol();
    CPoliLinija3d uzengija;
    // The leg from its foot to its tip and the end piece from its inner end to the foot.
    const int n = sipka.BrojCvorova();
    if (n < 3) return uzengija;
    const CTacka vrh = sipka.GetCvor(naPocetku ? 0 : n - 1);
    const CTacka stopa = sipka.GetCvor(naPocetku ? 1 : n - 2);
    CTacka unutra = sipka.GetCvor(naPocetku ? 2 : n - 3);
    // An end piece shorter than the stirrup stays whole.
    const double duzinaKomada = (unutra - stopa).Duzina();
    if (CToler::Veci(duzinaKomada, dDuzina, tol))
        unutra = stopa + (unutra - stopa) * (dDuzina / duzinaKomada);
    const CVektor krak = vrh - stopa;
    const CTacka unutra1 = unutra + krak;
    std::vector<CTacka> cvorovi;
    if (nVrsta == 0)
        cvorovi = naPocetku ? std::vector<CTacka>{unutra1, vrh, stopa, unutra}
                            : std::vector<CTacka>{unutra, stopa, vrh, unutra1};
    else
        cvorovi = {stopa, unutra, unutra - krak};
    for (size_t i = 0; i + 1 < cvorovi.size(); i++)
        uzengija.DodajSegment(CDuz(cvorovi[i], cvorovi[i + 1]), TPL_KRAJ, 0, tol);
    // The end piece as it lies in the stirrup.
    CPoliLinija3d komad;
    komad.DodajSegment(naPocetku ? CDuz(stopa, unutra) : CDuz(unutra, stopa), TPL_KRAJ, 0, tol);

    // The series line on this end's edge, moved to cross every stirrup in the middle of its end
    // piece.
    ASegment3d const* ivica = naPocetku ? sidrenje.m_pSegment1 : sidrenje.m_pSegment2;
    if (!ivica) return uzengija;
    const bool prava = ivica->tip() == ASegment3d::SG_DUZ3D;
    const CVektor normala = NormalaOblasti(p);
    CLinijaSerije SL;
    if (prava)
        SL.SetDuz(static_cast<CDuz const&>(*ivica), normala, tol);
    else
        SL.SetLuk(static_cast<CLuk const&>(*ivica), tol);
    double razmak = dRazmak;
    if (m_bNagibPopreko) razmak *= std::cos(p.m_dNagib);
    SL.SetRazmakNaSegmentu(0, razmak);
    {
        const CTacka sredina = stopa + (unutra - stopa) * 0.5;
        int err = 0;
        const CPrava pravaKomada(stopa, unutra, err);
        CDuz duz;
        CLuk luk;
        CTacka X, X2;
        bool ima = false;
        if (SL.GetPoli3d().GetSegment(0, duz, luk, tol) == ASegment3d::SG_DUZ3D)
            ima = duz.PresekSaPravom(pravaKomada, X, tol);
        else if (const int m = luk.PreseciSaPravom(pravaKomada, X, X2, tol); m > 0)
        {
            ima = true;
            if (m == 2 && (X2 - sredina).Duzina() < (X - sredina).Duzina()) X = X2;
        }
        if (ima)
        {
            CTransform pomak;
            pomak.Transliraj(sredina - X);
            SL.Transformisi(pomak);
        }
    }

    CTransform T1, T2;
    const CGeometrijaSipke G1 = Kanonska(uzengija, prava, SL.GetNormaluNaRavan(), T1);
    const CGeometrijaSipke G2 = Kanonska(uzengija, prava, SL.GetNormaluNaRavan(), T2);

    int broj = -1;
    if (!SlobodanBroj(broj)) return uzengija;
    std::unique_ptr<APozicijaSipke> poz =
        NovaPozicija(broj, G1, T1, nVrsta == 1 ? 1 : 0, 0, p.m_strCelik, m_pArmatura->m_strOblArm);

    // Where the line crosses the placed stirrup: at its end piece, else anywhere on it.
    CGeometrijaSipke naMestu = m_bNagibDuz ? G2 : G1;
    const CTransform& nazad = m_bNagibDuz ? T2 : T1;
    naMestu.Transformisi(nazad);
    double ugao = 0, r = 0.5, tLS = 0, tSipka = 0.5;
    int poX = 1, obrnutoZ = 0;
    CDuz reprezent;
    double udeo = komad.Duzina() / uzengija.Duzina();
    if (!SL.ProveriPresekSaSipkom_NadjiUgao(komad, nazad, -1, ugao, r, reprezent, tLS, tSipka, poX, obrnutoZ,
                                            tol))
    {
        SL.ProveriPresekSaSipkom_NadjiUgao(naMestu.GetPoliLinija3d(), nazad, -1, ugao, r, reprezent, tLS,
                                           tSipka, poX, obrnutoZ, tol);
        udeo = 1;
    }
    CKonstSerijaUosnovi* serija =
        NovaKonstSerija(SL, ugao, tLS, tSipka * udeo, r, poX, obrnutoZ, p.m_strStilKote);
    if (m_bNagibPopreko)
    {
        CGeometrijaSipke drugi = G2;
        drugi.Transformisi(T2);
        serija->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(drugi, 0, 0, 0, 0));
    }
    const CId id =
        DodajPozicijuISeriju(p.m_idOplata, std::move(poz), std::unique_ptr<ASerija>(serija), p.m_idLejer);
    if (id.IsNull()) return uzengija;
    m_arrId.Add(CPodaciNapravljeneSerije(id, nPravac));
    m_mapPocPodataka[id] = CCuvaPocPodSerije(razmak, 0);
    return uzengija;
}

void CPoplOblastiSer::NapraviPodeonuSeriju(CPodaciPodeonaSerije const& podaci)
{
    CPodaciZaPoplSerSipki const& p = *m_pPodaci;
    const double S = p.m_dMetaraPoJedinici;
    CLinijaSerije SL;
    SL.SetDuz(podaci.m_duzRaspodele, NormalaOblasti(p), Tol());
    double razmak = 0.15 / S;
    if (podaci.m_bNagibDuz) razmak *= std::cos(p.m_dNagib);
    SL.SetRazmakNaSegmentu(0, razmak);

    CTransform T1, T2;
    const CGeometrijaSipke G1 =
        Kanonska(podaci.m_SipkaUOsnovi, podaci.m_bIvicaPrava, SL.GetNormaluNaRavan(), T1);
    const CGeometrijaSipke G2 =
        Kanonska(podaci.m_SipkaStvarna, podaci.m_bIvicaPrava, SL.GetNormaluNaRavan(), T2);

    int broj = -1;
    if (!SlobodanBroj(broj)) return;
    const int kuka = m_bKuke ? 1 : 0;
    // The true length; the creator transform of the bar in plan.
    std::unique_ptr<APozicijaSipke> poz =
        NovaPozicija(broj, G2, T1, kuka, kuka, p.m_strCelik, m_strOblArmPodeone);

    CGeometrijaSipke naMestu = podaci.m_bNagibDuz ? G2 : G1;
    const CTransform& nazad = podaci.m_bNagibDuz ? T2 : T1;
    naMestu.Transformisi(nazad);
    double ugao = 0, r = 0.5, tLS = 0, tSipka = 0.5;
    int poX = 1, obrnutoZ = 0;
    CDuz reprezent;
    SL.ProveriPresekSaSipkom_NadjiUgao(naMestu.GetPoliLinija3d(), nazad, -1, ugao, r, reprezent, tLS, tSipka,
                                       poX, obrnutoZ, Tol());
    CKonstSerijaUosnovi* serija = NovaKonstSerija(SL, ugao, tLS, tSipka, r, poX, obrnutoZ, p.m_strStilKote);
    if (podaci.m_bNagibPopreko)
    {
        CGeometrijaSipke prvi = G1;
        prvi.Transformisi(T1);
        serija->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(prvi, kuka, kuka, tpBezSimbola, tpBezSimbola));
    }
    const CId id = DodajPozicijuISeriju(p.m_idOplata, std::move(poz), std::unique_ptr<ASerija>(serija),
                                        m_idLejerPodeone);
    if (id.IsNull()) return;
    m_arrIdPodeona.Add(CPodaciNapravljeneSerije(id, podaci.m_nPravac));
    m_mapPocPodatakaPodeona[id] = CCuvaPocPodSerije(razmak, podaci.m_dDuzinaSidrenja);
}

void CPoplOblastiSer::IspostujMaxDuzinuSipke(OCArray<CPodaciNapravljeneSerije>& arrId,
                                             CMapaPocPodataka& mapPocPodataka)
{
    const CPodaciZaPoplSerSipki& p = *m_pPodaci;
    struct SPozicija
    {
        CId id;
        double preklop;
        int pravac;
        CCuvaPocPodSerije poc;
    };

    // 1. The positions of the series of directions without variable positions, each once with
    // the data of its first series.
    std::vector<SPozicija> pozicije;
    std::unordered_set<int64_t> vidjene;
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < arrId.GetSize(); i++)
    {
        S4Entity* e = mgr.getentR(arrId[i].m_id);
        auto* serija = dynamic_cast<ASerija*>(e);
        const CPodaciArmatureSerZaPopl& arm = arrId[i].m_nPravac ? p.m_Armatura1 : p.m_Armatura2;
        if (!serija || !arm.m_bBezVarPoz)
        {
            mgr.closeent(e);
            continue;
        }
        CCuvaPocPodSerije poc;
        if (!mapPocPodataka.Lookup(arrId[i].m_id, poc)) poc = CCuvaPocPodSerije();
        const CId idPozicije = serija->GetParent();
        mgr.closeent(e);
        if (vidjene.insert(idPozicije.AsInt64()).second)
            pozicije.push_back({idPozicije, poc.m_dPreklop, arrId[i].m_nPravac, poc});
    }

    // 2. Each constant position longer than the stock length cut into n equal parts.
    struct SNova
    {
        CId id;
        int pravac;
        CCuvaPocPodSerije poc;
    };
    std::vector<SNova> nove;
    for (const SPozicija& P : pozicije)
    {
        auto* pAPozSipke = dynamic_cast<APozicijaSipke*>(mgr.getobjR(P.id));
        S4_ASSERT(pAPozSipke);
        if (!pAPozSipke) continue;
        const bool konstantna = dynamic_cast<CPozicijaSipke*>(pAPozSipke) != nullptr;
        const double h = pAPozSipke->GetGeometrijuSipke().GetPoliLinija3d().Duzina();
        mgr.closeobj(pAPozSipke);
        if (!konstantna) continue;
        const CPodaciArmatureSerZaPopl& arm = P.pravac ? p.m_Armatura1 : p.m_Armatura2;
        const double l = arm.m_dNabavnaDuzina / p.m_dMetaraPoJedinici;
        const double c = P.preklop;
        if (!(l > c) || !(l > 0.0))
        {
            m_bNabavnaNijeVecaOdPreklopa = true;
            continue;
        }
        int n = (int)std::ceil(h / l);
        if (n < 2) continue;
        if (CToler::Veci(h / n + c, l, Tol())) n = (int)std::ceil(h / (l - c));
        const double t = ((n - 2) * c / 2 + h) / n;

        auto registruj = [&](const CId& id) { nove.push_back({id, P.pravac, P.poc}); };
        CId tekuca = P.id;
        double m = h;
        for (int k = 0; k <= n - 2; k++)
        {
            CId par[2];
            CNastavljanjeArmature::NastavljanjeCelePozicije(t / m, tekuca, c, par, 0);
            if (par[0].IsNull() || par[1].IsNull())
            {
                if (k > 0) registruj(tekuca);
                if (!ImaMestaZaDvePozicije(tekuca)) m_nNenastavljenihPozicija++;
                break;
            }
            registruj(par[0]);
            if (k == n - 2)
            {
                registruj(par[1]);
                break;
            }
            tekuca = par[1];
            auto* pPozSipke = dynamic_cast<APozicijaSipke*>(mgr.getobjR(tekuca));
            S4_ASSERT(pPozSipke);
            if (!pPozSipke) break;
            m = pPozSipke->GetGeometrijuSipke().GetPoliLinija3d().Duzina();
            mgr.closeobj(pPozSipke);
        }
    }
    if (nove.empty()) return;

    // 3. Records of series replaced by the cuts go.
    OCArray<CPodaciNapravljeneSerije> ostaju;
    for (int i = 0; i < arrId.GetSize(); i++)
    {
        S4Entity* e = mgr.getentR(arrId[i].m_id);
        if (dynamic_cast<ASerija*>(e))
            ostaju.Add(arrId[i]);
        else
            mapPocPodataka.RemoveKey(arrId[i].m_id);
        mgr.closeent(e);
    }
    arrId.Copy(ostaju);

    // 4. The series of the new positions join the result with the data of their position.
    for (const SNova& nova : nove)
    {
        auto* pPozSipke = dynamic_cast<APozicijaSipke*>(mgr.getobjR(nova.id));
        S4_ASSERT(pPozSipke);
        if (!pPozSipke) continue;
        std::unique_ptr<AEntityIdArray> serije(pPozSipke->EntityArrayR(1));
        for (int i = 0; serije && i < serije->BrojElemenata(); i++)
        {
            const CId id = serije->DajId(i);
            arrId.Add(CPodaciNapravljeneSerije(id, nova.pravac));
            mapPocPodataka[id] = nova.poc;
        }
        mgr.closeobj(pPozSipke);
    }
}

bool CPoplOblastiSer::ImaMestaZaDvePozicije(const CId& idPozicije) const
{
    CBaseManager mgr(nullptr, etlLevel1);
    CId idOplate;
    if (TOtvoreno<S4Object> poz(mgr, idPozicije); poz) idOplate = poz->GetParent();
    TOtvoreno<COplata> oplata(mgr, idOplate);
    return !oplata || oplata->ImaMestaZaPozicije(2);
}

void CPoplOblastiSer::PrijaviNastavljanjeCelihPozicija()
{
    if (m_bNabavnaNijeVecaOdPreklopa)
    {
        CString poruka;
        poruka.Format(L"$$%s",
                      gPyLang.Do(L"Nabavna duzina nije veca od duzine preklopa; pozicije nisu nastavljene."));
        m_poruke.push_back({poruka, gPyLang.Do(L"Upozorenje"), MB_ICONWARNING});
    }
    if (m_nNenastavljenihPozicija > 0)
    {
        CString poruka;
        poruka.Format(L"$$%s", gPyLang.Do(L"U tekucoj oplati nema mesta za novu poziciju."));
        m_poruke.push_back({poruka, gPyLang.Do(L"Greska"), MB_ICONERROR});
    }
}

void CPoplOblastiSer::PodeliSerijeIPreslozhi(const OCArray<CPodaciNapravljeneSerije>& arrId,
                                             OCArray<CPodaciNapravljeneSerije>& arrOstaju,
                                             CArray<CId, const CId&>& arrDalje,
                                             CArray<CId, const CId&>& arrNove, const CToler& tol)
{
    arrOstaju.RemoveAll();
    CArray<CId, const CId&> sve;
    for (int pravac : {1, 0})
    {
        OCArray<CPodaciNapravljeneSerije> L;
        for (int i = 0; i < arrId.GetSize(); i++)
            if ((arrId[i].m_nPravac != 0) == (pravac != 0)) L.Add(arrId[i]);
        const CPodaciArmatureSerZaPopl& D = pravac ? m_pPodaci->m_Armatura1 : m_pPodaci->m_Armatura2;
        if (D.m_nNastavljanje == -1 || D.m_bBezVarPoz)
        {
            for (int i = 0; i < L.GetSize(); i++)
            {
                arrOstaju.Add(L[i]);
                sve.Add(L[i].m_id);
            }
            continue;
        }
        OCArray<CPodaciNapravljeneSerije> ostaju;
        CArray<CId, const CId&> nove;
        PodeliSerijeIPreslozhi2(L, ostaju, nove, pravac, tol);
        for (int i = 0; i < ostaju.GetSize(); i++)
            arrOstaju.Add(ostaju[i]);
        sve.Append(nove);
        arrNove.Append(nove);
    }

    CArray<CId, const CId&> serije;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < sve.GetSize(); i++)
        {
            S4Entity* e = mgr.getentR(sve[i]);
            if (dynamic_cast<ASerija*>(e)) serije.Add(sve[i]);
            mgr.closeent(e);
        }
    }
    CPodesavanjePolozajaSerija::PodesavanjePolozaja(serije, CMapaPocPodataka(), 0);
    if (m_bKotiraj)
        for (int i = 0; i < serije.GetSize(); i++)
            CKota::KotirajSerijuUOsnovi(serije[i]);
    arrDalje.Copy(sve);
}
