// The groups of fields that several label interpreters hold alike. The shared pieces of an
// interpreter (ATumacJezikaKote::ZajednickiDeo) follow its fields: a code whose field it lacks
// is one it does not serve.
#pragma once

#include "coresvc/OCArray.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/FormatJedinice.h"
#include "settings/SettingsApi.h"
#include "settings/ZakonPromene.h"

// A bar position as the labels of bars, series and their specifiers show it.
struct SETTINGS_API SPoljaPozicijeSipke
{
    int32_t m_nPozicija = -1;
    SZakonPromene m_ZakonDuzine;
    bool m_bUzengija = false;
    CString m_sTekstPozicije;
    CFormatJedinice m_FormatDuzine;
    CString m_sPrecnik;
    CString m_sVrstaArmature;
    CString m_sOznakaUzengije;
    CString m_sOznakaOplate;
    int32_t m_nBrojOplata = 1;
    epgFormatPozicije m_FormatPozicije;
};

// Bars laid on both faces, and their mark.
struct SETTINGS_API SPoljaObostrano
{
    bool m_bObostrano = false;
    CString m_sOznakaObostrano;
};

// A spiral: pitch, coil diameter and the total overlap, in the length format.
struct SETTINGS_API SPoljaSpirale
{
    double m_dHodSpirale = -1;
    double m_dPrecnikNavoja = -1;
    double m_dPreklopSpirale = 0;
};

// The spacings of a series, the unit symbol only after the last.
struct SETTINGS_API SPoljaRazmaka
{
    OCArray<double> m_arrRazmaci;
    CFormatJedinice m_FormatRazmaka;
    CString m_sSeparatorRazmaka = L"/";
};

// A bar or spiral, and a series of bars, as their labels and specifiers show them.
struct SETTINGS_API SPoljaSipke : SPoljaPozicijeSipke, SPoljaObostrano, SPoljaSpirale
{
};
struct SETTINGS_API SPoljaSerije : SPoljaPozicijeSipke, SPoljaObostrano, SPoljaRazmaka
{
};

// A mesh sheet: its position and sub-number (none below 0), count, designation, sizes and
// overlaps in the length format.
struct SETTINGS_API SPoljaTable
{
    int32_t m_nPozicija = -1;
    int32_t m_nPodbroj = -1;
    int32_t m_nBrojKomada = -1;
    CString m_sOznakaMreze;
    double m_dDuzinaTable = -1;
    CString m_sKomentar;
    double m_dSirinaTable = -1;
    double m_dPreklopPoDuzini = -1;
    double m_dPreklopPoSirini = -1;
    CString m_sTekstPozicije;
    int32_t m_nBrojOplata = 1;
    CFormatJedinice m_FormatDuzine;
    epgFormatPozicije m_FormatPozicije;
};
