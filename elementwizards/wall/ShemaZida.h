// The explanatory scheme of the wall reinforcement drawn after the table: an elevation, a plan
// section and a vertical section of fixed geometry in scheme units (a tenth of a millimetre on
// paper), whose bars take the steel and diameters of the first wall's first storey.
#pragma once

#include "elementwizards/framework/CrtezModela.h"
#include "elementwizards/wall/SkupoviZida.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityPropertyGroups.h"
#include "coresvc/OCArray.h"

#include <memory>

class CPoliLinija3d;

class CShemaZida
{
public:
    // The sets' current data, not owned.
    explicit CShemaZida(CConfigSetArmBetZid& skupovi);
    CShemaZida(const CShemaZida&) = delete;
    CShemaZida& operator=(const CShemaZida&) = delete;

    // m, k and the caption font from the drawing's document; false without one.
    bool PostaviIzDokumenta();
    // The frame's size in drawing units.
    CTacka2d VelicinaOkvira() const { return {700 * m_dK, 1200 * m_dK}; }

    void Otvori(const CTransform& polozaj, CString stil, epgFont font);
    void DodajLiniju(const CTacka& a, const CTacka& b);
    void DodajIsprekidanuLiniju(const CTacka& a, const CTacka& b);
    void DodajTacku(const CTacka& t);
    void NacrtajTacke();
    void DodajKotu(int horizontalna, const CTacka& p1, const CTacka& p2, const CTacka& linija, CString tekst);
    void DodajPoliliniju(const CPoliLinija3d& poli);
    void DodajTekst(const CString& tekst, CTacka2d polozaj, int n);
    void Zatvori();

    void NacrtajHorizontalnuSipku(const CPoliLinija3d& poli, int oba);
    void NacrtajVertikalnuSipku(const CPoliLinija3d& poli, int tip);
    void NacrtajZatvorenuSSipku(const CPoliLinija3d& poli);
    void NacrtajSSipku(const CPoliLinija3d& poli, int oba);

    // A local point in drawing coordinates.
    CTacka Tacka(double x, double y) const;

    CWizardArmBetZid* m_pData;
    double m_dM = 1;
    double m_dK = 1;
    epgFont m_fontTeksta;
    OCArray<CTacka> m_aTacke;
    CTransform m_polozaj;
    epgFont m_fontCrteza;
    double m_dPoluprecnikTacke = 0;
    AcDbObjectId m_stilKote;
    double m_dCetvrtina = 0;
    std::unique_ptr<CModelCrteza> m_model;

private:
    enum EGrupa
    {
        egH,
        egV,
        egS
    };
    void NacrtajSipku(const CPoliLinija3d& poli, EGrupa grupa, int pocetak, int kraj);
};

// Steps after the frame is placed at p (its upper left corner): the whole scheme.
void NacrtajShemuZida(CShemaZida& shema, CTacka2d p);
