// Places one cross section: its bar-section points (given or picked one by one), then its
// dimension line or labels by the dimensioning type, and hands the result to its bar position
// as a new entity. While a new section is placed a temporary copy of it lies in model space and
// shows the points placed; the jig drags its own copy and erases the temporary one when it goes.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "command/core/AcadCommandLine.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PoprecniPresek.h"
#include "host/AcEdJig.h"

class CPodaciPojedinacnogPreseka;

class CMDSECTIONS_API CPoprecniPresekJig : public AcEdJig
{
public:
    // With an existing section the jig works on a copy of it and makes no temporary entity.
    CPoprecniPresekJig(const CPodaciPojedinacnogPreseka& podaci, CPoprecniPresek* postojeci = nullptr);
    ~CPoprecniPresekJig() override;

    // Places the section points: the given ones with the given normal (z without one), or
    // picked interactively. 0 when done; -4 without a temporary entity or points, else the drag
    // status that cancelled it.
    int PomeriPresek(const OCArray<CTacka>* tacke = nullptr, const CVektor* normala = nullptr);
    // The temporary entity exists and holds a section point.
    bool ImaPreseka();
    void SetTipKotiranja(ETipKotiranjaPoprecnogPreseka tip);
    // Places the dimension points of the type; 0 when done, else the drag status that ended it.
    int Izvrsi();
    // The new entity in the position's cross-section list, made the current position; the null
    // id without a temporary entity or when the position cannot be written.
    CId GetPresekId();
    CTacka GetKota(int i) const { return m_presek.GetKota(i); }
    const CPoprecniPresek& Presek() const { return m_presek; }
    int Stanje() const { return m_nStanje; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    void Prompt();
    // The dimension point i set, or added when there is none.
    void PostaviKotu(int i, const CTacka& tacka);
    // The ortho snap of a sampled point in states 2 and 3.
    CTacka Orto(const CTacka& tacka, const CVektor& x, const CVektor& y) const;

    CBaseManager m_mgr;
    int m_nStanje = 6;
    CAcadCommandLine m_linija;
    CId m_idPrivremenog;
    CPoprecniPresek m_presek;
    CTacka m_poslednja;
    CVektor m_normala{0, 0, 0};
    int m_nPostavljenihOznaka = 0;
    double m_dUgao = 0;
};
