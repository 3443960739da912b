// The placement of a typical shape: the insertion point, the direction and the free lengths are
// picked in stages while the shape follows the cursor; then the bar with its position, or the
// outlines of a formwork, are made.
#pragma once

#include "command/CommandApi.h"
#include "command/typical/TipskiLinEntSample.h"
#include "entitystore/Id.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcEdJig.h"

struct STipskaTrBuffer;
struct STipskaMrezaUPresekuTrBuffer;
struct SDimensionData;

class COMMAND_API CKomandaTipskaSipkaJig : public AcEdJig
{
public:
    enum EVrsta
    {
        evOplata = 0,
        evSipka = 1,
        evMrezaUPreseku = 2,
    };
    enum EFaza
    {
        efUmetanje = 0,
        efUgao = 1,
        efDrugaTacka = 2,
        efUnutrasnja = 3,
        efTreca = 4,
        efUnutrasnjaY = 5,
        efLuk = 6,
    };

    // Both buffers stay the caller's and live through the run.
    CKomandaTipskaSipkaJig(CTipskiLinEnt const& tle, STipskaTrBuffer const& buf,
                           STipskaMrezaUPresekuTrBuffer const& mreza, int vrsta,
                           CSavijacGeometrijeSipke const& savijac);
    ~CKomandaTipskaSipkaJig() override = default;
    CKomandaTipskaSipkaJig(const CKomandaTipskaSipkaJig&) = delete;
    CKomandaTipskaSipkaJig& operator=(const CKomandaTipskaSipkaJig&) = delete;

    // 1 when the objects were made, 0 on cancel; data only for a formwork.
    int DoIt(SDimensionData* data);

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CTipskiLinEntSample*>(&m_prikaz); }

    void NapraviGeometrijuZaDrag(CTipskiLinEnt const& tle, double ugao, CTransform const& ucs,
                                 CTacka2d const& umetanje, int nevazeci, int vodilja);
    // One bar per geometry of the plain sample; the last bar's id (null when none).
    void _MaterijalizujSipku(CId& sipka);
    void _MaterijalizujOplatu();
    // The mesh in section in the buffer's mesh position, which becomes current; its id (null
    // when it was not added).
    void NapraviMrezuUPreseku(CId& mreza);

    CTipskiLinEntSample const& GetObican() const { return m_obican; }
    CTipskiLinEntSample const& GetPrikaz() const { return m_prikaz; }
    double GetUgao() const { return m_dUgao; }

private:
    // Drags until the host cancels (false) or another status arrives.
    bool Vuci();
    // Repeats the inner-point drags on the axis until its lengths are determined.
    bool UnutrasnjeTacke();
    bool OsaOdredjena() const;
    void PrevuciUnutrasnju();

    // The stages of update().
    void UpdateUmetanje(CTransform const& ucs, CTacka2d const& p);
    void UpdateDrugaObeSlobodne(CTransform const& ucs, CTacka2d const& p);
    void UpdateDrugaJednaSlobodna(CTransform const& ucs, CTacka2d const& p);
    void UpdateTreca(CTransform const& ucs, CTacka2d const& p);
    void UpdateUnutrasnja(CTransform const& ucs, CTacka2d const& p);
    void UpdateLuk(CTransform const& ucs, CTacka2d const& p);

    int m_nFaza = efUmetanje;
    int m_bFiksX = 0, m_bFiksY = 0;
    int m_bOsaX = 1;
    AcGePoint3d m_umetanje, m_druga, m_treca, m_trecaProj, m_unutrasnja, m_ugaona;
    double m_dUgao = 0.0;
    CTipskiLinEntSample m_obican, m_prikaz;
    CTipskiLinEnt m_tle;
    CTipskiLinEnt m_radni;
    STipskaTrBuffer const& m_buf;
    STipskaMrezaUPresekuTrBuffer const& m_mreza;
    CSavijacGeometrijeSipke m_savijac;
    int m_nProjekcija = -1, m_nPocKod = 0, m_nKrajKod = 0;
    double m_dOfsetProj = 0.0;
    int m_bTreca = 0;
    int m_bLuk = 0;
    AcGePoint3d m_luk;
    int m_nVrsta;
    CTacka m_tIshodiste, m_tPravacX, m_tPravacY;
};
