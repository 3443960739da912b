// What the pages of the footing wizards share: how the page was left (forward also for "Kraj";
// back; cancel), the title with the drawing's regulation and the page counter, the navigation
// buttons with their icons, the hidden default button that keeps Enter on the page, and the
// length edits in the drawing's unit and decimals. The template of a page ends with the named
// sets and the navigation row.
#pragma once

#include "coresvc/ComplexUnit.h"
#include "entitystore/Id.h"
#include "classlib/CString.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <vector>

class AcDbObjectId;
class CComboBox;
class CPropis;

class CStranicaTemelja : public CDialog
{
public:
    enum
    {
        kNapred = 26000,
        kNazad = 26001,
        // Hidden default button: Enter never leaves a page.
        kPodrazumevano = 26003,
        kPregled = 26108,
        kSkupovi = 17000,
        kSnimi = 17001,
        kBrisi = 17002,
    };

    // sufiks is the page counter, " - (1/4)"; the last page of a wizard says "Kraj" and the
    // first has no "Nazad".
    CStranicaTemelja(UINT idd, CWnd* parent, const wchar_t* sufiks, bool saPropisom, bool poslednja,
                     bool prva);

    // Left forward (or with "Kraj"); false when left back or cancelled.
    bool m_bNapred = false;

    // The title the page shows: the translated caption, " (<regulation>)" when asked, the counter.
    static CString Naslov(const CString& natpis, const CString& propis, const wchar_t* sufiks,
                          bool saPropisom);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // The platform's initialisation, the translation, the product icon, the title and the
    // button icons; the drawing's units read.
    void PocniStranicu();
    // A length in metres shown in the drawing's unit with its decimals, within the range.
    void PodesiDuzinu(CEditDoubleWithRange& polje, double min, double max) const;
    // "Napred"/"Kraj": a page that cannot be left yet answers false.
    virtual bool MozeNapred() { return true; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

    double m_dMetaraPoJedinici = 1.0;
    CComplexUnit m_jedinica;
    CButtonST m_btnNapred, m_btnNazad, m_btnCancel;

private:
    const wchar_t* m_sufiks;
    bool m_bSaPropisom, m_bPoslednja, m_bPrva;
};

// The controls of a bar-shape group: the picture button, the labels and edits of h1, l1, h2, l2.
struct SOblikTemelja
{
    int slika;
    int oznake[4];
    int editi[4];
};

// A footing page's template: the controls added, then the named sets (17000 to 17002) and the
// navigation buttons in the bottom row at y, the hidden default button and the group boxes.
class CSablonStraniceTemelja : public CSablonDijaloga
{
public:
    using CSablonDijaloga::CSablonDijaloga;
    void Zavrsi(HINSTANCE module, int y, bool nazad, bool kraj);
    // A bar-shape group of a reinforcement page at y0: its picture button and the rows of h1, l1,
    // h2, l2.
    void DodajOblik(const SOblikTemelja& o, int y0);
};

// The document's formworks in its order, but those with 9999 positions or more: their ids and
// names with ordinals; the index of the current formwork among them (-1: not listed).
void OplateTemeljaZaIzbor(std::vector<CId>& idovi, std::vector<CString>& nazivi, int& tekuca);
// The formwork combo of a reinforcement page: the formworks offered, the one chosen before
// (izabrana) selected while it is listed, else the current one, which izabrana then names.
void PopuniOplateTemelja(CComboBox& kombo, std::vector<CId>& idovi, CId& izabrana);
// The steel combo: every grade of the regulation, the data's grade selected, else the drawing's
// current grade, else the first.
void PopuniCelikTemelja(CComboBox& kombo, const CPropis& propis, const CString& celik);

// The host's dimension styles of the working drawing into the combo (a style whose name cannot be
// read left out), their ids in that order when asked; the index of the drawing's current style
// (-1: not found).
int PopuniStiloveHosta(CComboBox& kombo, std::vector<AcDbObjectId>* idovi);
// The names a product style combo offers for the class (its default style and the styles of the
// class the drawing uses); the index of the default (-1: none).
int StiloviKlase(int klasa, std::vector<CString>& imena);
void PopuniKombo(CComboBox& kombo, const std::vector<CString>& imena);
// A style combo shows the stored name: the default index first, then the item with exactly that
// name; the name then becomes the selected text, so that a name the drawing lacks gives way to
// the default.
void IzaberiStil(CComboBox& kombo, int podrazumevani, CString& ime);
