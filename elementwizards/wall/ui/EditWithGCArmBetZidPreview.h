// The sample of the wall table on the display page: the header and one storey row of the first
// wall at the page's table sizes, paper lengths in drawing units by the drawing's scale, with
// sketches of a horizontal, a vertical and an "S" bar and, once the page is set up, a sample label
// of each kind from the page's templates. A paint only reads the data.
#pragma once

#include "elementwizards/wall/WizardArmBetZid.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityPropertyGroups.h"

class CFormatTekstaKote;
class CPoliLinija3d;
class CTacka2d;

class CEditWithGCArmBetZidPreview : public CEditWithCmndGC
{
public:
    explicit CEditWithGCArmBetZidPreview(CWizardArmBetZid* podaci);
    ~CEditWithGCArmBetZidPreview() override = default;

    void PreDraw() override;
    void Draw() override;

    // p the percentage factor (bend radii and hooks), f the length factor (drawing units per
    // metre of the bar's item sizes).
    void NacrtajHorizontalnuSipkuTabele(const CPoliLinija3d& poli, double p, double f);
    void NacrtajVertikalnuSipkuTabele(const CPoliLinija3d& poli, double p, double f);
    void NacrtajSSipkuTabele(const CPoliLinija3d& poli, unsigned char oblikC, double p, double f);

    // The label a series of the kind would carry, from the two templates, with fixed values.
    void NacrtajOznakuHorizontalne(const CTacka2d& t, const CFormatTekstaKote& prvi,
                                   const CFormatTekstaKote& drugi);
    void NacrtajOznakuVertikalne(const CTacka2d& t, const CFormatTekstaKote& prvi,
                                 const CFormatTekstaKote& drugi);
    void NacrtajOznakuS(const CTacka2d& t, const CFormatTekstaKote& prvi, const CFormatTekstaKote& drugi);

    bool m_bPrikaziOznake = false;
    double m_dJedinicaPoMetru = 1.0;
    CWizardArmBetZid* m_pPodaci;
    pgLinija m_olovka;
    pgTekst m_tekst;
    epgTekstKote m_tekstKote;
    epgKotnaLinija m_linijaKote;

private:
    enum EVrsta
    {
        evHorizontalna,
        evVertikalna,
        evS
    };
    void _NacrtajSipku(EVrsta vrsta, const CPoliLinija3d& poli, int kuka1, int kuka2, double p, double f);
    void _NacrtajOznaku(EVrsta vrsta, const CTacka2d& t, const CFormatTekstaKote& prvi,
                        const CFormatTekstaKote& drugi);
    double m_dMetaraPoJedinici = 1.0;
    double m_dRazmera = 1.0;
};
