#include "settings/ReportSettings.h"
#include "coresvc/ZaPrevod.h"
#include "hostcadsvc/PrekidVerzije.h"
#include "hostcadsvc/ZapisPolja.h"
#include "settings/ConfigSet.h"
#include "coresvc/FileUtil.h"
#include "coresvc/Path.h"
#include "coresvc/Translator.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>

namespace
{
// A header word in the report language.
CString Rec(const wchar_t* tekst)
{
    return gPySubLang.Do(tekst);
}

// "[kom]", the second header of counts.
CString Komada()
{
    return L"[" + Rec(ZA_PREVOD(L"kom")) + L"]";
}

const CComplexUnit kMetar(CMeasurementUnit(0, 0));
const CComplexUnit kMilimetar(CMeasurementUnit(2, 0));
const CComplexUnit kKvadratniMetar(CMeasurementUnit(0, 1));
const CComplexUnit kKilogram(CMeasurementUnit(0, 3));

// The common start of a built-in table: its title, left aligned, and no columns.
void Pocni(CFormatTabele& t, const wchar_t* naslov)
{
    t.m_strNaslov = Rec(naslov);
    t.m_nRavnanjeNaslova = 0;
    t.m_Kolone.RemoveAll();
}

void Ukupno(CFormatTabele& t)
{
    t.m_Rekapitulacija.m_strTekstZbira = Rec(ZA_PREVOD(L"Ukupno"));
}

// Appends a built-in column with its first header; the caller sets the rest.
CFormatKolone& Dodaj(CFormatTabele& t, ETipTabele tip, int sadrzaj, double sirina, const CString& naslov)
{
    CFormatKolone k = CReportSettings::NovaKolona(tip, sadrzaj, sirina);
    k.m_strNaslov = naslov;
    t.m_Kolone.Add(k);
    return t.m_Kolone[t.m_Kolone.GetSize() - 1];
}

// The count column "n" [kom] of that content and alignment.
void Komadi(CFormatTabele& t, ETipTabele tip, int sadrzaj, int ravnanje)
{
    CFormatKolone& n = Dodaj(t, tip, sadrzaj, 0.01, L"n");
    n.m_strNaslov2 = Komada();
    n.m_nRavnanje = ravnanje;
}

// The mark and count columns that open the specifier and BAMTEC tables.
void OznakaIKomadi(CFormatTabele& t, ETipTabele tip, int ravnanjeKomada)
{
    Dodaj(t, tip, 0, 0.02, Rec(ZA_PREVOD(L"ozn"))).m_nRavnanje = 1;
    Komadi(t, tip, 1, ravnanjeKomada);
}

// A measured column: its unit, which heads it "[symbol]", 2 decimals, right aligned.
struct SMerena
{
    int sadrzaj;
    CString naslov;
    const CComplexUnit& jedinica;
};

void Merene(CFormatTabele& t, ETipTabele tip, double sirina, std::initializer_list<SMerena> kolone)
{
    for (const SMerena& m : kolone)
    {
        CFormatKolone& k = Dodaj(t, tip, m.sadrzaj, sirina, m.naslov);
        k.m_JedinicaMere.m_Jedinica = m.jedinica;
        k.m_strNaslov2 = L"[" + m.jedinica.Symbol() + L"]";
        k.m_nBrojDecimala = 2;
        k.m_nRavnanje = 2;
    }
}

// The formats of the table types, by type.
CFormatTabele CReportSettings::*const kFormati[kBrojTipovaTabela] = {
    &CReportSettings::m_SpecSipke,
    &CReportSettings::m_RekapSipke,
    &CReportSettings::m_SpecMreze,
    &CReportSettings::m_RekapMreze,
    &CReportSettings::m_PlanSecenjaMreze,
    &CReportSettings::m_SpecPlanaSecenja,
    &CReportSettings::m_RekapSipkeSNIP,
    &CReportSettings::m_TablicaSpecifikatora,
    &CReportSettings::m_SpecSipke2,
    &CReportSettings::m_RekapSipkePoOpl,
    &CReportSettings::m_TablicaBamTeca,
    &CReportSettings::m_RekapMrezePoOpl,
    &CReportSettings::m_RekapNavojaISpojnica,
    &CReportSettings::m_TablicaSpecifMrezePres,
    &CReportSettings::m_SpecMreze2,
};

int Indeks(ETipTabele tip)
{
    return tip >= 1 && tip < kBrojTipovaTabela ? (int)tip : 0;
}
} // namespace

CReportSettings::CReportSettings()
{
    DefaultFmtTab_SpecSipke(m_SpecSipke);
    DefaultFmtTab_SpecSipke(m_SpecSipke2);
    DefaultFmtTab_RekapSipke(m_RekapSipke, ZA_PREVOD(L"Sipke - rekapitulacija"));
    DefaultFmtTab_RekapNavojaISpojnica(m_RekapNavojaISpojnica);
    DefaultFmtTab_RekapSipke(m_RekapSipkePoOpl, ZA_PREVOD(L"Sipke - rekapitulacija oplate"));
    DefaultFmtTab_SpecMreze(m_SpecMreze, eSpecifikacijaMreze);
    DefaultFmtTab_SpecMreze(m_SpecMreze2, eSpecifikacijaMreze2);
    DefaultFmtTab_RekapMreze(m_RekapMreze, eRekapitulacijaMreze);
    DefaultFmtTab_PlanSecenjaMreze(m_PlanSecenjaMreze);
    DefaultFmtTab_m_SpecPlanaSecenja(m_SpecPlanaSecenja);
    DefaultFmtTab_RekapSipkeSNIP(m_RekapSipkeSNIP);
    DefaultFmtTab_m_TablicaSpecifikatora(m_TablicaSpecifikatora);
    DefaultFmtTab_m_TablicaBamTeca(m_TablicaBamTeca);
    DefaultFmtTab_RekapMreze(m_RekapMrezePoOpl, eRekapitulacijaMrezePoOpl);
    DefaultFmtTab_m_TablicaSpecifMrezePres(m_TablicaSpecifMrezePres);
    m_TabelaPodupiraca.SetDefault();
    m_nZastavice = PodrazumevaneZastavice();
    m_strUkupno = Rec(ZA_PREVOD(L"Ukupno"));
    m_strNetoTezina = Rec(ZA_PREVOD(L"Neto tezina (bez traka i spirala za namotavanje)"));
    m_strBrutoTezina = Rec(ZA_PREVOD(L"Bruto tezina (sa trakama i spiralama za namotavanje)"));
}

void CReportSettings::Reset()
{
    m_Format = CPaperFormat();
    m_Margine = CPaperMargins();
    m_Zaglavlje.Reset();
}

// ---- Paper and margins ----

void CReportSettings::SetPaperFormat(EPaperStandard standard)
{
    m_Format.SetSize(CPaperSize(standard));
    m_Margine.AdjustMargins(m_Format);
}

void CReportSettings::SetIsStandardPaperFormat(bool standard)
{
    const CPaperSize& size = m_Format.GetSize();
    const double w = size.GetWidth(), h = size.GetHeight();
    m_Format.SetSize(standard ? CPaperSize(CPaperSize::StdMatch(w, h)) : CPaperSize(w, h));
    m_Margine.AdjustMargins(m_Format);
}

void CReportSettings::SetCustomPaperWidth(double width)
{
    m_Format.GetSize().SetCustomWidth(width);
    m_Margine.AdjustMargins(m_Format);
}

void CReportSettings::SetCustomPaperHeight(double height)
{
    m_Format.GetSize().SetCustomHeight(height);
    m_Margine.AdjustMargins(m_Format);
}

void CReportSettings::SetPaperOrientation(EPaperOrientation orientation)
{
    m_Format.SetOrientation(orientation);
    m_Margine.AdjustMargins(m_Format);
}

void CReportSettings::SetMargin(EMarginType tip, double vrednost)
{
    m_Margine.SetMargin(tip, vrednost);
    m_Margine.AdjustMargins(tip, m_Format);
}

double CReportSettings::GetFreeWidth() const
{
    return GetPaperWidth() - GetMarginLeft() - GetMarginRight();
}

double CReportSettings::GetFreeHeight() const
{
    return GetPaperHeight() - GetMarginBottom() - GetMarginTop() - GetHeaderHeight() - GetTitleHeight();
}

// ---- Values that can be kept ----

namespace
{
// Whether a part writes only finite reals within kNajvecaVrednost.
template <class T> bool KonacanDeo(const T& deo)
{
    AcDbDxfFiler filer;
    filer.setCheckOnly(true);
    deo.WriteToDXF(&filer);
    return !filer.nonFinite() && filer.largestReal() <= CReportSettings::kNajvecaVrednost;
}

bool StraneIMargine(const CPaperFormat& format, const CPaperMargins& margine)
{
    const double m[] = {margine.GetLeft(), margine.GetRight(), margine.GetTop(), margine.GetBottom(),
                        margine.GetHeader()};
    return std::all_of(std::begin(m), std::end(m), [](double v) { return v >= 0; }) &&
           format.GetRealWidth() > 0 && format.GetRealHeight() > 0 && format.HasFreeSpace(margine);
}

// Applies f to each part of the settings with the same part of other settings.
template <class S, class D, class F> void Delovi(S& s, D& d, F f)
{
    f(s.m_Format, d.m_Format);
    f(s.m_Margine, d.m_Margine);
    f(s.m_Zaglavlje, d.m_Zaglavlje);
    f(s.m_BojeIFontovi, d.m_BojeIFontovi);
    f(s.m_TabelaPodupiraca, d.m_TabelaPodupiraca);
    for (int tip = 0; tip < 15; ++tip)
        f(s.FormatTabele(ETipTabele(tip)), d.FormatTabele(ETipTabele(tip)));
}
} // namespace

bool CReportSettings::Ispravna() const
{
    bool ispravna = StraneIMargine(m_Format, m_Margine);
    Delovi(*this, *this, [&](const auto& deo, const auto&) { ispravna = ispravna && KonacanDeo(deo); });
    return ispravna;
}

int CReportSettings::PopraviVrednosti()
{
    const CReportSettings ugradjena;
    int popravljeno = 0;
    Delovi(*this, ugradjena,
           [&](auto& deo, const auto& ugradjen)
           {
               if (KonacanDeo(deo)) return;
               deo = ugradjen;
               ++popravljeno;
           });
    if (!StraneIMargine(m_Format, m_Margine))
    {
        m_Format = ugradjena.m_Format;
        m_Margine = ugradjena.m_Margine;
        ++popravljeno;
    }
    return popravljeno;
}

// ---- Table formats ----

CFormatTabele& CReportSettings::FormatTabele(ETipTabele tip)
{
    return this->*kFormati[Indeks(tip)];
}

const CFormatTabele& CReportSettings::FormatTabele(ETipTabele tip) const
{
    return this->*kFormati[Indeks(tip)];
}

CString CReportSettings::DajNaslov(ETipTabele tip)
{
    switch (tip)
    {
    case eSpecPlanaSecenja:
        return ZA_PREVOD(L"Specifikacija plana secenja");
    case eTablicaSpecifikatora:
        return ZA_PREVOD(L"Tablica specifikatora");
    case eTablicaBamTeca:
        return ZA_PREVOD(L"Tablica BamTeca");
    case eTablicaSpecifMrezeUPopr:
        return ZA_PREVOD(L"Tablica specifikatora mreze u preseku");
    default:
        return L"";
    }
}

CFormatKolone CReportSettings::NovaKolona(ETipTabele tip, int sadrzaj, double sirina)
{
    CFormatKolone k(tip);
    if (k.m_pSadrzaj->Sadrzaj() != sadrzaj) k.m_pSadrzaj->PostaviSadrzaj(sadrzaj);
    k.m_dSirina = sirina == 0 ? k.m_pSadrzaj->DefaultSirina() : sirina;
    const CComplexUnit jedinica = k.m_pSadrzaj->DefaultJedinicaMere();
    k.m_JedinicaMere.m_Jedinica = jedinica;
    const bool imaJedinicu = jedinica.GetUp().m_kind != -1;
    k.m_nRavnanje = imaJedinicu ? 2 : 1;
    k.m_nBrojDecimala = k.m_pSadrzaj->DefaultBrojDecimala();
    if (imaJedinicu)
        k.m_strNaslov2 = L"[" + jedinica.Symbol() + (jedinica.GetDown().m_kind == 0 ? L"'" : L"") + L"]";
    return k;
}

void CReportSettings::DefaultFmtTab_SpecSipke(CFormatTabele& t)
{
    const ETipTabele s = eSpecifikacijaSipke;
    Pocni(t, ZA_PREVOD(L"Sipke - specifikacija"));
    Dodaj(t, s, 0, 0.008, Rec(ZA_PREVOD(L"ozn")));
    Dodaj(t, s, 1, -1, Rec(ZA_PREVOD(L"oblik i mere")));
    Dodaj(t, s, 2, 0.0125, L"%%c");
    Dodaj(t, s, 4, 0.024, L"lg");
    CFormatKolone& n = Dodaj(t, s, 5, 0.019, L"n");
    n.m_strNaslov2 = Komada();
    n.m_nRavnanje = 2;
    Dodaj(t, s, 6, 0.024, L"lgn");
    Dodaj(t, s, 9, 0.024, Rec(ZA_PREVOD(L"Napomena")));
}

void CReportSettings::DefaultFmtTab_RekapSipke(CFormatTabele& t, const wchar_t* naslov)
{
    const ETipTabele r = eRekapitulacijaSipke;
    Pocni(t, naslov);
    Ukupno(t);
    Dodaj(t, r, 0, 0.02, L"%%c").m_strNaslov2 = L"[mm]";
    Dodaj(t, r, 1, 0.06, L"lgn");
    Dodaj(t, r, 2, 0.04, Rec(ZA_PREVOD(L"Jedinicna tezina")));
    Dodaj(t, r, 3, -1, Rec(ZA_PREVOD(L"Tezina")));
}

void CReportSettings::DefaultFmtTab_RekapNavojaISpojnica(CFormatTabele& t)
{
    const ETipTabele r = eRekapitulacijaSipke2;
    Pocni(t, ZA_PREVOD(L"Navoji i spojnice - rekapitulacija"));
    Ukupno(t);
    Dodaj(t, r, 0, 0.02, L"%%c").m_strNaslov2 = L"[mm]";
    Dodaj(t, r, 15, 0.06, L"Navoji").m_strNaslov2 = Komada();
    Dodaj(t, r, 12, 0.04, Rec(ZA_PREVOD(L"Spojnice"))).m_strNaslov2 = Komada();
}

void CReportSettings::DefaultFmtTab_RekapSipkeSNIP(CFormatTabele& t)
{
    const ETipTabele r = eRekapitulacijaSipkeSNIP;
    Pocni(t, ZA_PREVOD(L"Sipke - rekapitulacija (SNIP)"));
    Ukupno(t);
    Dodaj(t, r, 0, 0.02, Rec(ZA_PREVOD(L"Oznaka"))).m_strNaslov2 = L"";
    CFormatKolone& armatura =
        Dodaj(t, r, 1, 0.01, Rec(ZA_PREVOD(L"Armatura")) + L" [" + kKilogram.Symbol() + L"]");
    armatura.m_strNaslov2 = L"";
    armatura.m_strNaslovPodkolona = Rec(ZA_PREVOD(L"Precnik"));
    armatura.m_strNaslovZbira = Rec(ZA_PREVOD(L"Ukupno"));
    armatura.m_dSirinaPodkolone = 0.02;
    armatura.m_nBrojDecimala = 1;
    CFormatKolone& beton = Dodaj(t, r, 2, 0.02, Rec(ZA_PREVOD(L"Beton")));
    beton.m_strNaslovZbira = Rec(ZA_PREVOD(L"Ukupno"));
    beton.m_dSirinaPodkolone = 0.03;
}

void CReportSettings::DefaultFmtTab_SpecMreze(CFormatTabele& t, ETipTabele tip)
{
    Pocni(t, tip == eSpecifikacijaMreze ? ZA_PREVOD(L"Mreze - specifikacija")
                                        : ZA_PREVOD(L"Mreze - specifikacija 2"));
    Ukupno(t);
    Dodaj(t, tip, 0, 0.036, Rec(ZA_PREVOD(L"Pozicija")));
    Dodaj(t, tip, 1, 0.018, Rec(ZA_PREVOD(L"Oznaka mreze")));
    Dodaj(t, tip, 2, 0.018, L"B");
    Dodaj(t, tip, 3, 0.018, L"L");
    Dodaj(t, tip, 4, 0.018, L"n").m_nRavnanje = 2;
    if (tip == eSpecifikacijaMreze)
    {
        Dodaj(t, tip, 5, 0.024, Rec(ZA_PREVOD(L"Jedinicna tezina")));
        Dodaj(t, tip, 6, 0.024, Rec(ZA_PREVOD(L"Ukupna tezina")));
        Dodaj(t, tip, 7, -1, Rec(ZA_PREVOD(L"Napomena")));
    }
    else
        Dodaj(t, tip, 10, 0.036, Rec(ZA_PREVOD(L"oblik i mere")));
}

void CReportSettings::DefaultFmtTab_RekapMreze(CFormatTabele& t, ETipTabele tip)
{
    Pocni(t, tip == eRekapitulacijaMreze ? ZA_PREVOD(L"Mreze - rekapitulacija")
                                         : ZA_PREVOD(L"Mreze - rekapitulacija oplate"));
    Ukupno(t);
    Dodaj(t, tip, 0, 0.018, Rec(ZA_PREVOD(L"Oznaka mreze")));
    Dodaj(t, tip, 1, 0.018, L"B");
    Dodaj(t, tip, 2, 0.018, L"L");
    Dodaj(t, tip, 3, 0.018, L"n").m_nRavnanje = 2;
    Dodaj(t, tip, 4, 0.024, Rec(ZA_PREVOD(L"Jedinicna tezina")));
    Dodaj(t, tip, 5, -1, Rec(ZA_PREVOD(L"Ukupna tezina celih tabli")));
    Dodaj(t, tip, 6, -1, Rec(ZA_PREVOD(L"Neto ugradjena tezina")));
}

void CReportSettings::DefaultFmtTab_PlanSecenjaMreze(CFormatTabele& t)
{
    const CFormatKolone k(ePlanSecenjaMreze);
    t.m_strNaslov = Rec(ZA_PREVOD(L"Mreze - plan secenja"));
    t.m_Kolone.RemoveAll();
    t.m_Kolone.Add(k);
    t.m_Kolone.Add(k);
}

void CReportSettings::DefaultFmtTab_m_SpecPlanaSecenja(CFormatTabele& t)
{
    const ETipTabele s = eSpecPlanaSecenja;
    Pocni(t, DajNaslov(s));
    CFormatKolone& podaci = Dodaj(t, s, 0, -1, Rec(ZA_PREVOD(L"Podaci")));
    podaci.m_strNaslov2 = L"";
    podaci.m_nRavnanje = 1;
    podaci.m_strSablonOpisa = L"%%c%f - %a";
    Merene(t, s, 0.02, {{0, Rec(ZA_PREVOD(L"Trans. duz.")), kMetar}});
    t.m_Kolone[1].m_strSablonOpisa = L"%dt(%p%)";
    const struct
    {
        const wchar_t* naslov;
        const wchar_t* sablon;
    } opisi[] = {{ZA_PREVOD(L"Nacin sec."), L"%n"}, {ZA_PREVOD(L"Br. ponav."), L"%k"}};
    for (const auto& o : opisi)
    {
        CFormatKolone& k = Dodaj(t, s, 0, 0.02, Rec(o.naslov));
        k.m_strNaslov2 = L"";
        k.m_nRavnanje = 1;
        k.m_strSablonOpisa = o.sablon;
    }
    Dodaj(t, s, 4, 0.04, Rec(ZA_PREVOD(L"Oplata"))).m_nRavnanje = 1;
    Dodaj(t, s, 6, 0.02, Rec(ZA_PREVOD(L"ozn"))).m_nRavnanje = 1;
    Komadi(t, s, 8, 1);
    Merene(t, s, 0.02, {{9, Rec(ZA_PREVOD(L"Duzina")), kMetar}});
}

void CReportSettings::DefaultFmtTab_m_TablicaSpecifikatora(CFormatTabele& t)
{
    const ETipTabele s = eTablicaSpecifikatora;
    Pocni(t, DajNaslov(s));
    OznakaIKomadi(t, s, 1);
    Merene(t, s, 0.02,
           {{2, Rec(ZA_PREVOD(L"Duzina")), kMetar},
            {3, L"r", kMetar},
            {4, L"l", kMetar},
            {5, Rec(ZA_PREVOD(L"Duzina sipke")), kMetar},
            {6, Rec(ZA_PREVOD(L"Ukupna duzina")), kMetar}});
}

void CReportSettings::DefaultFmtTab_m_TablicaSpecifMrezePres(CFormatTabele& t)
{
    const ETipTabele s = eTablicaSpecifMrezeUPopr;
    Pocni(t, DajNaslov(s));
    OznakaIKomadi(t, s, 1);
    Merene(t, s, 0.02,
           {{2, Rec(ZA_PREVOD(L"Duzina")), kMetar},
            {3, Rec(ZA_PREVOD(L"Upravna duzina")), kMetar},
            {4, Rec(ZA_PREVOD(L"Povrsina")), kKvadratniMetar}});
}

void CReportSettings::DefaultFmtTab_m_TablicaBamTeca(CFormatTabele& t)
{
    const ETipTabele s = eTablicaBamTeca;
    Pocni(t, DajNaslov(s));
    OznakaIKomadi(t, s, 2);
    Dodaj(t, s, 2, 0.02, Rec(ZA_PREVOD(L"Precnik"))).m_nRavnanje = 2;
    Dodaj(t, s, 3, 0.02, L"Vrsta armature").m_nRavnanje = 1;
    Dodaj(t, s, 4, 0.02, L"Oblik sipke").m_nRavnanje = 2;
    Merene(t, s, 0.02,
           {{5, Rec(ZA_PREVOD(L"Duzina sipke")), kMilimetar},
            {6, Rec(ZA_PREVOD(L"Ukupna duzina")), kMilimetar},
            {8, Rec(ZA_PREVOD(L"Tezina pozicije")), kKilogram}});
}

// ---- Flags ----

void CReportSettings::PreuzmiStareZastavice(int stare)
{
    if ((stare & 0xF) == 0xF)
        PostaviSpecSipakaNaOsnovuPovijenosti(0);
    else
    {
        PostaviSpecSipakaNaOsnovuPovijenosti(1);
        PostaviPraveSipkeUSpec1((stare >> 3) & 1);
    }
    PostaviZvezdicuZaPovijeneSpec1((stare >> 4) & 1);
    PostaviZvezdicuZaPovijeneSpec2((stare >> 5) & 1);
}

// ---- Comparison and CRCs ----

bool CReportSettings::AreEqual(const CReportSettings& a, const CReportSettings& b)
{
    if (&a == &b) return true;
    if (a.m_Format != b.m_Format || a.m_Margine != b.m_Margine ||
        !CRepZaglavlje::AreEqual(a.m_Zaglavlje, b.m_Zaglavlje) || a.m_BojeIFontovi != b.m_BojeIFontovi ||
        a.m_TabelaPodupiraca != b.m_TabelaPodupiraca)
        return false;
    for (CFormatTabele CReportSettings::*f : kFormati)
        if (a.*f != b.*f) return false;
    return a.m_strUkupno == b.m_strUkupno && a.m_strNetoTezina == b.m_strNetoTezina &&
           a.m_strBrutoTezina == b.m_strBrutoTezina &&
           a.m_bRekapSipkeIspredSpec == b.m_bRekapSipkeIspredSpec &&
           a.m_bRekapMrezeIspredSpec == b.m_bRekapMrezeIspredSpec && a.m_bZaobljenost == b.m_bZaobljenost &&
           a.m_bSveDuzinePromenljivihSeg == b.m_bSveDuzinePromenljivihSeg &&
           a.m_bRadijalnoObelezavanjeLukova == b.m_bRadijalnoObelezavanjeLukova &&
           a.m_bObelezavanjePrecnikaPovijanja == b.m_bObelezavanjePrecnikaPovijanja &&
           a.m_bPolarnoObelezavanjeKosihSeg == b.m_bPolarnoObelezavanjeKosihSeg &&
           a.m_bUlaziSpecSipke == b.m_bUlaziSpecSipke && a.m_bUlaziRekapSipke == b.m_bUlaziRekapSipke &&
           a.m_bUlaziRekapMreze == b.m_bUlaziRekapMreze && a.m_bUlaziSpecMreze == b.m_bUlaziSpecMreze &&
           a.m_bUlaziSpecMreze2 == b.m_bUlaziSpecMreze2 &&
           a.m_bUlaziPlanSecenjaMreze == b.m_bUlaziPlanSecenjaMreze &&
           a.m_bUlaziSpecPlanaSecenja == b.m_bUlaziSpecPlanaSecenja &&
           a.m_bUlaziSpecSipke2 == b.m_bUlaziSpecSipke2 &&
           a.m_bUlaziRekapSipkeSNIP == b.m_bUlaziRekapSipkeSNIP &&
           a.m_bUlaziRekapSipkePoOpl == b.m_bUlaziRekapSipkePoOpl &&
           a.m_bUlaziRekapMrezePoOpl == b.m_bUlaziRekapMrezePoOpl &&
           a.m_bUlaziRekapNavojaISpojnica == b.m_bUlaziRekapNavojaISpojnica &&
           a.m_bSpecPlanaSecenjaRazdvojeno == b.m_bSpecPlanaSecenjaRazdvojeno &&
           a.m_bNovaStranaSpecPlanaSecenja == b.m_bNovaStranaSpecPlanaSecenja &&
           a.m_bNovaStranaRekapSipkePoOpl == b.m_bNovaStranaRekapSipkePoOpl &&
           a.m_bNovaStranaRekapMrezePoOpl == b.m_bNovaStranaRekapMrezePoOpl &&
           a.m_bNovaStranaSpecSipke == b.m_bNovaStranaSpecSipke &&
           a.m_bNovaStranaSpecMreze == b.m_bNovaStranaSpecMreze &&
           a.m_bNovaStranaPlanSecenjaMreze == b.m_bNovaStranaPlanSecenjaMreze &&
           a.m_nZastavice == b.m_nZastavice;
}

bool CReportSettings::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    bool doprinos = false;
    auto clan = [&](const APartialCrcCalc& c) { doprinos = c.PartialToFiler(grupa, filer) || doprinos; };
    clan(m_Format);
    clan(m_Margine);
    clan(m_BojeIFontovi);
    for (const CFormatTabele* t :
         {&m_SpecSipke, &m_RekapSipke, &m_RekapNavojaISpojnica, &m_SpecMreze, &m_SpecMreze2, &m_RekapMreze,
          &m_PlanSecenjaMreze, &m_SpecPlanaSecenja, &m_TablicaSpecifikatora, &m_TablicaSpecifMrezePres,
          &m_TablicaBamTeca, &m_SpecSipke2, &m_RekapSipkePoOpl, &m_RekapSipkeSNIP})
        clan(*t);
    clan(m_TabelaPodupiraca);
    clan(m_RekapMrezePoOpl);
    CZapisPolja::CFilerPisac pisac(filer);
    for (int v : {m_bRekapSipkeIspredSpec,
                  m_bRekapMrezeIspredSpec,
                  m_bZaobljenost,
                  m_bUlaziRekapSipkeSNIP,
                  m_bSveDuzinePromenljivihSeg,
                  m_bRadijalnoObelezavanjeLukova,
                  m_bUlaziSpecSipke,
                  m_bUlaziRekapSipke,
                  m_bUlaziRekapNavojaISpojnica,
                  m_bUlaziRekapMreze,
                  m_bUlaziSpecMreze,
                  m_bUlaziSpecMreze2,
                  m_bUlaziPlanSecenjaMreze,
                  m_bUlaziSpecPlanaSecenja,
                  m_bSpecPlanaSecenjaRazdvojeno,
                  m_bNovaStranaSpecPlanaSecenja,
                  m_bUlaziSpecSipke2,
                  m_bUlaziRekapSipkePoOpl,
                  m_bObelezavanjePrecnikaPovijanja,
                  m_bPolarnoObelezavanjeKosihSeg,
                  m_bUlaziRekapMrezePoOpl,
                  m_bNovaStranaRekapSipkePoOpl,
                  m_bNovaStranaRekapMrezePoOpl,
                  m_bNovaStranaSpecSipke,
                  m_bNovaStranaSpecMreze,
                  m_bNovaStranaPlanSecenjaMreze,
                  m_nZastavice})
        doprinos = pisac(v) || doprinos;
    return doprinos;
}

// ---- The record ----

template <class O, class Op> bool CReportSettings::Polja(O& o, Op& op, int v)
{
    // The items that version od added.
    auto od = [&](int od, auto&... polja) { return v < od || (op(polja) && ...); };
    // Versions 17 to 26 held an older flags word; no writer writes it.
    auto stareZastavice = [&]
    {
        if (v < 17 || v > 26) return true;
        int stare = 0;
        if (!op(stare)) return false;
        if constexpr (!std::is_const_v<O>) o.PreuzmiStareZastavice(stare);
        return true;
    };
    // Versions 10 to 17 held three captions of an earlier design, read and dropped.
    auto stariNatpisi = [&]
    {
        CString a, b, c;
        return v < 10 || v > 17 || (op(a) && op(b) && op(c));
    };
    // In a drawing the include option of the second bar schedule precedes its format.
    auto spec2 = [&]
    {
        if constexpr (ZapisVrednosti::UFileru<Op>)
            return od(16, o.m_SpecSipke2, o.m_bUlaziSpecSipke2);
        else
            return od(16, o.m_bUlaziSpecSipke2, o.m_SpecSipke2);
    };
    return od(31, o.m_bSpecPlanaSecenjaRazdvojeno) && od(30, o.m_SpecMreze2, o.m_bUlaziSpecMreze2) &&
           od(29, o.m_bNovaStranaSpecPlanaSecenja) && od(28, o.m_TablicaSpecifMrezePres) &&
           od(27, o.m_nZastavice) && od(26, o.m_bUlaziRekapNavojaISpojnica, o.m_RekapNavojaISpojnica) &&
           od(25, o.m_bNovaStranaSpecSipke, o.m_bNovaStranaSpecMreze, o.m_bNovaStranaPlanSecenjaMreze) &&
           od(24, o.m_bNovaStranaRekapSipkePoOpl, o.m_bNovaStranaRekapMrezePoOpl) &&
           od(23, o.m_RekapMrezePoOpl, o.m_bUlaziRekapMrezePoOpl) &&
           od(22, o.m_bPolarnoObelezavanjeKosihSeg) && od(21, o.m_bObelezavanjePrecnikaPovijanja) &&
           od(20, o.m_strNetoTezina, o.m_strBrutoTezina, o.m_TablicaBamTeca) &&
           od(19, o.m_RekapSipkePoOpl, o.m_bUlaziRekapSipkePoOpl) && stareZastavice() && spec2() &&
           od(15, o.m_TablicaSpecifikatora, o.m_strUkupno) &&
           od(14, o.m_bSveDuzinePromenljivihSeg, o.m_bRadijalnoObelezavanjeLukova) &&
           od(13, o.m_bUlaziSpecSipke, o.m_bUlaziRekapSipke, o.m_bUlaziRekapMreze, o.m_bUlaziSpecMreze,
              o.m_bUlaziPlanSecenjaMreze, o.m_bUlaziSpecPlanaSecenja, o.m_bUlaziSpecSipke2) &&
           od(12, o.m_bUlaziRekapSipkeSNIP) && od(11, o.m_RekapSipkeSNIP) && stariNatpisi() &&
           od(10, o.m_SpecPlanaSecenja) && od(9, o.m_bZaobljenost) &&
           od(8, o.m_bRekapSipkeIspredSpec, o.m_bRekapMrezeIspredSpec) && od(7, o.m_TabelaPodupiraca) &&
           od(6, o.m_PlanSecenjaMreze) && od(5, o.m_SpecMreze, o.m_RekapMreze) && od(4, o.m_RekapSipke) &&
           od(3, o.m_SpecSipke) && od(2, o.m_BojeIFontovi) && od(1, o.m_Format, o.m_Margine, o.m_Zaglavlje);
}

template <class Op> bool CReportSettings::Citaj(CReportSettings& o, Op& citac, int verzija)
{
    o.m_bNovaStranaSpecPlanaSecenja = 0;
    o.m_bSpecPlanaSecenjaRazdvojeno = 1;
    o.m_nZastavice = PodrazumevaneZastavice();
    // Values no report can use refuse the record.
    return Polja(o, citac, verzija) && citac.Uslov(o.Ispravna());
}

template class TZapis<CReportSettings>;

Acad::ErrorStatus CReportSettings::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(filer, *this, kCurrentVersionNumber, OsnovaZapisa::Citanje<CReportSettings>(),
                              __FILE__, __LINE__,
                              [](int) { PrijaviPrekidVerzije(L"ReportSettings", __LINE__); });
}

// ---- The named set-ups ----

CTabelaHartija::~CTabelaHartija()
{
    Reset();
}

CString CTabelaHartija::GetDefaultName()
{
    return gPyLang.Do(ZA_PREVOD(L"Default"));
}

CString CTabelaHartija::ImeFajla()
{
    return GetLocalPath() + L"Stavrix7.$har";
}

bool CTabelaHartija::LoadFromFile()
{
    Reset();
    const CString put = ImeFajla();
    // A file with bytes past the set-ups did not read either.
    const bool procitan = ConfigSetDetail::UcitajCeo(*this, put);
    m_bFajlNecitljiv = !procitan && !file_util::SetAsideDamaged(put);
    return procitan;
}

bool CTabelaHartija::SaveToFile() const
{
    return !m_bFajlNecitljiv && CFilerUser::SaveToFile(ImeFajla());
}

void CTabelaHartija::EnumHartije(CStringArray& imena) const
{
    imena.RemoveAll();
    imena.Add(GetDefaultName());
    CString ime;
    CReportSettings* podesavanja = nullptr;
    for (POSITION pos = m_Hartije.GetStartPosition(); pos;)
    {
        m_Hartije.GetNextAssoc(pos, ime, podesavanja);
        imena.Add(ime);
    }
}

bool CTabelaHartija::DoesHartijaExist(const wchar_t* ime) const
{
    return GetDefaultName() == ime || Nadji(ime);
}

bool CTabelaHartija::GetHartija(const wchar_t* ime, CReportSettings& podesavanja) const
{
    if (GetDefaultName() == ime)
    {
        podesavanja = CReportSettings();
        return true;
    }
    const CReportSettings* sacuvana = Nadji(ime);
    if (!sacuvana) return false;
    podesavanja = *sacuvana;
    return true;
}

bool CTabelaHartija::IsEqualToHartijaAtName(const wchar_t* ime, const CReportSettings& podesavanja) const
{
    if (GetDefaultName() == ime) return CReportSettings::AreEqual(CReportSettings(), podesavanja);
    const CReportSettings* sacuvana = Nadji(ime);
    return sacuvana && CReportSettings::AreEqual(*sacuvana, podesavanja);
}

void CTabelaHartija::SetHartija(const wchar_t* ime, const CReportSettings& podesavanja)
{
    CReportSettings*& sacuvana = m_Hartije[ime ? ime : L""];
    if (!sacuvana)
        sacuvana = new CReportSettings(podesavanja);
    else
        *sacuvana = podesavanja;
}

void CTabelaHartija::DeleteHartija(const wchar_t* ime)
{
    CReportSettings* sacuvana = nullptr;
    if (!m_Hartije.Lookup(ime ? ime : L"", sacuvana)) return;
    delete sacuvana;
    m_Hartije.RemoveKey(ime ? ime : L"");
}

bool CTabelaHartija::IsValidImeHartije(const wchar_t* ime)
{
    const CString tekst(ime ? ime : L"");
    return !tekst.IsEmpty() && tekst.GetLength() <= kNajduzeIme && tekst != GetDefaultName();
}

bool CTabelaHartija::IsValidOrDefaultImeHartije(const wchar_t* ime)
{
    return IsValidImeHartije(ime) || GetDefaultName() == ime;
}

int CTabelaHartija::Zapisi(AFiler& filer, bool u2005) const
{
    const int32_t zaglavlje[2] = {Verzija, m_Hartije.GetCount()};
    for (int32_t polje : zaglavlje)
        if (filer.write(&polje, sizeof polje, 1) != AFiler::rOk) return 0;
    CString ime;
    CReportSettings* podesavanja = nullptr;
    for (POSITION pos = m_Hartije.GetStartPosition(); pos;)
    {
        m_Hartije.GetNextAssoc(pos, ime, podesavanja);
        if (ClTranslator::ToFiler(ime, filer, gPyLang.GetCurrentCodePage()) != AFiler::rOk ||
            !(u2005 ? podesavanja->ToFiler2005(filer) : podesavanja->ToFiler(filer)))
            return 0;
    }
    return 1;
}

int CTabelaHartija::FromFiler(AFiler& filer)
{
    Reset();
    int32_t broj = 0;
    if (!ConfigSetDetail::CitajZaglavlje(filer, Verzija, {&broj}) || broj < 0) return 0;
    const CString podrazumevano = GetDefaultName();
    int k = 0;
    for (int32_t i = 0; i < broj; ++i)
    {
        CString procitano;
        if (ClTranslator::FromFiler(procitano, filer, gPyLang.GetCurrentCodePage()) != AFiler::rOk) return 0;
        CString ime = procitano;
        while (ime == podrazumevano || Nadji(ime))
        {
            ime.Format(L"%s_%d", procitano.GetString(), ++k);
            if (ime.GetLength() > kNajduzeIme) ime = ime.Right(kNajduzeIme);
        }
        auto podesavanja = std::make_unique<CReportSettings>();
        if (!podesavanja->FromFiler(filer)) return 0;
        m_Hartije[ime] = podesavanja.release();
    }
    return 1;
}

void CTabelaHartija::Reset()
{
    CString ime;
    CReportSettings* podesavanja = nullptr;
    for (POSITION pos = m_Hartije.GetStartPosition(); pos;)
    {
        m_Hartije.GetNextAssoc(pos, ime, podesavanja);
        delete podesavanja;
    }
    m_Hartije.RemoveAll();
}

const CReportSettings* CTabelaHartija::Nadji(const wchar_t* ime) const
{
    CReportSettings* podesavanja = nullptr;
    return m_Hartije.Lookup(ime ? ime : L"", podesavanja) ? podesavanja : nullptr;
}
