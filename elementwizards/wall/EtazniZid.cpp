#include "elementwizards/wall/EtazniZid.h"
#include "elementwizards/framework/BajtZastavica.h"
#include "elementwizards/framework/PropisCrteza.h"
#include "coresvc/Translator.h"
#include "entitystore/Propis.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
constexpr int kVerzija = 1;
}

template <class O, class Op> bool CEtazniZid::Polja(O& o, Op& op)
{
    return op(o.m_dSirina) && op(o.m_dRezerva) && op(o.m_dDebljina) && op(o.m_dRastojanje) &&
           op(o.m_dZastitniSloj) && op(o.m_strPrecnikH) && op(o.m_strCelikH) && op(o.m_nKrajH) &&
           op(o.m_dRazmakH) && op(o.m_strPrecnikV) && op(o.m_strCelikV) && op(o.m_nKrajV) &&
           op(o.m_dRazmakV) && op(o.m_dLpr) && BajtZastavica(op, o.m_bOblikC) && op(o.m_strPrecnikS) &&
           op(o.m_strCelikS) && op(o.m_dLsa);
}

int CEtazniZid::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
}

int CEtazniZid::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
}

int CEtazniZid::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CEtazniZid& z, int, auto& op) { return Polja(z, op); }, __FILE__, __LINE__,
        gPyLang.GetCurrentCodePage());
}

void CEtazniZid::PostaviPodrazumevano()
{
    SPrimerCelika primer;
    const bool ima = DajPrimerCelika(primer);
    *this = CEtazniZid();
    m_strCelikH = m_strCelikV = m_strCelikS = primer.celik;
    m_strPrecnikH = m_strPrecnikV = primer.oblArm;
    m_strPrecnikS = primer.oblArmUzengije;
    m_nKrajH = m_nKrajV = !ima || primer.kuka ? ekKuka : ekSlobodan;
}

void CEtazniZid::ProveriCelikIPrecnike(const CPropis& propis)
{
    propis.ValidCelikIOblArm(m_strCelikH, m_strPrecnikH);
    propis.ValidCelikIOblArm(m_strCelikV, m_strPrecnikV);
    propis.ValidCelikIOblArm(m_strCelikS, m_strPrecnikS);
}
