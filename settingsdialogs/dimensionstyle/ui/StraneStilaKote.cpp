#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/dimensionstyle/ui/PageDlgStilKote.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

namespace StraneStilaKote
{
EKlasaStilaKotiranja KlasaStrane(int idStrane)
{
    switch (idStrane)
    {
    case kSerijaUOsnovi:
    case kOznakaUOsnovi:
        return SerijaUOsnovi;
    case kSerijaUPoduznomPreseku:
    case kOznakaUPoduznomPreseku:
        return SerijaUPoduznomPreseku;
    case kSerijaUPoprecnomPreseku:
    case kOznakaUPoprecnomPreseku:
        return SerijaUPoprecnomPreseku;
    case kPoprecniPresek:
        return PoprecniPresek;
    case kSpecifikator:
        return Specifikator;
    case kMreza:
        return Mreza;
    case kSimbolPreseka:
        return SimbolPreseka;
    case kMontArm:
        return MontArm;
    default:
        return Sipka;
    }
}

namespace
{
// A child template, 196 x 352 dialog units, with nothing on it yet.
class CSablonStrane : public CSablonDijaloga
{
public:
    explicit CSablonStrane(int id) : CSablonDijaloga(id, L"", 196, 352, 60)
    {
        m_sablon.style = WS_CHILD | DS_CONTROL;
    }
};
} // namespace

void RegistrujSablone(HINSTANCE modul)
{
    for (int id : {int(CPageDlgStilOznSerije::IDD), int(CPageDlgStilKoteMreze::IDD),
                   int(CPageDlgStilSimbolPreseka::IDD)})
    {
        CSablonStrane s(id);
        s.RegistrujKakoJe(modul);
    }
    CPageDlgStilKote::RegistrujSablon(modul);
}
} // namespace StraneStilaKote
