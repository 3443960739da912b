#include "cmdmeshes/ZadnjiUnosMreza.h"

#include "coresvc/RegUtility.h"

#include <initializer_list>
#include <utility>

SZadnjiUnosMreza gZadnjiUnosPojedinacneMreze;
SZadnjiUnosMreza gZadnjiUnosSerijeMreza;

SZadnjiUnosMreza::SZadnjiUnosMreza() : m_prikaz(g_parametriIzgledaMreze) {}

void SZadnjiUnosMreza::CitajIzRegistra()
{
    CRegUtility r;
    r.ReadInt(kSekcija, kSvudaGlavnaKota, m_nSvudaGlavnaKota, 0, 1);
    for (auto [ime, indeks] : {std::pair{kRazlomakB, &m_nAutoB}, std::pair{kRazlomakL, &m_nAutoL}})
    {
        r.ReadInt(kSekcija, ime, *indeks, 0, 1);
        if (*indeks < 0 || *indeks >= kBrojRazlomaka) *indeks = 0;
    }
}

void SZadnjiUnosMreza::UpisiURegistar() const
{
    CRegUtility r;
    r.WriteInt(kSekcija, kSvudaGlavnaKota, m_nSvudaGlavnaKota, 3, 1);
    r.WriteInt(kSekcija, kRazlomakB, m_nAutoB, 3, 1);
    r.WriteInt(kSekcija, kRazlomakL, m_nAutoL, 3, 1);
}
