// The cross sections of the continuous beam as data: which cuts its section switches ask for,
// with the bars and stirrup series each cut takes, the stirrup spacing at a cut, and the rule
// that places section boxes above the beam or in a row right of it without overlap.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <vector>

class CToler;
class CWizardKontGreda;

// The instances of one generator pass in their order, with the part (or support) of each.
struct SProlazGrede
{
    std::vector<CId> instance;
    std::vector<int> delovi;

    // The first instance of the part; null when it has none.
    CId Prvi(int deo) const;
};

// One cut: the part (-1 left cantilever, spans 0..N-1, N right cantilever), the place along it
// (-1 start, 0 middle, 1 end), the stirrup series of the part, its bottom bar and the top bar of
// the cut.
struct SRezGrede
{
    int deo = 0;
    int mesto = 0;
    CId serija;
    CId donja;
    CId gornja;
};

// The cuts in creation order from the passes (stirrups, bottom bars, support top bars, part top
// bars): a part without bottom bar or stirrup series gets none, a cut without its top bar is
// left out.
std::vector<SRezGrede> SpisakRezova(const CWizardKontGreda& greda, const SProlazGrede& uzengije,
                                    const SProlazGrede& donje, const SProlazGrede& oslonci,
                                    const SProlazGrede& gornje);

// The stirrup spacing at the cut (metres): the densified one at a support of a part with
// densified stirrups, the plain one in the middle and at a cantilever's free end.
double RazmakUzengijaReza(const CWizardKontGreda& greda, int deo, int mesto);

// The boxes of the sections placed so far (drawing units, beam frame).
class CPostavljeniPreseci
{
public:
    // A box of no height would never get clear: every climb step is at least this, and after
    // this many steps the box stays where it is.
    explicit CPostavljeniPreseci(double najmanjiKorak, int najviseKoraka = 1000)
        : m_dNajmanjiKorak(najmanjiKorak), m_nNajviseKoraka(najviseKoraka)
    {
    }

    // Above the beam over the part's x range [x0, x1]: start (-1) puts the left edge at x0, end
    // (1) the right edge at x1, middle (0) the centre between them; the bottom at dno. Then,
    // while it touches a placed box, up by a fifth of its height, the scan starting again with
    // the first placed box. The answer is the move from the box's minimum corner.
    CVektor2d PostaviGore(const CGabarit2d& kutija, double x0, double x1, int mesto, double dno,
                          const CToler& tol) const;
    // In a row right of the beam with the gap g: after the last placed box, the first at x
    // prvi; the top at y = 0.
    CVektor2d PostaviDesno(const CGabarit2d& kutija, double prvi, double g) const;

    // Keeps the box moved by the vector.
    void Dodaj(const CGabarit2d& kutija, const CVektor2d& pomak);
    int Broj() const { return (int)m_kutije.size(); }
    const CGabarit2d& Kutija(int i) const { return m_kutije[i]; }
    // The union of the placed boxes; empty for none.
    CGabarit2d Ukupno() const;

private:
    double m_dNajmanjiKorak;
    int m_nNajviseKoraka;
    std::vector<CGabarit2d> m_kutije;
};
