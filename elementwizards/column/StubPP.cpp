#include "elementwizards/column/StubPP.h"
#include "settings/EntityDrawSettings.h"
#include "hostcadsvc/ZapisPolja.h"

#include <new>

namespace
{
constexpr int kVerzija = 1;

// The stored values, read whole before the object takes them.
struct SPresek
{
    int tip;
    double hc;
    double bc;
    unsigned char s;
};

template <class P, class Op> bool Polja(P& p, Op& op)
{
    int verzijaOsnove = kVerzija;
    if (!op(verzijaOsnove)) return false;
    if (verzijaOsnove != kVerzija) return CZapisPolja::OdbijVerziju(verzijaOsnove, __FILE__, __LINE__) != 0;
    return op(UOpsegu(p.tip, 0, CStubPP::kBrojTipova - 1)) && op(p.hc) && op(p.bc) && op(p.s);
}
} // namespace

CStubPP::CStubPP()
{
    const CEntPrDataSet_Dijalog& boje = gEntDrawSett.getR().m_Dijalog;
    m_linija.m_crBoja = (COLORREF)boje.m_NormalnaLinija;
    m_linijaKote.m_crBoja = (COLORREF)boje.m_SekundarnaLinija;
    m_tekstKote.m_crBoja = (COLORREF)boje.m_NormalanTekst;
    m_tekstKote.m_dVisina = 170;
}

int CStubPP::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CStubPP::ToFiler2005(AFiler& filer) const
{
    const SPresek p{m_nTip, m_dHc, m_dBc, (unsigned char)(m_bSArmatura ? 1 : 0)};
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(p, op); });
}

int CStubPP::FromFiler(AFiler& filer)
{
    SPresek p{m_nTip, m_dHc, m_dBc, 0};
    if (!CZapisPolja::IzFilera(
            filer, p, kVerzija, [](SPresek& v, int, auto& op) { return Polja(v, op); }, __FILE__, __LINE__))
        return 0;
    m_nTip = p.tip;
    m_dHc = p.hc;
    m_dBc = p.bc;
    m_bSArmatura = p.s != 0;
    return 1;
}

void (*CStubPP::s_fnSkica)(const CStubPP&, CCmndGfxContext*) = nullptr;

void CStubPP::CrtajSkicu(CCmndGfxContext* gc)
{
    if (gc && s_fnSkica && m_nTip >= 0 && m_nTip < kBrojTipova) s_fnSkica(*this, gc);
}

CStubPP* gfnNapraviStubPP(int tip)
{
    switch (tip)
    {
    case 0:
        return new (std::nothrow) CStubPPTip1;
    case 1:
        return new (std::nothrow) CStubPPTip2;
    case 2:
        return new (std::nothrow) CStubPPTip3;
    case 3:
        return new (std::nothrow) CStubPPTip4;
    case 4:
        return new (std::nothrow) CStubPPTip5;
    case 5:
        return new (std::nothrow) CStubPPTip6;
    case 6:
        return new (std::nothrow) CStubPPTip7;
    case 7:
        return new (std::nothrow) CStubPPTip8;
    default:
        return nullptr;
    }
}
