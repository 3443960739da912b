// Option-picture buttons: a kit button that shows the picture of the option its dialog value
// holds and a drop-down arrow; a click opens a menu of every option's picture. The families say
// how many options there are, which picture each shows and which menu command ids they use.
#pragma once

#include "ui/CMenu.h"
#include "uicontrols/ButtonST.h"

#include <initializer_list>
#include <memory>
#include <vector>

// Told of every option picked; never owned by the button.
class UICONTROLS_API ABitmapBtnSTNotificationHandler
{
public:
    virtual ~ABitmapBtnSTNotificationHandler() = default;
    virtual void OnEnumChosen(int id, int value) = 0;
};

// The drop-down arrow of the buttons that open a list: a downward triangle of five, three and
// one pixels ending at x = right - 6 on row y - 1; engraved when disabled. Returns the colour of
// its pen.
UICONTROLS_API COLORREF NacrtajStrelicu(CDC* dc, int right, int y, BOOL disabled);
// Opens the menu of such a button: the button loses the focus and the menu opens one pixel right
// of it, level with its top, picked with either mouse button.
UICONTROLS_API void PrikaziMeniDugmeta(CWnd* button, CMenu& menu);
// A click of a button with a menu: the kit's own handling, then the menu, unless it is null,
// and the parent does not hear of the click. Any other notification goes to the kit.
UICONTROLS_API BOOL MeniNaKlikDugmeta(CButtonST& button, CMenu* menu, UINT message, WPARAM wParam,
                                      LPARAM lParam, LRESULT* result);

// The shared pictures of one family, in the order of their resource ids; a picture that cannot
// be loaded stays null. Built at compile time, so that the library's attach finds it ready.
// Each picture is loaded when it is first asked for.
class UICONTROLS_API CSlikeFamilije
{
public:
    static constexpr int kNajvise = 21;

    constexpr CSlikeFamilije(std::initializer_list<UINT> ids)
    {
        for (UINT id : ids)
            if (m_nBroj < kNajvise) m_ids[m_nBroj++] = id;
    }
    CSlikeFamilije(const CSlikeFamilije&) = delete;
    CSlikeFamilije& operator=(const CSlikeFamilije&) = delete;
    // Sets the loaded flag: the pictures come from the library's resources.
    void Ucitaj(HINSTANCE instance);
    // Deletes the pictures and clears the flag; nothing when the flag is clear.
    void Oslobodi();
    // The stored picture, null outside the table or while the flag is clear.
    HBITMAP Daj(int stored) const;
    BOOL Ucitane() const { return m_bUcitane; }

private:
    UINT m_ids[kNajvise] = {};
    mutable HBITMAP m_slike[kNajvise] = {};
    HINSTANCE m_instance = nullptr;
    int m_nBroj = 0;
    BOOL m_bUcitane = FALSE;
};

class UICONTROLS_API CBitmapBtnST : public CButtonST
{
public:
    explicit CBitmapBtnST(ABitmapBtnSTNotificationHandler* handler = nullptr);

    // Binds the dialog's value (-1: no option chosen); repaints when not null.
    void SetEnumSource(int* source);
    // The bound value, 0 when none is bound.
    int GetEnumSource() const;
    void PostaviOsveziRoditelja(int osvezi) { m_nOsveziRoditelja = osvezi; }
    int DajOsveziRoditelja() const { return m_nOsveziRoditelja; }

    // The family's shared picture of the option; null outside the options.
    virtual HBITMAP GetBitmap(int option) const = 0;
    virtual int BitmapCount() const = 0;
    // The menu command id of option 0.
    virtual UINT GetStartWindowMsg() const;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    DWORD OnDrawBackground(CDC* dc, CRect* rect) override;
    void PreSubclassWindow() override;
    void OnSysColorChange() override;

    // Makes the menu anew: a copy of each picture on the menu's colour, one bitmap item each.
    void PripremiMeni();

private:
    int* m_pEnumSource = nullptr;
    CMenu m_meni;
    std::vector<std::unique_ptr<CBitmap>> m_slikeMenija;
    std::vector<CSize> m_velicineSlika;
    ABitmapBtnSTNotificationHandler* m_pHandler;
    int m_nOsveziRoditelja = 1;
};

// The shared pictures of a family: taken up at library attach (each loaded at its first use),
// unloaded at clean-up or never.
#define STV_BITMAP_FAMILY_PICTURES                                                                           \
public:                                                                                                      \
    static void LoadBitmaps(HINSTANCE instance);                                                             \
    static void UnloadBitmaps();                                                                             \
    static BOOL BitmapsLoaded();                                                                             \
                                                                                                             \
private:                                                                                                     \
    static CSlikeFamilije s_slike;

// A family whose option i shows stored picture i.
#define STV_SIMPLE_BITMAP_FAMILY(Name, count, firstId)                                                       \
    class UICONTROLS_API Name : public CBitmapBtnST                                                          \
    {                                                                                                        \
    public:                                                                                                  \
        using CBitmapBtnST::CBitmapBtnST;                                                                    \
        HBITMAP GetBitmap(int option) const override;                                                        \
        int BitmapCount() const override { return count; }                                                   \
        UINT GetStartWindowMsg() const override { return firstId; }                                          \
        STV_BITMAP_FAMILY_PICTURES                                                                           \
    };

// End marks of a dimension line.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTKotnaLinija, 21, 36864)
// End marks of a series line.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTLinijaSerije, 21, 36864 + 20)
// Frames of a dimension number.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTTekstKote, 9, 36874)
// Marks where a bar meets its series line.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTVezaSipkeISerije, 11, 36864 + 30)
// Anchorage of a bar end.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTTipSidrenja, 4, 36864 + 20)
// Load-bearing direction arrows.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTPravacNosenja, 3, 36864)
// Bar shapes.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTOblikSipke, 5, 36864)
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTOblikSipke1, 4, 36864)
// Stirrup shapes.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTOblikUzengije, 6, 36864)
// Line types and line endings of a section symbol; symbols of a thread or coupler.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTSimbolPresekaLinija, 5, 36864)
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTSimbolPresekaZavrsetak, 11, 36864)
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTSimbolNavojaSpojnice, 5, 36864)
// Shaping of the top bar at an end support of a continuous beam.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnWizKontGredaOblikovanje, 3, 36864)
// Circles on the strokes of bars in section along a line.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTKruzichiNaDuzi, 4, 36864 + 20)
// A mesh shown in section.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTMrezaUPreseku, 3, 36864 + 20)
// Layer marks of a bar.
STV_SIMPLE_BITMAP_FAMILY(CBitmapBtnSTSlojSipke, 11, 36864 + 560)

// Shaping of the bars at the lower edge of a tiled area: the variant (0 to 3) picks four of the
// sixteen pictures.
class UICONTROLS_API CBitmapBtnSTOblikovanjeDole : public CBitmapBtnST
{
public:
    using CBitmapBtnST::CBitmapBtnST;
    HBITMAP GetBitmap(int option) const override;
    int BitmapCount() const override { return 4; }
    UINT GetStartWindowMsg() const override { return 36864 + 20; }
    void SetVarijantu(int varijanta);
    int GetVarijantu() const { return m_nVarijanta; }

private:
    int m_nVarijanta = 0;
    STV_BITMAP_FAMILY_PICTURES
};

// Shaping of the bars at the upper edge; variants above 3 behave as 2 when even, 3 when odd.
class UICONTROLS_API CBitmapBtnSTOblikovanjeGore : public CBitmapBtnST
{
public:
    using CBitmapBtnST::CBitmapBtnST;
    HBITMAP GetBitmap(int option) const override;
    int BitmapCount() const override { return 2; }
    UINT GetStartWindowMsg() const override { return 36864 + 40; }
    void SetVarijantu(int varijanta);
    int GetVarijantu() const { return m_nVarijanta; }

private:
    int m_nVarijanta = 0;
    STV_BITMAP_FAMILY_PICTURES
};

// Form of a coupled bar end; the side (non-zero left, 0 right) picks the pictures.
class UICONTROLS_API CBitmapBtnSTSpojnica : public CBitmapBtnST
{
public:
    using CBitmapBtnST::CBitmapBtnST;
    HBITMAP GetBitmap(int option) const override;
    int BitmapCount() const override { return 4; }
    UINT GetStartWindowMsg() const override { return 36864; }
    void PostaviZaLevuStranu(int levo);

private:
    int m_nLevo = 0;
    STV_BITMAP_FAMILY_PICTURES
};

// Takes up the pictures of every family (at library attach); each loads at its first use.
UICONTROLS_API void UcitajSlikeDugmadi(HINSTANCE instance);
// Unloads the pictures of the seven families that go at clean-up.
UICONTROLS_API void OslobodiSlikeDugmadi();
