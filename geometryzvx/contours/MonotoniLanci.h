// The segments of a polyline cut into runs whose lines all head one way along x and along y,
// so that a run's box is the box of its end nodes and the box of any part of it is that of the
// part's end nodes. Boxes are found by walking the runs' halves instead of a tree per segment.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/StabloGabarita.h"

#include <optional>
#include <utility>
#include <vector>

class AcGePoint2d;

class GEOMETRYZVX_API CMonotoniLanci
{
public:
    using Okvir = CStabloGabarita::Okvir;

    // The n segments of a polyline given by its nodes (n + 1), its arc indices per node (the
    // arc of segment s at lukovi[s + 1], -1 for a line) and its lukova arc points; each
    // segment's box is grown by d. An arc is a run of its own, boxed by its whole circle (and
    // with an arc in every fourth segment or more, so is every segment). The arrays must
    // outlive this object and stay unchanged. Without a tree of the runs' boxes, the runs are
    // looked through one by one; one of the two in ParoviSa should have it.
    CMonotoniLanci(AcGePoint2d const* cvorovi, int const* lukovi, AcGePoint2d const* saLuka, int lukova,
                   int n, double d, bool stablo = true);

    int BrojSegmenata() const { return m_N; }
    int BrojLanaca() const { return m_PoSegmentu ? m_N : (int)m_Lanci.size(); }

    // The box of segment s grown by d (of an arc's whole circle; one that meets everything when
    // it cannot be told).
    Okvir OkvirSegmenta(int s) const;

    // When every segment is a line between finite nodes, the box of the nodes x0, y0, x1, y1
    // (signs of zero aside); else false.
    bool OkvirCvorova(double okvir[4]) const;

    // The segments whose boxes meet q (edges touching count), in increasing order.
    void Pretrazi(Okvir const& q, std::vector<int>& nadjeni) const;
    // Every pair of a segment of this polyline, its box grown by d more, and one of drugi whose
    // boxes meet, this polyline's index first, in no particular order.
    void ParoviSa(CMonotoniLanci const& drugi, double d, std::vector<std::pair<int, int>>& parovi) const;

private:
    // Segments prvi up to kraj (not included).
    struct Lanac
    {
        int prvi, kraj;
    };
    // The box of lines od up to do_ of one run, grown by d.
    Okvir OkvirDela(int od, int do_) const;
    void TraziU(int od, int do_, Okvir const& o, Okvir const& q, std::vector<int>& nadjeni) const;
    static void ParoviDelova(CMonotoniLanci const& a, int a0, int a1, Okvir const& oa,
                             CMonotoniLanci const& b, int b0, int b1, Okvir const& ob, double d,
                             std::vector<std::pair<int, int>>& parovi);
    Lanac LanacBr(int c) const { return m_PoSegmentu ? Lanac{c, c + 1} : m_Lanci[c]; }
    // The runs of the segments, their boxes into m_Okviri.
    std::vector<Lanac> Rezi(int lukova);
    // The runs whose boxes meet q, in order.
    void LanciKojiSeku(Okvir const& q, std::vector<int>& lanci) const;

    AcGePoint2d const* m_Cvorovi;
    int const* m_Lukovi;
    AcGePoint2d const* m_SaLuka;
    int m_N;
    double m_D;
    // Every segment is a line between finite nodes.
    bool m_SveDuzi = true;
    // Mostly arcs: every segment is a run of its own, m_Lanci is left empty.
    bool m_PoSegmentu = false;
    // The runs' boxes, box i being run i, also in the tree.
    std::vector<Okvir> m_Okviri;
    std::vector<Lanac> m_Lanci;
    std::optional<CStabloGabarita> m_Stablo;
};
