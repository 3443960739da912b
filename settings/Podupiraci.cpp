/*
 * Keeps the hand-filled support table as a list of columns, each owning its cells. Rows exist only
 * by index across the columns, so the table repeats each row operation on every column and answers
 * with the first one's result. Equal column lengths are the shared invariant: new columns are
 * sized to it and the record's field list checks it. The helpers at the top do the bounds checks
 * for rows and columns alike.
 */
#include "settings/Podupiraci.h"
#include "settings/Funkcionalnost.h"
#include "coresvc/Path.h"
#include "hostcadsvc/ZapisPolja.h"

#include <algorithm>
#include <utility>

namespace
{
// Whether both indexes name elements of an array of n.
bool UNizu(int a, int b, int n)
{
    return a >= 0 && a < n && b >= 0 && b < n;
}

template <class A> bool Zameni(A& niz, int a, int b)
{
    if (!UNizu(a, b, niz.GetSize())) return false;
    // Equal valid indexes succeed without a change, whereas MozeZameniRedove refuses them.
    if (a != b) std::swap(niz[a], niz[b]);
    return true;
}

// Removes element i; -1 when it is not one, else the element to select.
template <class A> int Obrisi(A& niz, int i)
{
    if (i < 0 || i >= niz.GetSize()) return -1;
    niz.RemoveAt(i);
    // The selection stays at the same index unless the last element went: removing 2 of three
    // gives 1. Removing the only element gives -1, as none is left to select.
    return std::min(i, niz.GetSize() - 1);
}

// Appends a copy of element i, or the given new one when i is not an element.
template <class A, class E> int DodajKopiju(A& niz, int i, const E& novi)
{
    // E(niz[i]) makes a separate copy before Add runs, so the source cannot move away while the
    // array grows.
    return niz.Add(i >= 0 && i < niz.GetSize() ? E(niz[i]) : novi);
}
} // namespace

// ---- CCelijaPodupiraca ----

template <class O, class Op> bool CCelijaPodupiraca::Polja(O& o, Op& op, int)
{
    return op(o.m_strTekst);
}

template class TZapis<CCelijaPodupiraca>;

// ---- CKolonaPodupiraca ----

int CKolonaPodupiraca::DodajRed(int r)
{
    return DodajKopiju(m_aCelije, r, CCelijaPodupiraca());
}

int CKolonaPodupiraca::ObrisiRed(int r)
{
    return Obrisi(m_aCelije, r);
}

bool CKolonaPodupiraca::ZameniRedove(int a, int b)
{
    return Zameni(m_aCelije, a, b);
}

bool CKolonaPodupiraca::MozeZameniRedove(int a, int b) const
{
    return BrojRedova() >= 2 && a != b && UNizu(a, b, BrojRedova());
}

template <class O, class Op> bool CKolonaPodupiraca::Polja(O& o, Op& op, int)
{
    // The order of these calls is the order of the fields in the record; the chain stops at the
    // first transfer that fails.
    return op(o.m_dSirina) && op(o.m_nRavnanje) &&
           CZapisPolja::Niz(op, o.m_aCelije, [&op](auto& celija) { return op(celija); });
}

template class TZapis<CKolonaPodupiraca>;

// ---- CTabelaPodupiraca ----

bool CTabelaPodupiraca::operator==(const CTabelaPodupiraca& other) const
{
    // The column counts must match here, because the loop below indexes both tables with the same
    // c.
    if (m_bUlaziUIzvestaj != other.m_bUlaziUIzvestaj || m_strNaziv != other.m_strNaziv ||
        m_nRavnanjeNaziva != other.m_nRavnanjeNaziva ||
        m_nBrojRedovaZaglavlja != other.m_nBrojRedovaZaglavlja || BrojKolona() != other.BrojKolona())
        return false;
    for (int c = 0; c < BrojKolona(); ++c)
        if (m_aKolone[c] != other.m_aKolone[c]) return false;
    return true;
}

void CTabelaPodupiraca::SetDefault()
{
    m_bUlaziUIzvestaj = 0;
    m_strNaziv = gPySubLang.Do(L"Podupiraci");
    m_nRavnanjeNaziva = 0;
    m_nBrojRedovaZaglavlja = 1;
    CKolonaPodupiraca kolona;
    // A width below 0 leaves the sizing of the column to the report.
    kolona.m_dSirina = -1;
    kolona.m_nRavnanje = 1;
    kolona.m_aCelije.SetSize(3);
    // Old columns go first; otherwise the four new ones would be appended to them.
    m_aKolone.RemoveAll();
    for (int c = 0; c < 4; ++c)
        m_aKolone.Add(kolona);
}

int CTabelaPodupiraca::BrojRedovaZaglavlja() const
{
    // The stored count may lie outside the table and is clamped only in the answer. With 5 rows
    // and a stored 7 this gives 5 and the body 0; with a stored -1 it gives 0 and the body 5. The
    // two answers always add up to the total.
    return std::max(0, std::min(UkupanBrojRedova(), m_nBrojRedovaZaglavlja));
}

int CTabelaPodupiraca::BrojRedovaTelaTabele() const
{
    return std::max(0, UkupanBrojRedova() - std::max(0, m_nBrojRedovaZaglavlja));
}

int CTabelaPodupiraca::DodajRed(int r)
{
    int prvi = -1;
    for (int c = 0; c < BrojKolona(); ++c)
    {
        // Each column copies its own cell of row r, so together the new cells repeat the whole
        // row.
        const int n = m_aKolone[c].DodajRed(r);
        if (c == 0) prvi = n;
    }
    return prvi;
}

// The header count is not adjusted: with one header row, deleting row 0 makes the former row 1 the
// header.
int CTabelaPodupiraca::ObrisiRed(int r)
{
    int prvi = -1;
    for (int c = 0; c < BrojKolona(); ++c)
    {
        const int n = m_aKolone[c].ObrisiRed(r);
        if (c == 0) prvi = n;
    }
    return prvi;
}

bool CTabelaPodupiraca::ZameniRedove(int a, int b)
{
    bool prvi = false;
    for (int c = 0; c < BrojKolona(); ++c)
    {
        const bool z = m_aKolone[c].ZameniRedove(a, b);
        if (c == 0) prvi = z;
    }
    return prvi;
}

int CTabelaPodupiraca::RedGore(int r)
{
    // At row 0 the partner is -1, which the swap refuses, so r comes back unchanged.
    return ZameniRedove(r, r - 1) ? r - 1 : r;
}

int CTabelaPodupiraca::RedDole(int r)
{
    return ZameniRedove(r, r + 1) ? r + 1 : r;
}

bool CTabelaPodupiraca::MozeObrisiRed(int r) const
{
    return !m_aKolone.IsEmpty() && m_aKolone[0].MozeObrisiRed(r);
}

bool CTabelaPodupiraca::MozeRedGore(int r) const
{
    return !m_aKolone.IsEmpty() && m_aKolone[0].MozeZameniRedove(r, r - 1);
}

bool CTabelaPodupiraca::MozeRedDole(int r) const
{
    return !m_aKolone.IsEmpty() && m_aKolone[0].MozeZameniRedove(r, r + 1);
}

bool CTabelaPodupiraca::OstaviSamoZaglavlje()
{
    // A header count equal to or above the total means there is no body to cut.
    if (m_aKolone.IsEmpty() || m_nBrojRedovaZaglavlja >= UkupanBrojRedova()) return false;
    // A negative count is taken as 0, so every row is cut.
    const int zaglavlje = std::max(0, m_nBrojRedovaZaglavlja);
    for (int c = 0; c < BrojKolona(); ++c)
        m_aKolone[c].m_aCelije.SetSize(zaglavlje);
    return true;
}

int CTabelaPodupiraca::DodajKolonu(int c)
{
    CKolonaPodupiraca nova;
    // The new column must match the row count, or Polja would refuse the table. Without columns it
    // starts with no cells.
    nova.m_aCelije.SetSize(UkupanBrojRedova());
    return DodajKopiju(m_aKolone, c, nova);
}

int CTabelaPodupiraca::ObrisiKolonu(int c)
{
    return Obrisi(m_aKolone, c);
}

bool CTabelaPodupiraca::ZameniKolone(int a, int b)
{
    return Zameni(m_aKolone, a, b);
}

int CTabelaPodupiraca::KolonaLevo(int c)
{
    return ZameniKolone(c, c - 1) ? c - 1 : c;
}

int CTabelaPodupiraca::KolonaDesno(int c)
{
    return ZameniKolone(c, c + 1) ? c + 1 : c;
}

bool CTabelaPodupiraca::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    if (grupa != egaVertikalno) return false;
    // The clamped counts are written, not the stored one, so stored header counts of 5 and 7 over
    // 5 rows give the same data. Titles and cell texts do not take part.
    return ZapisPolja::Zapisi(filer, m_bUlaziUIzvestaj, BrojRedovaZaglavlja(), BrojRedovaTelaTabele()) != 0;
}

bool CTabelaPodupiraca::ConfigAddReplace()
{
    // The table is cut only when the option is 1; the result is true only if rows were really
    // removed.
    return CFunkcionalnost::getR().m_Podupiraci.m_nSnimanje == 1 && OstaviSamoZaglavlje();
}

AConfigSet* CTabelaPodupiraca::UcitajBazu(CTabelaPodupiraca* tabela)
{
    return new CConfigSetPodupiraca(1, tabela);
}

template <class O, class Op> bool CTabelaPodupiraca::Polja(O& o, Op& op, int)
{
    if (!(op(o.m_bUlaziUIzvestaj) && op(o.m_strNaziv) && op(o.m_nRavnanjeNaziva) &&
          op(o.m_nBrojRedovaZaglavlja) &&
          CZapisPolja::Niz(op, o.m_aKolone, [&op](auto& kolona) { return op(kolona); })))
        return false;
    // Every column holds one cell for each row.
    const int redova = o.UkupanBrojRedova();
    // Column 0 sets the measure, so the comparison starts at 1. Lengths 3, 3, 2 fail with
    // eInvalidInput; a table with one column or none passes.
    bool jednake = true;
    for (int c = 1; c < o.BrojKolona(); ++c)
        jednake = jednake && o.m_aKolone[c].BrojRedova() == redova;
    return op.Uslov(jednake, Acad::eInvalidInput);
}

template class TZapis<CTabelaPodupiraca>;

// ---- the named tables ----

template <> CString TConfigSetExternal<CTabelaPodupiraca>::DefaultFileName()
{
    return GetLocalPath() + L"Stavrix7.$" + L"bpd";
}

template <> CTabelaPodupiraca* TConfigSetExternal<CTabelaPodupiraca>::DefaultDataSet()
{
    // Built once, on the first call, and shared by all later callers, who must not delete it. Its
    // title is the one looked up at that first call.
    static CTabelaPodupiraca tabela = []
    {
        CTabelaPodupiraca t;
        t.SetDefault();
        return t;
    }();
    return &tabela;
}
