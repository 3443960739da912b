// The input of the column wizard (wizard kind 7): its set name, the column types, each a
// CObjectsAndLevels of per-storey records, and the display settings. Stored as the version, the
// name, the column types and the settings; the formwork being created is neither stored nor
// copied.
#pragma once

#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/column/WizardStubSettings.h"
#include "elementwizards/framework/ObjectsAndLevels.h"
#include "entitystore/Id.h"
#include "entitystore/WizardData.h"
#include "coresvc/OCArray.h"

class CImenikOplata;

class CWizardStub final : public AWizardData
{
public:
    CWizardStub() = default;
    CWizardStub(const CWizardStub& other) = default;
    CWizardStub& operator=(const CWizardStub& other);

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;
    EWizardID GetWizardID() const override { return ewiStub; }

    // Appends the column type "noname" of one piece, the default levels and one storey record
    // set from the drawing's standard.
    void DodajPodrazumevaniStub();
    // Makes every storey record's steel and shape names valid for the drawing's standard, and
    // each dimension style name that the drawing lacks its default style.
    void ProveriPodatke();
    // Takes the first formwork of the name, with its own quantity, or makes one of nKolicina,
    // and makes it current (m_idOplata; m_bNovaOplata 1 when made). 0, nothing changed, only
    // when the drawing has no document or refuses the formwork. A loaded name map, when given,
    // is used in place of a walk of the document.
    int NadjiIliNapraviOplatu(const CString& strNaziv, int nKolicina, CImenikOplata* imenik = nullptr);

    CString m_strNaziv;
    CId m_idOplata;
    OCArray<CObjectsAndLevels<CEtazniStub>> m_stubovi;
    CWizardStubSettings m_podesavanja;
    int m_bNovaOplata = 0;
};

// 0 when the first formwork of the name (letter case counts) has another quantity, else 1.
// A loaded name map, when given, is used in place of a walk of the document.
int ProveriOplateINivoe(const CString& strNaziv, int nKolicina, const CImenikOplata* imenik = nullptr);

// The factory of kind 7: a new, empty column input; the caller owns it.
AWizardData* NapraviWizardStub();
