// The preview of the section-symbol editing: the symbols being edited over the drawing's bars
// and meshes, redrawn at once when the dialog changes the style, an end mark, the one-part
// line, the upright text or a label, before anything is written to the drawing. Source i and
// target i form pair i.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "classlib/CString.h"
#include "command/core/EditWithCmndGCPreview.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "gfxcontext/CrtezSimbolaPreseka.h"

#include <memory>

class CAcadDrawingSwitch_SimbolPreseka;

// What a source drawing was made from.
struct SSimbolPresekaIzvoristeInfo
{
    int m_nZavrsetak1 = 1;
    int m_nZavrsetak2 = 1;
    int m_bUpravanTekst = 0;
    double m_dPocetakRupe = -1.0;
    double m_dDuzinaRupe = 0.0;
    CString m_strStil;
    CString m_strLabela;
};

struct SSimbolPresekaOdredisteInfo
{
    CString m_strStil;
    CString m_strLabela;
    // The drawing scale divided by the target's scale factor.
    double m_dRazmera = 1.0;
};

class CMDSECTIONS_API CEditWithCmndGCSimbolPreseka : public CEditWithCmndGCPreview
{
public:
    CEditWithCmndGCSimbolPreseka();
    ~CEditWithCmndGCSimbolPreseka() override;

    void Postavi(const OCArray<CId>& izvorista, const OCArray<CId>& odredista);
    void PostaviStil(const CString& stil);
    void PostaviZavrsetak1(int zavrsetak);
    void PostaviZavrsetak2(int zavrsetak);
    void PostaviJednodelan(int jednodelan);
    void PostaviUpravanTekst(int upravan);
    void PostaviLabelu(int par, const CString& labela);

    const OCArray<CCrtezSimbolaPresekaIzvorista>& CrteziIzvorista() const { return m_crteziIzvorista; }
    const OCArray<CCrtezSimbolaPresekaOdredista>& CrteziOdredista() const { return m_crteziOdredista; }
    const OCArray<SSimbolPresekaIzvoristeInfo>& InfoIzvorista() const { return m_infoIzvorista; }
    const OCArray<SSimbolPresekaOdredisteInfo>& InfoOdredista() const { return m_infoOdredista; }

protected:
    void PreSubclassWindow() override;
    void PreDraw() override;
    void Draw() override;

private:
    // The texts and the option of the style into the drawings of pair i.
    void TekstoviIzvorista(int i);
    void TekstoviOdredista(int i);

    OCArray<CId> m_izvorista, m_odredista;
    OCArray<CCrtezSimbolaPresekaIzvorista> m_crteziIzvorista;
    OCArray<CCrtezSimbolaPresekaOdredista> m_crteziOdredista;
    OCArray<SSimbolPresekaIzvoristeInfo> m_infoIzvorista;
    OCArray<SSimbolPresekaOdredisteInfo> m_infoOdredista;
    std::unique_ptr<CAcadDrawingSwitch_SimbolPreseka> m_pSwitch;
};

// A gap inside the line: start above 0, end below 1, length above 0 (default tolerance).
CMDSECTIONS_API bool JePravaRupa(double pocetak, double duzina);
