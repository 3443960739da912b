// How the wall wizard presents its result: the table's sizes (paper metres), the edge length Hc
// as a fraction of the wall's length, the scheme's bar scale and dimension style, the four label
// templates of the series (series language), formwork grouping and the scheme; and, as working
// state of the pages, the wall and storey shown. The working state and the style name are neither
// stored nor copied: a read or an assignment leaves them as they were.
#pragma once

#include "settings/FormatTekstaKote.h"
#include "coresvc/FilerUser.h"
#include "classlib/CString.h"

class CWizardArmBetZidSettings : public CFilerUser
{
public:
    // Formwork grouping.
    enum
    {
        egoPoZidovima = 0,
        egoPoNivoima = 1,
    };

    CWizardArmBetZidSettings();
    CWizardArmBetZidSettings(const CWizardArmBetZidSettings& other) = default;
    CWizardArmBetZidSettings& operator=(const CWizardArmBetZidSettings& other);

    int ToFiler(AFiler& filer) const override;
    // The templates in their 2005 layout; the rest the same.
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nTekuciZid = 0;
    int m_nTekuciNivo = 0;
    double m_dProcenatSkaliranja = 100.0;
    double m_dVisinaZaglavlja = 0.02;
    double m_dVisinaTabele = 0.04;
    double m_dSirinaTabele = 0.11;
    double m_dHc = 0.1;
    CString m_strStilKoteSheme;
    CFormatTekstaKote m_formatHV1, m_formatHV2;
    CFormatTekstaKote m_formatS1, m_formatS2;
    int m_nGrupisanjeOplata = egoPoZidovima;
    int m_bPrikazSheme = 1;

    template <class O, class Op> static bool Polja(O& o, Op& op);
};
