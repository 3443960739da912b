// The explanatory sketch of a wall on the walls and levels page: an elevation over three storey
// zones, a plan section and a side section with the letters of the page's inputs. The outline,
// dimensions, dots and end loops are fixed; the bars are drawn with the grades, diameters, end
// types and "S"/"C" shape of the storey being edited. A paint only reads the data; a current wall
// or level that no longer exists draws the fixed parts alone.
#pragma once

#include "elementwizards/wall/WizardArmBetZid.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "geometryzvx/primitives/Tacka.h"
#include "settings/DrawPrimitives.h"
#include "coresvc/OCArray.h"

#include <optional>

class CDuz;
class CPoliLinija3d;

class CEditWithGCArmBetZid : public CEditWithCmndGC
{
public:
    explicit CEditWithGCArmBetZid(CWizardArmBetZid* podaci);
    ~CEditWithGCArmBetZid() override = default;

    void PreDraw() override;
    void Draw() override;

    // Upper plan bar (flag set) or lower one.
    void NacrtajHorizontalnuSipku(const CPoliLinija3d& poli, int gornja);
    // Variant 0 to 3: hooks (1, 1), (2, 2), (1, 0), (2, 0).
    void NacrtajVertikalnuSipku(const CPoliLinija3d& poli, int varijanta);
    void NacrtajSSipku(const CPoliLinija3d& poli, unsigned char bocniPogled);
    void NacrtajSeriju(const CPoliLinija3d& sipka, const CDuz& linija, double presekLinije,
                       double presekSipke, unsigned char vertikalna);
    void NacrtajUzengiju(const CPoliLinija3d& poli);
    void NacrtajTackePreseka();

    OCArray<CTacka> m_aTackePreseka;
    CWizardArmBetZid* m_pPodaci;
    pgLinija m_olovkaObrisa;
    pgLinija m_olovkaPrekida;
    pgLinija m_olovkaKota;
    pgLinija m_olovkaZona;
    pgTekst m_tekstKota;

private:
    // The storey being edited, when the current wall and level exist.
    std::optional<CEtazniZid> Etaza() const;
    void _NacrtajSipku(const CPoliLinija3d& poli, const CString& celik, const CString& precnik, int kuka1,
                       int kuka2, bool sUzengija, double delilacKuke);
    std::optional<CEtazniZid> m_etaza;
};
