// How the column wizard presents its result: the schedule table's sizes (paper metres), the bar
// scale, the dimension distance, the bend of main bars at splices, the two dimension styles, the
// six label templates of main bars, stirrups and "S" bars, formwork grouping and the scheme; and,
// as working state of the pages, the current column type and storey. The working state and the
// style names are neither stored nor copied: a read or an assignment leaves them as they were.
#pragma once

#include "settings/FormatTekstaKote.h"
#include "coresvc/FilerUser.h"
#include "classlib/CString.h"

class CWizardStubSettings : public CFilerUser
{
public:
    // Formwork grouping.
    enum
    {
        egoPoStubovima = 0,
        egoPoNivoima = 1,
    };

    CWizardStubSettings();
    CWizardStubSettings(const CWizardStubSettings& other) = default;
    CWizardStubSettings& operator=(const CWizardStubSettings& other);

    int ToFiler(AFiler& filer) const override;
    // The templates in their 2005 layout; the rest the same.
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nTekuciStub = 0;
    int m_nTekucaEtaza = 0;
    double m_dProcenatSkaliranjaSipki = 100.0;
    double m_dRastojanjeKote = 10.0;
    double m_dVisinaZaglavlja = 0.02;
    double m_dVisinaTabele = 0.04;
    double m_dSirinaTabele = 0.17;
    double m_dVisinaKolone = 0.28;
    double m_dA = 0.0;
    double m_dB = 0.0;
    CString m_strStilKoteSheme;
    CString m_strStilKoteSpecifikatora;
    CFormatTekstaKote m_fmtGlavna1, m_fmtGlavna2;
    CFormatTekstaKote m_fmtUzengije1, m_fmtUzengije2;
    CFormatTekstaKote m_fmtS1, m_fmtS2;
    int m_nGrupisanjeOplata = egoPoStubovima;
    int m_bPrikazSheme = 1;

    template <class O, class Op> static bool Polja(O& o, Op& op);
};
