// Assembly (constructive) reinforcement: bars that hold the designed reinforcement in place,
// laid along a line (kind 1), over an area (2) or along a section line (3). It belongs to a
// formwork (entity list 0) and labels with a style of the assembly reinforcement class.
#pragma once

#include "entitystore/Instanca.h"

class ENTITYSTORE_API CMontaznaArmatura : public AInstanca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CMontaznaArmatura)
    static constexpr wchar_t kPodklasa[] = L"CMontaznaArmatura";
    static constexpr unsigned short kVerzija = 1;

    enum EVrsta
    {
        evLinija = 1,
        evOblast = 2,
        evPresek = 3,
    };

    CMontaznaArmatura() = default;
    int TipEntiteta() const override { return 17; }
    ETipInstance TipInstance() const override { return tiMontArm; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const override;
    // It has no bars of its own yet.
    int KolicinaZaSpecifikaciju() const override { return 0; }

    int DajVrstu() const { return m_nVrsta; }
    // A kind other than 1, 2 and 3 is ignored.
    void PostaviVrstu(int vrsta);
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_nVrsta) && op(o.m_strStilKotiranja) && ZapisS4::Uslov(op, IspravnaVrsta(o.m_nVrsta));
    }
    static bool IspravnaVrsta(int vrsta) { return vrsta >= evLinija && vrsta <= evPresek; }

protected:
    S4_ZAPIS(CMontaznaArmatura, AInstanca)

private:
    int m_nVrsta = evLinija;
    CString m_strStilKotiranja;
};
