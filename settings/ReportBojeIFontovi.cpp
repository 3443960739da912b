#include "settings/ReportBojeIFontovi.h"
#include "hostcadsvc/ZapisPolja.h"

#include <type_traits>

// ---- epgPersistentAcadFont ----

namespace
{
// The drawing layout of a host font, newest first: version 2 lacks the width factor, version 1
// the font-kind flag too.
template <class O, class Op> bool PoljaAcadFonta(O& o, Op& op, int verzija)
{
    return CZapisPolja::Polja(3 - verzija, op, o.m_dFaktorSirine, o.m_nKlasaFonta, o.m_strImeFonta,
                              o.m_dVisina, o.m_nBoja, o.m_bPodebljan, o.m_bKurziv, o.m_bPodvucen);
}

// The drawing layout of a Windows font: version 1 lacks the width factor.
template <class O, class Op> bool PoljaWinFonta(O& o, Op& op, int verzija)
{
    return CZapisPolja::Polja(2 - verzija, op, o.m_dFaktorSirine, o.m_dVisina, o.m_bVisinaUPikselima,
                              o.m_crBoja, o.m_bBold, o.m_bItalic, o.m_bUnderline, o.m_strImeFonta);
}
} // namespace

epgPersistentAcadFont::epgPersistentAcadFont(const epgFont& font)
{
    generic_copy(font);
}

epgPersistentAcadFont& epgPersistentAcadFont::operator=(const epgFont& font)
{
    generic_copy(font);
    return *this;
}

Acad::ErrorStatus epgPersistentAcadFont::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber,
                             [this](auto& op) { return PoljaAcadFonta(*this, op, kCurrentVersionNumber); });
}

Acad::ErrorStatus epgPersistentAcadFont::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber,
                             [this](auto& op) { return PoljaAcadFonta(*this, op, kCurrentVersionNumber); });
}

Acad::ErrorStatus epgPersistentAcadFont::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(
        filer, *this, kCurrentVersionNumber, [](auto& o, int v, auto& c) { return PoljaAcadFonta(o, c, v); },
        __FILE__, __LINE__);
}

Acad::ErrorStatus epgPersistentAcadFont::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber,
                             [this](auto& op) { return PoljaAcadFonta(*this, op, kCurrentVersionNumber); });
}

Acad::ErrorStatus epgPersistentAcadFont::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber,
                              [](auto& o, int v, auto& c) { return PoljaAcadFonta(o, c, v); });
}

// ---- pgPersistentWinFont ----

Acad::ErrorStatus pgPersistentWinFont::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber,
                             [this](auto& op) { return PoljaWinFonta(*this, op, kCurrentVersionNumber); });
}

Acad::ErrorStatus pgPersistentWinFont::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, 1, [this](auto& op) { return PoljaWinFonta(*this, op, 1); });
}

Acad::ErrorStatus pgPersistentWinFont::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CZapisPolja::IzDwg(
        filer, *this, kCurrentVersionNumber, [](auto& o, int v, auto& c) { return PoljaWinFonta(o, c, v); },
        __FILE__, __LINE__);
}

Acad::ErrorStatus pgPersistentWinFont::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber,
                             [this](auto& op) { return PoljaWinFonta(*this, op, kCurrentVersionNumber); });
}

Acad::ErrorStatus pgPersistentWinFont::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CZapisPolja::IzDxf(filer, kPodklasa, *this, kCurrentVersionNumber,
                              [](auto& o, int v, auto& c) { return PoljaWinFonta(o, c, v); });
}

// ---- CReportBojeIFontovi ----

void CReportBojeIFontovi::_DefaultDataInit()
{
    m_fontTabela = pgPersistentWinFont();
    m_bojaLinijaTabele = 0;
    m_dDebljinaLinijaTabele = 0.00025;
    m_bojaSipke = 0;
    m_dDebljinaSipke = 0.00025;
    m_fontCrteza = pgPersistentWinFont();
    m_bojaKote = 0;
    m_dDebljinaKote = 0.0001;
    m_bojaCeleMreze = 0;
    m_dDebljinaCeleMreze = 0.00025;
    m_bojaSeceneMreze = 0;
    m_dDebljinaSeceneMreze = 0.0004;
    m_bojaOkviraZaglavlja = 0;
    m_dDebljinaOkviraZaglavlja = 0.00025;
    m_fontNaslova = pgPersistentWinFont();
    m_fontZaglavlja = pgPersistentWinFont();
    m_acadFontTabela = epgPersistentAcadFont();
    m_nAcadBojaTabele = 7;
    m_nAcadBojaSipke = 5;
    m_acadFontCrteza = epgPersistentAcadFont();
    m_nAcadBojaKote = 7;
    m_nAcadBojaCeleMreze = 100;
    m_nAcadBojaSeceneMreze = 100;
    m_acadFontNaslova = epgPersistentAcadFont();
    m_acadFontZaglavlja = epgPersistentAcadFont();
    m_nAcadBojaNeusaglasenosti = 1;
    m_nBrojPrveStrane = 1;
}

bool CReportBojeIFontovi::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    if (grupa == egaHorizontalno) return ZapisPolja::Zapisi(filer, m_fontCrteza.m_dVisina) != 0;
    if (grupa == egaVertikalno) return ZapisPolja::Zapisi(filer, m_fontTabela.m_dVisina) != 0;
    return false;
}

namespace
{
// A Windows font as a member of the record: in a filer the record of pgTekstSaImenomFonta
// (one layout, also in the 2005 form), in a drawing its own.
template <class F> struct TWinFont
{
    F& font;
    int ToFiler(AFiler& filer) const { return font.pgTekstSaImenomFonta::ToFiler(filer) ? 1 : 0; }
    int ToFiler2005(AFiler& filer) const { return ToFiler(filer); }
    int FromFiler(AFiler& filer) { return font.pgTekstSaImenomFonta::FromFiler(filer) ? 1 : 0; }
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const { return font.WriteToDWG(filer); }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) { return font.ReadFromDWG(filer); }
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const { return font.WriteToDXF(filer); }
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) { return font.ReadFromDXF(filer); }
};
template <class F> TWinFont<F> WinFont(F& font)
{
    return {font};
}

// Where the fields of each version start in the list, versions 1 to 6 (version 1 is read apart).
const int kPocetak[] = {21, 21, 6, 5, 1, 0};
} // namespace

template <class O, class Op> bool CReportBojeIFontovi::Polja(O& o, Op& op, int verzija)
{
    return CZapisPolja::Polja(
        CZapisPolja::Prvo(verzija, kPocetak), op, o.m_nAcadBojaNeusaglasenosti, WinFont(o.m_fontNaslova),
        WinFont(o.m_fontZaglavlja), o.m_acadFontNaslova, o.m_acadFontZaglavlja, o.m_nBrojPrveStrane,
        o.m_bojaLinijaTabele, o.m_dDebljinaLinijaTabele, o.m_dDebljinaSipke, o.m_bojaKote, o.m_dDebljinaKote,
        o.m_bojaCeleMreze, o.m_dDebljinaCeleMreze, o.m_bojaSeceneMreze, o.m_dDebljinaSeceneMreze,
        o.m_bojaOkviraZaglavlja, o.m_dDebljinaOkviraZaglavlja, o.m_nAcadBojaTabele, o.m_nAcadBojaKote,
        o.m_nAcadBojaCeleMreze, o.m_nAcadBojaSeceneMreze, WinFont(o.m_fontTabela), o.m_bojaSipke,
        WinFont(o.m_fontCrteza), o.m_acadFontTabela, o.m_nAcadBojaSipke, o.m_acadFontCrteza);
}

template <class Op> bool CReportBojeIFontovi::Citaj(CReportBojeIFontovi& o, Op& citac, int verzija)
{
    o._DefaultDataInit();
    // The first version held the bar colour index before the two fonts.
    if (verzija == 1)
        return citac(o.m_nAcadBojaSipke) && citac(o.m_acadFontTabela) && citac(o.m_acadFontCrteza);
    return Polja(o, citac, verzija);
}

template class TZapis<CReportBojeIFontovi>;
