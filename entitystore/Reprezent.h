// The representative bar of a series or of a section's stirrup: a bar with its own geometry and
// end kinds, drawn bent with its own hooks and the position's shaping item, bending radii and hook
// lengths times its scale factor. A uniform scale becomes part of its scale factor.
#pragma once

#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"

class ENTITYSTORE_API CReprezent : public ASipka
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CReprezent)
    static constexpr wchar_t kPodklasa[] = L"CReprezent";
    static constexpr unsigned short kVerzija = 1;

    CReprezent() = default;
    int TipEntiteta() const override { return 2; }

    CGeometrijaSipke GetGeometrijuSipke() const override { return m_geometrija; }
    // End 1 the start, 2 the end; 0 for another end.
    int GetTipKuke(int kraj) const;
    // The geometry and the kinds of both ends; kinds outside 0..4 are taken as free ends.
    void SetPodatkeReprezenta(const CGeometrijaSipke& geometrija, int tipKuke1, int tipKuke2);

    // Moves the geometry; a uniform scale multiplies the scale factor.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_geometrija) && op(o.m_nTipKuke[0]) && op(o.m_nTipKuke[1]) &&
            op.Uslov(APozicijaSipke::IspravanTipKuke(o.m_nTipKuke[0]) &&
                     APozicijaSipke::IspravanTipKuke(o.m_nTipKuke[1]) && o.GetScaleFactor() > 0);
    }

protected:
    int BojaIzPodesavanja() const override;
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(CReprezent, ASipka)

private:
    CGeometrijaSipke m_geometrija;
    int m_nTipKuke[2] = {etkSlobodan, etkSlobodan};
};
