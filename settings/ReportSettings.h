// Everything a report or a schedule table knows of its own appearance: paper, margins, page
// header, colours and fonts, one table format for each table type with its built-in columns,
// the support table, which tables enter a report, the split rules of the bar and mesh schedules
// and three captions. Every drawing's document holds one; named ones live in the paper table file.
#pragma once

#include "settings/SettingsApi.h"
#include "settings/PaperFormat.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/Podupiraci.h"
#include "settings/RepZaglavlje.h"
#include "settings/ReportBojeIFontovi.h"
#include "hostcadsvc/Zapis.h"
#include "classlib/CMap.h"
#include "classlib/CStringArray.h"

class SETTINGS_API CReportSettings : public TZapis<CReportSettings>, public APartialCrcCalc
{
public:
    static const int Verzija = 31;
    static const unsigned short kCurrentVersionNumber = 31;
    static const int kVerzija2005 = 9;
    static constexpr const wchar_t* kPodklasa = L"CReportSettings";

    // The built-in settings, their texts in the report language.
    CReportSettings();
    CReportSettings(const CReportSettings& other) = default;
    CReportSettings& operator=(const CReportSettings& other) = default;

    // The default paper and margins and a reset page header; nothing else changes.
    void Reset();

    // ---- Paper and margins (metres); every paper setter fits the margins to the new paper ----
    EPaperStandard GetPaperFormat() const { return m_Format.GetSize().GetStandard(); }
    void SetPaperFormat(EPaperStandard standard);
    bool IsStandardPaperFormat() const { return m_Format.GetSize().IsStandard(); }
    // True: the standard nearest to the current sides; false: a custom size of those sides.
    void SetIsStandardPaperFormat(bool standard);
    void SetCustomPaperWidth(double width);
    void SetCustomPaperHeight(double height);
    EPaperOrientation GetPaperOrientation() const { return m_Format.GetOrientation(); }
    void SetPaperOrientation(EPaperOrientation orientation);
    // The sides as the paper lies: swapped in landscape.
    double GetPaperWidth() const { return m_Format.GetRealWidth(); }
    double GetPaperHeight() const { return m_Format.GetRealHeight(); }

    double GetMarginLeft() const { return m_Margine.GetLeft(); }
    double GetMarginRight() const { return m_Margine.GetRight(); }
    double GetMarginTop() const { return m_Margine.GetTop(); }
    double GetMarginBottom() const { return m_Margine.GetBottom(); }
    double GetHeaderHeight() const { return m_Margine.GetHeader(); }
    double GetMargin(EMarginType tip) const { return m_Margine.GetMargin(tip); }
    // Sets one margin, then fits the margins to the paper with that one first.
    void SetMargin(EMarginType tip, double vrednost);
    double GetTitleHeight() const { return 0; }
    double GetFreeWidth() const;
    double GetFreeHeight() const;

    static double GetMinCustomWidth() { return CPaperSize::s_MinCustomWidth; }
    static double GetMaxCustomWidth() { return CPaperSize::s_MaxCustomWidth; }
    static double GetMinCustomHeight() { return CPaperSize::s_MinCustomHeight; }
    static double GetMaxCustomHeight() { return CPaperSize::s_MaxCustomHeight; }

    CRepZaglavlje& GetZaglavlje() { return m_Zaglavlje; }
    const CRepZaglavlje& GetConstZaglavlje() const { return m_Zaglavlje; }

    // ---- Table formats ----
    // The format of the type; a type outside 1 to 14 gives the bar schedule's.
    CFormatTabele& FormatTabele(ETipTabele tip);
    const CFormatTabele& FormatTabele(ETipTabele tip) const;
    // The untranslated built-in title of types 5, 7, 10 and 13; empty for the others.
    static CString DajNaslov(ETipTabele tip);
    // Overwrite the format with the built-in one of types 5, 7, 10 and 13.
    static void DefaultFmtTab_m_SpecPlanaSecenja(CFormatTabele& format);
    static void DefaultFmtTab_m_TablicaSpecifikatora(CFormatTabele& format);
    static void DefaultFmtTab_m_TablicaBamTeca(CFormatTabele& format);
    static void DefaultFmtTab_m_TablicaSpecifMrezePres(CFormatTabele& format);
    // A built-in column of the type showing that content: the content's defaults, the given
    // width unless it is exactly 0, right aligned and headed "[unit]" when it has a unit.
    static CFormatKolone NovaKolona(ETipTabele tip, int sadrzaj, double sirina);

    // ---- The split rules of the schedules (the flags word) ----
    // Bits 1, 3, 5 and 6: no split, and straight, threaded and BS 8666 bars to the first
    // schedule under the OR rule once one is on.
    static int PodrazumevaneZastavice() { return 0x6A; }
    void PostaviSpecSipakaNaOsnovuPovijenosti(int v) { PostaviBit(0, v); }
    int DajSpecSipakaNaOsnovuPovijenosti() const { return Bit(0); }
    void PostaviPraveSipkeUSpec1(int v) { PostaviBit(1, v); }
    int DajPraveSipkeUSpec1() const { return Bit(1); }
    void PostaviSpecSipakaNaOsnovuNavoja(int v) { PostaviBit(2, v); }
    int DajSpecSipakaNaOsnovuNavoja() const { return Bit(2); }
    void PostaviSipkeSaNavojemUSpec1(int v) { PostaviBit(3, v); }
    int DajSipkeSaNavojemUSpec1() const { return Bit(3); }
    void PostaviSpecSipakaNaOsnovuBritanskogaKoda(int v) { PostaviBit(4, v); }
    int DajSpecSipakaNaOsnovuBritanskogaKoda() const { return Bit(4); }
    void PostaviSipkeSaBritanskimKodomUSpec1(int v) { PostaviBit(5, v); }
    int DajSipkeSaBritanskimKodomUSpec1() const { return Bit(5); }
    void PostaviIliPraviloZaSpec1(int v) { PostaviBit(6, v); }
    int DajIliPraviloZaSpec1() const { return Bit(6); }
    void PostaviZvezdicuZaPovijeneSpec1(int v) { PostaviBit(7, v); }
    int DajZvezdicuZaPovijeneSpec1() const { return Bit(7); }
    void PostaviZvezdicuZaPovijeneSpec2(int v) { PostaviBit(8, v); }
    int DajZvezdicuZaPovijeneSpec2() const { return Bit(8); }
    // Stored inverted.
    void PostaviSavijeneMrezeUPrvomIzvestaju(int v) { PostaviBit(9, !v); }
    int DajSavijeneMrezeUPrvomIzvestaju() const { return !Bit(9); }
    void PostaviSpecSipkeRazdvojeno(int v) { PostaviBit(10, v); }
    int DajSpecSipkeRazdvojeno() const { return Bit(10); }
    void PostaviSpecSipke2Razdvojeno(int v) { PostaviBit(11, v); }
    int DajSpecSipke2Razdvojeno() const { return Bit(11); }
    void PostaviRekapOplateSipkeRazdvojeno(int v) { PostaviBit(12, v); }
    int DajRekapOplateSipkeRazdvojeno() const { return Bit(12); }
    void PostaviSpecMrezeRazdvojeno(int v) { PostaviBit(13, v); }
    int DajSpecMrezeRazdvojeno() const { return Bit(13); }
    void PostaviSpec2MrezeRazdvojeno(int v) { PostaviBit(14, v); }
    int DajSpec2MrezeRazdvojeno() const { return Bit(14); }
    void PostaviRekapMrezePoOplRazdvojeno(int v) { PostaviBit(15, v); }
    int DajRekapMrezePoOplRazdvojeno() const { return Bit(15); }
    void PostaviPlanSecenjaMrezeRazdvojeno(int v) { PostaviBit(16, v); }
    int DajPlanSecenjaMrezeRazdvojeno() const { return Bit(16); }
    void PostaviPolarnoObelezKosihSegSavijenihMrezaUPreseku(int v) { PostaviBit(17, v); }
    int DajPolarnoObelezKosihSegSavijenihMrezaUPreseku() const { return Bit(17); }
    // Stored inverted.
    void PostaviPraveMrezeUPrvomIzvestaju(int v) { PostaviBit(18, !v); }
    int DajPraveMrezeUPrvomIzvestaju() const { return !Bit(18); }
    void PostaviSavijeneMrezeUDrugomIzvestaju(int v) { PostaviBit(19, v); }
    int DajSavijeneMrezeUDrugomIzvestaju() const { return Bit(19); }
    void PostaviPraveMrezeUDrugomIzvestaju(int v) { PostaviBit(20, v); }
    int DajPraveMrezeUDrugomIzvestaju() const { return Bit(20); }
    // 1 when the bar schedule is split by bending, threads or the BS 8666 code.
    int ImaLiRazlikeOdFiltera() const { return (m_nZastavice & 0x15) ? 1 : 0; }

    // The largest size of any real the settings hold (metres, factors, shares).
    static constexpr double kNajvecaVrednost = 1000;
    // Whether the settings can be kept and laid out: every real finite and within
    // kNajvecaVrednost, no margin negative, and room left on the paper inside the margins.
    bool Ispravna() const;
    // Gives each part that breaks Ispravna (the paper, the margins, the header, the colours and
    // fonts, a table format, the support table) its built-in value, the paper and the margins
    // both when they leave no room; the count of parts given back.
    int PopraviVrednosti();

    // Paper, margins, header, colours and fonts, the 15 formats, the support table, the captions
    // (case-sensitive), the options and the flags word.
    static bool AreEqual(const CReportSettings& a, const CReportSettings& b);
    bool operator==(const CReportSettings& other) const { return AreEqual(*this, other); }
    bool operator!=(const CReportSettings& other) const { return !AreEqual(*this, other); }

    // The group's parts of the paper, margins, colours, formats and support table, then the
    // options and the flags word whatever the group.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;

    // The record of every version 1 to 31, newest item first; a read presets the flags word,
    // m_bSpecPlanaSecenjaRazdvojeno and m_bNovaStranaSpecPlanaSecenja, then reads into a copy
    // that replaces the settings only when the whole record was read.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CReportSettings& o, Op& citac, int verzija);
    // An unknown class version prints "!ReportSettings@<line>: Class Version Control Break".
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;

    CPaperFormat m_Format;
    CPaperMargins m_Margine;
    CRepZaglavlje m_Zaglavlje;
    CReportBojeIFontovi m_BojeIFontovi;
    CFormatTabele m_SpecSipke;
    CFormatTabele m_RekapSipke;
    CFormatTabele m_RekapNavojaISpojnica;
    CFormatTabele m_SpecMreze;
    CFormatTabele m_RekapMreze;
    CFormatTabele m_PlanSecenjaMreze;
    CTabelaPodupiraca m_TabelaPodupiraca;
    CFormatTabele m_SpecPlanaSecenja;
    CFormatTabele m_RekapSipkeSNIP;
    CFormatTabele m_TablicaSpecifikatora;
    CFormatTabele m_SpecSipke2;
    CFormatTabele m_RekapSipkePoOpl;
    CFormatTabele m_TablicaBamTeca;
    CFormatTabele m_RekapMrezePoOpl;
    CFormatTabele m_TablicaSpecifMrezePres;
    CFormatTabele m_SpecMreze2;

    // Options, 0 or 1.
    int m_bRekapSipkeIspredSpec = 0;
    int m_bRekapMrezeIspredSpec = 0;
    int m_bZaobljenost = 0;
    int m_bSveDuzinePromenljivihSeg = 1;
    int m_bRadijalnoObelezavanjeLukova = 1;
    int m_bObelezavanjePrecnikaPovijanja = 0;
    int m_bPolarnoObelezavanjeKosihSeg = 0;
    int m_bUlaziSpecSipke = 1;
    int m_bUlaziRekapSipke = 1;
    int m_bUlaziRekapMreze = 1;
    int m_bUlaziSpecMreze = 1;
    int m_bUlaziSpecMreze2 = 0;
    int m_bUlaziPlanSecenjaMreze = 1;
    int m_bUlaziSpecPlanaSecenja = 1;
    int m_bUlaziSpecSipke2 = 0;
    int m_bUlaziRekapSipkeSNIP = 0;
    int m_bUlaziRekapSipkePoOpl = 0;
    int m_bUlaziRekapMrezePoOpl = 0;
    int m_bUlaziRekapNavojaISpojnica = 0;
    int m_bSpecPlanaSecenjaRazdvojeno = 1;
    int m_bNovaStranaSpecPlanaSecenja = 0;
    int m_bNovaStranaRekapSipkePoOpl = 0;
    int m_bNovaStranaRekapMrezePoOpl = 0;
    int m_bNovaStranaSpecSipke = 0;
    int m_bNovaStranaSpecMreze = 0;
    int m_bNovaStranaPlanSecenjaMreze = 0;

    // The total row of specifier tables (none while empty), and the net and gross weight lines
    // of BAMTEC tables.
    CString m_strUkupno;
    CString m_strNetoTezina;
    CString m_strBrutoTezina;

private:
    int Bit(int bit) const { return (m_nZastavice >> bit) & 1; }
    void PostaviBit(int bit, int v)
    {
        const unsigned maska = 1u << bit;
        m_nZastavice = (int)(v ? ((unsigned)m_nZastavice | maska) : ((unsigned)m_nZastavice & ~maska));
    }
    // The flags word of versions 17 to 26: bits 0 to 3 all set leave the split by bending off,
    // else it is on with straight bars to schedule 1 by bit 3; the asterisks take bits 4 and 5.
    void PreuzmiStareZastavice(int stare);

    static void DefaultFmtTab_SpecSipke(CFormatTabele& format);
    static void DefaultFmtTab_RekapSipke(CFormatTabele& format, const wchar_t* naslov);
    static void DefaultFmtTab_RekapNavojaISpojnica(CFormatTabele& format);
    static void DefaultFmtTab_RekapSipkeSNIP(CFormatTabele& format);
    static void DefaultFmtTab_SpecMreze(CFormatTabele& format, ETipTabele tip);
    static void DefaultFmtTab_RekapMreze(CFormatTabele& format, ETipTabele tip);
    static void DefaultFmtTab_PlanSecenjaMreze(CFormatTabele& format);

    int m_nZastavice = 0x6A;
};

extern template class TZapis<CReportSettings>;

// The user's named report set-ups, kept in "Stavrix7.$har" of the local folder. The default name,
// the translated "Default", always exists, stands for the built-in settings and is never stored.
class SETTINGS_API CTabelaHartija : public CFilerUser
{
public:
    static const int Verzija = 1;
    static const int kNajduzeIme = 50;

    CTabelaHartija() = default;
    CTabelaHartija(const CTabelaHartija&) = delete;
    CTabelaHartija& operator=(const CTabelaHartija&) = delete;
    ~CTabelaHartija() override;

    static CString GetDefaultName();
    // GetLocalPath() and "Stavrix7.$har".
    static CString ImeFajla();

    // Replaces the table with the file's set-ups; false when the file is missing or does not read
    // whole. The set-ups read before a damaged one stay. A file that exists but does not read is
    // set aside (file_util::SetAsideDamaged); one that cannot be set aside is never saved over.
    bool LoadFromFile();
    // Replaces the file only with a complete image of the table.
    bool SaveToFile() const;

    // The default name, then the stored names.
    void EnumHartije(CStringArray& imena) const;
    bool DoesHartijaExist(const wchar_t* ime) const;
    // The built-in settings for the default name; false for an unknown name, which leaves the
    // argument as it was.
    bool GetHartija(const wchar_t* ime, CReportSettings& podesavanja) const;
    // False for an unknown name.
    bool IsEqualToHartijaAtName(const wchar_t* ime, const CReportSettings& podesavanja) const;
    // Stores a copy under the name as given: callers check it with IsValidImeHartije first.
    void SetHartija(const wchar_t* ime, const CReportSettings& podesavanja);
    // An unknown name or the default name changes nothing.
    void DeleteHartija(const wchar_t* ime);

    // Not empty, at most 50 characters and not the default name.
    static bool IsValidImeHartije(const wchar_t* ime);
    static bool IsValidOrDefaultImeHartije(const wchar_t* ime);

    // The file's content: version, count, then each name and its set-up. A read replaces the
    // table and keeps what it read before a failure; a name met before, or the default name, is
    // renamed with "_<k>" and one counter k for the whole read, cut to its last 50 characters.
    int ToFiler(AFiler& filer) const override { return Zapisi(filer, GetSaveTo2005Format() != 0); }
    int ToFiler2005(AFiler& filer) const override { return Zapisi(filer, true); }
    int FromFiler(AFiler& filer) override;

private:
    void Reset();
    const CReportSettings* Nadji(const wchar_t* ime) const;
    int Zapisi(AFiler& filer, bool u2005) const;

    CMap<CString, const wchar_t*, CReportSettings*, CReportSettings*> m_Hartije;
    // The file did not read and could not be set aside.
    bool m_bFajlNecitljiv = false;
};
