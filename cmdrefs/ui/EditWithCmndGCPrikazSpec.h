// The preview of the specifier-with-table dialog: a temporary specifier built from the dialog's
// values, its bar picture and table laid out as the drawing shows them; nothing while several
// specifiers are edited or while the bar has no candidate orientation.
#pragma once

#include "cmdrefs/ui/EditWithCmndGCSpec.h"
#include "entitystore/Specifikator.h"

class CSpecifikatorSaTablicomDlg;

class CEditWithCmndGCPrikazSpec : public CEditWithCmndGCSpec
{
public:
    void Draw() override;

    // The numbers of the band around the picture, in the table's own coordinates.
    struct SRasporedTablice
    {
        double h = 0, W = 0, slobodnaSirina = 0, slobodnaVisina = 0, l = 0, pomakX = 0, pomakY = 0;
        int K = 0;
        CTacka P;
    };
    // The band of a picture dx by dy (its top-left corner at the origin) for the temporary
    // specifier's settings: row height from the print data's text height at the scale, the
    // width from the specifier's own when it has no table rows, rows K0 above the picture.
    static SRasporedTablice Rasporedi(const CSpecifikator& spec, const CPodaciIspisaTablice& podaci,
                                      double razmera, double dx, double dy, int K0);

    CSpecifikatorSaTablicomDlg* m_pDlg = nullptr;
};
