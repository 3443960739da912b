// The room a bar specifier of the beam drawing takes: the hull of the bar (its straight
// segments offset to both sides, with diagonals and end caps) and the rule that moves a new
// hull down until it crosses no hull placed before.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Segment2d.h"

#include <memory>
#include <vector>

class CToler;

// The hull of the bar at the distance d: the list cleared, the extents starting as the
// polyline's; per straight segment (arcs skipped) its copies A and B at +d and -d along the
// normal, the diagonals A start to B end and A end to B start, and the end caps A start to
// B start and A end to B end when they are not degenerate, each growing the extents.
void NapraviOkolinu(const CPoliLinija2d& poli, double d, OCArray<CPoliLinija2d>& okolina, CGabarit2d& gabarit,
                    const CToler& tol);

// A box the specifier draws beyond the bar (its label's frame) added to the hull: its four sides
// and both diagonals, each growing the extents; an empty box adds nothing.
void DodajOkvir(const CGabarit2d& okvir, OCArray<CPoliLinija2d>& okolina, CGabarit2d& gabarit,
                const CToler& tol);

// 1 when a polyline of a whose extents meet bGabarit crosses a polyline of b, else 0.
int SeSeku(const OCArray<CPoliLinija2d>& a, const OCArray<CPoliLinija2d>& b, const CGabarit2d& bGabarit,
           const CToler& tol);

// The hulls placed so far, in placing order.
class CPostavljeneOkoline
{
public:
    // A hull of no height would never get clear: every move is at least this (drawing units),
    // and after this many moves the hull stays where it is.
    explicit CPostavljeneOkoline(double najmanjiKorak, int najviseKoraka = 1000)
        : m_dNajmanjiKorak(najmanjiKorak), m_nNajviseKoraka(najviseKoraka)
    {
    }

    // Moves the hull down by a fifth of its height while it crosses a placed hull, starting the
    // comparison again with the first placed hull after every move, then keeps it. The answer
    // is how far it moved (drawing units, 0 or more). Placed hulls apart in x or wholly above
    // the new one are left out of the later scans: moving down, it can never meet them.
    double Postavi(const OCArray<CPoliLinija2d>& okolina, CGabarit2d gabarit, const CToler& tol);

    int Broj() const { return (int)m_okoline.size(); }
    const CGabarit2d& Gabarit(int i) const { return m_okoline[i].gabarit; }
    void Isprazni() { m_okoline.clear(); }

    // A hull taken apart once: the extents of each polyline and each of their segments with its
    // own extents. The crossing test is CPoliLinija2d::Preseci's per pair of segments, after
    // the extents and, for two straight segments, a side test that only turns away pairs
    // lying apart by more than twice the tolerance.
    class CDelovi
    {
    public:
        explicit CDelovi(const OCArray<CPoliLinija2d>& okolina);
        CDelovi(CDelovi&&) = default;
        CDelovi& operator=(CDelovi&&) = default;
        CDelovi(const CDelovi&) = delete;
        CDelovi& operator=(const CDelovi&) = delete;
        // Moves every segment and extents along y.
        void Pomeri(double dy);
        // 1 when a polyline of this hull whose extents meet bGabarit has a common point with a
        // polyline of b.
        int Seku(const CDelovi& b, const CGabarit2d& bGabarit, const CToler& tol) const;

    private:
        struct SOkvir
        {
            double x1, y1, x2, y2;
        };
        struct SKomad
        {
            std::unique_ptr<CSegment2d> seg;
            SOkvir okvir;
            int poli;
            // A straight segment: its start, direction, length (0 for an arc) and the sum of
            // its coordinates' sizes.
            double ax, ay, vx, vy, duzina, velicina;
        };
        static void Ucitaj(SKomad& k);
        static bool Razdvojeni(const SKomad& a, const SKomad& b, double e);
        void Obuhvati();

        std::vector<CGabarit2d> m_gabariti; // of each polyline
        std::vector<SOkvir> m_okviri;       // the same, for the inner loop
        std::vector<SKomad> m_komadi;
        SOkvir m_segmenti{}; // the box of all segments
    };

private:
    struct SOkolina
    {
        CDelovi delovi;
        CGabarit2d gabarit;
    };
    double m_dNajmanjiKorak;
    int m_nNajviseKoraka;
    std::vector<SOkolina> m_okoline;
};
