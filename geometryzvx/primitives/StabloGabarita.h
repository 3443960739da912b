// A tree of axis-aligned boxes, built once, that lists the boxes meeting a query box.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"

#include <utility>
#include <vector>

class CGabarit2d;

class GEOMETRYZVX_API CStabloGabarita
{
public:
    struct Okvir
    {
        double x0, y0, x1, y1;
        // The box grown by d on every side.
        Okvir Prosiren(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
        bool Sece(Okvir const& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
        // The extents g grown by d.
        static Okvir Iz(CGabarit2d const& g, double d);
    };

    // How the boxes are grouped: by place, or in their given order (for the segments of a
    // chain, where boxes that follow one another lie near each other).
    enum class Redosled
    {
        PoMestu,
        KaoDati
    };

    // Box i of okviri is found as i.
    explicit CStabloGabarita(std::vector<Okvir> okviri, Redosled redosled = Redosled::PoMestu);

    // The indices of the boxes that meet q (edges touching count), in increasing order.
    void Pretrazi(Okvir const& q, std::vector<int>& nadjeni) const;
    // Every pair of boxes that meet, the smaller index first, in no particular order.
    void Parovi(std::vector<std::pair<int, int>>& parovi) const;
    // Every pair of a box of this tree, grown by d, and a box of drugo that meet, this tree's
    // index first, in no particular order.
    void ParoviSa(CStabloGabarita const& drugo, double d, std::vector<std::pair<int, int>>& parovi) const;

private:
    struct Cvor
    {
        Okvir okvir;
        // Children for an inner node (none for a leaf); the range of m_Redosled it holds.
        int levo = -1, desno = -1, prvi = 0, broj = 0;
    };
    int Gradi(int prvi, int broj);
    int GradiPoRedu(int prvi, int broj);
    void ParoviU(int c, std::vector<std::pair<int, int>>& parovi) const;
    // The pairs between node a of ta, its boxes grown by d, and node b of tb; within one tree
    // the smaller index first.
    static void ParoviIzmedju(CStabloGabarita const& ta, int a, CStabloGabarita const& tb, int b, double d,
                              std::vector<std::pair<int, int>>& parovi);

    // The boxes, in the leaves' order once built; m_Redosled gives their indices.
    std::vector<Okvir> m_Okviri;
    std::vector<int> m_Redosled;
    // While building: the doubled centre x, y of each box.
    std::vector<double> m_Centri;
    std::vector<Cvor> m_Cvorovi;
};
