// The labels of the target symbols being edited, through one edit and two kind buttons: a
// common text when the labels form a consecutive run, fresh labels that no other symbol of the
// drawing carries, and one typed label turned into a run (C for three symbols gives C, D, E).
// Label kind: 0 none or mixed, 1 decimal, 2 letters.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "classlib/CStringArray.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditWithValidation.h"

class CDataExchange;
class CTipLabeleCtrlGroup;
class CLabelaCtrlGroup;

class CMDSECTIONS_API ATipLabeleCtrlGroupNotificationHandler
{
public:
    virtual ~ATipLabeleCtrlGroupNotificationHandler() = default;
    virtual void OnTipLabeleChanged(CTipLabeleCtrlGroup* grupa, int tip) = 0;
};

class CMDSECTIONS_API ALabelaCtrlGroupNotificationHandler
{
public:
    virtual ~ALabelaCtrlGroupNotificationHandler() = default;
    virtual void OnLabelaChanged(CLabelaCtrlGroup* grupa) = 0;
};

// The decimal and the letter button; at most one is checked, clicking the checked one unchecks it.
class CMDSECTIONS_API CTipLabeleCtrlGroup : public AButtonSTNotificationHandler
{
public:
    CTipLabeleCtrlGroup(int idDekadni, int idSlova, ATipLabeleCtrlGroupNotificationHandler* cilj);

    void DoDataExchange(CDataExchange* dx);
    int GetTip() const;
    void SetTip(int tip);

    void OnButtonClicked(int id) override;

private:
    int m_idDekadni, m_idSlova;
    CButtonST m_dekadni, m_slova;
    ATipLabeleCtrlGroupNotificationHandler* m_pCilj;
};

// Keeps the last text valid for its kind.
class CMDSECTIONS_API CEditSadrzajLabele : public CEditWithValidation
{
public:
    explicit CEditSadrzajLabele(CEditNNotificationHandler* handler = nullptr) : CEditWithValidation(handler)
    {
    }

    // Kind 0 takes every text, 2 valid letter labels, others valid decimal labels; the empty
    // text is valid for all.
    static bool JeValidanZaTip(const CString& tekst, int tip);

    bool IsDataCurrentlyInGUIValid() const override;
    bool ValidateAndStoreDataFromGUI() override;
    void UpdateGUIWithStoredData() override;

    // A new kind 1 or 2 empties a stored text it does not accept.
    void SetTip(int tip);
    int GetTip() const { return m_nTip; }
    // Ignored when invalid for the kind; shown when the stored text is invalid or another, or forced.
    void SetTekst(const CString& tekst, bool forsiraj);
    const CString& GetTekst() const { return m_strTekst; }

private:
    int m_nTip = 0;
    CString m_strTekst;
};

class CMDSECTIONS_API CLabelaCtrlGroup : public CEditNNotificationHandler,
                                         public ATipLabeleCtrlGroupNotificationHandler
{
public:
    CLabelaCtrlGroup(int idEdita, int idDekadni, int idSlova, ALabelaCtrlGroupNotificationHandler* vlasnik);

    void DoDataExchange(CDataExchange* dx);
    // Reads the targets' labels and proposes fresh ones of both kinds.
    void Postavi(const OCArray<CId>& odredista);

    // One per target, in the order of the ids.
    const CStringArray& Labele() const { return m_labele; }
    const CStringArray& PredloziDekadni() const { return m_predloziDekadni; }
    const CStringArray& PredloziSlova() const { return m_predloziSlova; }
    int GetTip() const { return m_tip.GetTip(); }

    // True when applied.
    bool PrimeniTekst(const CString& tekst);
    // The common kind and text of the labels; false without labels.
    static bool ZajednickiTekst(const CStringArray& labele, int& tip, CString& tekst);
    // The text to show for the kind; true when anything changes.
    bool TekstZaTip(int tip, CString& tekst) const;

    void OnEditNKillFocus(int id) override;
    void OnTipLabeleChanged(CTipLabeleCtrlGroup* grupa, int tip) override;

private:
    int m_idEdita;
    CEditSadrzajLabele m_edit;
    CTipLabeleCtrlGroup m_tip;
    OCArray<CId> m_odredista;
    CStringArray m_labele;
    CStringArray m_predloziDekadni, m_predloziSlova;
    ALabelaCtrlGroupNotificationHandler* m_pVlasnik;
};
