// Symbols: entities that mark the drawing without labelling reinforcement. A section symbol is a
// pair: the source on the cutting line and the target, the label placed by the drawn section,
// which holds the dimension style name both draw with. Erasing either erases its partner.
#pragma once

#include "entitystore/S4Entity.h"
#include "settings/KlasaStilaKotiranja.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

class CSimbolPresekaOdrediste;
class CPodaciStilaKote_SimbolPreseka;

class ENTITYSTORE_API ASimbol : public S4Entity
{
public:
    ACRX_DECLARE_MEMBERS(ASimbol)
    static constexpr wchar_t kPodklasa[] = L"ASimbol";
    static constexpr unsigned short kVerzija = 1;

    int KarakterEntiteta() const override { return ekSimbol; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    ASimbol() = default;

    // Erases the partner symbol with this one.
    Acad::ErrorStatus subErase(bool erasing) override;
    // The partner of a pair: the one erased with it and told when this one's look changes.
    virtual CId Partner() const { return CId(); }
    // Tells the partner's graphics to be drawn anew.
    void ObavestiPartnera() const;

    ZAPIS_NIVOA(ASimbol, S4Entity)

private:
    bool m_bBrise = false;
};

// A symbol with a dimension style name of its own.
class ENTITYSTORE_API ASimbolSaStilomKotiranja : public ASimbol
{
public:
    ACRX_DECLARE_MEMBERS(ASimbolSaStilomKotiranja)
    static constexpr wchar_t kPodklasa[] = L"ASimbolSaStilomKotiranja";
    static constexpr unsigned short kVerzija = 1;

    virtual EKlasaStilaKotiranja GetKlasaStilaKotiranja() const { return SimbolPreseka; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil);

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_strStilKotiranja); }

protected:
    ASimbolSaStilomKotiranja() = default;

    ZAPIS_NIVOA(ASimbolSaStilomKotiranja, ASimbol)

private:
    CString m_strStilKotiranja;
};

// The mark at an end of the cutting line: none, the mark, the mark on the other side.
enum EZavrsetakIzvorista : int
{
    ezBez = 0,
    ezSimbol = 1,
    ezObrnutSimbol = 2,
};

// The source of a section symbol: the cutting line with its end marks and end texts (the label
// of its target, in the target's style), linked to its target.
class ENTITYSTORE_API CSimbolPresekaIzvoriste : public ASimbol
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CSimbolPresekaIzvoriste)
    static constexpr wchar_t kPodklasa[] = L"CSimbolPresekaIzvoriste";
    // 2 adds the line, the end marks, the upright text, the gap and the normal.
    static constexpr unsigned short kVerzija = 2;

    CSimbolPresekaIzvoriste() = default;
    int TipEntiteta() const override { return 16; }

    CId GetOdrediste() const { return m_idOdrediste; }
    void SetOdrediste(const CId& id) { m_idOdrediste = id; }
    // The target drawn with while the pair is not in a drawing (borrowed; null none).
    void SetPrivremenoOdrediste(const CSimbolPresekaOdrediste* odrediste)
    {
        m_pPrivremenoOdrediste = odrediste;
    }

    CDuz GetIzvoriste() const { return CDuz(m_tPocetak, m_tKraj); }
    void SetIzvoriste(const CDuz& duz);
    // A value outside 0..2 is ignored.
    EZavrsetakIzvorista GetZavrsetak1() const { return (EZavrsetakIzvorista)m_nZavrsetak[0]; }
    EZavrsetakIzvorista GetZavrsetak2() const { return (EZavrsetakIzvorista)m_nZavrsetak[1]; }
    void SetZavrsetak1(EZavrsetakIzvorista z);
    void SetZavrsetak2(EZavrsetakIzvorista z);
    int GetUpravanTekst() const { return m_bUpravanTekst; }
    void SetUpravanTekst(int upravan) { m_bUpravanTekst = upravan ? 1 : 0; }
    // The gap from start to start + length, fractions of the line; false, nothing changed, for
    // start < 0, length <= 0 or start + length > 1. Without arguments: no gap.
    bool SetParamRupe(double pocetak, double duzina);
    void SetParamRupe();
    bool ImaRupu() const { return m_dDuzinaRupe > 0; }
    // -1 and 0 without a gap.
    double GetParamPocetkaRupe() const { return m_dPocetakRupe; }
    double GetParamDuzinaRupe() const { return m_dDuzinaRupe; }
    const CVektor& GetNormala() const { return m_normala; }
    void SetNormala(const CVektor& normala) { m_normala = normala; }

    // Moves the line and turns the normal.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    static bool IspravnaRupa(double pocetak, double duzina)
    {
        return (pocetak == -1 && duzina == 0) || (pocetak >= 0 && duzina > 0 && pocetak + duzina <= 1);
    }
    static bool IspravanZavrsetak(int z) { return z >= ezBez && z <= ezObrnutSimbol; }

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        op(o.m_idOdrediste) &&
            (verzija < 2 ||
             (op(o.m_tPocetak) && op(o.m_tKraj) && op(o.m_nZavrsetak[0]) && op(o.m_nZavrsetak[1]) &&
              op(o.m_bUpravanTekst) && op(o.m_dPocetakRupe) && op(o.m_dDuzinaRupe) && op(o.m_normala) &&
              op.Uslov(IspravanZavrsetak(o.m_nZavrsetak[0]) && IspravanZavrsetak(o.m_nZavrsetak[1]) &&
                       (o.m_bUpravanTekst == 0 || o.m_bUpravanTekst == 1) &&
                       IspravnaRupa(o.m_dPocetakRupe, o.m_dDuzinaRupe))));
    }

protected:
    // What the preview's source drawing draws: the line (in two parts with a gap) in the
    // settings' line kind and colour, and at each marked end the mark and the target's label.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;
    CId Partner() const override { return m_idOdrediste; }

    ZAPIS_NIVOA(CSimbolPresekaIzvoriste, ASimbol)

private:
    CId m_idOdrediste;
    CTacka m_tPocetak;
    CTacka m_tKraj;
    int m_nZavrsetak[2] = {ezSimbol, ezSimbol};
    int m_bUpravanTekst = 0;
    double m_dPocetakRupe = -1;
    double m_dDuzinaRupe = 0;
    CVektor m_normala = CVektor::zVektor;
    const CSimbolPresekaOdrediste* m_pPrivremenoOdrediste = nullptr;
};

// The target of a section symbol: the section's label at its position and direction, linked to
// its source. Its scale factor follows uniform scaling; the label reports the drawing scale
// divided by it.
class ENTITYSTORE_API CSimbolPresekaOdrediste : public ASimbolSaStilomKotiranja
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CSimbolPresekaOdrediste)
    static constexpr wchar_t kPodklasa[] = L"CSimbolPresekaOdrediste";
    // 2 adds the position, direction, normal and scale factor.
    static constexpr unsigned short kVerzija = 2;

    CSimbolPresekaOdrediste() = default;
    int TipEntiteta() const override { return 18; }

    CId GetIzvoriste() const { return m_idIzvoriste; }
    void SetIzvoriste(const CId& id) { m_idIzvoriste = id; }
    const CString& GetLabela() const { return m_strLabela; }
    void SetLabela(const CString& labela);
    const CTacka& GetPozicijaOdredista() const { return m_tPozicija; }
    void SetPozicijaOdredista(const CTacka& t) { m_tPozicija = t; }
    const CVektor& GetPravacOdredista() const { return m_pravac; }
    void SetPravacOdredista(const CVektor& v) { m_pravac = v; }
    const CVektor& GetNormala() const { return m_normala; }
    void SetNormala(const CVektor& normala) { m_normala = normala; }
    double GetScaleFactor() const { return m_dScaleFactor; }

    // The label block as drawn: a the height of the two rows with their gap, b the width of the
    // wider row (drawing units of the working drawing).
    void GetGabaritOdredista(double& a, double& b) const;
    // The texts of the source's ends and of the two rows, from the style (by name, the list's
    // first when missing) for this label; the scale shown is the drawing scale divided by the
    // scale factor. A target outside a drawing takes the styles of the given one.
    CString TekstIzvorista(AcDbDatabase* crtez = nullptr) const;
    void DajRedove(CString& gore, CString& dole) const;

    // Moves and turns the label; a uniform scale multiplies the scale factor.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        op(o.m_idIzvoriste) && op(o.m_strLabela) &&
            (verzija < 2 || (op(o.m_tPozicija) && op(o.m_pravac) && op(o.m_normala) && op(o.m_dScaleFactor) &&
                             op.Uslov(o.m_dScaleFactor > 0)));
    }

protected:
    // What the preview's target drawing draws: the upper row over a line as long as the wider
    // row and the lower row under it.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;
    CId Partner() const override { return m_idIzvoriste; }

    ZAPIS_NIVOA(CSimbolPresekaOdrediste, ASimbolSaStilomKotiranja)

private:
    struct SMere
    {
        double visina, zazor, sirinaGore, sirinaDole;
    };
    SMere Mere(const CString& gore, const CString& dole) const;

    CId m_idIzvoriste;
    CString m_strLabela;
    CTacka m_tPozicija;
    CVektor m_pravac = CVektor::xVektor;
    CVektor m_normala = CVektor::zVektor;
    double m_dScaleFactor = 1.0;
};

// The section-symbol style of the name in the drawing's document (null: the working drawing),
// the list's first when the name is missing, and the drawing scale; false without a style.
ENTITYSTORE_API bool DajStilSimbolaPreseka(AcDbDatabase* db, const CString& ime,
                                           CPodaciStilaKote_SimbolPreseka& stil, double& razmera);
