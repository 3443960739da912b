// The process-wide functionality options: read from the registry when the module loads,
// written back when it unloads.
#pragma once

#include "settings/PodaciFunkcionalnosti.h"

class SETTINGS_API CFunkcionalnost : public CPodaciFunkcionalnosti
{
public:
    static const CPodaciFunkcionalnosti& getR() { return s_Funkcionalnost; }
    static CPodaciFunkcionalnosti& getW() { return s_Funkcionalnost; }

private:
    CFunkcionalnost();
    ~CFunkcionalnost() override;

    static CFunkcionalnost s_Funkcionalnost;
};

// The dimensioning procedure of a dimension-style class.
SETTINGS_API EProceduraKotiranja GetProceduraKotiranja(EKlasaStilaKotiranja klasa);
