// The preview of the column schedule table on the display page: a header and one row at the
// page's table sizes, paper lengths in drawing units by the drawing's scale. The row shows the
// first column type: name and pieces, the levels of its bottom storey, a section with six bars, a
// stirrup and a cross-tie, sketches of a main bar, the stirrup and the cross-tie with their
// lengths, and, when asked, one example label of each kind with the page's templates. A paint
// reads the data only, through a copy of the type.
#pragma once

#include "elementwizards/column/WizardStub.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityPropertyGroups.h"

class CFormatTekstaKote;

class CEditWithGCStubPreview : public CEditWithCmndGC
{
public:
    explicit CEditWithGCStubPreview(CWizardStub* wizard);
    ~CEditWithGCStubPreview() override = default;

    void Draw() override;

    // One example label ending at the point, with the two templates.
    void NacrtajPrimerOznakeGlavneArmature(const CTacka& kraj, const CFormatTekstaKote& prvi,
                                           const CFormatTekstaKote& drugi);
    void NacrtajPrimerOznakeUzengija(const CTacka& kraj, const CFormatTekstaKote& prvi,
                                     const CFormatTekstaKote& drugi);
    void NacrtajPrimerOznakeSArmature(const CTacka& kraj, const CFormatTekstaKote& prvi,
                                      const CFormatTekstaKote& drugi);

    bool m_bPrimeriOznaka = false;
    double m_dFaktor = 1.0;
    CWizardStub* m_pWizard;
    pgLinija m_penTabela;
    pgLinija m_penSkica;
    pgLinija m_penKota;
    double m_dVisinaTeksta = 0;
    double m_d08t = 0, m_d04t = 0, m_d18t = 0, m_d14t = 0;
    pgTekst m_tekstTabele;
    pgTekst m_tekstKota;
    epgTekstKote m_tekstKoteSipke;
    double m_dMetaraPoJedinici = 1.0;
    epgKotnaLinija m_linijaSerije;
    epgKotnaLinija m_linijaSipke;

private:
    enum EVrstaPrimera
    {
        epGlavna,
        epUzengija,
        epS
    };
    void _NacrtajPrimer(EVrstaPrimera vrsta, const CTacka& kraj, const CFormatTekstaKote& prvi,
                        const CFormatTekstaKote& drugi);
    void _NacrtajRed(const CObjectsAndLevels<CEtazniStub>& stub);
    void _NacrtajSkice(const CEtazniStub& etaza);
};
