// Drawing primitives: how a line, text, fill, symbol or cursor of a preview is to look.
// Lengths are paper metres, or device pixels when the record's pixel flag is set.
#pragma once

#include "settings/SettingsApi.h"
#include "classlib/CPoint.h"
#include "classlib/CString.h"

class AFiler;

struct SETTINGS_API pgLinijaBezBoje
{
    int m_nTip = 0; // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot
    double m_dDebljina = 0.0002;
    int m_bDebljinaUPikselima = 0;
};

struct SETTINGS_API pgLinija : public pgLinijaBezBoje
{
    pgLinija()
    {
        m_dDebljina = 1.0;
        m_bDebljinaUPikselima = 1;
    }
    COLORREF m_crBoja = 0xFFFFFF;
};

// A line kept in a filer.
struct SETTINGS_API pgPersistentLinija : public pgLinija
{
    static constexpr int s_Verzija = 1001;

    pgPersistentLinija() = default;
    pgPersistentLinija(const pgLinija& linija) : pgLinija(linija) {}
    pgLinija& operator=(const pgLinija& linija);

    bool ToFiler(AFiler& filer) const;
    // Only version 1001; any other leaves the line unchanged.
    bool FromFiler(AFiler& filer);
};

struct SETTINGS_API pgLinijaSaOznakom : public pgLinija
{
    double m_dVelicinaOznake = 0.001;
};

struct SETTINGS_API pgTekst
{
    bool operator==(const pgTekst& other) const = default;

    double m_dVisina = 0.002;
    int m_bVisinaUPikselima = 0;
    COLORREF m_crBoja = 0;
    int m_bBold = 0;
    int m_bItalic = 0;
    int m_bUnderline = 0;
    double m_dFaktorSirine = 1.0;
};

struct SETTINGS_API pgTekstSaImenomFonta : public pgTekst
{
    static constexpr int s_verzija = 2;

    pgTekstSaImenomFonta() = default;
    pgTekstSaImenomFonta(const pgTekst& tekst, const CString& imeFonta)
        : pgTekst(tekst), m_strImeFonta(imeFonta)
    {
    }

    // Face names compare case-sensitively.
    bool operator==(const pgTekstSaImenomFonta& other) const;
    bool operator!=(const pgTekstSaImenomFonta& other) const { return !(*this == other); }

    bool ToFiler(AFiler& filer) const;
    // Versions 1 and 2; a failed read leaves the text unchanged.
    bool FromFiler(AFiler& filer);

    CString m_strImeFonta = L"Arial";
};

struct SETTINGS_API pgSrafura
{
    int m_nTip = 0;    // 0 solid or none, 1..6 hatches, 7 the number m_nUzorak
    int m_nUzorak = 1; // 0..99
    double m_dParametar = 10.0;
    int m_bProvidna = 1; // with kind 0: no fill at all
    COLORREF m_crIspuna = 0;
    COLORREF m_crSrafura = 0xFFFFFF;
};

struct SETTINGS_API pgProstSimbol
{
    double m_dVelicina = 0.002;
    COLORREF m_crBoja = 0xFFFFFF;
    int m_bVelicinaUPikselima = 0;
};

struct SETTINGS_API pgSimbolSaOznakom : public pgProstSimbol
{
    double m_dVelicinaOznake = 0.002;
    int m_bVelicinaOznakeUPikselima = 0;
};

struct SETTINGS_API pgSimbolSaOznakomUBoji : public pgSimbolSaOznakom
{
    COLORREF m_crBojaOznake = 0;
};

struct SETTINGS_API pg3dProvidnaBoja
{
    int m_nBoja = 255;
    double m_dProvidnost = 0.0;
};

struct SETTINGS_API pgCursor
{
    // Non-negative: overlay cursors as a bit set (1 pick box, 2 circle, 4 short sight cross,
    // 8 cross over the window), 16..18 a zoom rectangle; negative: a Windows cursor.
    enum Type : int
    {
        Nista = 0,
        Kutija = 1,
        Krug = 2,
        MaliNisan = 4,
        MaliNisanKutija = 5,
        MaliNisanKrug = 6,
        VelikiNisan = 8,
        VelikiNisanKutija = 9,
        VelikiNisanKrug = 10,
        ZumPravougaonik = 16,
        ZumPravougaonik2 = 17,
        ZumPravougaonik3 = 18,
        WindowsStrelica = -100,
    };

    bool IsOverlayCursor() const { return m_nTip >= 0; }
    bool IsIconCursor() const { return m_nTip < 0; }
    bool IsWindowsCursor() const { return m_nTip == WindowsStrelica; }

    double m_dUgao1 = 0.0;
    double m_dUgao2 = 90.0;
    double m_dUgao3 = 45.0;
    int m_bOsa1 = 1;
    int m_bOsa2 = 1;
    int m_bOsa3 = 1;
    Type m_nTip = MaliNisan;
    int m_nNacinNisana = 0;
    CPoint m_ptPocetak; // set by the graphic context when the kind changes
};

struct SETTINGS_API pgCursorSizeColor
{
    double m_dVelicinaNisana = 10.0;
    double m_dVelicinaKutije = 5.0;
    COLORREF m_crBoja = 0xFFFFFF;
};
