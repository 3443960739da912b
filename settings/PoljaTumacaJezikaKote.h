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
