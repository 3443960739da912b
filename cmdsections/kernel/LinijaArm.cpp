/*
 * Holds the settings of one bar line and owns its geometry: the segment and the two neighbouring
 * legs. Copying a line clones these through KopijaSegmenta and KopijaKraka, so no two lines share
 * a pointer and each destructor frees only its own objects. A null pointer means that the piece
 * has not been set.
 */
#include "cmdsections/kernel/LinijaArm.h"

#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"

namespace
{
// The copy is made as the concrete type that tip() reports. Whatever is not SG_DUZ2D is cast to
// CLuk2d, so it must really be one.
CSegment2d* KopijaSegmenta(CSegment2d const* s)
{
    if (s == nullptr) return nullptr;
    if (s->tip() == CSegment2d::SG_DUZ2D) return new CDuz2d(static_cast<CDuz2d const&>(*s));
    return new CLuk2d(static_cast<CLuk2d const&>(*s));
}

CDuz2d* KopijaKraka(CDuz2d const* d)
{
    return d != nullptr ? new CDuz2d(*d) : nullptr;
}

// Flags compared by equality: all but the template direction.
constexpr int kUporedniFlagovi = 0xFF;
} // namespace

CLinijaArm::CLinijaArm(CLinijaArm const& l)
    : m_nRedova(l.m_nRedova), m_dRazmakRedova(l.m_dRazmakRedova), m_nSipkiURedu(l.m_nSipkiURedu),
      m_nZavisnaPocetak(l.m_nZavisnaPocetak), m_nZavisnaKraj(l.m_nZavisnaKraj), m_nFlags(l.m_nFlags),
      m_nKrsticPocetka(l.m_nKrsticPocetka), m_nKrsticKraja(l.m_nKrsticKraja), m_nSimetricna(l.m_nSimetricna),
      m_nGrupa(l.m_nGrupa), m_pSegment(KopijaSegmenta(l.m_pSegment)), m_pKrakPre(KopijaKraka(l.m_pKrakPre)),
      m_pKrakPosle(KopijaKraka(l.m_pKrakPosle))
{
}

CLinijaArm& CLinijaArm::operator=(CLinijaArm const& l)
{
    if (this == &l) return *this;
    // Frees the old geometry before copying; without the self test above, this would delete the
    // very objects about to be cloned.
    Obrisi();
    m_nRedova = l.m_nRedova;
    m_dRazmakRedova = l.m_dRazmakRedova;
    m_nSipkiURedu = l.m_nSipkiURedu;
    m_nZavisnaPocetak = l.m_nZavisnaPocetak;
    m_nZavisnaKraj = l.m_nZavisnaKraj;
    m_nFlags = l.m_nFlags;
    m_nKrsticPocetka = l.m_nKrsticPocetka;
    m_nKrsticKraja = l.m_nKrsticKraja;
    m_nSimetricna = l.m_nSimetricna;
    m_nGrupa = l.m_nGrupa;
    m_pSegment = KopijaSegmenta(l.m_pSegment);
    m_pKrakPre = KopijaKraka(l.m_pKrakPre);
    m_pKrakPosle = KopijaKraka(l.m_pKrakPosle);
    return *this;
}

CLinijaArm::~CLinijaArm()
{
    Obrisi();
}

// Nulling the pointers keeps a later call or the destructor from deleting them twice.
void CLinijaArm::Obrisi()
{
    delete m_pSegment;
    delete m_pKrakPre;
    delete m_pKrakPosle;
    m_pSegment = nullptr;
    m_pKrakPre = nullptr;
    m_pKrakPosle = nullptr;
}

// The legs count only by being present or not. The mask covers flags 0x1 to 0x80, so lines
// differing only in F_SMER_SABLONA (0x100) are equal.
bool CLinijaArm::operator==(CLinijaArm const& l) const
{
    return m_nZavisnaPocetak == l.m_nZavisnaPocetak && m_nZavisnaKraj == l.m_nZavisnaKraj &&
           (m_nFlags & kUporedniFlagovi) == (l.m_nFlags & kUporedniFlagovi) &&
           m_nKrsticPocetka == l.m_nKrsticPocetka && m_nKrsticKraja == l.m_nKrsticKraja &&
           m_nSimetricna == l.m_nSimetricna && m_nGrupa == l.m_nGrupa &&
           (m_pKrakPre != nullptr) == (l.m_pKrakPre != nullptr) &&
           (m_pKrakPosle != nullptr) == (l.m_pKrakPosle != nullptr);
}

void CLinijaArm::SetRedova(int n)
{
    m_nRedova = n;
    // Going back to more rows does not restore the spacing; it has to be set again.
    if (n == 1) m_dRazmakRedova = 0;
}

void CLinijaArm::SetZavisnaPocetak(int linija, bool odPocetka)
{
    m_nZavisnaPocetak = linija;
    // A negative index clears the flag even when odPocetka is true. F_POCETAK_ZAVISAN is separate
    // and stays unchanged.
    SetFlag(F_POCETAK_OD_POCETKA, linija >= 0 && odPocetka);
}

void CLinijaArm::SetZavisnaKraj(int linija, bool odPocetka)
{
    m_nZavisnaKraj = linija;
    SetFlag(F_KRAJ_OD_POCETKA, linija >= 0 && odPocetka);
}

void CLinijaArm::SetSegment(CSegment2d const& s)
{
    // Copying before deleting lets s be the segment this line already holds. The two leg setters
    // below keep the same order.
    CSegment2d* novi = KopijaSegmenta(&s);
    delete m_pSegment;
    m_pSegment = novi;
}

void CLinijaArm::SetKrakPre(CDuz2d const& d)
{
    CDuz2d* novi = new CDuz2d(d);
    delete m_pKrakPre;
    m_pKrakPre = novi;
}

void CLinijaArm::SetKrakPosle(CDuz2d const& d)
{
    CDuz2d* novi = new CDuz2d(d);
    delete m_pKrakPosle;
    m_pKrakPosle = novi;
}
