// The cross section of the bars of one position: the points where the bars cross the section
// plane, the plane's normal and the dimension style name. It lies in entity list 2 of its
// position and draws each point as a circle of the bar's diameter.
#pragma once

#include "entitystore/Instanca.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

class ENTITYSTORE_API CPoprecniPresek : public AInstanca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPoprecniPresek)
    static constexpr wchar_t kPodklasa[] = L"CPoprecniPresek";
    static constexpr unsigned short kVerzija = 1;

    CPoprecniPresek() = default;
    int TipEntiteta() const override { return 3; }
    ETipInstance TipInstance() const override { return tiPoprecniPresek; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const override;
    // One piece per section point.
    int KolicinaZaSpecifikaciju() const override { return BrojPreseka(); }

    int BrojPreseka() const { return (int)m_preseci.GetSize(); }
    // Point i of 0..BrojPreseka()-1.
    const CTacka& GetPresek(int i) const { return m_preseci[i]; }
    void DodajPresek(const CTacka& tacka) { m_preseci.Add(tacka); }
    const CVektor& GetNormala() const { return m_normala; }
    void SetNormala(const CVektor& normala) { m_normala = normala; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_normala) && op(o.m_strStilKotiranja) &&
            ZapisS4::Niz(op, o.m_preseci, [&op](auto& t) { return op(t); });
    }

protected:
    // Each point a circle about the normal, in the own colour or the settings' colour of bars
    // in cross section.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    S4_ZAPIS(CPoprecniPresek, AInstanca)

private:
    OCArray<CTacka> m_preseci;
    CVektor m_normala = CVektor::zVektor;
    CString m_strStilKotiranja;
};
