// The cross section of the bars of one position: the points where the bars cross the section
// plane, the plane's normal, the dimension style name, the dimensioning type and its dimension
// points. It lies in entity list 2 of its position and draws each point as a filled circle of the
// bar's diameter times its scale factor, with the dimension lines and labels of its type.
#pragma once

#include "entitystore/Instanca.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/OznaceniTekst.h"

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

// What a cross section draws: everything; the bars only (a jig places a new dimension); the
// parts whose points exist (a jig places them).
enum ERezimCrtanjaPoprecnogPreseka : int
{
    rcppSve = 0,
    rcppSamoPreseci = 1,
    rcppPostojeceTacke = 2,
};

// The label a placement jig drags in a section of type Pojedinacno: labels 0 to this index are
// drawn in mode 2; -1 outside the jig.
class ENTITYSTORE_API CAcadCrtezKotePoprecnogPreseka
{
public:
    static int gm_nTrenutnoDragovaniPresek;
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
    // False outside 0..BrojPreseka()-1.
    bool SetPresek(int i, const CTacka& tacka)
    {
        if (i < 0 || i >= BrojPreseka()) return false;
        m_preseci[i] = tacka;
        return true;
    }
    // The point only; a caller of type Pojedinacno adds its label.
    void DodajPresek(const CTacka& tacka) { m_preseci.Add(tacka); }
    // Removes section point i, and for type Pojedinacno its label; false when there is none.
    bool BrisiPresek(int i);
    bool BrisiPoslednjiPresek() { return BrisiPresek(BrojPreseka() - 1); }
    // A bar two diameters along the plane's x from the last one (at the origin without one); for
    // type Pojedinacno with a label per bar also its label, at the last label's offset from its
    // bar.
    void DodajProizvoljanPresek();
    // Removes the last point (and its label).
    bool BrisiProizvoljanPresek() { return BrisiPoslednjiPresek(); }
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
    // False outside 0..BrojKota()-1.
    bool SetKota(int i, const CTacka& tacka);
    void BrisiSveKote() { m_kote.RemoveAll(); }
    const CVektor& GetNormala() const { return m_normala; }
    void SetNormala(const CVektor& normala) { m_normala = normala; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }
    // Not stored; 0 after opening and copying.
    ERezimCrtanjaPoprecnogPreseka GetRezimCrtanja() const { return m_eRezim; }
    void SetRezimCrtanja(ERezimCrtanjaPoprecnogPreseka rezim) { m_eRezim = rezim; }

    // The plane's axes: x perpendicular to the normal, y = normal × x.
    CVektor OsaX() const;
    CVektor OsaY() const;
    // The unit normal (z for a null one).
    CVektor Normala() const;
    // The bar diameter of the parent position in drawing units; 0 without a position.
    double Precnik() const;
    // The label rows of the section's style (the first of the list when its name is missing)
    // for that many bars.
    void DajTekstoveKote(int brojKomada, OCArray<COznaceniTekst>& prvi, OCArray<COznaceniTekst>& drugi) const;
    // The length along its line of the label of all the section's bars, the longer of its two
    // rows (drawing units of its drawing); 0 without the drawing's document.
    double DuzinaTekstaKote() const;

    // Every stored field of the other section, its parent included; eNotThatKindOfClass for
    // another class.
    Acad::ErrorStatus copyFrom(const AcDbObject* other);
    // A new section outside any drawing with the same fields; the caller owns it.
    CPoprecniPresek* clone() const;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    // The type and the dimension points came with version 2.
    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        op(o.m_normala) && op(o.m_strStilKotiranja) &&
            NivoKlase::Niz(op, o.m_preseci, [&op](auto& t) { return op(t); }) &&
            (verzija < 2 ||
             (op(o.m_nTipKotiranja) && NivoKlase::Niz(op, o.m_kote, [&op](auto& t) { return op(t); }) &&
              op.Uslov(o.m_nTipKotiranja >= tkppZvezdasto && o.m_nTipKotiranja <= tkppBezKote))) &&
            op.Uslov(o.GetScaleFactor() > 0);
    }

protected:
    // Each point a filled circle about the normal, in the own colour or the settings' colour of
    // bars in cross section, then the dimension of the type as the drawing mode allows.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(CPoprecniPresek, AInstanca)

private:
    AcDbDatabase* Crtez() const;
    void NacrtajOznaku(AcGiWorldDraw* wd, const CTacka& tacka, const CVektor& pravac, int brojKomada) const;

    OCArray<CTacka> m_preseci;
    CVektor m_normala = CVektor::zVektor;
    CString m_strStilKotiranja;
    int m_nTipKotiranja = tkppZvezdasto;
    OCArray<CTacka> m_kote;
    ERezimCrtanjaPoprecnogPreseka m_eRezim = rcppSve;
};
