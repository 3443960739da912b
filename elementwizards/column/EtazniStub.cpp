#include "elementwizards/column/EtazniStub.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "hostcadsvc/ZapisPolja.h"

#include <type_traits>

namespace
{
constexpr int kVerzija = 1;

// A flag kept in one byte.
template <class Op, class B> bool Bajt(Op& op, B& b)
{
    if constexpr (std::is_const_v<B>)
        return op((unsigned char)(b ? 1 : 0));
    else
    {
        unsigned char v = 0;
        if (!op(v)) return false;
        b = v != 0;
        return true;
    }
}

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
    return uPreseku && Bajt(op, o.m_bIznadTemelja) && Bajt(op, o.m_bNaVrhu) && op(o.m_dL3) && op(o.m_dHt) &&
           Bajt(op, o.m_bUZidu) && op(o.m_dZastitniSloj) && op(o.m_strCelik) && op(o.m_strOblArm) &&
           op(o.m_nKraj) && op(o.m_dL1) && op(o.m_dL2) && op(o.m_strCelikUzengije) &&
           op(o.m_strOblArmUzengije) && op(o.m_dRazmak) && op(o.m_dRazmakA) && op(o.m_dVisinaA) &&
           op(o.m_dRazmakB) && op(o.m_dVisinaB);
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
    const CEtazniStub nov;
    CString celik, oblArm, oblArmUzengije;
    int kraj = ekKuka;
    {
        CBaseManager mgr;
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<const CDokument> dokument(mgr, idDokumenta); dokument)
            {
                const CPropis& propis = dokument->GetPropis();
                if (const CCelikItem* primer = propis.GetCelikExample())
                    if (const CCelikItem* c = propis.GetCelik(primer->GetNaziv()))
                    {
                        celik = c->GetNaziv();
                        kraj = c->GetKuka() ? ekKuka : ekSlobodan;
                        if (const COblikovanjeArmatureItem* s = c->GetOblArmExampleZaSipke())
                            oblArm = s->GetNaziv();
                        if (const COblikovanjeArmatureItem* u = c->GetOblArmExampleZaUzengije())
                            oblArmUzengije = u->GetNaziv();
                    }
            }
    }
    *this = nov;
    m_strCelik = celik;
    m_strOblArm = oblArm;
    m_nKraj = kraj;
    m_strOblArmUzengije = oblArmUzengije;
    m_strCelikUzengije = celik;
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
