#include "report/model/Izvestaj.h"
#include "classlib/CException.h"
#include "coresvc/Filer.h"

#include <climits>

CNizRedova::CNizRedova(const CNizRedova& other)
{
    *this = other;
}

CNizRedova& CNizRedova::operator=(const CNizRedova& other)
{
    if (this == &other) return *this;
    // Clones first, so a failing clone leaves the rows as they were.
    std::vector<std::unique_ptr<ARed>> kopije;
    const int n = other.GetSize();
    kopije.reserve(n);
    for (int i = 0; i < n; ++i)
    {
        const ARed* red = other.m_redovi[i].get();
        kopije.emplace_back(red ? red->Clone() : nullptr);
    }
    m_redovi = std::move(kopije);
    return *this;
}

void CNizRedova::Proveri(int i, int kraj) const
{
    if (i < 0 || i >= kraj) AfxThrowInvalidArgException();
}

ARed* CNizRedova::GetAt(int i) const
{
    Proveri(i, GetSize());
    return m_redovi[i].get();
}

int CNizRedova::Add(ARed* red)
{
    m_redovi.emplace_back(red);
    return GetSize() - 1;
}

void CNizRedova::InsertAt(int i, ARed* red)
{
    std::unique_ptr<ARed> vlasnik(red);
    Proveri(i, GetSize() + 1);
    m_redovi.insert(m_redovi.begin() + i, std::move(vlasnik));
}

void CNizRedova::RemoveAt(int i)
{
    Proveri(i, GetSize());
    m_redovi.erase(m_redovi.begin() + i);
}

bool CPoglavlje::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    if (grupa != egaVertikalno) return false;
    const unsigned char prikazano = m_bShown ? 1 : 0;
    filer.write(&prikazano, 1, 1);
    return true;
}

bool CTabela::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    bool upisano = false;
    const int n = m_chapters.GetSize();
    for (int i = 0; i < n; ++i)
        upisano = m_chapters[i].PartialToFiler(grupa, filer) || upisano;
    return upisano;
}

int CTabela::GetTableType() const
{
    const int n = m_chapters.GetSize();
    for (int i = 0; i < n; ++i)
        if (m_chapters[i].m_rows.GetSize() > 0)
        {
            const ARed* red = m_chapters[i].m_rows[0];
            if (red) return red->GetTableType();
        }
    for (int i = 0; i < n; ++i)
        if (m_chapters[i].m_strips.GetSize() > 0) return ePlanSecenjaMreze;
    return -1;
}

bool CTabela::GetCommonShowState(bool& shown) const
{
    bool nadjeno = false;
    bool zajednicko = false;
    const int n = m_chapters.GetSize();
    for (int i = 0; i < n; ++i)
    {
        const CPoglavlje& p = m_chapters[i];
        if (!p.HasContent()) continue;
        if (nadjeno && p.m_bShown != zajednicko) return false;
        nadjeno = true;
        zajednicko = p.m_bShown;
    }
    if (nadjeno) shown = zajednicko;
    return nadjeno;
}

void CTabela::SetShown(bool shown)
{
    const int n = m_chapters.GetSize();
    for (int i = 0; i < n; ++i)
        m_chapters[i].m_bShown = shown;
}

void CNizTabela::SetShown(bool shown)
{
    const int n = m_tables.GetSize();
    for (int i = 0; i < n; ++i)
        m_tables[i].SetShown(shown);
}

bool CIzvestaj::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    bool upisano = false;
    const int tipova = m_tablesByType.GetSize();
    for (int t = 0; t < tipova; ++t)
    {
        const OCArray<CTabela>& tabele = m_tablesByType[t].m_tables;
        const int n = tabele.GetSize();
        for (int i = 0; i < n; ++i)
            upisano = tabele[i].PartialToFiler(grupa, filer) || upisano;
    }
    return upisano;
}

bool TableHasColumns(const CTabela& tabela, const CReportSettings& settings)
{
    const int tip = tabela.GetTableType();
    return tip != -1 && settings.FormatTabele(ETipTabele(tip)).m_Kolone.GetSize() > 0;
}

int ParseDiameterNumber(const CString& tekst)
{
    int vrednost = 0;
    const int n = tekst.GetLength();
    for (int i = 0; i < n; ++i)
    {
        const wchar_t c = tekst[i];
        if (c < L'0' || c > L'9') return -1;
        // Too large for an int: not a diameter either.
        if (vrednost > (INT_MAX - (c - L'0')) / 10) return -1;
        vrednost = vrednost * 10 + (c - L'0');
    }
    return vrednost;
}
