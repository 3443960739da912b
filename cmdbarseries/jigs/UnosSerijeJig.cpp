#include "cmdbarseries/jigs/UnosSerijeJig.h"
#include "cmdbarseries/jigs/DefaultOfsetKotneLinije.h"
#include "command/core/Misc.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/Arx.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

CString Prevod(const wchar_t* tekst)
{
    return CString(gPyLang.Do(tekst));
}

// What a keyword of the boundary step does.
enum EOpcijaGranice
{
    eogNazad,
    eogZamena,
    eogRadijalno,
    eogParalelno,
    eogKraj,
};
} // namespace

CUnosSerijeJig::CUnosSerijeJig(EtipSerije tip) : m_eTip(tip), m_dSacuvanUgao(kNijeSacuvan) {}

int CUnosSerijeJig::Unos()
{
    m_dSacuvanUgao = kNijeSacuvan;
    m_eStanje = esPocetak;
    PredjiNaKorak(esLinijaSvez);
    for (;;)
    {
        int rezultat = -1;
        switch (m_eStanje)
        {
        case esVisina:
            rezultat = KorakVisine();
            break;
        case esGranice:
            rezultat = KorakGranica();
            break;
        default:
            rezultat = KorakLinije();
            break;
        }
        if (rezultat >= 0) return rezultat;
    }
}

void CUnosSerijeJig::PredjiNaKorak(EState korak)
{
    if (m_eStanje != esPocetak) m_istorija.Add(m_eStanje);
    m_eStanje = korak;
    m_sample.m_nizPoli.RemoveAll();
    m_grafika.RemoveAll();
    switch (korak)
    {
    case esVisina:
    {
        CPoliLinija3d poli;
        m_linija.GetGeometrijuZaCrtanje(poli, Tol());
        m_grafika.AddPoliLiniju3d(poli);
        break;
    }
    case esGranice:
        m_granice.RemoveAll();
        if (m_eTip == ePromSerijaUOsnovi || m_eTip == ePromSerijaUPoduznomPreseku)
        {
            CPoliLinija3d obris;
            m_oblast.GetKaoPoli3d(obris, Tol());
            m_grafika.AddPoliLiniju3d(obris);
        }
        else
            PrikaziLinijuIliOkvir();
        break;
    default:
        break;
    }
}

void CUnosSerijeJig::PrikaziLinijuIliOkvir()
{
    CPoliLinija3d poli;
    if (m_linija.GetOznacenaVisina() == 0.0)
        m_linija.GetGeometrijuZaCrtanje(poli, Tol());
    else
        m_linija.GetOkvirZaUnosSegmenataPodele(poli, Tol());
    m_grafika.AddPoliLiniju3d(poli);
}

int CUnosSerijeJig::KorakLinije()
{
    if (m_eTip == ePromSerijaUOsnovi || m_eTip == ePromSerijaUPoduznomPreseku) return KorakOblasti();
    if (!m_unosLinije.Unesi(m_eStanje == esLinijaSvez)) return 0;
    m_linija = m_unosLinije.m_linija;
    if (m_eTip == eKonstSerijaUOsnovi)
    {
        if (!PresekSaSipkom()) return 0;
        PredjiNaKorak(esGranice);
    }
    else
        PredjiNaKorak(esVisina);
    return -1;
}

int CUnosSerijeJig::KorakOblasti()
{
    CUnosOblastiSerijeJig lokalni;
    const bool nastavi = m_unosOblasti.m_obris.BrojSegmenata() > 0;
    if (nastavi) lokalni.PreuzmiUnos(m_unosOblasti);
    const int uneta = lokalni.Unos(nastavi);
    m_bUnetaOblast = 1;
    if (!uneta) return 0;
    if (!m_oblast.Init(lokalni.m_obris, 1, Tol()) || !m_oblast.NapraviLinijuSerije(m_linija, -1.0, Tol(), 0))
    {
        m_bUnetaOblast = 0;
        return 0;
    }
    m_unosOblasti.PreuzmiUnos(lokalni);
    PredjiNaKorak(esGranice);
    return -1;
}

bool CUnosSerijeJig::PresekSaSipkom()
{
    const CPoliLinija3d& sipka = m_geomSipke.GetPoliLinija3d();
    double ugao = 0.0, p = 0.0, tLS = 0.0, tSipka = 0.0;
    int poX = 0, ogledalo = 0;
    CDuz reprezent;
    auto presek = [&](const CLinijaSerije& linija)
    {
        return linija.ProveriPresekSaSipkom_NadjiUgao(sipka, m_transformSipke, -1, ugao, p, reprezent, tLS,
                                                      tSipka, poX, ogledalo, Tol());
    };
    const bool lukParalelno = m_linija.GetTipGeomLinije() == CLinijaSerije::eLuk && !m_linija.GetRadijalno();
    if (lukParalelno)
    {
        CLinijaSerije radijalna = m_linija;
        radijalna.SetRadijalno(1, 0.0, Tol(), 0);
        const double pi = std::numbers::pi;
        if (presek(radijalna) &&
            (CToler::Jednaki(ugao, pi / 2, Tol()) || CToler::Jednaki(ugao, 3 * pi / 2, Tol()) ||
             CToler::Jednaki(ugao, -pi / 2, Tol())))
            m_linija = radijalna;
    }
    int ima = presek(m_linija);
    if (!ima && m_linija.GetTipGeomLinije() == CLinijaSerije::eLuk && !m_linija.GetRadijalno())
    {
        m_linija.SetRadijalno(1, 0.0, Tol(), 0);
        ima = presek(m_linija);
    }
    if (!ima)
    {
        acutPrintf(L"\n%s\n", gPyLang.Do(L"Greska"));
        return false;
    }
    if (m_linija.GetRadijalno())
    {
        const double pi = std::numbers::pi;
        double u = std::fmod(ugao, 2 * pi);
        if (u < 0) u += 2 * pi;
        ugao = u < pi ? pi / 2 : 3 * pi / 2;
    }
    m_linija.SetUgao(ugao, 0.0, Tol(), 1);
    m_linija.SetParamPresekaLS(tLS);
    m_linija.SetParamPresekaSipkePoc(tSipka);
    m_linija.SetParamPresekaSipkeSred(tSipka);
    m_linija.SetParamPresekaSipkeKraj(tSipka);
    m_dParamPreseka = p;
    m_nPresek1 = poX;
    m_nPresek2 = ogledalo;
    return true;
}

int CUnosSerijeJig::KorakVisine()
{
    m_baznaTacka = m_linija.GetTackuZaVucenjeVisine().GetAcGePoint();
    const bool krug = m_linija.GetTipGeomLinije() == CLinijaSerije::eKrug;
    const bool visina = m_eTip == eKonstSerijaUPoduznomPreseku;
    const CString nazad = Prevod(ZA_PREVOD(L"Nazad")), kraj = Prevod(ZA_PREVOD(L"Kraj"));
    CString prompt = L"\n" + Prevod(visina ? ZA_PREVOD(L"Visina serije") : ZA_PREVOD(L"Polozaj drugog reda"));
    if (krug)
        prompt += L":";
    else if (visina)
        prompt += L" (" + nazad + L"):";
    else
        prompt += L" [" + nazad + L"/" + kraj + L"] <" + kraj + L">:";
    setDispPrompt(prompt);
    for (;;)
    {
        const DragStatus status = drag();
        if (status == kCancel) return 0;
        const bool drugiRed = !visina;
        if (status == kNull || (drugiRed && status == kKW1 + 1))
        {
            m_linija.OdrediOdstojanjeDrugogReda0(Tol());
            PredjiNaKorak(esGranice);
            return -1;
        }
        if (status == kKW1 && (drugiRed || !krug))
        {
            PredjiNaKorak(esLinijaNastavak);
            return -1;
        }
        if (status != kNormal) continue;
        if (m_kursor.isEqualTo(m_baznaTacka)) continue;
        if (!m_linija.OdrediVisinuPrekoTacke(CTacka(m_kursor), Tol(), 0)) return -1;
        m_linija.PrimeniKonvencijuZaSerijeSaVisinom(Tol());
        PredjiNaKorak(esGranice);
        return -1;
    }
}

int CUnosSerijeJig::KorakGranica()
{
    const bool oblast = m_eTip == ePromSerijaUOsnovi || m_eTip == ePromSerijaUPoduznomPreseku;
    COblastSerije zamenjena;
    int mapa[4] = {};
    m_bNudiZamenu =
        oblast && m_granice.GetSize() == 0 && m_oblast.MoguSeZamenitiMestaLSiSipke(zamenjena, mapa, Tol());
    m_bNudiRadijalno = m_bNudiParalelno = 0;
    if (CToler::Jednaki(m_dSacuvanUgao, kNijeSacuvan, Tol())) m_dSacuvanUgao = m_linija.GetUgao();
    if (m_linija.GetTipGeomLinije() == CLinijaSerije::eLuk &&
        (m_linija.GetDuzinaVisine() != 0.0 || m_eTip == eKonstSerijaUOsnovi))
    {
        if (!m_linija.GetRadijalno())
            m_bNudiRadijalno = 1;
        else if (m_linija.MozeImatiObaStanjaRadijalnosti(Tol()))
            m_bNudiParalelno = 1;
    }

    const CString kraj = Prevod(ZA_PREVOD(L"Kraj"));
    CString prompt =
        L"\n" + Prevod(ZA_PREVOD(L"Granica izmedju segmenata")) + L" [" + Prevod(ZA_PREVOD(L"Nazad"));
    CString kljucneReci = Prevod(ZA_PREVOD(L"Nazad"));
    std::vector<EOpcijaGranice> opcije{eogNazad};
    auto ponudi = [&](int nudi, const wchar_t* tekst, const wchar_t* rec, EOpcijaGranice opcija)
    {
        if (!nudi) return;
        prompt += L"/" + Prevod(tekst);
        kljucneReci += L" " + Prevod(rec);
        opcije.push_back(opcija);
    };
    ponudi(m_bNudiZamenu, ZA_PREVOD(L"Zamena mesta"), ZA_PREVOD(L"Zamena"), eogZamena);
    ponudi(m_bNudiRadijalno, ZA_PREVOD(L"Radijalno"), ZA_PREVOD(L"Radijalno"), eogRadijalno);
    ponudi(m_bNudiParalelno, ZA_PREVOD(L"Paralelno"), ZA_PREVOD(L"Paralelno"), eogParalelno);
    prompt += L"/" + kraj + L"]<" + kraj + L">:";
    kljucneReci += L" " + kraj;
    opcije.push_back(eogKraj);
    m_strKljucneReci = kljucneReci;
    setDispPrompt(prompt);

    const DragStatus status = drag();
    if (status == kCancel) return 0;
    if (status == kNull)
    {
        Zavrsi();
        return 1;
    }
    if (status == kNormal)
    {
        CDuz duz;
        double q = 0.0;
        if (NadjiBarLiniju(CTacka(m_kursor), duz, q))
        {
            m_granice.Add(q);
            m_grafika.AddLine(duz);
        }
        return -1;
    }
    const int indeks = status - kKW1;
    if (indeks < 0 || indeks >= static_cast<int>(opcije.size())) return -1;
    switch (opcije[indeks])
    {
    case eogNazad:
        if (m_granice.GetSize() > 0)
        {
            m_granice.RemoveAt(m_granice.GetSize() - 1);
            m_grafika.RemoveLast();
        }
        else
        {
            const EState prethodni =
                m_istorija.GetSize() > 0 ? m_istorija[m_istorija.GetSize() - 1] : esLinijaNastavak;
            if (m_istorija.GetSize() > 0) m_istorija.RemoveAt(m_istorija.GetSize() - 1);
            PredjiNaKorak(prethodni == esVisina && m_linija.GetOznacenaVisina() != 0.0 ? esVisina
                                                                                       : esLinijaNastavak);
        }
        return -1;
    case eogZamena:
        m_oblast = zamenjena;
        m_oblast.NapraviLinijuSerije(m_linija, -1.0, Tol(), 0);
        return -1;
    case eogRadijalno:
        m_linija.SetRadijalno(1, 0.0, Tol(), 0);
        m_grafika.RemoveAll();
        PrikaziLinijuIliOkvir();
        return -1;
    case eogParalelno:
        m_linija.SetRadijalno(0, 0.0, Tol(), 0);
        m_linija.SetUgao(m_dSacuvanUgao, 0.0, Tol(), 1);
        m_grafika.RemoveAll();
        PrikaziLinijuIliOkvir();
        return -1;
    case eogKraj:
        Zavrsi();
        return 1;
    }
    return -1;
}

bool CUnosSerijeJig::NadjiBarLiniju(const CTacka& tacka, CDuz& duz, double& q) const
{
    if (m_eTip == ePromSerijaUOsnovi || m_eTip == ePromSerijaUPoduznomPreseku)
        return m_linija.NadjiDuzSegmentaPodKursorom2(tacka, m_oblast, duz, q, Tol()) != 0;
    return m_linija.NadjiDuzSegmentaPodKursorom(tacka, duz, q, Tol()) != 0;
}

void CUnosSerijeJig::Zavrsi()
{
    if (m_eTip == eKonstSerijaUOsnovi)
    {
        const double skala = m_transformSipke.GetScale();
        if (skala != 1.0)
        {
            int segment = 0;
            double u = 0.0;
            const CTacka centar =
                m_linija.GetPoli3d().GetTackuOdParam(m_linija.GetParamPresekaLS(), -1.0, segment, u, Tol());
            CTransform t;
            t.Skaliraj(centar, 1.0 / skala);
            m_linija.Transformisi(t);
        }
    }
    m_linija.NapraviPodeluSegmenata(m_granice, Tol());
    const double ofset = gfnDefaultOfsetKotneLinije(m_eTip);
    if (m_eTip == ePromSerijaUPoduznomPreseku)
        m_oblast.PostaviPolozajKotneLinijeNaDefault(ofset, Tol());
    else
        m_linija.PostaviPolozajKotneLinijeNaDefault(ofset);
}

AcEdJig::DragStatus CUnosSerijeJig::sampler()
{
    if (m_eStanje == esVisina)
    {
        const bool krug = m_linija.GetTipGeomLinije() == CLinijaSerije::eKrug;
        if (m_eTip == eKonstSerijaUPoduznomPreseku)
        {
            setKeywordList(krug ? L"" : gPyLang.Do(L"Nazad"));
            setUserInputControls(static_cast<UserInputControls>(0));
        }
        else
        {
            setKeywordList(Prevod(ZA_PREVOD(L"Nazad")) + L" " + Prevod(ZA_PREVOD(L"Kraj")));
            setUserInputControls(kNullResponseAccepted);
        }
    }
    else if (m_eStanje == esGranice)
    {
        setKeywordList(m_strKljucneReci);
        setUserInputControls(kNullResponseAccepted);
        setSpecialCursorType(kNoSpecialCursor);
    }
    else
        return kNormal;

    AcGePoint3d p = m_kursor;
    const DragStatus status = m_eStanje == esVisina ? acquirePoint(p, m_baznaTacka) : acquirePoint(p);
    if (status != kNormal) return status;
    if (p.isEqualTo(m_kursor)) return kNoChange;
    m_kursor = p;
    return kNormal;
}

Adesk::Boolean CUnosSerijeJig::update()
{
    if (m_eStanje == esVisina)
    {
        m_sample.m_nizPoli.RemoveAll();
        if (m_linija.GetTipGeomLinije() == CLinijaSerije::eKrug)
        {
            CPoliLinija3d krug;
            if (krug.NapraviKrug(CTacka(m_baznaTacka), CTacka(m_kursor), gfnZosaUcs(), Tol()))
                m_sample.m_nizPoli.Add(krug);
        }
    }
    else if (m_eStanje == esGranice)
    {
        m_sample.m_nizPoli.RemoveAll();
        CDuz duz;
        double q = 0.0;
        if (NadjiBarLiniju(CTacka(m_kursor), duz, q))
        {
            CPoliLinija3d poli;
            poli.DodajSegment(duz, TPL_KRAJ, 0, Tol());
            m_sample.m_nizPoli.Add(poli);
        }
    }
    return true;
}
