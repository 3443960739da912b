// The control groups that edit one symbol record of the drawing parameters: a pointer or point,
// the line and the end of a section symbol, a thread or coupler symbol and a layer mark. A
// group is bound to the record of the page being shown and unbound (null) while it is hidden.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "settingsdialogs/SettingsDialogsApi.h"
#include "uicontrols/AcadColorBtnST.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/ExtButton.h"

class CDataExchange;

// How a group's value edit shows and limits its field: unit (index, kind), range in stored
// units, spin step in shown units and the fixed-point decimals.
struct SETTINGSDIALOGS_API SPodesavanjeEdita
{
    int jedinica;
    int vrsta;
    double min;
    double max;
    double korak;
    int decimala;
};

// The edit shows its unit inside, limits and steps its value as the settings say.
SETTINGSDIALOGS_API void PodesiEdit(CEditDoubleWithRange& edit, SPodesavanjeEdita const& podesavanje);

inline constexpr SPodesavanjeEdita kEditVelicinePokazivaca{2, 0, 0.0001, 0.01, 0.5, 1};
inline constexpr SPodesavanjeEdita kEditVelicineSimbola{2, 0, 0.0001, 0.05, 0.5, 1};
inline constexpr SPodesavanjeEdita kEditFaktoraLinije{1, 6, 0.2, 5.0, 10, 0};

// The shared mechanics of the five groups: up to a kind button, a flag check button, a colour
// button and two value edits, each bound to a field of the record.
class SETTINGSDIALOGS_API CSimbolCtrlGroupBase : public ABitmapBtnSTNotificationHandler,
                                                 public AAcadColorBtnSTNotificationHandler,
                                                 public AButtonSTNotificationHandler,
                                                 public CEditDWRNotificationHandler
{
public:
    void DoDataExchange(CDataExchange* dx);
    // Record to controls (true) or controls to record (false); nothing while unbound.
    void Update(bool toControls);

    void OnEditNChange(int id) override;
    void OnEditNSetFocus(int) override {}
    void OnEditNKillFocus(int id) override;
    void OnEditDWRSpinDeltaPos(int id) override;
    void OnButtonClicked(int id) override;
    void OnAcadColorChosen(int id, int colour) override;
    void OnEnumChosen(int id, int value) override;

protected:
    // The fields of the bound record; null where the group has no such control.
    struct SPolja
    {
        int* vrsta = nullptr;
        int* zastavica = nullptr;
        int* boja = nullptr;
        double* prva = nullptr;
        double* druga = nullptr;
    };

    CSimbolCtrlGroupBase(CBitmapBtnST* vrsta, int vrstaId, int zastavicaId, int bojaId, int prvaId,
                         int drugaId, SPodesavanjeEdita const& podesavanje);

    // Binds the fields (record non-null) or unbinds them.
    void Bind(void* zapis, SPolja const& polja);
    // Tells the group's handler that the record changed.
    virtual void Javi() = 0;
    bool Vezana() const { return m_pZapis != nullptr; }

    CBitmapBtnST* m_pVrsta;
    CExtButton m_chkZastavica;
    CAcadColorBtnST m_btnBoja;
    CEditDoubleWithRange m_editPrva;
    CEditDoubleWithRange m_editDruga;

private:
    int m_nVrstaId;
    int m_nZastavicaId;
    int m_nBojaId;
    int m_nPrvaId;
    int m_nDrugaId;
    SPodesavanjeEdita m_podesavanje;
    void* m_pZapis = nullptr;
    SPolja m_polja;
};

// One group per record kind: its handler interface, its constructor in the order of its
// controls and SetSource.
#define STV_SIMBOL_CTRL_GROUP_HANDLER(Handler, Group, Record)                                                \
    class Group;                                                                                             \
    class SETTINGSDIALOGS_API Handler                                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        virtual ~Handler() = default;                                                                        \
        virtual void OnSourceChanged(Group* group, Record* record) = 0;                                      \
    };

STV_SIMBOL_CTRL_GROUP_HANDLER(APokazivacCtrlGroupNotificationHandler, CPokazivacCtrlGroup, epgPokazivac)
STV_SIMBOL_CTRL_GROUP_HANDLER(CSimbolPresekaLinijaNotificationHandler, CSimbolPresekaLinijaCtrlGroup,
                              epgSimbolPresekaLinija)
STV_SIMBOL_CTRL_GROUP_HANDLER(CSimbolPresekaZavrsetakNotificationHandler, CSimbolPresekaZavrsetakCtrlGroup,
                              epgSimbolPresekaZavrsetak)
STV_SIMBOL_CTRL_GROUP_HANDLER(CSimbolNavojaSpojniceNotificationHandler, CSimbolNavojaSpojniceCtrlGroup,
                              epgSimbolNavojaSpojnice)
STV_SIMBOL_CTRL_GROUP_HANDLER(CSimbolSlojaNotificationHandler, CSimbolSlojaCtrlGroup, epgSimbolSloja)
#undef STV_SIMBOL_CTRL_GROUP_HANDLER

class SETTINGSDIALOGS_API CPokazivacCtrlGroup : public CSimbolCtrlGroupBase
{
public:
    CPokazivacCtrlGroup(int sizeId, int checkId, int colourId,
                        APokazivacCtrlGroupNotificationHandler* handler);
    void SetSource(epgPokazivac* record);

private:
    void Javi() override;
    epgPokazivac* m_pIzvor = nullptr;
    APokazivacCtrlGroupNotificationHandler* m_pHandler;
};

class SETTINGSDIALOGS_API CSimbolPresekaLinijaCtrlGroup : public CSimbolCtrlGroupBase
{
public:
    CSimbolPresekaLinijaCtrlGroup(int kindId, int colourId, int editId,
                                  CSimbolPresekaLinijaNotificationHandler* handler);
    void SetSource(epgSimbolPresekaLinija* record);

private:
    void Javi() override;
    CBitmapBtnSTSimbolPresekaLinija m_btnVrsta;
    epgSimbolPresekaLinija* m_pIzvor = nullptr;
    CSimbolPresekaLinijaNotificationHandler* m_pHandler;
};

class SETTINGSDIALOGS_API CSimbolPresekaZavrsetakCtrlGroup : public CSimbolCtrlGroupBase
{
public:
    CSimbolPresekaZavrsetakCtrlGroup(int kindId, int colourId, int firstId, int secondId,
                                     CSimbolPresekaZavrsetakNotificationHandler* handler);
    void SetSource(epgSimbolPresekaZavrsetak* record);

private:
    void Javi() override;
    CBitmapBtnSTSimbolPresekaZavrsetak m_btnVrsta;
    epgSimbolPresekaZavrsetak* m_pIzvor = nullptr;
    CSimbolPresekaZavrsetakNotificationHandler* m_pHandler;
};

// The kind is shown and kept but its button is hidden.
class SETTINGSDIALOGS_API CSimbolNavojaSpojniceCtrlGroup : public CSimbolCtrlGroupBase
{
public:
    CSimbolNavojaSpojniceCtrlGroup(int kindId, int checkId, int colourId, int firstId, int secondId,
                                   CSimbolNavojaSpojniceNotificationHandler* handler);
    void SetSource(epgSimbolNavojaSpojnice* record);

private:
    void Javi() override;
    CBitmapBtnSTSimbolNavojaSpojnice m_btnVrsta;
    epgSimbolNavojaSpojnice* m_pIzvor = nullptr;
    CSimbolNavojaSpojniceNotificationHandler* m_pHandler;
};

// The first id names no control.
class SETTINGSDIALOGS_API CSimbolSlojaCtrlGroup : public CSimbolCtrlGroupBase
{
public:
    CSimbolSlojaCtrlGroup(int kindId, int checkId, int colourId, int firstId, int secondId,
                          CSimbolSlojaNotificationHandler* handler);
    void SetSource(epgSimbolSloja* record);

private:
    void Javi() override;
    epgSimbolSloja* m_pIzvor = nullptr;
    CSimbolSlojaNotificationHandler* m_pHandler;
};
