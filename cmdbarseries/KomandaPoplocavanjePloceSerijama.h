// The command PPSes: the slab area and its openings picked in the drawing, the tiling dialog
// shown until OK or Cancel (with picks of openings and bar directions between its showings),
// then the tiling, the adjustment of the created series, their display and their labels.
#pragma once

#include "command/tiling/PodaciZaPoplSerSipki.h"

#include <memory>

class CAcadGlobalGraphObj;
class CPoplocavanjeSerijamaDlg;

class CKomandaPoplocavanjePloceSerijama
{
public:
    enum
    {
        eUnosOblasti = 0,
        eDijalog = 1,
        ePoplocavanje = 2,
        eKraj = 3
    };

    // Takes the drawing's metres per unit.
    CKomandaPoplocavanjePloceSerijama();
    ~CKomandaPoplocavanjePloceSerijama();
    CKomandaPoplocavanjePloceSerijama(CKomandaPoplocavanjePloceSerijama const&) = delete;
    CKomandaPoplocavanjePloceSerijama& operator=(CKomandaPoplocavanjePloceSerijama const&) = delete;

    void Izvrsi();

    // An angle reduced into [0, 2pi).
    static double SvediUgao(double a);

    int m_nStanje = eUnosOblasti;
    CPodaciZaPoplSerSipki m_Podaci;

private:
    void UnosOblasti();
    void Dijalog();
    void DodavanjeOtvora(CAcadGlobalGraphObj& grafika);
    void BrisanjeOtvora(CAcadGlobalGraphObj& grafika);
    void PrikaziOblast(CAcadGlobalGraphObj& grafika);
    bool UnosUgla(double& ugao);
    void Poplocavanje();
    // Default data for every segment of the boundary (-1 the outline, else the hole) under
    // contour k.
    void PodrazumevaniSegmenti(int granica, int kontura);

    std::unique_ptr<CPoplocavanjeSerijamaDlg> m_pDlg;
};
