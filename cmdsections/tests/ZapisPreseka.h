// The section's engines and previews written as lines of a record compared with uzorak::Proveri:
// polylines, transformations, the bar arrangement of a whole section, a grid's cells.
#pragma once

#include "cmdsections/PodaciSimbolaPreseka.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform.h"
#include "testkit/Uzorak.h"
#include "uicontrols/grid/GridCtrl.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace zapispreseka
{
inline std::string Broj(double x)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 1e-9 ? 0.0 : x);
    return b;
}

inline std::string Tacka(const CTacka& p)
{
    return Broj(p.GetX()) + "," + Broj(p.GetY()) + "," + Broj(p.GetZ());
}

// The nodes, an arc's segment marked "a" before its end node.
inline std::string Poli(const CPoliLinija3d& p)
{
    std::string r = "poly " + std::to_string(p.BrojCvorova());
    for (int i = 0; i < p.BrojCvorova(); ++i)
    {
        if (i > 0 && p.GetTipSegmenta(i - 1) != ASegment3d::SG_DUZ3D) r += " a";
        r += " " + Tacka(p.GetCvor(i));
    }
    return r;
}

// The rotation and translation rows.
inline std::string Transform(const CTransform& t)
{
    std::string r = "transform";
    for (int i = 0; i < 3; ++i)
    {
        r += " [";
        for (int j = 0; j < 4; ++j)
            r += (j ? " " : "") + Broj(t.GetKoef(i, j));
        r += "]";
    }
    return r;
}

// Every cell of the grid, a row a line, with its focus cell.
inline std::string Grid(const CGridCtrl& g, const std::string& ime)
{
    std::string r = ime + " rows=" + std::to_string(g.GetRowCount()) +
                    " focus=" + std::to_string(g.GetFocusCell().row) + "," +
                    std::to_string(g.GetFocusCell().col) + "\n";
    for (int i = 0; i < g.GetRowCount(); ++i)
    {
        r += "  ";
        for (int j = 0; j < g.GetColumnCount(); ++j)
            r += (j ? "|" : "") + uzorak::Utf8(g.GetItemText(i, j).GetString());
        r += "\n";
    }
    return r;
}

// The kind, the stirrups, the legs with their rows and flags, the corner crosses and the
// assignment count.
inline std::string Raspored(const CRasporedSipkiPreseka& a)
{
    std::string r = "arrangement kind=" + std::to_string(a.m_nTip) +
                    " stirrup=" + std::to_string(a.m_bUzengija) + " circular=" + std::to_string(a.m_bKruzna) +
                    " dMain=" + Broj(a.m_dFiGlavne) +
                    " positions=" + std::to_string(a.m_aPozicije.GetSize()) +
                    " assigned=" + std::to_string(a.m_Dodela.GetSize()) + " d=[";
    for (int i = 0; i < a.m_aFi.GetSize(); ++i)
        r += (i ? " " : "") + Broj(a.m_aFi[i]);
    r += "]\n  " + Transform(a.m_Transform) + "\n";
    for (int i = 0; i < a.m_aUzengije.GetSize(); ++i)
        r += "  stirrup " + std::to_string(i) + " " + Poli(a.m_aUzengije[i]) + "\n";
    for (int i = 0; i < a.m_aLinije.GetSize(); ++i)
    {
        const CLinijaArm& l = a.m_aLinije[i];
        r += "  leg " + std::to_string(i) + " rows=" + std::to_string(l.GetRedova()) +
             " step=" + Broj(l.GetRazmakRedova()) + " n=" + std::to_string(l.GetSipkiURedu()) +
             " dep=" + std::to_string(l.GetZavisnaPocetak()) + "/" + std::to_string(l.GetZavisnaKraj()) +
             " cross=" + std::to_string(l.GetKrsticPocetka()) + "/" + std::to_string(l.GetKrsticKraja()) +
             " sym=" + std::to_string(l.GetSimetricna()) + " group=" + std::to_string(l.GetGrupa()) +
             " flags=" + std::to_string(l.GetFlags()) + "\n";
    }
    for (int i = 0; i < a.m_aKrstici.GetSize(); ++i)
    {
        const CUgaoniKrstic& k = a.m_aKrstici[i];
        r += "  cross " + std::to_string(i) + " at " + Broj(k.GetTacka().GetX()) + "," +
             Broj(k.GetTacka().GetY()) + " d=" + Broj(k.GetFi()) +
             " stirrup=" + std::to_string(k.GetUzengija()) + " node=" + std::to_string(k.GetCvor()) +
             " seg=" + std::to_string(k.GetSegment()) + "/" + std::to_string(k.GetUzengija2()) + ":" +
             std::to_string(k.GetSegment2()) + "\n";
    }
    return r;
}
// The section symbol settings at their defaults (no last label) for the guard's life, then back:
// the label a dialog proposes does not depend on the runs before.
struct SPodrazumevaniSimbol
{
    SPodrazumevaniSimbol() { Simbol() = CPodaciSimbolaPreseka(); }
    ~SPodrazumevaniSimbol() { Simbol() = m_pre; }
    static CPodaciSimbolaPreseka& Simbol() { return CPerzistentniPodaciSimbolaPreseka::Instance(); }
    CPodaciSimbolaPreseka m_pre = CPerzistentniPodaciSimbolaPreseka::Instance();
};
} // namespace zapispreseka
