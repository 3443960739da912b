// Partial copies of the 2D polyline and the replacement of arcs by chords.
#include "coresvc/Assert.h"
#include "geometryzvx/contours/PoliLinija2d.h"

namespace
{
// Removes arc point a; the entries after it move down by one.
void IzbaciTackuLuka(OCArray<AcGePoint2d>& luka, CArray<int>& indeksi, int a)
{
    // The index that pointed to a is not touched, so the caller must deal with it. Removing 1
    // turns the indices 0, 2, 3 into 0, 1, 2.
    luka.RemoveAt(a);
    for (int i = 0; i < indeksi.GetSize(); i++)
        if (indeksi[i] > a) indeksi[i]--;
}
} // namespace

void CPoliLinija2d::DodajCvorIz(CPoliLinija2d const& izvor, int k, bool saLukom)
{
    m_Cvorovi.Add(izvor.m_Cvorovi[k]);
    // Node 0 ends no segment and so gets no arc. The arc point is given a new index in this
    // polyline.
    const int luk = k > 0 && saLukom ? izvor.m_IndeksiLukova[k] : -1;
    m_IndeksiLukova.Add(luk == -1 ? -1 : m_saLuka.Add(izvor.m_saLuka[luk]));
}

// Takes segments nFrom to nTo inclusive, hence nodes up to nTo + 1. The arc at node nFrom belongs
// to the segment before and is dropped. p is emptied first, so it must be another polyline.
void CPoliLinija2d::GetPodPoliLinija(int nFrom, int nTo, CPoliLinija2d& p, CToler const&) const
{
    S4_ASSERT((nFrom >= 0 && nTo >= 0) && nFrom <= nTo && nTo < BrojSegmenata());
    p.BrisiSve();
    for (int k = nFrom; k <= nTo + 1; k++)
        p.DodajCvorIz(*this, k, k > nFrom);
    p.setDirty();
}

void CPoliLinija2d::KopirajDoCvora(int n, CPoliLinija2d const& izvor)
{
    setDirty();
    m_Cvorovi.RemoveAll();
    m_IndeksiLukova.RemoveAll();
    m_saLuka.RemoveAll();
    for (int k = 0; k < n; k++)
        DodajCvorIz(izvor, k, true);
}

// Appends to the nodes already present; node od keeps its arc, which now starts from the last of
// them.
void CPoliLinija2d::KopirajOdCvora(int od, CPoliLinija2d const& izvor)
{
    setDirty();
    for (int k = od; k < izvor.BrojCvorova(); k++)
        DodajCvorIz(izvor, k, true);
}

void CPoliLinija2d::BrisiTrecuT(int a)
{
    setDirty();
    IzbaciTackuLuka(m_saLuka, m_IndeksiLukova, a);
}

void CPoliLinija2d::ZameniOdredjeneLukoveDuzima(CPoliLinija2d& p, CArray<bool, bool> const& zameni) const
{
    p.BrisiSve();
    for (int k = 0; k < BrojCvorova(); k++)
        p.DodajCvorIz(*this, k, k == 0 || m_IndeksiLukova[k] == -1 || !zameni[k - 1]);
    p.setDirty();
}

void CPoliLinija2d::ZameniLukoveDuzima(int od, int broj)
{
    for (int j = od; j < od + broj; j++)
    {
        // The index is read afresh on each pass, since the previous removal may have lowered it.
        // Each segment in the range must have an arc, as b goes straight to RemoveAt.
        const int b = m_IndeksiLukova[j + 1];
        m_IndeksiLukova[j + 1] = -1;
        IzbaciTackuLuka(m_saLuka, m_IndeksiLukova, b);
    }
}

int CPoliLinija2d::GetParentSegmentIndex(int n) const
{
    const int m = m_ParentSegmentIndex.GetSize();
    // The check's text is reported as written.
    // clang-format off
    S4_ASSERT(n >= 0 && n < BrojSegmenata() && (m == 0 || n<m));
    // clang-format on
    return m == 0 ? n : m_ParentSegmentIndex[n];
}
