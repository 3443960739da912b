#include "entitystore/Oplata.h"

#include <memory>

ACRX_DXF_DEFINE_MEMBERS(COplata, S4Object, 0, L"S4OPLATA", L"Stavrix7")

COplata::COplata() : CS4Sadrzalac({nullptr, nullptr}, {nullptr})
{
    PostaviKapacitet(0, m_cnMaxPozPoOplati);
    PostaviKapacitet(1, m_cnMaxPozMrezaPoOplati);
}

CString COplata::GetNazivSaRbr() const
{
    CString tekst;
    tekst.Format(L"%d - %s", m_nRedniBroj + 1, (const wchar_t*)m_strNaziv);
    return tekst;
}

int COplata::BrojUListi(int k) const
{
    std::unique_ptr<AObjectIdArray> lista(ObjectArrayR(k));
    return lista ? lista->BrojElemenata() : 0;
}

int COplata::GetBrojIskoriscenihPozSipki() const
{
    return BrojUListi(0);
}

int COplata::GetBrojIskoriscenihPozMreza() const
{
    return BrojUListi(1);
}

bool COplata::PrvihNSlobodnih(const std::vector<int>& korisceni, int najvise, int n, std::vector<int>& out)
{
    out.clear();
    std::vector<bool> zauzet(najvise + 1, false);
    for (int broj : korisceni)
        if (broj >= 1 && broj <= najvise) zauzet[broj] = true;
    for (int broj = 1; broj <= najvise && (int)out.size() < n; ++broj)
        if (!zauzet[broj]) out.push_back(broj);
    if ((int)out.size() == n) return true;
    out.clear();
    return false;
}

int COplata::PrviSlobodan(const std::vector<int>& korisceni, int najvise)
{
    std::vector<int> prvi;
    return PrvihNSlobodnih(korisceni, najvise, 1, prvi) ? prvi[0] : -1;
}
