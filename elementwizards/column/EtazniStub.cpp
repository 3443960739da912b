#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/framework/BajtZastavica.h"
#include "elementwizards/framework/PropisCrteza.h"
#include "coresvc/Translator.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Toler.h"
#include "hostcadsvc/ZapisPolja.h"

#include <type_traits>

namespace
{
constexpr int kVerzija = 1;

// A section object of the source's type with its dimensions and flag; the pens its own.
std::unique_ptr<CStubPP> Kopija(const CStubPP& izvor)
{
    std::unique_ptr<CStubPP> p(gfnNapraviStubPP(izvor.m_nTip));
    if (!p) p.reset(gfnNapraviStubPP(0));
    p->m_dHc = izvor.m_dHc;
    p->m_dBc = izvor.m_dBc;
    p->m_bSArmatura = izvor.m_bSArmatura;
    return p;
}
} // namespace

template <class O, class Op> bool CEtazniStub::Polja(O& o, Op& op, bool u2005)
{
    bool uPreseku = false;
    if constexpr (std::is_const_v<O>)
        uPreseku = u2005 ? op(S2005{*o.m_pPresek}) : op(*o.m_pPresek);
    else
        uPreseku = op(*o.m_pPresek);
    return uPreseku && BajtZastavica(op, o.m_bIznadTemelja) && BajtZastavica(op, o.m_bNaVrhu) &&
           op(o.m_dL3) && op(o.m_dHt) && BajtZastavica(op, o.m_bUZidu) && op(o.m_dZastitniSloj) &&
           op(o.m_strCelik) && op(o.m_strOblArm) && op(o.m_nKraj) && op(o.m_dL1) && op(o.m_dL2) &&
           op(o.m_strCelikUzengije) && op(o.m_strOblArmUzengije) && op(o.m_dRazmak) && op(o.m_dRazmakA) &&
           op(o.m_dVisinaA) && op(o.m_dRazmakB) && op(o.m_dVisinaB);
}

CEtazniStub::CEtazniStub() : m_pPresek(new CStubPPTip1) {}

CEtazniStub::CEtazniStub(const CEtazniStub& other) : CFilerUser()
{
    *this = other;
}

CEtazniStub& CEtazniStub::operator=(const CEtazniStub& other)
{
    if (this == &other) return *this;
    m_bIznadTemelja = other.m_bIznadTemelja;
    m_bNaVrhu = other.m_bNaVrhu;
    m_dL3 = other.m_dL3;
    m_bUZidu = other.m_bUZidu;
    m_pPresek = Kopija(*other.m_pPresek);
    m_dZastitniSloj = other.m_dZastitniSloj;
    m_strCelik = other.m_strCelik;
    m_strOblArm = other.m_strOblArm;
    m_nKraj = other.m_nKraj;
    m_dL1 = other.m_dL1;
    m_dL2 = other.m_dL2;
    m_dHt = other.m_dHt;
    m_strCelikUzengije = other.m_strCelikUzengije;
    m_strOblArmUzengije = other.m_strOblArmUzengije;
    m_dRazmak = other.m_dRazmak;
    m_dRazmakA = other.m_dRazmakA;
    m_dVisinaA = other.m_dVisinaA;
    m_dRazmakB = other.m_dRazmakB;
    m_dVisinaB = other.m_dVisinaB;
    return *this;
}

int CEtazniStub::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op, false); });
}

int CEtazniStub::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op, true); });
}

int CEtazniStub::FromFiler(AFiler& filer)
{
    // Read into a copy, which the record then takes by assignment: the section object follows
    // the type read.
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CEtazniStub& e, int, auto& op) { return Polja(e, op, false); }, __FILE__,
        __LINE__, gPyLang.GetCurrentCodePage());
}

void CEtazniStub::PostaviIzPropisa()
{
    SPrimerCelika primer;
    const bool ima = DajPrimerCelika(primer);
    *this = CEtazniStub();
    m_strCelik = primer.celik;
    m_strOblArm = primer.oblArm;
    m_nKraj = !ima || primer.kuka ? ekKuka : ekSlobodan;
    m_strOblArmUzengije = primer.oblArmUzengije;
    m_strCelikUzengije = primer.celik;
}

bool CEtazniStub::operator==(const CEtazniStub& other) const
{
    const CToler& tol = CToler::gDefltTol;
    auto jednaki = [&](double a, double b) { return CToler::Jednaki(a, b, tol); };
    if (m_bIznadTemelja != other.m_bIznadTemelja) return false;
    if (m_bIznadTemelja && !(jednaki(m_dHt, other.m_dHt) && jednaki(m_dL3, other.m_dL3))) return false;
    if (m_bUZidu != other.m_bUZidu) return false;
    if (m_bUZidu && !jednaki(m_dL2, other.m_dL2)) return false;
    const CStubPP& p = *m_pPresek;
    const CStubPP& q = *other.m_pPresek;
    if (p.m_nTip != q.m_nTip || !jednaki(p.m_dHc, q.m_dHc)) return false;
    // The circular type keeps its bar count in Bc.
    if (p.m_nTip != 7 && !jednaki(p.m_dBc, q.m_dBc)) return false;
    if (m_bNaVrhu != other.m_bNaVrhu || !jednaki(m_dZastitniSloj, other.m_dZastitniSloj)) return false;
    if (m_strCelik != other.m_strCelik || m_strOblArm != other.m_strOblArm || m_nKraj != other.m_nKraj ||
        !jednaki(m_dL1, other.m_dL1))
        return false;
    if (m_strCelikUzengije != other.m_strCelikUzengije || m_strOblArmUzengije != other.m_strOblArmUzengije)
        return false;
    return jednaki(m_dRazmak, other.m_dRazmak) && jednaki(m_dRazmakA, other.m_dRazmakA) &&
           jednaki(m_dVisinaA, other.m_dVisinaA) && jednaki(m_dRazmakB, other.m_dRazmakB) &&
           jednaki(m_dVisinaB, other.m_dVisinaB);
}

void CEtazniStub::ProveriCelikIOblArm(const CPropis& propis)
{
    propis.ValidCelikIOblArm(m_strCelik, m_strOblArm);
    propis.ValidCelikIOblArm(m_strCelikUzengije, m_strOblArmUzengije);
}

bool CEtazniStub::PostaviTipPreseka(int tip, double prva, double druga)
{
    std::unique_ptr<CStubPP> p(gfnNapraviStubPP(tip));
    if (!p) return false;
    p->m_dHc = prva;
    p->m_dBc = druga;
    m_pPresek = std::move(p);
    return true;
}
