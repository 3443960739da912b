// An area of a slab in which rolled reinforcement carpets are laid: a planar area in space. It
// has no dimension style, puts nothing in the schedule and draws the outline of its area.
#pragma once

#include "entitystore/Instanca.h"
#include "geometryzvx/areas/Povrsina3d.h"

class ENTITYSTORE_API COblastZaPravljenjeBamTecProstiraka : public AInstanca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(COblastZaPravljenjeBamTecProstiraka)
    static constexpr wchar_t kPodklasa[] = L"COblastZaPravljenjeBamTecProstiraka";
    static constexpr unsigned short kVerzija = 1;

    COblastZaPravljenjeBamTecProstiraka() = default;
    int TipEntiteta() const override { return 12; }
    ETipInstance TipInstance() const override { return tiOblastZaBamTec; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja*) const override { return false; }
    int KolicinaZaSpecifikaciju() const override { return 0; }

    const CPovrsina3d& GetOblast() const { return m_oblast; }
    void SetOblast(const CPovrsina3d& oblast) { m_oblast = oblast; }

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_oblast); }

protected:
    // The outline in the own colour or the settings' first carpet colour.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(COblastZaPravljenjeBamTecProstiraka, AInstanca)

private:
    CPovrsina3d m_oblast;
};
