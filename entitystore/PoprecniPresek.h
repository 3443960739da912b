// The cross section of the bars of one position: the points where the bars cross the section
// plane, the plane's normal, the dimension style name, the dimensioning type and its dimension
// points. It lies in entity list 2 of its position and draws each point as a circle of the
// bar's diameter.
#pragma once

#include "entitystore/Instanca.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

// How a cross section is dimensioned. The dimension points by type: Zvezdasto and Paralelno,
// point 0 the start of the dimension line and point 1 the start of the label; Pojedinacno, point
// i the label of section point i; Nepovezano, point 0 the base of the label and point 1 at unit
// distance from it in the label's direction; BezKote, none.
enum ETipKotiranjaPoprecnogPreseka : int
{
    tkppZvezdasto = 0,
    tkppParalelno = 1,
    tkppPojedinacno = 2,
    tkppNepovezano = 3,
    tkppBezKote = 4,
};

class ENTITYSTORE_API CPoprecniPresek : public AInstanca
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPoprecniPresek)
    static constexpr wchar_t kPodklasa[] = L"CPoprecniPresek";
    static constexpr unsigned short kVerzija = 2;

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
    // Removes section point i; false when there is none.
    bool BrisiPresek(int i);
    ETipKotiranjaPoprecnogPreseka GetTipKotiranja() const
    {
        return (ETipKotiranjaPoprecnogPreseka)m_nTipKotiranja;
    }
    // A value outside the five types is ignored.
    void SetTipKotiranja(ETipKotiranjaPoprecnogPreseka tip);
    int BrojKota() const { return (int)m_kote.GetSize(); }
    // Dimension point i of 0..BrojKota()-1.
    const CTacka& GetKota(int i) const { return m_kote[i]; }
    void DodajKotu(const CTacka& tacka) { m_kote.Add(tacka); }
    void BrisiSveKote() { m_kote.RemoveAll(); }
    const CVektor& GetNormala() const { return m_normala; }
    void SetNormala(const CVektor& normala) { m_normala = normala; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    // The type and the dimension points came with version 2.
    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        op(o.m_normala) && op(o.m_strStilKotiranja) &&
            NivoKlase::Niz(op, o.m_preseci, [&op](auto& t) { return op(t); }) &&
            (verzija < 2 ||
             (op(o.m_nTipKotiranja) && NivoKlase::Niz(op, o.m_kote, [&op](auto& t) { return op(t); }) &&
              op.Uslov(o.m_nTipKotiranja >= tkppZvezdasto && o.m_nTipKotiranja <= tkppBezKote)));
    }

protected:
    // Each point a circle about the normal, in the own colour or the settings' colour of bars
    // in cross section.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(CPoprecniPresek, AInstanca)

private:
    OCArray<CTacka> m_preseci;
    CVektor m_normala = CVektor::zVektor;
    CString m_strStilKotiranja;
    int m_nTipKotiranja = tkppZvezdasto;
    OCArray<CTacka> m_kote;
};
