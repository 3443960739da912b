// What the generators of the continuous beam's reinforcement share: the records they hand back,
// the numbers of new positions, the matching of congruent bars onto one position, the hook
// rule and the new bars. Lengths of the beam in metres, everything handed back in drawing
// units (the factor of the drawing's document).
#pragma once

#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "geometryzvx/contours/PoliLinija3d.h"

#include <memory>
#include <vector>

class CTransform;

// New objects of one generator call, not in the drawing; the caller owns them. Per instance
// (a bar, or a series for the stirrups) the part or support that made it and its position's
// index into pozicije.
struct SSipkeGrede
{
    std::vector<std::unique_ptr<AInstanca>> instance;
    std::vector<int> delovi;
    std::vector<int> indeksiPozicija;
    std::vector<std::unique_ptr<CPozicijaSipke>> pozicije;

    void Isprazni();
};

// An open polyline through the points, leaving out segments without length.
CPoliLinija3d PoliKrozTacke(const std::vector<CTacka>& tacke, const CToler& tol);

// Drawing units per metre of the working drawing's document; 1 without a document.
double FaktorCrteza();

class CGeneratorSipkiGrede
{
public:
    explicit CGeneratorSipkiGrede(SSipkeGrede& izlaz) : m_izlaz(izlaz) {}

    // Empties the records and takes up to n of the first free position numbers of the drawing's
    // current formwork, the drawing's factor and its standard. False without a document or a
    // current formwork.
    bool Pocni(int n);
    double Faktor() const { return m_s; }
    const CPropis& Propis() const { return m_propis; }

    // The hooks flag of the first grade of that name; 0 when no grade has it.
    int KukeCelika(const CString& celik) const;
    // The hook type of both ends of a new longitudinal position: 0 for a grade without hooks,
    // else 2 for a straight top bar and 1 for a bent top bar and every bottom bar.
    int TipKuke(const CString& celik, bool gornja, bool prava) const;

    // The index of the position of a finished bar polyline (in place, drawing units) with the
    // bar's transform: the first position of this call of the grade and item whose canonical
    // shape is congruent with it, else a new one with the next number, the given hook type at
    // both ends. -1 when a new one is needed and every number is used.
    int Pozicija(const CPoliLinija3d& poli, const CString& celik, const CString& oblArm, int tipKuke,
                 CTransform& tr, const CToler& tol);
    // Whether a new position can still get a number.
    bool ImaBrojeva() const { return m_nIskorisceno < m_brojevi.size(); }
    // A new position of the shape (in place, drawing units) with the next number and the given
    // hook type at both ends; nazad its creator transform. -1 when every number is used.
    int NovaPozicija(const CPoliLinija3d& poli, const CString& celik, const CString& oblArm, int tipKuke,
                     bool uzengija, CTransform& nazad, const CToler& tol);
    // The name of the drawing's default dimension style of series.
    const CString& StilSerije() const { return m_stilSerije; }
    // A bar of broj pieces for part (or support) deo: the polyline merged and oriented, its
    // position matched or made, no end markers. A polyline without segments adds nothing. False
    // when the numbers ran out.
    bool DodajSipku(CPoliLinija3d poli, const CString& celik, const CString& oblArm, int broj, int deo,
                    bool gornja, const CToler& tol);

private:
    SSipkeGrede& m_izlaz;
    std::vector<int> m_brojevi;
    size_t m_nIskorisceno = 0;
    // The canonical shape of each new position.
    std::vector<CPoliLinija3d> m_kanonske;
    double m_s = 1;
    CPropis m_propis;
    CString m_stilSerije;
};
