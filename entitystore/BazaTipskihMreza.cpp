#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Propis.h"
#include "coresvc/Path.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>
#include <iterator>

CBazaTipskihMreza gBazaTipskihMreza = CBazaTipskihMreza::Ugradjena();

CBazaTipskihMreza CBazaTipskihMreza::Ugradjena()
{
    // Name, diameter and spacing along L, diameter and spacing along B (mm).
    static const struct
    {
        const wchar_t* naziv;
        double d1, s1, d2, s2;
    } kKatalog[] = {
        {L"Q131", 5, 150, 5, 150}, {L"Q188", 6, 150, 6, 150},   {L"Q257", 7, 150, 7, 150},
        {L"Q335", 8, 150, 8, 150}, {L"Q424", 9, 150, 9, 150},   {L"Q524", 10, 150, 10, 150},
        {L"Q636", 9, 100, 9, 100}, {L"Q785", 10, 100, 10, 100}, {L"R131", 5, 150, 4, 250},
        {L"R188", 6, 150, 5, 250}, {L"R257", 7, 150, 5, 250},   {L"R335", 8, 150, 6, 250},
        {L"R424", 9, 150, 6, 250}, {L"R524", 10, 150, 7, 250},
    };
    // Laps in the built-in standard's default concrete (EN 1992-1-1 8.7.5): the end lap DL is
    // the lap of the wires along L (CBeton::GetPreklopZiceMreze: good bond, alpha6 1.5, as the
    // default tiling puts every end lap in one line). The side lap DB of a Q type laps its
    // second main wires the same way; of an R type it is the distribution-wire lap of table
    // 8.4, 0.15 m for wires up to 6 mm and 0.30 m above.
    const CBeton* beton = CPropis::Ugradjeni().GetBetonExample();
    // Made in place, each in its slot.
    CBazaTipskihMreza baza;
    baza.m_niz.SetSize((int)std::size(kKatalog));
    for (int i = 0; i < baza.GetSize(); ++i)
    {
        const auto& k = kKatalog[i];
        CKarakteristikeMreze& mreza = baza.m_niz[i];
        const bool glavne2 = k.naziv[0] == L'Q';
        const double dL = beton ? beton->GetPreklopZiceMreze(k.d1 / 1000) : 0.30;
        const double dB = glavne2 && beton ? beton->GetPreklopZiceMreze(k.d2 / 1000)
                          : k.d2 <= 6      ? 0.15
                                           : 0.30;
        mreza = CKarakteristikeMreze(k.naziv, 2.15, 6.00, dB, dL);
        mreza.SetSipke1(k.d1 / 1000, k.s1 / 1000);
        mreza.SetSipke2(k.d2 / 1000, k.s2 / 1000);
    }
    return baza;
}

CString CBazaTipskihMreza::ImeFajlaTrenutnoAktivneBazeTipskihMreza()
{
    return GetLocalPath() + L"Stavrix7.$btm";
}

int CBazaTipskihMreza::Indeks(const CString& naziv) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_niz[i].GetNaziv() == naziv) return i;
    return -1;
}

bool CBazaTipskihMreza::Get(const CString& naziv, CKarakteristikeMreze& out) const
{
    int i = Indeks(naziv);
    if (i < 0) return false;
    out = m_niz[i];
    return true;
}

bool CBazaTipskihMreza::Postoji(const CString& naziv) const
{
    return Indeks(naziv) >= 0;
}

int CBazaTipskihMreza::NagjiNajslicniju(const CKarakteristikeMreze& mreza) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_niz[i].IstiTip(mreza)) return i;
    const int poNazivu = Indeks(mreza.GetNaziv());
    if (poNazivu >= 0) return poNazivu;
    int najbliza = 10000;
    double razlika = 0;
    for (int i = 0; i < GetSize(); ++i)
    {
        const double r = std::fabs(m_niz[i].GetTezina() - mreza.GetTezina());
        if (najbliza == 10000 || r < razlika)
        {
            najbliza = i;
            razlika = r;
        }
    }
    return najbliza;
}

void CBazaTipskihMreza::GetPrvuPogodnuZaPodeonu(double mera, double& precnik, double& razmak) const
{
    precnik = razmak = 0.0;
    auto celik = [](double d, double s) { return s > 0 ? d * d / s : 0.0; };
    for (int i = 0; i < GetSize(); ++i)
    {
        const CKarakteristikeMreze& m = m_niz[i];
        const double a1 = celik(m.GetPrecnik1(), m.GetRazmak1());
        const double a2 = celik(m.GetPrecnik2(), m.GetRazmak2());
        const bool drugiSlabiji = a2 <= a1;
        for (int k : {drugiSlabiji ? 2 : 1, drugiSlabiji ? 1 : 2})
        {
            const double a = k == 1 ? a1 : a2;
            if (a > 0 && a + 1e-6 > 0.2 * mera)
            {
                precnik = k == 1 ? m.GetPrecnik1() : m.GetPrecnik2();
                razmak = k == 1 ? m.GetRazmak1() : m.GetRazmak2();
                return;
            }
        }
    }
}

bool CBazaTipskihMreza::Zameni(int i, const CKarakteristikeMreze& mreza)
{
    if (i < 0 || i >= GetSize()) return false;
    m_niz[i] = mreza;
    return true;
}

const CKarakteristikeMreze& CBazaTipskihMreza::GetZadnjaIzabrana() const
{
    static const CKarakteristikeMreze kPrazna;
    const int i = Indeks(m_strZadnji[0]);
    if (i >= 0) return m_niz[i];
    return GetSize() > 0 ? m_niz[0] : kPrazna;
}

bool CBazaTipskihMreza::Load(const CString& path)
{
    CBazaTipskihMreza procitana;
    const bool procitan = procitana.LoadFromFile(path);
    *this = procitan ? procitana : Ugradjena();
    m_fajl.PosleCitanja(path, procitan);
    return procitan;
}

bool CBazaTipskihMreza::Save(const CString& path) const
{
    return m_fajl.SmeSeSnimiti(path) && SaveToFile(path);
}

template <class Op, class B> bool CBazaTipskihMreza::Polja(B& baza, Op& op)
{
    auto mreza = [&op](auto& m)
    {
        return CKarakteristikeMreze::Polja(m, op, 2) &&
               op.Uslov(m.GetB() >= 0.1 && m.GetL() >= 0.1 && m.GetDB() >= 0 && m.GetDB() < m.GetB() &&
                        m.GetDL() >= 0 && m.GetDL() < m.GetL() && m.GetPrecnik1() >= 0 &&
                        m.GetRazmak1() >= 0 && m.GetPrecnik2() >= 0 && m.GetRazmak2() >= 0);
    };
    return op(baza.m_strZadnji[0]) && op(baza.m_strZadnji[1]) && op(baza.m_strZadnji[2]) &&
           CZapisPolja::Niz(op, baza.m_niz, mreza);
}

int CBazaTipskihMreza::ToFiler(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, Verzija, [this](auto& pisac) { return Polja(*this, pisac); });
}

int CBazaTipskihMreza::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, Verzija, [](CBazaTipskihMreza& b, int, auto& citac) { return Polja(b, citac); },
        __FILE__, __LINE__);
}
