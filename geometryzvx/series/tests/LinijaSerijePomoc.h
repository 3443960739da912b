// Series lines for the tests: their members read and set directly, and lines of each kind.
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

// Tests compare bar angles with kPi / 2 and 3 * kPi / 2 by exact equality, so this needs full
// double precision.
inline const double kPi = 3.14159265358979323846;

// Every member of a line and of its segments.
struct LinijaSerijeStanje
{
    // Writes the flag alone and recomputes nothing: geometry, angle and segments stay as they
    // were. Returns the same line, not a copy.
    static CLinijaSerije& Radijalno(CLinijaSerije& l, int r)
    {
        l.m_bRadijalno = r;
        return l;
    }
    // Sets these five members in one go; the segments, the radial flag and m_dParamKL2 keep their
    // values. The angle is in radians.
    static void PostaviSve(CLinijaSerije& l, double visina, double ugao, double pLS, double kl1, double nagib)
    {
        l.m_dVisina = visina;
        l.m_dUgao = ugao;
        l.m_dParamPresekaLS = pLS;
        l.m_dParamKL1 = kl1;
        l.m_dNagib = nagib;
    }
    static void Nagib(CLinijaSerije& l, double nagib) { l.m_dNagib = nagib; }
    static void Ugao(CLinijaSerije& l, double ugao) { l.m_dUgao = ugao; }
    static void Visina(CLinijaSerije& l, double v) { l.m_dVisina = v; }
    // Changes the kind only; m_Poli3d keeps its geometry, so the two can disagree afterwards.
    static void Tip(CLinijaSerije& l, CLinijaSerije::ETipGeomLinije t) { l.m_eTipGeomLinije = t; }
    // This is the line's own array, not a copy: Podeli resizes and fills the segments through it.
    static OCArray<CSegmentLinijeSerije>& Segmenti(CLinijaSerije& l) { return l.m_nizSegmenata; }
    static uint32_t Zastavice(CSegmentLinijeSerije const& s) { return s.m_nZastavice; }
    // Replaces the whole flag word; to change one bit, read the old value with the other overload
    // and combine.
    static void Zastavice(CSegmentLinijeSerije& s, uint32_t z) { s.m_nZastavice = z; }
    static void Komada(CSegmentLinijeSerije& s, int n) { s.m_nBrojKomada = n; }
    // The fixed point is chosen by index, so set that first. On the parallel half circle with
    // index 2, the point (50,0,0) sent to (60,10,0) shifts the line by (10,10,0), and its start
    // goes from (-50,0,0) to (-40,10,0).
    static void VratiFiksnuTacku(CLinijaSerije& l, CTacka const& p)
    {
        l.VratiFiksnuTackuNaPrethodniPolozaj(p, CToler::gDefltTol);
    }
    static void NapraviLSOdParam(CLinijaSerije const& l, CArray<double, double> const& p, CLinijaSerije& out)
    {
        l.NapraviLSOdParamSipki(p, out);
    }
    static int NajboljaDuz(CPoliLinija2d const& oblik, CDuz2d& duz)
    {
        return CLinijaSerije::NadjiNajboljuDuzReprezenta(oblik, duz, CToler::gDefltTol);
    }

    // The members that differ, by name; empty when every member is the same.
    static std::vector<std::string> Razlike(CLinijaSerije const& a, CLinijaSerije const& b)
    {
        std::vector<std::string> r;
        auto d = [&](bool isti, const char* ime)
        {
            if (!isti) r.push_back(ime);
        };
        d(a.m_eTipGeomLinije == b.m_eTipGeomLinije, "tip");
        // Zero tolerances make the smallest shift of a node count. The number of arcs is compared
        // too, because a chord and an arc can share the same nodes.
        d(a.m_Poli3d.PodudarniCvorovi(b.m_Poli3d, CToler(0, 0, 0, nullptr)) &&
              a.m_Poli3d.BrojLukova() == b.m_Poli3d.BrojLukova(),
          "poli");
        d(a.m_bRadijalno == b.m_bRadijalno, "radijalno");
        // Plain == on doubles is meant to catch rounding changes as well. A NaN would be reported
        // even between a line and its copy.
        d(a.m_dVisina == b.m_dVisina, "visina");
        d(a.m_Normala.GetX() == b.m_Normala.GetX() && a.m_Normala.GetY() == b.m_Normala.GetY() &&
              a.m_Normala.GetZ() == b.m_Normala.GetZ(),
          "normala");
        d(a.m_dUgao == b.m_dUgao, "ugao");
        d(a.m_dParamPresekaLS == b.m_dParamPresekaLS, "pLS");
        d(a.m_dParamPresekaSipkeSred == b.m_dParamPresekaSipkeSred, "pSred");
        d(a.m_dParamPresekaSipkePoc == b.m_dParamPresekaSipkePoc, "pPoc");
        d(a.m_dParamPresekaSipkeKraj == b.m_dParamPresekaSipkeKraj, "pKraj");
        d(a.m_dParamKL1 == b.m_dParamKL1, "KL1");
        d(a.m_dParamKL2 == b.m_dParamKL2, "KL2");
        d(a.m_bUodnosuNaLS == b.m_bUodnosuNaLS, "LS");
        d(a.m_nIndexFiksneTacke == b.m_nIndexFiksneTacke, "iF");
        d(a.m_dNagib == b.m_dNagib, "nagib");
        d(a.m_nizSegmenata.GetSize() == b.m_nizSegmenata.GetSize(), "segmenti");
        // Only the segments both lines have are compared: with 2 against 3, "segmenti" is already
        // listed and the loop covers 0 and 1. A name can appear several times, once for each
        // differing segment or index.
        for (int i = 0; i < a.m_nizSegmenata.GetSize() && i < b.m_nizSegmenata.GetSize(); ++i)
        {
            CSegmentLinijeSerije const& x = a.m_nizSegmenata[i];
            CSegmentLinijeSerije const& y = b.m_nizSegmenata[i];
            d(x.m_dPocParam == y.m_dPocParam && x.m_nBrojKomada == y.m_nBrojKomada &&
                  x.m_dRazmak == y.m_dRazmak && x.m_nZastavice == y.m_nZastavice &&
                  x.m_dParamMK == y.m_dParamMK && x.m_dOdstojanjeMK == y.m_dOdstojanjeMK &&
                  x.m_dParamTackeNaSeg == y.m_dParamTackeNaSeg &&
                  x.m_dNagibLinijeTeksta == y.m_dNagibLinijeTeksta &&
                  x.m_eNacinCrtanjaLinijeKote == y.m_eNacinCrtanjaLinijeKote &&
                  x.m_nizIndeksaZaRedakPrikaz.GetSize() == y.m_nizIndeksaZaRedakPrikaz.GetSize(),
              "segment");
            for (int j = 0;
                 j < x.m_nizIndeksaZaRedakPrikaz.GetSize() && j < y.m_nizIndeksaZaRedakPrikaz.GetSize(); ++j)
                d(x.m_nizIndeksaZaRedakPrikaz[j] == y.m_nizIndeksaZaRedakPrikaz[j], "indeks");
        }
        return r;
    }
};

inline std::vector<int> Niz(CArray<int> const& a)
{
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

// Deduces the element and argument types, so CArray<double, double> gives a vector of double. For
// CArray<int> the non-template overload is preferred.
template <class T, class A> std::vector<T> Niz(CArray<T, A> const& a)
{
    return std::vector<T>(a.GetData(), a.GetData() + a.GetSize());
}

inline CArray<int> Indeksi(std::initializer_list<int> l)
{
    CArray<int> a;
    for (int i : l)
        a.Add(i);
    return a;
}

// A straight line of the given length along x, bars at the bar angle pi/2.
inline CLinijaSerije Prava(double duzina = 100.0)
{
    CLinijaSerije l;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
    // after a failure the line is still returned.
    EXPECT_EQ(1, l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(duzina, 0, 0)), CVektor(0, 0, 1), CToler::gDefltTol));
    return l;
}

// The arc through three points.
inline CLuk Luk3(CTacka const& s, CTacka const& m, CTacka const& e)
{
    // Starts as an error, so a constructor that left it untouched would fail the check below.
    int greska = 1;
    CLuk luk(s, m, e, greska);
    EXPECT_EQ(0, greska);
    return luk;
}

// A half circle of radius 50 from (-50,0,0) through (0,50,0) to (50,0,0): parallel bars unless
// radijalno.
inline CLinijaSerije Polukrug(int radijalno)
{
    CLinijaSerije l;
    EXPECT_EQ(1, l.SetLuk(Luk3(CTacka(-50, 0, 0), CTacka(0, 50, 0), CTacka(50, 0, 0)), CToler::gDefltTol));
    // Set after SetLuk, so the argument decides whatever that call left in the flag.
    LinijaSerijeStanje::Radijalno(l, radijalno);
    return l;
}

// Segments starting at the given parameters, with the given counts; owners decided.
inline void Podeli(CLinijaSerije& l, std::vector<double> const& pocetci, std::vector<int> const& komada)
{
    OCArray<CSegmentLinijeSerije>& s = LinijaSerijeStanje::Segmenti(l);
    s.SetSize((int)pocetci.size());
    for (size_t i = 0; i < pocetci.size(); ++i)
    {
        s[(int)i].SetPocParam(pocetci[i]);
        LinijaSerijeStanje::Komada(s[(int)i], komada[i]);
        // Comes after the count, so the default sparse indices are set with the new number of bars
        // in place.
        s[(int)i].PodrazumevaneVrednostiIndeksovZaRedakPrikaz(0);
    }
}
