#include "elementwizards/framework/ParametarskiWizard.h"
#include "coresvc/Translator.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
constexpr int kVerzija = 1;

template <class O, class Op> bool PoljaOse(O& o, Op& op)
{
    return op(o.m_dKoordinata) && op(o.m_strNaziv);
}

template <class O, class Op> bool PoljaOplate(O& o, Op& op)
{
    if (!op(o.m_nBroj)) return false;
    for (int i = 0; i < 3; ++i)
        if (!op(o.m_aIndeksiOsa1[i]) || !op(o.m_aIndeksiOsa2[i])) return false;
    return op(o.m_strNaziv);
}

template <class O, class Op> bool PoljaWizarda(O& o, Op& op)
{
    if (!CZapisPolja::Niz(op, o.m_arrOplate, [&](auto& oplata) { return op(oplata); })) return false;
    for (auto& ose : o.m_arrOse)
        if (!CZapisPolja::Niz(op, ose, [&](auto& osa) { return op(osa); })) return false;
    return true;
}

UINT KodnaStrana()
{
    return gPyLang.GetCurrentCodePage();
}

// The record of o (version, then polja), its 2005 layout when u2005 or the 2005 switch is on.
template <class O, class F> int UpisiZapis(AFiler& filer, const O& o, F polja, bool u2005)
{
    return CZapisPolja::UFiler(
        filer, kVerzija, [&](auto& op) { return polja(o, op); }, u2005 || CFilerUser::GetSaveTo2005Format());
}

// Reads the record into a copy of o, which takes it only whole.
template <class O, class F> int CitajZapis(AFiler& filer, O& o, F polja, int line)
{
    return CZapisPolja::IzFilera(
        filer, o, kVerzija, [&](O& kopija, int, auto& op) { return polja(kopija, op); }, __FILE__, line,
        KodnaStrana());
}

const auto kOsa = [](auto& o, auto& op) { return PoljaOse(o, op); };
const auto kOplata = [](auto& o, auto& op) { return PoljaOplate(o, op); };
const auto kWizard = [](auto& o, auto& op) { return PoljaWizarda(o, op); };
} // namespace

int COsa::ToFiler(AFiler& filer) const
{
    return UpisiZapis(filer, *this, kOsa, false);
}

int COsa::ToFiler2005(AFiler& filer) const
{
    return UpisiZapis(filer, *this, kOsa, true);
}

int COsa::FromFiler(AFiler& filer)
{
    return CitajZapis(filer, *this, kOsa, __LINE__);
}

int CIndexOse::ToFiler(AFiler& filer) const
{
    CZapisPolja::CFilerPisac pisac(filer);
    return pisac(m_nIndeks) ? 1 : 0;
}

int CIndexOse::FromFiler(AFiler& filer)
{
    CZapisPolja::CFilerCitac citac(filer);
    return citac(m_nIndeks) ? 1 : 0;
}

int CPrmWizPodaciOplate::ToFiler(AFiler& filer) const
{
    return UpisiZapis(filer, *this, kOplata, false);
}

int CPrmWizPodaciOplate::ToFiler2005(AFiler& filer) const
{
    return UpisiZapis(filer, *this, kOplata, true);
}

int CPrmWizPodaciOplate::FromFiler(AFiler& filer)
{
    return CitajZapis(filer, *this, kOplata, __LINE__);
}

int CParametarskiWizard::ToFiler(AFiler& filer) const
{
    return UpisiZapis(filer, *this, kWizard, false);
}

int CParametarskiWizard::ToFiler2005(AFiler& filer) const
{
    return UpisiZapis(filer, *this, kWizard, true);
}

int CParametarskiWizard::FromFiler(AFiler& filer)
{
    // The name is not stored: a record read has none.
    return CitajZapis(
        filer, *this,
        [](CParametarskiWizard& o, auto& op)
        {
            o.m_strNaziv.Empty();
            return PoljaWizarda(o, op);
        },
        __LINE__);
}
