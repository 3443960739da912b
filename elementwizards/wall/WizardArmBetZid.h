// The input of the reinforced-concrete wall wizard (wizard kind 5): its set name, the walls, each
// a CObjectsAndLevels of per-storey records, and the display settings. Stored as the version, the
// name, the walls and the settings; the formwork of the last formwork operation is neither stored
// nor copied.
#pragma once

#include "elementwizards/framework/ObjectsAndLevels.h"
#include "elementwizards/wall/EtazniZid.h"
#include "elementwizards/wall/WizardArmBetZidSettings.h"
#include "entitystore/Id.h"
#include "entitystore/WizardData.h"
#include "coresvc/OCArray.h"

class CWizardArmBetZid final : public AWizardData
{
public:
    CWizardArmBetZid() = default;
    CWizardArmBetZid(const CWizardArmBetZid& other) = default;
    CWizardArmBetZid& operator=(const CWizardArmBetZid& other);

    int ToFiler(AFiler& filer) const override;
    // The walls and the settings in their 2005 layouts.
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;
    EWizardID GetWizardID() const override { return ewiArmBetZid; }

    // Appends the wall "noname" of one piece, the default levels and one storey record with the
    // drawing's steel (CEtazniZid::PostaviPodrazumevano).
    void NapuniPodrazumevano();
    // Makes every storey record's grades and diameters valid for the drawing's standard, and a
    // scheme dimension style the drawing lacks its default style.
    void ProveriZaCrtez();

    // Take the first formwork of the name (letter case counts), with its own quantity, or make one
    // of nKolicina with the smallest free ordinal, and make it current (m_idOplata; m_bNovaOplata
    // 1 when made). 0, nothing changed, only when the drawing has no document or refuses it.
    int NadjiIliDodajOplatu(const CString& strNaziv, int nKolicina);
    // The same for the formwork named after wall nZid (0-based, within m_zidovi), which must
    // have the wall's quantity: 0, nothing changed, when that formwork has another.
    int NadjiIliDodajOplatuZida(int nZid);
    // 0 when the formwork named after wall nZid has another quantity than the wall, else 1.
    int ProveriOplatuZida(int nZid) const;

    CString m_strNaziv;
    CId m_idOplata;
    OCArray<CObjectsAndLevels<CEtazniZid>> m_zidovi;
    CWizardArmBetZidSettings m_settings;
    int m_bNovaOplata = 0;
};

// The factory of kind 5: a new, empty wall input; the caller owns it.
AWizardData* NapraviWizardArmBetZid();
