// How a report looks: the fonts, colours and line thicknesses of printed tables and sketches,
// the fonts and colour indexes of tables written into the drawing, and the number of the first
// page. Lengths in metres; Windows colours are COLORREF, drawing colours host colour indexes.
#pragma once

#include "settings/DrawPrimitives.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/PaperFormat.h"
#include "hostcadsvc/AcadFilerUser.h"
#include "hostcadsvc/Zapis.h"

// A host font that is also stored in a drawing.
class SETTINGS_API epgPersistentAcadFont : public epgFont, public AAcadFilerUser
{
public:
    static const unsigned short kCurrentVersionNumber = 3;
    static constexpr const wchar_t* kPodklasa = L"epgPersistentAcadFont";

    epgPersistentAcadFont() = default;
    epgPersistentAcadFont(const epgPersistentAcadFont& other) = default;
    explicit epgPersistentAcadFont(const epgFont& font);
    epgPersistentAcadFont& operator=(const epgPersistentAcadFont& other) = default;
    epgPersistentAcadFont& operator=(const epgFont& font);

    // Version 3; a read keeps the fields an older version lacks as they were.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;
};

// Windows text properties with a face name that are also stored in a drawing; in a filer they
// are pgTekstSaImenomFonta's record.
class SETTINGS_API pgPersistentWinFont : public AAcadFilerUser, public pgTekstSaImenomFonta
{
public:
    static const unsigned short kCurrentVersionNumber = 2;
    static constexpr const wchar_t* kPodklasa = L"pgPersistentWinFont";

    pgPersistentWinFont() = default;
    pgPersistentWinFont(const pgPersistentWinFont& other) = default;
    pgPersistentWinFont& operator=(const pgPersistentWinFont& other) = default;

    // Version 2; the 2005 layout is version 1, without the width factor, which a read keeps as
    // it was.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;
};

class SETTINGS_API CReportBojeIFontovi : public TZapis<CReportBojeIFontovi>, public APartialCrcCalc
{
public:
    static const int Verzija = 6;
    static const unsigned short kCurrentVersionNumber = 6;
    static const int kVerzija2005 = 4;
    static constexpr const wchar_t* kPodklasa = L"CReportBojeIFontovi";

    CReportBojeIFontovi() { _DefaultDataInit(); }
    CReportBojeIFontovi(const CReportBojeIFontovi& other) = default;
    CReportBojeIFontovi& operator=(const CReportBojeIFontovi& other) = default;

    // The CRCs of the filer images.
    bool operator==(const CReportBojeIFontovi& other) const { return generic_is_equal(other); }
    bool operator!=(const CReportBojeIFontovi& other) const { return !(*this == other); }

    // Group 2: the height of the sketch font; group 3: that of the table font.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;

    // Every version from 1 to 6, read into a new object: what an older version lacks takes its
    // default, and a failed read leaves the object as it was.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CReportBojeIFontovi& o, Op& citac, int verzija);

    pgPersistentWinFont m_fontTabela;
    COLORREF m_bojaLinijaTabele;
    double m_dDebljinaLinijaTabele;
    COLORREF m_bojaSipke;
    double m_dDebljinaSipke;
    pgPersistentWinFont m_fontCrteza;
    COLORREF m_bojaKote;
    double m_dDebljinaKote;
    COLORREF m_bojaCeleMreze;
    double m_dDebljinaCeleMreze;
    COLORREF m_bojaSeceneMreze;
    double m_dDebljinaSeceneMreze;
    COLORREF m_bojaOkviraZaglavlja;
    double m_dDebljinaOkviraZaglavlja;
    pgPersistentWinFont m_fontNaslova;
    pgPersistentWinFont m_fontZaglavlja;
    epgPersistentAcadFont m_acadFontTabela;
    int m_nAcadBojaTabele;
    int m_nAcadBojaSipke;
    epgPersistentAcadFont m_acadFontCrteza;
    int m_nAcadBojaKote;
    int m_nAcadBojaCeleMreze;
    int m_nAcadBojaSeceneMreze;
    epgPersistentAcadFont m_acadFontNaslova;
    epgPersistentAcadFont m_acadFontZaglavlja;
    int m_nAcadBojaNeusaglasenosti;
    int m_nBrojPrveStrane;

protected:
    void _DefaultDataInit();
};

extern template class TZapis<CReportBojeIFontovi>;
