/*
 * Builds a binary tree over boxes held in one array and uses it to skip groups of boxes that
 * cannot meet. A node covers a consecutive range of that array and its box encloses the range;
 * m_Redosled turns positions back into the caller's indices. The constructor groups by place
 * through Gradi or keeps the given order through GradiPoRedu, and both put the root at node 0.
 * Pretrazi walks down with an explicit stack, while ParoviU and ParoviIzmedju compare subtrees
 * recursively. An empty tree has no nodes, which the queries test before they touch the root.
 */
#include "geometryzvx/primitives/StabloGabarita.h"

#include "geometryzvx/primitives/Gabarit2d.h"

#include <algorithm>

namespace
{
const int kListBroj = 8;

// The nodes of a tree of n boxes: halving leaves at least kListBroj / 2 boxes in a leaf, so there
// are at most n / 4 leaves.
size_t BrojCvorova(int n)
{
    // Twice the leaves less one stays below n / 2: 9 boxes split into 4 and 5, three nodes against
    // 4 reserved.
    return n <= kListBroj ? 1 : (size_t)n / 2;
}
} // namespace

CStabloGabarita::Okvir CStabloGabarita::Okvir::Iz(CGabarit2d const& g, double d)
{
    return Okvir{g.GetMinTeme().GetX(), g.GetMinTeme().GetY(), g.GetMaxTeme().GetX(), g.GetMaxTeme().GetY()}
        .Prosiren(d);
}

CStabloGabarita::CStabloGabarita(std::vector<Okvir> okviri, Redosled redosled) : m_Okviri(std::move(okviri))
{
    const int n = (int)m_Okviri.size();
    m_Redosled.resize(n);
    if (redosled == Redosled::KaoDati)
    {
        // The leaves hold the boxes as given, so no centres are needed and m_Okviri is not
        // rearranged.
        for (int i = 0; i < n; i++)
            m_Redosled[i] = i;
        m_Cvorovi.reserve(BrojCvorova(n));
        if (n > 0) GradiPoRedu(0, n);
        return;
    }
    m_Centri.resize(2 * (size_t)n);
    for (int i = 0; i < n; i++)
    {
        m_Redosled[i] = i;
        // The sum is left undivided, as the centres are only compared with one another.
        m_Centri[2 * i] = m_Okviri[i].x0 + m_Okviri[i].x1;
        m_Centri[2 * i + 1] = m_Okviri[i].y0 + m_Okviri[i].y1;
    }
    m_Cvorovi.reserve(BrojCvorova(n));
    if (n > 0) Gradi(0, n);
    // The leaves' boxes side by side, in the order the leaves hold them.
    std::vector<Okvir> poRedu(n);
    // This must follow Gradi, which reads m_Okviri by original index; from here on position k
    // belongs to index m_Redosled[k].
    for (int k = 0; k < n; k++)
        poRedu[k] = m_Okviri[m_Redosled[k]];
    m_Okviri = std::move(poRedu);
    std::vector<double>().swap(m_Centri);
}

int CStabloGabarita::Gradi(int prvi, int broj)
{
    Okvir o = m_Okviri[m_Redosled[prvi]];
    for (int k = prvi + 1; k < prvi + broj; k++)
    {
        Okvir const& b = m_Okviri[m_Redosled[k]];
        o = {std::min(o.x0, b.x0), std::min(o.y0, b.y0), std::max(o.x1, b.x1), std::max(o.y1, b.y1)};
    }
    // The node is kept by index, because the recursive calls append to m_Cvorovi and may move its
    // elements.
    const int ja = (int)m_Cvorovi.size();
    m_Cvorovi.push_back({o, -1, -1, prvi, broj});
    if (broj <= kListBroj) return ja;
    // Halves by the box centres along the longer side.
    const bool poX = o.x1 - o.x0 >= o.y1 - o.y0;
    double const* c = m_Centri.data() + (poX ? 0 : 1);
    const int pola = broj / 2;
    // Partitions without a full sort. Splitting at a count, not at a coordinate, halves the range
    // even when all centres coincide, so the recursion ends.
    std::nth_element(m_Redosled.begin() + prvi, m_Redosled.begin() + prvi + pola,
                     m_Redosled.begin() + prvi + broj, [c](int a, int b) { return c[2 * a] < c[2 * b]; });
    const int levo = Gradi(prvi, pola);
    const int desno = Gradi(prvi + pola, broj - pola);
    m_Cvorovi[ja].levo = levo;
    m_Cvorovi[ja].desno = desno;
    return ja;
}

int CStabloGabarita::GradiPoRedu(int prvi, int broj)
{
    const int ja = (int)m_Cvorovi.size();
    // Takes the slot before the children so that the root is 0; the box is filled in later from
    // the two child boxes.
    m_Cvorovi.push_back({});
    if (broj <= kListBroj)
    {
        Okvir o = m_Okviri[prvi];
        for (int k = prvi + 1; k < prvi + broj; k++)
        {
            Okvir const& b = m_Okviri[k];
            o = {std::min(o.x0, b.x0), std::min(o.y0, b.y0), std::max(o.x1, b.x1), std::max(o.y1, b.y1)};
        }
        m_Cvorovi[ja] = {o, -1, -1, prvi, broj};
        return ja;
    }
    const int pola = broj / 2;
    const int levo = GradiPoRedu(prvi, pola);
    const int desno = GradiPoRedu(prvi + pola, broj - pola);
    Okvir const &l = m_Cvorovi[levo].okvir, &d = m_Cvorovi[desno].okvir;
    m_Cvorovi[ja] = {{std::min(l.x0, d.x0), std::min(l.y0, d.y0), std::max(l.x1, d.x1), std::max(l.y1, d.y1)},
                     levo,
                     desno,
                     prvi,
                     broj};
    return ja;
}

void CStabloGabarita::Pretrazi(Okvir const& q, std::vector<int>& nadjeni) const
{
    nadjeni.clear();
    if (m_Cvorovi.empty()) return;
    // An inner node adds one entry net, so the stack holds at most the depth plus one; halving an
    // int count down to 8 takes under 30 levels.
    int stek[128];
    int vrh = 0;
    stek[vrh++] = 0;
    while (vrh > 0)
    {
        Cvor const& c = m_Cvorovi[stek[--vrh]];
        if (!c.okvir.Sece(q)) continue;
        if (c.levo < 0)
        {
            for (int k = c.prvi; k < c.prvi + c.broj; k++)
                if (m_Okviri[k].Sece(q)) nadjeni.push_back(m_Redosled[k]);
            continue;
        }
        stek[vrh++] = c.levo;
        stek[vrh++] = c.desno;
    }
    std::sort(nadjeni.begin(), nadjeni.end());
}

void CStabloGabarita::Parovi(std::vector<std::pair<int, int>>& parovi) const
{
    parovi.clear();
    if (!m_Cvorovi.empty()) ParoviU(0, parovi);
}

void CStabloGabarita::ParoviU(int c, std::vector<std::pair<int, int>>& parovi) const
{
    Cvor const& cv = m_Cvorovi[c];
    if (cv.levo >= 0)
    {
        ParoviU(cv.levo, parovi);
        ParoviU(cv.desno, parovi);
        // A pair either shares a leaf or is parted at exactly one inner node, so it is listed
        // once.
        ParoviIzmedju(*this, cv.levo, *this, cv.desno, 0, parovi);
        return;
    }
    for (int i = cv.prvi; i < cv.prvi + cv.broj; i++)
        for (int k = i + 1; k < cv.prvi + cv.broj; k++)
            if (m_Okviri[i].Sece(m_Okviri[k])) parovi.push_back(std::minmax(m_Redosled[i], m_Redosled[k]));
}

void CStabloGabarita::ParoviSa(CStabloGabarita const& drugo, double d,
                               std::vector<std::pair<int, int>>& parovi) const
{
    parovi.clear();
    if (!m_Cvorovi.empty() && !drugo.m_Cvorovi.empty()) ParoviIzmedju(*this, 0, drugo, 0, d, parovi);
}

void CStabloGabarita::ParoviIzmedju(CStabloGabarita const& ta, int a, CStabloGabarita const& tb, int b,
                                    double d, std::vector<std::pair<int, int>>& parovi)
{
    Cvor const &ca = ta.m_Cvorovi[a], &cb = tb.m_Cvorovi[b];
    // Growing one side by d is enough: x ranges 0..1 and 3..4 meet for d = 2, as 1 + 2 >= 3.
    if (!ca.okvir.Prosiren(d).Sece(cb.okvir)) return;
    if (ca.levo < 0 && cb.levo < 0)
    {
        const bool isto = &ta == &tb;
        for (int i = ca.prvi; i < ca.prvi + ca.broj; i++)
            for (int k = cb.prvi; k < cb.prvi + cb.broj; k++)
                if (ta.m_Okviri[i].Prosiren(d).Sece(tb.m_Okviri[k]))
                {
                    const int x = ta.m_Redosled[i], y = tb.m_Redosled[k];
                    // Leaf positions say nothing of index order, so within one tree the pair is
                    // sorted; between two trees ta's index stays first.
                    parovi.emplace_back(isto ? std::min(x, y) : x, isto ? std::max(x, y) : y);
                }
        return;
    }
    // The inner node is split; of two inner nodes, the one with more boxes.
    if (cb.levo < 0 || (ca.levo >= 0 && ca.broj >= cb.broj))
    {
        // With b a leaf, a is an inner node here, since two leaves were handled above.
        ParoviIzmedju(ta, ca.levo, tb, b, d, parovi);
        ParoviIzmedju(ta, ca.desno, tb, b, d, parovi);
    }
    else
    {
        ParoviIzmedju(ta, a, tb, cb.levo, d, parovi);
        ParoviIzmedju(ta, a, tb, cb.desno, d, parovi);
    }
}
