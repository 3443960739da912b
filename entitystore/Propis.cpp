#include "entitystore/Propis.h"
#include "entitystore/PozicijaSipke.h"

#include <cmath>
#include <mutex>
#include <numbers>
#include <string>

namespace
{
const double kAlfaZamena = 3 * std::numbers::pi / 4;

// The index of the last element of that name, −1 when none.
template <class T> int PoslednjiPoImenu(const OCArray<T>& niz, const CString& naziv)
{
    for (int i = niz.GetSize() - 1; i >= 0; --i)
        if (niz[i].GetNaziv() == naziv) return i;
    return -1;
}

// The first element of the least distance; null for an empty array.
template <class T, class F> const T* Najblizi(const OCArray<T>& niz, F udaljenost)
{
    const T* najblizi = nullptr;
    double najmanja = 0;
    for (int i = 0; i < niz.GetSize(); ++i)
    {
        double d = udaljenost(niz[i]);
        if (!najblizi || d < najmanja - 1e-12)
        {
            najblizi = &niz[i];
            najmanja = d;
        }
    }
    return najblizi;
}

COblikovanjeArmatureItem Stavka(int mm, bool glatka)
{
    double d = mm / 1000.0;
    const CString naziv(std::to_wstring(mm));
    double masa = std::round(7850 * std::numbers::pi * d * d / 4 * 1000) / 1000;
    COblikovanjeArmatureItem item(naziv, d, masa);
    double r = (mm <= 16 ? 4 : 7) * d;
    item.SetR1(r);
    item.SetR2(r);
    item.SetR3(r);
    item.SetL1((glatka ? 5 : 10) * d);
    item.SetL2(10 * d);
    item.SetAlfa(glatka ? std::numbers::pi : kAlfaZamena);
    item.SetAlfa_u(kAlfaZamena);
    return item;
}

CPropis NapraviUgradjeni()
{
    CPropis p;
    p.m_strNaziv = L"Ugradjeni propis";
    const struct
    {
        const wchar_t* naziv;
        double granica;
        int kuka;
    } celici[] = {{L"B500B", 500000, 0}, {L"RA400/500", 400000, 0}, {L"GA240/360", 240000, 1}};
    const int precnici[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
    for (const auto& c : celici)
    {
        CCelikItem celik(c.naziv, c.granica, c.kuka, L"U");
        celik.m_strExampleZaSipke = L"12";
        celik.m_strExampleZaUzengije = L"8";
        for (int mm : precnici)
            celik.m_oaiArr.Add(Stavka(mm, c.kuka != 0));
        p.m_celikItemArr.Add(celik);
    }
    p.m_strCelikExample = L"B500B";
    const struct
    {
        const wchar_t* naziv;
        double fck;
    } betoni[] = {{L"C20/25", 20}, {L"C25/30", 25}, {L"C30/37", 30}, {L"C35/45", 35}, {L"C40/50", 40}};
    for (const auto& b : betoni)
        p.m_betonArr.Add(CBeton(b.naziv, b.fck));
    p.m_strBetonExample = L"C25/30";
    p.m_nSidrenjeIliPreklop = 1;
    return p;
}

struct STekuci
{
    std::mutex zakljucavanje;
    CString celik, oblArm;
};

STekuci& Tekuci()
{
    static STekuci tekuci;
    return tekuci;
}
} // namespace

double COblikovanjeArmatureItem::Zamena(double alfa)
{
    return alfa > 0 && alfa <= std::numbers::pi ? alfa : kAlfaZamena;
}

int CCelikItem::GetOblArmIndex(const CString& naziv) const
{
    return PoslednjiPoImenu(m_oaiArr, naziv);
}

const COblikovanjeArmatureItem* CCelikItem::GetOblArm(const CString& naziv) const
{
    int i = GetOblArmIndex(naziv);
    return i < 0 ? nullptr : &m_oaiArr[i];
}

const COblikovanjeArmatureItem* CCelikItem::GetOblArmExampleZaSipke() const
{
    if (const COblikovanjeArmatureItem* item = GetOblArm(m_strExampleZaSipke)) return item;
    return m_oaiArr.GetSize() ? &m_oaiArr[0] : nullptr;
}

const COblikovanjeArmatureItem* CCelikItem::GetOblArmExampleZaUzengije() const
{
    if (const COblikovanjeArmatureItem* item = GetOblArm(m_strExampleZaUzengije)) return item;
    return m_oaiArr.GetSize() ? &m_oaiArr[0] : nullptr;
}

const COblikovanjeArmatureItem* CCelikItem::NajslicnijiOblArm(const COblikovanjeArmatureItem& ref, int) const
{
    return Najblizi(m_oaiArr, [&](const COblikovanjeArmatureItem& item)
                    { return std::fabs(item.GetPrecnik() - ref.GetPrecnik()); });
}

const CPropis& CPropis::Ugradjeni()
{
    static const CPropis ugradjeni = NapraviUgradjeni();
    return ugradjeni;
}

int CPropis::GetCelikIndex(const CString& naziv) const
{
    return PoslednjiPoImenu(m_celikItemArr, naziv);
}

const CCelikItem* CPropis::GetCelik(const CString& naziv) const
{
    int i = GetCelikIndex(naziv);
    return i < 0 ? nullptr : &m_celikItemArr[i];
}

const CCelikItem* CPropis::GetCelikExample() const
{
    if (const CCelikItem* celik = GetCelik(m_strCelikExample)) return celik;
    return m_celikItemArr.GetSize() ? &m_celikItemArr[0] : nullptr;
}

CString CPropis::GetCelikOznakaZaUzengijuUKotiStr() const
{
    const CCelikItem* celik = GetCelikExample();
    return celik ? celik->GetOznakaUzengije() : CString();
}

const CCelikItem* CPropis::NajslicnijiCelik(const CCelikItem& ref) const
{
    return Najblizi(m_celikItemArr, [&](const CCelikItem& celik)
                    { return std::fabs(celik.GetGranicaRazvlacenja() - ref.GetGranicaRazvlacenja()); });
}

COblikovanjeArmatureItem CPropis::GetOblArm(const CString& celik, const CString& oblArm) const
{
    if (!m_celikItemArr.GetSize()) return COblikovanjeArmatureItem();
    const CCelikItem* c = GetCelik(celik);
    if (!c) c = &m_celikItemArr[0];
    if (const COblikovanjeArmatureItem* item = c->GetOblArm(oblArm)) return *item;
    return c->m_oaiArr.GetSize() ? c->m_oaiArr[0] : COblikovanjeArmatureItem();
}

bool CPropis::ValidCelikIOblArm(CString& celik, CString& oblArm) const
{
    bool valjan = true;
    const CCelikItem* c = GetCelik(celik);
    if (!c)
    {
        valjan = false;
        c = GetCelikExample();
        if (!c) return false;
        celik = c->GetNaziv();
    }
    if (!c->DaLiPostojiOblArm(oblArm))
    {
        valjan = false;
        if (const COblikovanjeArmatureItem* item = c->GetOblArmExampleZaSipke()) oblArm = item->GetNaziv();
    }
    return valjan;
}

void CPropis::GetTekuciCelikIOblArm(CString& celik, CString& oblArm)
{
    STekuci& t = Tekuci();
    std::lock_guard<std::mutex> lock(t.zakljucavanje);
    CString c = t.celik, o = t.oblArm;
    if (!Ugradjeni().ValidCelikIOblArm(c, o))
    {
        const CCelikItem* primer = Ugradjeni().GetCelikExample();
        c = primer->GetNaziv();
        o = primer->GetOblArmExampleZaSipke()->GetNaziv();
    }
    celik = c;
    oblArm = o;
}

void CPropis::SetTekuciCelikIOblArm(const CString& celik, const CString& oblArm)
{
    STekuci& t = Tekuci();
    std::lock_guard<std::mutex> lock(t.zakljucavanje);
    t.celik = celik;
    t.oblArm = oblArm;
}

const CBeton* CPropis::GetBeton(const CString& naziv) const
{
    int i = PoslednjiPoImenu(m_betonArr, naziv);
    return i < 0 ? nullptr : &m_betonArr[i];
}

const CBeton* CPropis::GetBetonExample() const
{
    if (const CBeton* beton = GetBeton(m_strBetonExample)) return beton;
    return m_betonArr.GetSize() ? &m_betonArr[0] : nullptr;
}

COblikovanjeArmatureItem CPropis::GetOblArm(const APozicijaSipke& pozicija) const
{
    return GetOblArm(pozicija.GetStrCelik(), pozicija.GetStrOblArm());
}
