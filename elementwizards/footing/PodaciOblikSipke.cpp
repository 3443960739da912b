/*
 * Stores and reads the shape records of bars and stirrups through one shared field list, and
 * derives from the shape which dimensions, legs and end flags apply. Bars use their stored number
 * as the shape kind directly, while stirrups first map a picture index to a kind, so everything
 * that depends on the shape has to go through that mapping.
 */
#include "elementwizards/footing/PodaciOblikSipke.h"
#include "hostcadsvc/ZapisPolja.h"

#include <iterator>

namespace
{
constexpr int kVerzija = 1;
// The source the version warning names.
constexpr const char* kIzvor = "SipkaFactory";

// A flag stored in one byte.
template <class Op> bool Bajt(Op& op, const bool& v)
{
    const unsigned char b = v ? 1 : 0;
    return op(b);
}
template <class Op> bool Bajt(Op& op, bool& v)
{
    // Reads into a local byte, so a failed read leaves the flag as it was; any value but 0 counts
    // as true.
    unsigned char b = 0;
    if (!op(b)) return false;
    v = b != 0;
    return true;
}

// The record after its version. Kinds and hook kinds index the sketch, so a stored value
// outside them refuses the record; a mark is a segment of the six-node sketch or none.
template <class O, class Op> bool Polja(O& o, Op& op)
{
    // The order of the calls is the stored layout, for writing and reading alike, and the chain
    // stops at the first field that fails. Moving a field would make records already stored
    // unreadable or wrong.
    return op(UOpsegu(o.m_nTip, 0, etoBroj - 1)) && Bajt(op, o.m_bKaoUzengija) && Bajt(op, o.m_bKraj1) &&
           Bajt(op, o.m_bKraj2) && op(UOpsegu(o.m_eKukaPocetak, 0, kBrojVrstaKuke - 1)) &&
           op(UOpsegu(o.m_eKukaKraj, 0, kBrojVrstaKuke - 1)) && op(o.m_dH1) && op(o.m_dH2) && op(o.m_dL1) &&
           op(o.m_dL2) && op(UOpsegu(o.m_nSegment1, -1, 4)) && op(UOpsegu(o.m_nSegment2, -1, 4));
}

template <class O> int Upisi(const O& o, AFiler& filer)
{
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(o, op); });
}

template <class O> int Citaj(O& o, AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, o, kVerzija, [](O& kopija, int, auto& op) { return Polja(kopija, op); }, kIzvor, __LINE__);
}
} // namespace

void APodaciOblikSipke::KoriscenjeMera(int tip, bool (&koristi)[4])
{
    // Relies on the order of the enum: every kind from the U to the last one has a height. Kind 4
    // gives true, true, false, false; the straight bar gives four times false.
    koristi[0] = tip >= etoU && tip <= etoUSDveKuke;
    koristi[1] = tip == etoUSKukama || tip == etoUSDveKuke;
    koristi[2] = false;
    koristi[3] = tip == etoUSDveKuke;
}

bool APodaciOblikSipke::IstiOblik(const APodaciOblikSipke& o) const
{
    return m_bKaoUzengija == o.m_bKaoUzengija && m_bKraj1 == o.m_bKraj1 && m_bKraj2 == o.m_bKraj2 &&
           m_eKukaPocetak == o.m_eKukaPocetak && m_eKukaKraj == o.m_eKukaKraj && m_dH1 == o.m_dH1 &&
           m_dH2 == o.m_dH2 && m_dL1 == o.m_dL1 && m_dL2 == o.m_dL2;
}

// Bars

int CPodaciOblikSipke::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CPodaciOblikSipke::ToFiler2005(AFiler& filer) const
{
    return Upisi(*this, filer);
}

int CPodaciOblikSipke::FromFiler(AFiler& filer)
{
    return Citaj(*this, filer);
}

void CPodaciOblikSipke::GetKoriscenjeMera(bool (&koristi)[4]) const
{
    KoriscenjeMera(m_nTip, koristi);
}

void CPodaciOblikSipke::SetTipOblika(int tip)
{
    m_nTip = tip;
    m_bKaoUzengija = tip == etoZatvoren || tip == etoZatvorenSPreklopom;
    PostaviKrajeve(tip);
}

// Stirrups

int CPodaciOblikUzengije::ToFiler(AFiler& filer) const
{
    return ToFiler2005(filer);
}

int CPodaciOblikUzengije::ToFiler2005(AFiler& filer) const
{
    return Upisi(*this, filer);
}

int CPodaciOblikUzengije::FromFiler(AFiler& filer)
{
    return Citaj(*this, filer);
}

void CPodaciOblikUzengije::GetKoriscenjeMera(bool (&koristi)[4]) const
{
    // The flags belong to kinds, so the index is mapped first: picture 2 is the hooked U, kind 4,
    // and not the closed rectangle, kind 2.
    KoriscenjeMera(GetTipOblika(), koristi);
}

void CPodaciOblikUzengije::SetTipOblika(int indeks)
{
    // The index is stored as given, while the end flags follow the mapped kind. Index 9 stays 9
    // but counts as a straight bar, with both flags true.
    m_nTip = indeks;
    PostaviKrajeve(TipOblikaIzIndeksa(indeks));
}

int CPodaciOblikUzengije::TipOblikaIzIndeksa(int indeks)
{
    // The position is the picture index that records store, so reordering the table would change
    // the shape of stirrups already saved.
    static const int kTipovi[] = {etoPrava,     etoU,        etoUSKukama,
                                  etoUSDveKuke, etoZatvoren, etoZatvorenSPreklopom};
    return indeks >= 0 && indeks < (int)std::size(kTipovi) ? kTipovi[indeks] : etoPrava;
}

void CPodaciOblikUzengije::GetKrakovi(bool (&krakovi)[4]) const
{
    const int tip = GetTipOblika();
    krakovi[0] = tip != etoPrava;
    krakovi[1] = tip == etoUSKukama || tip == etoUSDveKuke;
    krakovi[2] = false;
    krakovi[3] = tip == etoUSDveKuke;
}
