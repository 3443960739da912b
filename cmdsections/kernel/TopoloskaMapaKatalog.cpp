// The template catalogue of the topological bar map: per template its grid size, whether
// its concrete outline is known, and its bar lines from grid point to grid point.
#include "cmdsections/kernel/TopoloskaMapaSipki.h"

#include <algorithm>

namespace
{
// Which result of a dependency line is taken; upper case when it gives the row end.
enum EZavisnost
{
    // The letter p takes the start of the other line and k its end, in either case.
    kp,
    kk,
    kP,
    kK,
};

// The tables fill this struct by position, so a field moved or inserted here shifts the meaning of
// each row below.
struct SLinija
{
    // Start and end grid points as column and row, counted from 0. A slanted line must cover as
    // many rows as columns, because it is marked one cell diagonal at a time.
    int k1, v1, k2, v2;
    // Index of a line in the same template, or -1 for none. With a lower case value the index is
    // still recorded, but the end does not wait for that line.
    int zavisnaPocetak;
    EZavisnost pocetak;
    int zavisnaKraj;
    EZavisnost kraj;
    bool unutraPlus, redoviIzmenljivi, vlasnikPocetka, vlasnikKraja;
    int simetricna, grupa;
};

SLinija const kSablon0[] = {{0, 0, 1, 0, 3, kk, 1, kp, true, true, true, true, 2, 1},
                            {1, 0, 1, 1, 0, kK, 2, kP, false, true, false, false, 3, 3},
                            {1, 1, 0, 1, 1, kk, 3, kp, false, true, true, true, 0, 0},
                            {0, 1, 0, 0, 2, kK, 0, kP, true, true, false, false, 1, 2}};
SLinija const kSablon1[] = {{1, 0, 2, 0, 5, kk, 1, kp, true, true, true, true, 3, 1},
                            {2, 0, 2, 1, 0, kK, 3, kP, false, false, false, false, 5, 3},
                            {3, 1, 2, 1, -1, kp, -1, kp, false, true, true, false, 4, 0},
                            {2, 1, 1, 1, 1, kk, 5, kp, false, true, true, true, 0, 0},
                            {1, 1, 0, 1, -1, kp, -1, kp, false, true, false, true, 2, 0},
                            {1, 1, 1, 0, 3, kK, 0, kP, true, false, false, false, 1, 2}};
// A trapezoid, wide at row 0 and narrow at row 1. The sloping sides 1 and 3 take both their ends
// from the horizontal lines.
SLinija const kSablon2[] = {{0, 0, 3, 0, 3, kk, 1, kp, true, true, true, true, 2, 1},
                            {3, 0, 2, 1, 0, kK, 2, kP, false, false, false, false, 3, 3},
                            {2, 1, 1, 1, 1, kk, 3, kp, false, true, true, true, 0, 0},
                            {1, 1, 0, 0, 2, kK, 0, kP, false, false, false, false, 1, 2}};
SLinija const kSablon3[] = {{1, 3, 1, 2, 14, kK, -1, kp, true, false, false, false, 13, 4},
                            {1, 2, 1, 1, -1, kp, -1, kp, true, false, false, false, 12, 4},
                            {1, 1, 1, 0, -1, kp, 3, kP, true, false, false, false, 11, 4},
                            {1, 0, 2, 0, -1, kp, -1, kp, true, true, true, true, 14, 1},
                            {2, 0, 3, 0, -1, kp, -1, kp, true, true, false, true, 21, 1},
                            {3, 0, 3, 1, 4, kK, -1, kp, false, false, false, false, 9, 9},
                            {3, 1, 2, 1, -1, kp, -1, kp, false, false, true, false, 19, 3},
                            {2, 1, 1, 1, -1, kp, -1, kp, false, false, true, true, 18, 3},
                            {1, 1, 0, 1, -1, kp, -1, kp, false, false, false, true, 17, 3},
                            {0, 1, 0, 0, -1, kp, 10, kP, true, false, false, false, 5, 8},
                            {0, 0, 1, 0, -1, kp, -1, kp, true, true, true, false, 15, 1},
                            {2, 0, 2, 1, 3, kK, -1, kp, false, false, false, false, 2, 5},
                            {2, 1, 2, 2, -1, kp, -1, kp, false, false, false, false, 1, 5},
                            {2, 2, 2, 3, -1, kp, 14, kP, false, false, false, false, 0, 5},
                            {2, 3, 1, 3, -1, kp, -1, kp, false, true, true, true, 3, 0},
                            {1, 3, 0, 3, -1, kp, -1, kp, false, true, false, true, 10, 0},
                            {0, 3, 0, 2, 15, kK, -1, kp, true, false, false, false, 20, 6},
                            {0, 2, 1, 2, -1, kp, -1, kp, true, false, true, false, 8, 2},
                            {1, 2, 2, 2, -1, kp, -1, kp, true, false, true, true, 7, 2},
                            {2, 2, 3, 2, -1, kp, -1, kp, true, false, false, true, 6, 2},
                            {3, 2, 3, 3, -1, kp, 21, kP, false, false, false, false, 16, 7},
                            {3, 3, 2, 3, -1, kp, -1, kp, false, true, true, false, 4, 0}};
SLinija const kSablon4[] = {{0, 0, 3, 0, -1, kp, -1, kp, true, true, true, true, 3, 1},
                            {3, 0, 3, 1, 0, kK, -1, kp, false, false, false, true, 5, 4},
                            {3, 1, 2, 2, -1, kp, 3, kP, false, false, false, false, 4, 5},
                            {2, 2, 1, 2, 2, kk, 4, kp, false, true, true, true, 0, 0},
                            {1, 2, 0, 1, 3, kK, -1, kp, false, false, false, false, 2, 3},
                            {0, 1, 0, 0, -1, kp, 0, kP, true, false, true, false, 1, 2}};
// Two slanted lines cross at (2,3) and go on to row 4, one past the four rows of the grid. That
// works because a step is stored in the cell at its lower corner, so the last one lands in row 3.
SLinija const kSablon5[] = {{0, 0, 4, 0, -1, kp, -1, kp, true, true, true, true, -1, 0},
                            {4, 0, 4, 1, 0, kK, -1, kp, false, false, false, false, 6, 1},
                            {4, 1, 2, 3, -1, kp, -1, kp, false, false, true, true, 5, 2},
                            {2, 3, 1, 4, -1, kp, -1, kp, false, false, false, true, 4, 2},
                            {3, 4, 2, 3, -1, kp, -1, kp, false, false, true, false, 3, 3},
                            {2, 3, 0, 1, -1, kp, -1, kp, false, false, false, true, 2, 3},
                            {0, 1, 0, 0, -1, kp, 0, kP, true, false, false, false, 1, 4}};
SLinija const kSablon6[] = {{1, 0, 2, 0, 5, kk, 1, kp, true, true, true, true, 3, 1},
                            {2, 0, 2, 2, 0, kK, 3, kP, false, false, false, false, 5, 3},
                            {3, 2, 2, 2, -1, kp, -1, kp, false, true, true, false, 4, 0},
                            {2, 2, 1, 2, 1, kk, 5, kp, false, true, true, true, 0, 0},
                            {1, 2, 0, 2, -1, kp, -1, kp, false, true, false, true, 2, 0},
                            {1, 2, 1, 0, 3, kK, 0, kP, true, false, false, false, 1, 2},
                            {3, 1, 3, 2, -1, kp, 2, kP, false, false, true, false, 7, 4},
                            {0, 2, 0, 1, 4, kK, -1, kp, true, false, false, true, 6, 5}};
SLinija const kSablon7[] = {{0, 0, 1, 0, 7, kk, 1, kp, true, true, true, true, 5, 1},
                            {1, 0, 1, 1, 0, kK, -1, kp, false, false, false, false, 7, 4},
                            {1, 1, 2, 1, -1, kp, -1, kp, true, true, false, true, 4, 2},
                            {2, 1, 2, 2, 2, kK, 4, kP, false, false, false, false, -1, 5},
                            {2, 2, 1, 2, -1, kp, -1, kp, false, true, true, false, 2, 0},
                            {1, 2, 0, 2, -1, kp, -1, kp, false, true, true, true, 0, 0},
                            {0, 2, 0, 1, 5, kK, -1, kp, true, false, false, false, -1, 3},
                            {0, 1, 0, 0, -1, kp, 0, kP, true, false, false, false, 1, 3},
                            {1, 1, 1, 2, -1, kp, 5, kP, false, false, false, false, -1, 4},
                            {0, 1, 1, 1, -1, kp, -1, kp, true, false, true, true, -1, 2}};
SLinija const kSablon8[] = {{1, 2, 1, 1, 5, kK, -1, kp, true, false, false, false, 4, 4},
                            {1, 1, 1, 0, -1, kp, 2, kP, true, false, false, false, 3, 4},
                            {1, 0, 2, 0, -1, kp, -1, kp, true, true, true, true, 5, 2},
                            {2, 0, 2, 1, 2, kK, -1, kp, false, false, false, false, 1, 5},
                            {2, 1, 2, 2, -1, kp, 5, kP, false, false, false, false, 0, 5},
                            {2, 2, 1, 2, -1, kp, -1, kp, false, true, true, true, 2, 0},
                            {1, 2, 0, 2, -1, kp, -1, kp, false, true, false, true, -1, 0},
                            {0, 2, 0, 1, 6, kK, -1, kp, true, false, false, false, 11, 3},
                            {0, 1, 1, 1, -1, kp, -1, kp, true, false, true, false, -1, 1},
                            {1, 1, 2, 1, -1, kp, -1, kp, true, false, true, true, -1, 1},
                            {2, 1, 3, 1, -1, kp, -1, kp, true, false, false, true, -1, 1},
                            {3, 1, 3, 2, -1, kp, 12, kP, false, false, false, false, 7, 6},
                            {3, 2, 2, 2, -1, kp, -1, kp, false, true, true, false, -1, 0}};
SLinija const kSablon9[] = {{1, 0, 1, 1, -1, kp, -1, kp, true, false, true, true, 8, 2},
                            {1, 1, 2, 2, -1, kp, -1, kp, false, false, false, true, 7, 6},
                            {2, 2, 4, 4, -1, kp, -1, kp, true, false, false, false, 6, 6},
                            {4, 4, 4, 5, -1, kp, 4, kP, false, false, true, false, 5, 4},
                            {4, 5, 0, 5, -1, kp, -1, kp, false, true, true, true, -1, 0},
                            {0, 5, 0, 4, 4, kK, -1, kp, true, false, false, true, 3, 1},
                            {0, 4, 2, 2, -1, kp, -1, kp, true, false, false, false, 2, 5},
                            {2, 2, 3, 1, -1, kp, -1, kp, false, false, false, false, 1, 5},
                            {3, 1, 3, 0, -1, kp, -1, kp, false, false, true, true, 0, 3}};
// Same line numbering and dependencies as template 6, but the stem sides slope. Each covers two
// columns over two rows, which is why the grid needs 8 columns.
SLinija const kSablon10[] = {{3, 0, 4, 0, 5, kk, 1, kp, true, true, true, true, 3, 1},
                             {4, 0, 6, 2, 0, kK, 3, kP, false, false, false, false, 5, 3},
                             {7, 2, 6, 2, -1, kp, -1, kp, false, true, true, false, 4, 0},
                             {6, 2, 1, 2, 1, kk, 5, kp, false, true, true, true, 0, 0},
                             {1, 2, 0, 2, -1, kp, -1, kp, false, true, false, true, 2, 0},
                             {1, 2, 3, 0, 3, kK, 0, kP, true, false, false, false, 1, 2},
                             {7, 1, 7, 2, -1, kp, 2, kP, false, false, true, false, 7, 4},
                             {0, 2, 0, 1, 4, kK, -1, kp, true, false, false, true, 6, 5}};
SLinija const kSablon11[] = {{3, 0, 4, 0, 5, kk, 1, kp, true, true, true, true, 3, 1},
                             {4, 0, 4, 2, 0, kK, 3, kP, false, false, false, false, 5, 3},
                             {5, 2, 4, 2, -1, kp, -1, kp, false, true, true, false, 4, 0},
                             {4, 2, 1, 2, 1, kk, 5, kp, false, true, true, true, 0, 0},
                             {1, 2, 0, 2, -1, kp, -1, kp, false, true, false, true, 2, 0},
                             {1, 2, 3, 0, 3, kK, 0, kP, true, false, false, false, 1, 2},
                             {5, 1, 5, 2, -1, kp, 2, kP, false, false, true, false, 7, 4},
                             {0, 2, 0, 1, 4, kK, -1, kp, true, false, false, true, 6, 5}};
SLinija const kSablon12[] = {{3, 0, 4, 0, 4, kk, 1, kp, true, true, true, true, 2, 1},
                             {4, 0, 4, 2, 0, kK, 2, kP, false, false, false, false, 4, 3},
                             {4, 2, 1, 2, 1, kk, 4, kp, false, true, true, true, 0, 0},
                             {1, 2, 0, 2, -1, kp, -1, kp, false, true, false, true, -1, 0},
                             {1, 2, 3, 0, 2, kK, 0, kP, true, false, false, false, 1, 2},
                             {0, 2, 0, 1, 3, kK, -1, kp, true, false, false, true, -1, 4}};
SLinija const kSablon13[] = {{2, 3, 2, 2, 14, kK, -1, kp, true, false, false, false, 13, 4},
                             {2, 2, 2, 1, -1, kp, -1, kp, true, false, false, false, 12, 4},
                             {2, 1, 2, 0, -1, kp, 3, kP, true, false, false, false, 11, 4},
                             {2, 0, 3, 0, -1, kp, -1, kp, true, true, true, true, 14, 1},
                             {3, 0, 4, 0, -1, kp, -1, kp, true, true, false, true, 21, 1},
                             {4, 0, 4, 1, 4, kK, -1, kp, false, false, false, false, 9, 9},
                             {4, 1, 3, 1, -1, kp, -1, kp, false, false, true, false, 19, 3},
                             {3, 1, 2, 1, -1, kp, -1, kp, false, false, true, true, 18, 3},
                             {2, 1, 1, 1, -1, kp, -1, kp, false, false, false, true, 17, 3},
                             {1, 1, 1, 0, -1, kp, 10, kP, true, false, false, false, 5, 8},
                             {1, 0, 2, 0, -1, kp, -1, kp, true, true, true, false, 15, 1},
                             {3, 0, 3, 1, 3, kK, -1, kp, false, false, false, false, 2, 5},
                             {3, 1, 3, 2, -1, kp, -1, kp, false, false, false, false, 1, 5},
                             {3, 2, 3, 3, -1, kp, 14, kP, false, false, false, false, 0, 5},
                             {3, 3, 2, 3, -1, kp, -1, kp, false, true, true, true, 3, 0},
                             {2, 3, 0, 3, -1, kp, -1, kp, false, true, false, true, 10, 0},
                             {0, 3, 0, 2, 15, kK, -1, kp, true, false, false, false, 20, 6},
                             {0, 2, 2, 2, -1, kp, -1, kp, true, false, true, false, 8, 2},
                             {2, 2, 3, 2, -1, kp, -1, kp, true, false, true, true, 7, 2},
                             {3, 2, 5, 2, -1, kp, -1, kp, true, false, false, true, 6, 2},
                             {5, 2, 5, 3, -1, kp, 21, kP, false, false, false, false, 16, 7},
                             {5, 3, 3, 3, -1, kp, -1, kp, false, true, true, false, 4, 0}};

// The table is held as a bare pointer, so nLinija must match its number of rows: too large a count
// reads past the table, too small a one drops lines.
struct SSablon
{
    int nKolona, nVrsta, saOplatom;
    SLinija const* linije;
    int nLinija;
};

// The position in this list becomes the template's index in the catalogue, so a new template
// belongs at the end if existing indices are to keep their meaning.
SSablon const kSabloni[] = {{2, 2, 0, kSablon0, 4},  {3, 2, 0, kSablon1, 6},  {3, 2, 0, kSablon2, 4},
                            {4, 4, 0, kSablon3, 22}, {4, 3, 0, kSablon4, 6},  {5, 4, 1, kSablon5, 7},
                            {4, 3, 1, kSablon6, 8},  {3, 3, 0, kSablon7, 10}, {4, 3, 0, kSablon8, 13},
                            {5, 6, 1, kSablon9, 9},  {8, 3, 1, kSablon10, 8}, {6, 3, 1, kSablon11, 8},
                            {5, 3, 1, kSablon12, 6}, {6, 4, 0, kSablon13, 22}};

void OznaciIvice(CTopoloskaMapaSipki& m, SLinija const& l, int indeks)
{
    int const dk = l.k2 > l.k1 ? 1 : (l.k2 < l.k1 ? -1 : 0), dv = l.v2 > l.v1 ? 1 : (l.v2 < l.v1 ? -1 : 0);
    // Columns give the number of steps unless the line is vertical. Equal end points give 0 steps
    // and mark nothing.
    int const n = dk != 0 ? (l.k2 - l.k1) * dk : (l.v2 - l.v1) * dv;
    for (int i = 0; i < n; ++i)
    {
        int const k = l.k1 + i * dk, v = l.v1 + i * dv;
        if (dk == 0)
        {
            // A vertical step is the left edge of a cell, so the right border of a shape needs a
            // cell column of its own: the single rectangle of template 0 takes a 2 by 2 grid. The
            // minimum makes a downward step from row 1 to row 0 mark row 0, just as an upward one
            // does.
            auto& o = m.Okce(k, std::min(v, v + dv));
            o.SetLevo(true);
            o.SetLinijaLevo(indeks);
        }
        else if (dv == 0)
        {
            auto& o = m.Okce(std::min(k, k + dk), v);
            o.SetDole(true);
            o.SetLinijaDole(indeks);
        }
        else
        {
            auto& o = m.Okce(std::min(k, k + dk), std::min(v, v + dv));
            // Equal signs mean the diagonal rises to the right, whichever way the line is walked;
            // (4,0) to (6,2) marks cells (4,0) and (5,1).
            if (dk == dv)
            {
                o.SetDijagGore(true);
                o.SetLinijaDijagGore(indeks);
            }
            else
            {
                o.SetDijagDole(true);
                o.SetLinijaDijagDole(indeks);
            }
        }
    }
}

// Turns a table row into a bar line without geometry: only dependencies, flags and direction are
// set here.
CLinijaArm Linija(SLinija const& l)
{
    CLinijaArm a;
    a.SetZavisnaPocetak(l.zavisnaPocetak, l.pocetak == kp || l.pocetak == kP);
    a.SetPocetakZavisan(l.zavisnaPocetak >= 0 && (l.pocetak == kP || l.pocetak == kK));
    a.SetZavisnaKraj(l.zavisnaKraj, l.kraj == kp || l.kraj == kP);
    a.SetKrajZavisan(l.zavisnaKraj >= 0 && (l.kraj == kP || l.kraj == kK));
    a.SetUnutraPlus(l.unutraPlus);
    a.SetRedoviIzmenljivi(l.redoviIzmenljivi);
    a.SetVlasnikPocetka(l.vlasnikPocetka);
    a.SetVlasnikKraja(l.vlasnikKraja);
    a.SetSimetricna(l.simetricna);
    a.SetGrupa(l.grupa);
    // Lines run upwards, horizontal ones to the right; a table line against that is reversed.
    a.SetSmerSablona(l.k1 == l.k2 ? l.v2 > l.v1 : (l.v1 == l.v2 ? l.k2 > l.k1 : l.v2 > l.v1));
    return a;
}
} // namespace

void CTopoloskaMapaSipki::NapraviKatalog()
{
    // A filled catalogue is left alone, so repeated calls do not append the templates twice.
    if (gKatalogTopoloskihMapa.GetSize() > 0) return;
    for (SSablon const& s : kSabloni)
    {
        CTopoloskaMapaSipki m;
        m.m_nKolona = s.nKolona;
        m.m_nVrsta = s.nVrsta;
        // The cells must exist before OznaciIvice writes into them.
        m.m_aOkca.SetSize(s.nKolona * s.nVrsta);
        m.m_bSaOplatom = s.saOplatom;
        for (int i = 0; i < s.nLinija; ++i)
        {
            // The index stored in the cells is also the line's position in m_aLinije, because
            // marking and adding go through the table in the same order.
            OznaciIvice(m, s.linije[i], i);
            m.m_aLinije.Add(Linija(s.linije[i]));
        }
        gKatalogTopoloskihMapa.Add(m);
    }
}
